// The "Ribbon parts" demo: the ribbon's two tab-strip scroll buttons as the pager places them,
// on a strip in the tab colour, with a label counting their clicks.
#pragma once

#include "platform/graphics/Colors.h"
#include "platform/graphics/Geometry.h"

class TComponent;
class TForm;
class TLabel;
class TPanel;

namespace AdvToolBar {
class TAdvPageScrollButton;
}

// Where the demo places its controls, and the colours it uses.
struct RibbonPartsLayout {
    static constexpr TRect kStrip{8, 8, 208, 37};
    // In the strip's coordinates.
    static constexpr TRect kLeftButton{4, 4, 16, 25};
    static constexpr TRect kRightButton{184, 4, 196, 25};
    static constexpr TPoint kCounter{8, 48};

    static constexpr TColor kStripColor = TColor(0x00F0D9C2);
    static constexpr TColor kFace = TColor(0x00FDF2E8);
    static constexpr TColor kFaceTo = TColor(0x00F5DCC4);
    static constexpr TColor kMirror = TColor(0x00E8C8A8);
    static constexpr TColor kMirrorTo = TColor(0x00F8E4D0);
    static constexpr TColor kBorder = TColor(0x009C7A5A);
    static constexpr TColor kHotFace = TColor(0x00D9F4FF);
    static constexpr TColor kHotFaceTo = TColor(0x009BE5FF);
    static constexpr TColor kHotBorder = TColor(0x0050A8E0);
    static constexpr TColor kDownFace = TColor(0x0070B8F8);
    static constexpr TColor kDownFaceTo = TColor(0x0040A0F0);
    static constexpr TColor kDisabledFace = TColor(0x00E0E0E0);
    static constexpr TColor kDisabledBorder = TColor(0x00B0B0B0);
};

// The controls of a form made by CreateRibbonPartsDemo.
struct RibbonPartsControls {
    TPanel* strip = nullptr;
    AdvToolBar::TAdvPageScrollButton* left = nullptr;
    AdvToolBar::TAdvPageScrollButton* right = nullptr;
    TLabel* counter = nullptr;
};

// The demo form, owned by Owner.
TForm* CreateRibbonPartsDemo(TComponent* Owner);
RibbonPartsControls RibbonPartsOf(TForm* Form);
