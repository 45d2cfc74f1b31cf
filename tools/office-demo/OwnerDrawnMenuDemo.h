// The "Owner-drawn menus" demo: a right click on the form opens a popup menu whose items
// simple handlers measure and draw (a coloured band per state), with a sub-menu; the label
// names the item chosen last.
#pragma once

#include "platform/graphics/Colors.h"

class TComponent;
class TForm;
class TLabel;
class TPopupMenu;

struct OwnerDrawnMenuLook {
    static constexpr int kItemWidth = 150;
    static constexpr int kItemHeight = 22;
    static constexpr int kSeparatorHeight = 8;
    static constexpr int kBandWidth = 10;
    static constexpr TColor kNormalBand = clTeal;
    static constexpr TColor kHotBand = clNavy;
    static constexpr TColor kHotFill = TColor(0x00C0F0FF);  // a light yellow
    static constexpr TColor kDisabledBand = clSilver;
    static constexpr TColor kCheckedBand = clGreen;
};

// The demo form, owned by Owner.
TForm* CreateOwnerDrawnMenuDemo(TComponent* Owner);
// The form's popup menu and the label that names the choice.
TPopupMenu* OwnerDrawnMenuOf(TForm* Form);
TLabel* OwnerDrawnChoiceOf(TForm* Form);
