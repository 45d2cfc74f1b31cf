/*
 * Passes a style change on to a menu: the watcher hears of it first, then the items are re-created
 * if asked, then a main menu takes its MDI client over. The watcher is a single process-wide slot
 * that scopes swap and restore, so they must end in reverse order.
 */
#include "office/menus/AdvMenuInterface.h"

#include "office/menus/AdvMainMenu.h"
#include "platform/ui/Menus.h"

#include <utility>

namespace {

ScopedMenuStyleWatch::TWatcher& MenuStyleWatcher() {
    static ScopedMenuStyleWatch::TWatcher watcher;
    return watcher;
}

}  // namespace

ScopedMenuStyleWatch::ScopedMenuStyleWatch(TWatcher Watcher)
    : previous_(std::exchange(MenuStyleWatcher(), std::move(Watcher))) {}

ScopedMenuStyleWatch::~ScopedMenuStyleWatch() {
    MenuStyleWatcher() = std::move(previous_);
}

void RefreshMenuStyle(IAdvMenu* Menu, bool Rebuild) {
    if (Menu == nullptr || Menu->GetMenuObject() == nullptr) {
        return;
    }
    if (const auto& watcher = MenuStyleWatcher()) {
        watcher(Menu, Rebuild);
    }
    if (Rebuild) {
        Menu->UpdateItems();
    }
    if (auto* const mainMenu = dynamic_cast<TAdvMainMenu*>(Menu->GetMenuObject())) {
        mainMenu->TakeOverMdiClient();
    }
}

void RefreshMenuStyle(TMenu* Menu, bool Rebuild) {
    // The cast gives null both for a null menu and for one without the interface, and the other
    // overload returns on null.
    RefreshMenuStyle(dynamic_cast<IAdvMenu*>(Menu), Rebuild);
}
