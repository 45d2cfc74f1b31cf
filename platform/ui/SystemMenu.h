// Native menu handles (HMENU) and the window's system menu: GetSystemMenu, EnableMenuItem and
// TrackPopupMenu, and the system commands (WM_SYSCOMMAND) a form carries out. A handle comes
// from a table and is refused (the calls fail) once its menu is gone.
#pragma once

#include "platform/graphics/Geometry.h"
#include "platform/ui/MenuHandles.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowPaint.h"

#include <functional>

class TCustomForm;

// System commands (WM_SYSCOMMAND's WParam; the low four bits carry extra data, such as the
// hit code of a move or size started by the mouse).
inline constexpr UINT SC_SIZE = 0xF000;
inline constexpr UINT SC_MOVE = 0xF010;
inline constexpr UINT SC_MINIMIZE = 0xF020;
inline constexpr UINT SC_MAXIMIZE = 0xF030;
inline constexpr UINT SC_CLOSE = 0xF060;
inline constexpr UINT SC_RESTORE = 0xF120;

// EnableMenuItem: how the item is named, and its state (also the answer).
inline constexpr UINT MF_BYCOMMAND = 0x0000;
inline constexpr UINT MF_BYPOSITION = 0x0400;
inline constexpr UINT MF_ENABLED = 0x0000;
inline constexpr UINT MF_GRAYED = 0x0001;
inline constexpr UINT MF_DISABLED = 0x0002;

// TrackPopupMenu flags.
inline constexpr UINT TPM_LEFTALIGN = 0x0000;
inline constexpr UINT TPM_RIGHTBUTTON = 0x0002;
inline constexpr UINT TPM_RETURNCMD = 0x0100;

// The window's system menu (Restore, Move, Size, Minimize, Maximize, a line, Close), made on
// first use and kept until the window is destroyed; nullptr for a window without one (not a
// form, or a form without biSystemMenu). Each call sets the items' states from the form's
// window state, border style and border icons; EnableMenuItem changes them until the next
// call. Revert: the same menu (the items are never altered here).
HMENU GetSystemMenu(HWND Window, bool Revert);

// Sets the state of the item (by command, or by position with MF_BYPOSITION) to MF_ENABLED,
// MF_GRAYED or MF_DISABLED; answers the previous state, or 0xFFFFFFFF when the menu or the item
// does not exist.
UINT EnableMenuItem(HMENU Menu, UINT IDEnableItem, UINT Enable);

// Shows the menu at the screen point (X, Y) and waits until it closes (the popup menu driver,
// TPopupMenu::SetPopupDriver, chooses in tests). With TPM_RETURNCMD it answers the chosen
// command (0 for none); without it, it posts the command to Window (WM_SYSCOMMAND for a system
// menu, WM_COMMAND for another) and answers nonzero. 0 when the menu does not exist.
int TrackPopupMenu(HMENU Menu, UINT Flags, int X, int Y, int Reserved, HWND Window,
                   const RECT* Rect);

// True while the handle names a menu.
bool IsMenu(HMENU Menu);

// A move or size of a window that the window manager carries out (SC_MOVE, SC_SIZE, with the
// hit code in the low bits): the request is handed to it, and the hook (tests) sees each one.
using TWindowManagerRequestHook = std::function<void(HWND Window, UINT Command)>;
// Installs the hook (an empty one removes it); returns the previous.
TWindowManagerRequestHook SetWindowManagerRequestHook(TWindowManagerRequestHook Hook);

// A form's handling of WM_SYSCOMMAND: SC_MINIMIZE, SC_MAXIMIZE and SC_RESTORE set its window
// state, SC_CLOSE closes it, SC_MOVE and SC_SIZE go to the window manager. False for other
// commands.
bool HandleFormSysCommand(TCustomForm& Form, TMessage& Message);
