// Window procedures replaced on a window (GWLP_WNDPROC) and the window's user-data slot
// (GWLP_USERDATA). An installed procedure sees each message sent to the control before the
// control's WndProc; it passes a message on with CallWindowProc to the procedure it replaced
// (the first one is the window's own dispatch) or answers it itself. Windows without an
// installed procedure or user data keep nothing here.
#pragma once

#include "platform/ui/Messages.h"
#include "platform/ui/WindowPaint.h"

#include <cstdint>

using LONG_PTR = std::intptr_t;
using WNDPROC = LRESULT (*)(HWND Window, UINT Msg, WPARAM WParam, LPARAM LParam);

inline constexpr int GWLP_WNDPROC = -4;
inline constexpr int GWLP_USERDATA = -21;

// The window's procedure (the top of its chain) or its user data; 0 for another index or no
// window.
LONG_PTR GetWindowLongPtr(HWND Window, int Index);
// GWLP_WNDPROC with a new procedure installs it on top; with the procedure a link was given
// back when it was installed, it removes that link wherever it stands (so links can go in
// any order, even while their message runs). GWLP_USERDATA stores the value. Answers the
// value before; 0 for another index or no window.
LONG_PTR SetWindowLongPtr(HWND Window, int Index, LONG_PTR Value);
// Runs Previous on the message. A link removed since it was handed out stands for the one
// below it.
LRESULT CallWindowProc(WNDPROC Previous, HWND Window, UINT Msg, WPARAM WParam, LPARAM LParam);
// The default handling of a message no procedure answered (the control's DefaultHandler).
LRESULT DefWindowProc(HWND Window, UINT Msg, WPARAM WParam, LPARAM LParam);

class TControl;

namespace WindowProcedures {
// Runs Message through the control's chain (TControl::WindowProc for a control with links).
void Run(TControl* Control, TMessage& Message);
// Forgets the procedures and user data of a control whose window is gone for good.
void WindowDestroyed(TControl* Control);
}  // namespace WindowProcedures
