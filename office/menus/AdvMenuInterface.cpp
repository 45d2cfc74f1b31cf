#include "office/menus/AdvMenuInterface.h"

#include "platform/ui/Menus.h"

namespace {

ScopedMenuStyleWatch::TWatcher& MenuStyleWatcher() {
    static ScopedMenuStyleWatch::TWatcher watcher;
    return watcher;
}

}  // namespace

ScopedMenuStyleWatch::ScopedMenuStyleWatch(TWatcher Watcher) {
    MenuStyleWatcher() = std::move(Watcher);
}

ScopedMenuStyleWatch::~ScopedMenuStyleWatch() {
    MenuStyleWatcher() = nullptr;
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
}

void RefreshMenuStyle(TMenu* Menu, bool Rebuild) {
    RefreshMenuStyle(dynamic_cast<IAdvMenu*>(Menu), Rebuild);
}
