/*
 * Ties item changes and loading to the base's hooking and style refresh, and puts the menu's own
 * window procedure into the MDI client of the owner form. RefreshStyle goes through
 * RefreshMenuStyle, which calls back into TakeOverMdiClient, so each refresh is also a chance to
 * take the client over. The client's handle and earlier procedure are stored and cleared together.
 * Replaced Window-list items wait in retiredItems_ until the posted call or the destructor frees
 * them.
 */
#include "office/menus/AdvMainMenu.h"

#include "office/menus/MdiWindowList.h"
#include "platform/ui/Forms.h"
#include "platform/ui/MessageQueue.h"

#include <algorithm>
#include <utility>

namespace {

// The MDI client window the menu's form works with: its own for a frame, the one it stands
// in for a child; none otherwise.
HWND MdiClientOf(TCustomForm* Form) {
    switch (Form->FormStyle()) {
        case fsMDIForm:
            return Form->ClientHandle();
        case fsMDIChild:
            return Form->Parent() != nullptr && Form->Parent()->HandleAllocated()
                       ? Form->Parent()->Handle()
                       : nullptr;
        default:
            return nullptr;
    }
}

}  // namespace

TAdvMainMenu::TAdvMainMenu(TComponent* AOwner) : TAdvMenuBase<TMainMenu>(AOwner) {}

TAdvMainMenu::~TAdvMainMenu() {
    GiveMdiClientBack();
    FreeRetiredItems();
}

void TAdvMainMenu::Refresh() {
    RefreshStyle(true);
}

void TAdvMainMenu::GiveMdiClientBack() {
    if (oldWndHandle_ != nullptr) {
        SetWindowLongPtr(oldWndHandle_, GWLP_WNDPROC, oldWndProcPtr_);
        SetWindowLongPtr(oldWndHandle_, GWLP_USERDATA, 0);
    }
    oldWndHandle_ = nullptr;
    oldWndProcPtr_ = 0;
}

void TAdvMainMenu::TakeOverMdiClient() {
    auto* const form = dynamic_cast<TCustomForm*>(Owner());
    if (HasState(csDestroying) || form == nullptr) {
        return;
    }
    const HWND client = MdiClientOf(form);
    const auto ours = reinterpret_cast<LONG_PTR>(&MDIClientMenuWndProc);
    // A client that already runs this procedure is left alone, whichever menu installed it: saving
    // it as the earlier procedure would lose the original one.
    if (client == nullptr || GetWindowLongPtr(client, GWLP_WNDPROC) == ours) {
        return;
    }
    // The menu holds one client at a time, so the previous one must be restored before its handle
    // is overwritten.
    GiveMdiClientBack();
    oldWndHandle_ = client;
    oldWndProcPtr_ = SetWindowLongPtr(client, GWLP_WNDPROC, ours);
    SetWindowLongPtr(client, GWLP_USERDATA, oldWndProcPtr_);
}

// With DirectUpdate, Source is hooked at once and the refresh waits while an update runs. Without
// it, Source is hooked during an update, and outside one there is just the refresh. A null Source
// makes HookItems take every item.
void TAdvMainMenu::MenuChanged(TObject* Sender, TMenuItem* Source, bool /*Rebuild*/) {
    if (DirectUpdate()) {
        HookItems(Source);
        if (!MenuUpdating()) {
            RefreshStyle(false);
        }
    } else if (MenuUpdating()) {
        HookItems(Source);
    } else {
        RefreshStyle(false);
    }
    TMainMenu::MenuChanged(Sender, Source, true);
}

void TAdvMainMenu::Loaded() {
    TAdvMenuBase<TMainMenu>::Loaded();
    if (Items()->Count() > 0) {
        // Hidden and shown again, so the bar is laid out afresh; it keeps its visibility.
        TMenuItem* const first = Items()->Items(0);
        const bool visible = first->Visible();
        first->SetVisible(!visible);
        first->SetVisible(visible);
    }
    RefreshStyle(false);
}

void TAdvMainMenu::RetireWindowListItems(std::vector<TMenuItem*> Items) {
    for (TMenuItem* const item : Items) {
        FreeNotification(item);
        retiredItems_.push_back(item);
    }
    // Keyed by the menu: its going drops the call.
    MessageQueue::Post([this] { FreeRetiredItems(); }, static_cast<TMenu*>(this));
}

void TAdvMainMenu::FreeRetiredItems() {
    // The list is emptied before the loop, so a Notification raised by a delete does not erase
    // from the vector being walked.
    for (TMenuItem* const item : std::exchange(retiredItems_, {})) {
        RemoveFreeNotification(item);
        delete item;
    }
}

void TAdvMainMenu::Notification(TComponent* AComponent, TOperation Operation) {
    TAdvMenuBase<TMainMenu>::Notification(AComponent, Operation);
    if (Operation == TOperation::opRemove) {
        // An item freed elsewhere before the posted call must leave the list, or FreeRetiredItems
        // would delete it a second time.
        std::erase(retiredItems_, AComponent);
    }
}
