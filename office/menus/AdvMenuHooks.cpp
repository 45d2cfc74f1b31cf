/*
 * Builds the handlers that measure and draw menu items, and walks the items to install them. Each
 * handler carries an identity made of its menu and a routine address, by which HookItem recognises
 * items it has already served. When called, a handler starts from the sender item, works out its
 * rectangle and passes it to MeasureMenuItem or DrawMenuItem.
 */
#include "office/menus/AdvMenuHooks.h"

#include "office/menus/AdvMainMenu.h"
#include "office/menus/MdiChildIcon.h"
#include "office/menus/MenuItemContext.h"
#include "office/menus/MenuItemDraw.h"
#include "office/menus/MenuItemMeasure.h"
#include "platform/ui/Menus.h"

namespace {

// The routines the handlers' identities name.
const char kExpandItemWidthRoutine = 0;
// Just the addresses of these constants are used, so they must stay separate objects although they
// hold the same value.
const char kPopupDrawItemRoutine = 0;
const char kMainDrawItemRoutine = 0;

void HookItem(TMenuItem* Item, bool KeepExisting, const TAdvancedMenuDrawItemEvent& Draw,
              const TMenuMeasureItemEvent& Measure) {
    // std::function objects cannot be compared with each other, hence the identities. A match
    // leaves the measuring handler alone too.
    if (MenuHandlerIdentity(Item->OnAdvancedDrawItem) == MenuHandlerIdentity(Draw)) {
        return;
    }
    if (!Item->OnMeasureItem || !KeepExisting) {
        Item->OnMeasureItem = Measure;
    }
    // With KeepExisting, an item that has just its own OnDrawItem gets the menu's measuring
    // handler above but no drawing handler here.
    if ((!Item->OnAdvancedDrawItem && !Item->OnDrawItem) || !KeepExisting) {
        Item->OnAdvancedDrawItem = Draw;
    }
}

void HookTree(TMenuItem* Item, bool KeepExisting, const TAdvancedMenuDrawItemEvent& Draw,
              const TMenuMeasureItemEvent& Measure) {
    HookItem(Item, KeepExisting, Draw, Measure);
    for (int i = 0; i < Item->Count(); ++i) {
        HookTree(Item->Items(i), KeepExisting, Draw, Measure);
    }
}

// The handlers find the item's menu at each call: they hold nothing that could outlive it.
TMenuItem* SenderItem(TObject* Sender) {
    return dynamic_cast<TMenuItem*>(Sender);
}

}  // namespace

void HookMenuItemsOwnerDraw(TMenu* Menu, TMenuItem* Item, bool Recursive, bool KeepExisting,
                            const TAdvancedMenuDrawItemEvent& Draw,
                            const TMenuMeasureItemEvent& Measure) {
    if (Menu == nullptr || Menu->MenuComponent()->HasState(csLoading)) {
        return;
    }
    const auto hook = [&](TMenuItem* Each) {
        (Recursive ? HookTree : HookItem)(Each, KeepExisting, Draw, Measure);
    };
    if (Item != nullptr) {
        // With its sub-items when recursive: an item added to a list reports the list's item.
        hook(Item);
        return;
    }
    TMenuItem* const root = Menu->Items();
    // The root gets no handlers itself; the walk starts with the items directly under it.
    for (int i = 0; i < root->Count(); ++i) {
        hook(root->Items(i));
    }
}

// Menu serves only as part of the identity and is not dereferenced, which keeps the handlers of
// two menus distinguishable.
TMenuMeasureItemEvent ExpandItemWidthHandler(const TMenu* Menu) {
    return IdentifiedMenuHandler<TMenuMeasureItemEvent>(
        [](TObject* Sender, TCanvas* Canvas, int& Width, int& Height) {
            if (TMenuItem* const item = SenderItem(Sender)) {
                MeasureMenuItem(item, Canvas, Width, Height, SideBarShown(item));
            }
        },
        {Menu, &kExpandItemWidthRoutine});
}

TAdvancedMenuDrawItemEvent PopupDrawItemHandler(const TMenu* Menu) {
    return IdentifiedMenuHandler<TAdvancedMenuDrawItemEvent>(
        [](TObject* Sender, TCanvas* Canvas, TRect R, TOwnerDrawState State) {
            if (TMenuItem* const item = SenderItem(Sender)) {
                // R is the handler's own copy, so the caller's rectangle keeps its width.
                R.Right -= kPopupRightStrip;
                DrawMenuItem(item, Canvas, R, SideBarShown(item), State);
            }
        },
        {Menu, &kPopupDrawItemRoutine});
}

TAdvancedMenuDrawItemEvent MainDrawItemHandler(const TMenu* Menu) {
    return IdentifiedMenuHandler<TAdvancedMenuDrawItemEvent>(
        [](TObject* Sender, TCanvas* Canvas, TRect R, TOwnerDrawState State) {
            TMenuItem* const item = SenderItem(Sender);
            if (item == nullptr) {
                return;
            }
            auto* const menu = dynamic_cast<TAdvMainMenu*>(item->GetParentMenu());
            // Tests the count and not MenuUpdating: EndUpdate redraws the bar with the count at 0
            // but the flag still set, and testing the flag could suppress that redraw.
            if (menu != nullptr && menu->UpdateCount() > 0) {
                return;
            }
            if (!IsBarItem(item)) {
                R.Right -= kPopupRightStrip;
            }
            // An item whose menu is not a TAdvMainMenu is still drawn, without the update test and
            // the icon.
            if (menu != nullptr) {
                DrawMDIChildIcon(*menu, item, R);
            }
            DrawMenuItem(item, Canvas, R, SideBarShown(item), State);
        },
        {Menu, &kMainDrawItemRoutine});
}
