/*
 * Keeps a table of the open menus, each with the objects it depends on, so that menus can be ended
 * when one of those holders requires it. A menu enters the table on construction and leaves it on
 * destruction. Work handed to AfterMenus waits in the same table until the last open menu is
 * destroyed, and is then posted to the message queue.
 */
#include "platform/ui/OpenMenus.h"

#include "platform/ui/Forms.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/Menus.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/Screen.h"

#include <algorithm>
#include <utility>

namespace {

struct TWaiting {
    const void* key;
    std::function<void()> then;
};

struct TOpenMenuTable {
    std::vector<OpenMenus::TOpenMenu*> open;  // the innermost last
    std::vector<TWaiting> waiting;
};

TOpenMenuTable& OpenMenuTable() {
    static TOpenMenuTable table;
    return table;
}

// The component itself counts if it is a form; otherwise the nearest form up the owner chain is
// taken.
const TCustomForm* FormOwning(const TComponent* Component) {
    for (; Component != nullptr; Component = Component->Owner()) {
        if (const auto* const form = dynamic_cast<const TCustomForm*>(Component)) {
            return form;
        }
    }
    return nullptr;
}

// Ends the open menus Chosen picks, the innermost first. Ending one may end others: each is
// looked up again before it is ended.
void EndWhere(const std::function<bool(const OpenMenus::TOpenMenu&)>& Chosen) {
    // Iterates over a copy, because ending a menu can change the table. The lookup must come
    // before Chosen, which dereferences the pointer.
    const std::vector<OpenMenus::TOpenMenu*> open = OpenMenuTable().open;
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        if (std::ranges::find(OpenMenuTable().open, *it) != OpenMenuTable().open.end() &&
            Chosen(**it)) {
            (*it)->End();
        }
    }
}

}  // namespace

namespace OpenMenus {

THolders HoldersOf(const TMenuItem* Items, HWND Owner) {
    THolders holders;
    if (const TMenu* const menu = Items != nullptr ? Items->GetParentMenu() : nullptr) {
        holders.push_back(menu);
        holders.push_back(FormOwning(dynamic_cast<const TComponent*>(menu)));
    }
    if (const TWinControl* const owner = WindowHandles::ControlOf(Owner)) {
        holders.push_back(GetParentForm(owner));
    }
    return holders;
}

TOpenMenu::TOpenMenu(THolders Holders, std::function<void()> End)
    : holders_(std::move(Holders)), end_(std::move(End)) {
    if (Screen != nullptr) {
        holders_.push_back(Screen->ActiveForm());
    }
    // Holders may have come in as null; dropping them means HeldBy(nullptr) matches no menu.
    std::erase(holders_, nullptr);
    OpenMenuTable().open.push_back(this);
}

TOpenMenu::~TOpenMenu() {
    TOpenMenuTable& table = OpenMenuTable();
    std::erase(table.open, this);
    if (table.open.empty()) {
        // The list is emptied as it is taken, so an entry is posted only once.
        for (TWaiting& waiting : std::exchange(table.waiting, {})) {
            MessageQueue::Post(std::move(waiting.then), waiting.key);
        }
    }
}

// Compares addresses only, so Holder is not dereferenced.
bool TOpenMenu::HeldBy(const void* Holder) const {
    return std::ranges::find(holders_, Holder) != holders_.end();
}

bool AnyOpen() {
    return !OpenMenuTable().open.empty();
}

void CloseHeldBy(const void* Holder) {
    EndWhere([Holder](const TOpenMenu& Menu) { return Menu.HeldBy(Holder); });
}

void EndHeldBy(const void* Holder) {
    // Must precede the closing: destroying the last menu would post this holder's waiting work.
    std::erase_if(OpenMenuTable().waiting, [Holder](const TWaiting& w) { return w.key == Holder; });
    CloseHeldBy(Holder);
}

void EndAll() {
    EndWhere([](const TOpenMenu&) { return true; });
}

void AfterMenus(const void* Key, std::function<void()> Then) {
    OpenMenuTable().waiting.push_back({Key, std::move(Then)});
}

}  // namespace OpenMenus
