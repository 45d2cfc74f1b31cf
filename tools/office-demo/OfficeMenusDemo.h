// The "Office menus" demo: a TAdvMainMenu on the bar and a TAdvPopupMenu on a right click,
// painted by one TAdvMenuStyler with the Office look (a side bar, notes lines, check and radio
// items, a shortcut, a disabled item and a sub-menu).
#pragma once

#include "office/menus/AdvMainMenu.h"
#include "office/menus/AdvMenuStyler.h"
#include "office/menus/AdvPopupMenu.h"

class TForm;
class TLabel;

// A new item captioned Caption under Parent (the menu's items for none), owned by the menu and
// hooked by it: added inside an update, whose end hooks what was added.
template <typename Menu>
TMenuItem* AddOfficeMenuItem(Menu& AMenu, const char* Caption, TMenuItem* Parent = nullptr) {
    auto* const item = new TMenuItem(&AMenu);
    item->SetCaption(QString::fromUtf8(Caption));
    AMenu.BeginUpdate();
    (Parent != nullptr ? Parent : AMenu.Items())->Add(item);
    AMenu.EndUpdate();
    return item;
}

struct OfficeMenusLook {
    static constexpr TColor kSideBarFrom = TColor(0x8B3A1E);
    static constexpr TColor kSideBarTo = TColor(0xE0A060);
    static constexpr TColor kSideBarCaption = clWhite;
    static constexpr TColor kMenuBorder = TColor(0x7A4A2A);
};

// The Office look of the demos: border, side bar with its caption.
void StyleOfficeMenu(TCustomAdvMenuStyler& Styler);

// The demo form, owned by Owner.
TForm* CreateOfficeMenusDemo(TComponent* Owner);
// The form's bar and popup, the styler both paint with, and the label that names the choice.
TAdvMainMenu* OfficeMenusBarOf(TForm* Form);
TAdvPopupMenu* OfficeMenusPopupOf(TForm* Form);
TAdvMenuStyler* OfficeMenusStylerOf(TForm* Form);
TLabel* OfficeMenusChoiceOf(TForm* Form);
