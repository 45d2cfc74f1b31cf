// The menus open now, each with the components that hold it: the form it was opened from, the
// menu it shows, the form that owns that menu. As a menu ends when its owner window goes,
// closing or freeing a holder ends the menus it holds first, and the end of the program ends
// every menu, so no menu loop keeps a closed form on screen or the program from ending.
// A form released while a menu loop runs is freed once every menu loop has returned: the code
// that opened the menu finds it whole when its loop returns.
#pragma once

#include "platform/ui/WindowHandles.h"

#include <functional>
#include <vector>

class TMenuItem;

namespace OpenMenus {

// Forms and menus (TMenu), each as a pointer of its own class.
using THolders = std::vector<const void*>;

// The holders of a menu that shows Items for the window Owner.
THolders HoldersOf(const TMenuItem* Items, HWND Owner);

// A menu for as long as its loop runs. End closes it (its loop then returns). The form active
// when it opens holds it too.
class TOpenMenu {
public:
    TOpenMenu(THolders Holders, std::function<void()> End);
    ~TOpenMenu();
    TOpenMenu(const TOpenMenu&) = delete;
    TOpenMenu& operator=(const TOpenMenu&) = delete;

    bool HeldBy(const void* Holder) const;
    void End() const { end_(); }

private:
    THolders holders_;
    std::function<void()> end_;
};

// True while a menu loop runs.
bool AnyOpen();
// Ends every open menu the holder holds (it closes); what waits for the menus on its behalf
// still runs once they are gone.
void CloseHeldBy(const void* Holder);
// As CloseHeldBy, for a holder that goes: what waits for the menus on its behalf is dropped.
void EndHeldBy(const void* Holder);
// Ends every open menu (the program ends).
void EndAll();
// Runs Then, keyed by Key (MessageQueue::Post), once the last menu loop has returned.
void AfterMenus(const void* Key, std::function<void()> Then);

}  // namespace OpenMenus
