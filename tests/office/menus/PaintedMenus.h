// Menus that paint through the owner-drawn item routines as the menu components will: every
// item measured by MeasureMenuItem and drawn by DrawMenuItem (a popup item's rectangle less
// the 17-pixel strip at the popup's right), with a styler of their own.
#pragma once

#include "office/menus/AdvMenuInterface.h"
#include "office/menus/AdvMenuStyler.h"
#include "office/menus/MenuItemContext.h"
#include "office/menus/MenuItemDraw.h"
#include "office/menus/MenuItemMeasure.h"
#include "platform/ui/Menus.h"
#include "platform/ui/PopupMenu.h"

#include <memory>

template <typename Base>
class PaintedMenu : public Base, public IAdvMenu {
public:
    explicit PaintedMenu(TComponent* Owner)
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
                R.Right -= 17;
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

using PaintedMainMenu = PaintedMenu<TMainMenu>;
using PaintedPopupMenu = PaintedMenu<TPopupMenu>;
