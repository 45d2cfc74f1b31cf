// Window calls on a window's place, size, parent and shape. Rectangles are in screen
// coordinates (GetWindowRect) or the window's client coordinates (GetClientRect); a child
// window moves in its parent's client coordinates, a top-level one on the screen. Every call
// refuses a handle whose window is gone: false, nullptr or 0.
#pragma once

#include "platform/graphics/Gdi.h"
#include "platform/ui/WindowPos.h"

bool IsWindow(HWND Window);
// The whole window, its frame included, on the screen.
bool GetWindowRect(HWND Window, RECT* Rect);
// The client area, at (0, 0).
bool GetClientRect(HWND Window, RECT* Rect);
// A child window's parent window; a menu window's parent menu window or the form whose menu
// bar opened it; nullptr for another top-level window.
HWND GetParent(HWND Window);
// Whether Window lies inside Parent, at any depth of child windows.
bool IsChild(HWND Parent, HWND Window);

// SetWindowPos's places in the z-order.
inline const HWND HWND_TOP = nullptr;
inline const HWND HWND_BOTTOM = reinterpret_cast<HWND>(1);

// Moves and sizes the window (unless SWP_NOMOVE, SWP_NOSIZE) and brings it to the top or the
// bottom of its siblings (unless SWP_NOZORDER); SWP_SHOWWINDOW and SWP_HIDEWINDOW show or hide
// it. The window repaints unless SWP_NOREDRAW.
bool SetWindowPos(HWND Window, HWND InsertAfter, int X, int Y, int Width, int Height, UINT Flags);
bool MoveWindow(HWND Window, int X, int Y, int Width, int Height, bool Repaint);

// Cuts what is shown of the window, and where the mouse finds it, to Region (window
// coordinates); nullptr gives back the whole window. The system owns the region afterwards and
// frees it once the call succeeds, as on the platform.
bool SetWindowRgn(HWND Window, HRGN Region, bool Redraw);
// Copies the window's region into Region: its kind (SIMPLEREGION, COMPLEXREGION, NULLREGION),
// or ERROR when the window has none (or is gone).
int GetWindowRgn(HWND Window, HRGN Region);
