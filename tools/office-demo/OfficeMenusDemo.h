// The "Office menus" demo: a menu bar and a right-click popup painted with the Office look (a
// side bar, notes lines, check and radio items, a shortcut, a disabled item and a sub-menu),
// through a small menu class that measures and draws every item as the menu components do.
#pragma once

#include "office/menus/AdvMenuInterface.h"
#include "office/menus/AdvMenuStyler.h"
#include "office/menus/MenuItemContext.h"
#include "office/menus/MenuItemDraw.h"
#include "office/menus/MenuItemMeasure.h"
#include "platform/ui/Menus.h"
#include "platform/ui/PopupMenu.h"

#include <memory>

class TForm;
class TLabel;

// A menu whose items are measured by MeasureMenuItem and drawn by DrawMenuItem (a popup
// item's rectangle less the strip at the popup's right), with a styler of its own.
template <typename Base>
class OfficeDemoMenu : public Base, public IAdvMenu {
public:
    explicit OfficeDemoMenu(TComponent* Owner)
        : Base(Owner), styler(std::make_unique<TAdvMenuStyler>(nullptr)) {
        this->SetOwnerDraw(true);
    }

    // A new item under Parent (the root item for none), with the two handlers.
    TMenuItem* Add(const char* Caption, TMenuItem* Parent = nullptr) {
        auto* const item = new TMenuItem(this);
        item->SetCaption(QString::fromUtf8(Caption));
        item->OnMeasureItem = [item](TObject*, TCanvas* Canvas, int& Width, int& Height) {
            MeasureMenuItem(item, Canvas, Width, Height, SideBarShown(item));
        };
        item->OnAdvancedDrawItem = [item](TObject*, TCanvas* Canvas, TRect R,
                                          TOwnerDrawState State) {
            if (!IsBarItem(item)) {
                R.Right -= kPopupRightStrip;
            }
            DrawMenuItem(item, Canvas, R, SideBarShown(item), State);
        };
        (Parent != nullptr ? Parent : this->Items())->Add(item);
        return item;
    }

    void UpdateItems() override {}
    TComponent* GetMenuObject() override { return this; }
    TCustomAdvMenuStyler* GetMenuStyler() override { return styler.get(); }
    TCustomAdvMenuStyler* GetCurrentMenuStyler() override { return styler.get(); }
    void SetMenuStyler(TCustomAdvMenuStyler*) override {}
    std::uint8_t GetOpacity() override { return 255; }
    void SetOpacity(std::uint8_t) override {}
    bool GetShowNotes() override { return showNotes; }
    void SetShowNotes(bool Value) override { showNotes = Value; }
    bool GetIntlKeybShortCuts() override { return intlShortCuts; }
    void SetIntlKeybShortCuts(bool Value) override { intlShortCuts = Value; }
    TCustomImageList* GetDisabledImages() override { return disabledImages; }

    std::unique_ptr<TAdvMenuStyler> styler;
    bool showNotes = true;
    bool intlShortCuts = false;
    TCustomImageList* disabledImages = nullptr;
};

using OfficeDemoMainMenu = OfficeDemoMenu<TMainMenu>;
using OfficeDemoPopupMenu = OfficeDemoMenu<TPopupMenu>;

struct OfficeMenusLook {
    static constexpr TColor kSideBarFrom = TColor(0x8B3A1E);
    static constexpr TColor kSideBarTo = TColor(0xE0A060);
    static constexpr TColor kSideBarCaption = clWhite;
    static constexpr TColor kMenuBorder = TColor(0x7A4A2A);
};

// The demo form, owned by Owner.
TForm* CreateOfficeMenusDemo(TComponent* Owner);
// The form's bar and popup, and the label that names the choice.
OfficeDemoMainMenu* OfficeMenusBarOf(TForm* Form);
OfficeDemoPopupMenu* OfficeMenusPopupOf(TForm* Form);
TLabel* OfficeMenusChoiceOf(TForm* Form);
