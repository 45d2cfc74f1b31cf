// Window calls on the program's windows (HWND: a handle of WindowHandles.h): the focus window, the
// window at a screen point, the top-level windows of the GUI thread, showing and the window
// state, the stored class style, and mouse input queued as if the user made it. The window
// calls kept in headers of their own (timers, the system menu, places and sizes, the
// get-message filter, the key names) come with it.
#pragma once

#include "platform/graphics/Geometry.h"
#include "platform/ui/KeyNames.h"
#include "platform/ui/MessageFilter.h"
#include "platform/ui/Messages.h"
#include "platform/ui/SystemMenu.h"
#include "platform/ui/WindowPaint.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/WindowPos.h"
#include "platform/ui/WindowProcedures.h"
#include "platform/ui/WindowTimers.h"

#include <cstdint>

using DWORD = std::uint32_t;
using ULONG_PTR = std::uintptr_t;

// ShowWindow's commands.
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_MAXIMIZE = 3;
inline constexpr int SW_SHOWNOACTIVATE = 4;
inline constexpr int SW_SHOW = 5;
inline constexpr int SW_MINIMIZE = 6;
inline constexpr int SW_RESTORE = 9;

// GetClassLongPtr / SetClassLongPtr: the class style word. CS_DROPSHADOW is kept there; the
// windows here draw no shadow of their own.
inline constexpr int GCL_STYLE = -26;
// The class icons: window classes carry none here (0); a form answers WM_GETICON instead.
inline constexpr int GCL_HICON = -14;
inline constexpr int GCL_HICONSM = -34;
// WM_GETICON's kinds.
inline constexpr WPARAM ICON_SMALL = 0;
inline constexpr WPARAM ICON_BIG = 1;
inline constexpr WPARAM ICON_SMALL2 = 2;
inline constexpr ULONG_PTR CS_DROPSHADOW = 0x00020000;

// mouse_event's flags.
inline constexpr DWORD MOUSEEVENTF_LEFTDOWN = 0x0002;
inline constexpr DWORD MOUSEEVENTF_LEFTUP = 0x0004;

// WM_GETMINMAXINFO's LParam: the window may lower the size and place it takes when maximized
// (the work area) and the largest size it can be dragged to.
struct MINMAXINFO {
    POINT ptReserved;
    POINT ptMaxSize;
    POINT ptMaxPosition;
    POINT ptMinTrackSize;
    POINT ptMaxTrackSize;
};

// The window of the focused windowed control of the active form; nullptr when there is none.
HWND GetFocus();
// The window of the deepest windowed control at the screen point (disabled ones included, as
// the platform finds them); nullptr over no window of the program.
HWND WindowFromPoint(POINT Point);

// An id of the calling thread.
DWORD GetCurrentThreadId();
// Calls Proc for each top-level window of the thread (only the GUI thread has windows) until
// it answers false; false when it stopped it.
using WNDENUMPROC = bool (*)(HWND Window, LPARAM Data);
bool EnumThreadWindows(DWORD ThreadId, WNDENUMPROC Proc, LPARAM Data);

// SW_HIDE, SW_SHOW, SW_SHOWNOACTIVATE (shown, the active window stays active), SW_MINIMIZE,
// SW_MAXIMIZE, SW_RESTORE; a form's window goes through the form. Answers whether the window
// was visible before.
bool ShowWindow(HWND Window, int Command);

// The class style word of the window (GCL_STYLE; 0 for other indexes or no window).
ULONG_PTR GetClassLongPtr(HWND Window, int Index);
// Stores it; answers the one before.
ULONG_PTR SetClassLongPtr(HWND Window, int Index, ULONG_PTR Value);

// Queues a left button press or release (MOUSEEVENTF_LEFTDOWN / LEFTUP) at the cursor, as
// input for the window under it; it arrives when the event loop next runs. Moves and other
// buttons are not made.
void mouse_event(DWORD Flags, DWORD Dx, DWORD Dy, DWORD Data, ULONG_PTR ExtraInfo);
