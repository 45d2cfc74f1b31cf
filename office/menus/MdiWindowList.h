// The Window list of an MDI frame whose main menu is a TAdvMainMenu: the client's procedure
// answers the Window-menu refresh by listing the children, sorted by caption, as items of the
// menu after a marker line, so they paint in the Office look.
#pragma once

#include "platform/ui/Messages.h"
#include "platform/ui/WindowHandles.h"

#include <cstdint>

class TObject;

// The shortcut value that marks the Window list's line.
inline constexpr std::uint16_t kWindowListMarker = 0xABCD;
// The group of the Window list's radio items.
inline constexpr std::uint8_t kWindowListGroup = 205;

// Installed on the MDI client; the client's user data holds the procedure it replaced, which
// gets every other message. The refresh answers the menu's handle, or 0 (and changes nothing)
// for a client whose form is no MDI frame with a TAdvMainMenu and a Window menu.
LRESULT MDIClientMenuWndProc(HWND Window, UINT Msg, WPARAM WParam, LPARAM LParam);

// The click of a Window list item: activates the child the item's Tag names, through the MDI
// client the menu took over; checks the item when the client answers 0.
void WindowListItemClick(TObject* Sender);
