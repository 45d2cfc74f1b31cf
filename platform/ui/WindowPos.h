// The record of WM_WINDOWPOSCHANGING and WM_WINDOWPOSCHANGED (LParam points to it): the new
// place and size of a window. A WM_WINDOWPOSCHANGING handler may change them, and what it
// leaves is what the window gets. The flags say what does not change and why it changes.
#pragma once

#include "platform/ui/Messages.h"
#include "platform/ui/WindowPaint.h"

struct WINDOWPOS {
    HWND hwnd = nullptr;
    HWND hwndInsertAfter = nullptr;
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    UINT flags = 0;
};

inline constexpr UINT SWP_NOSIZE = 0x0001;
inline constexpr UINT SWP_NOMOVE = 0x0002;
inline constexpr UINT SWP_NOZORDER = 0x0004;
inline constexpr UINT SWP_NOREDRAW = 0x0008;
inline constexpr UINT SWP_NOACTIVATE = 0x0010;
inline constexpr UINT SWP_FRAMECHANGED = 0x0020;
inline constexpr UINT SWP_SHOWWINDOW = 0x0040;
inline constexpr UINT SWP_HIDEWINDOW = 0x0080;
// The owner keeps its place in the stacking order.
inline constexpr UINT SWP_NOOWNERZORDER = 0x0200;
// The window's state (normal, minimised, maximised) changes.
inline constexpr UINT SWP_STATECHANGED = 0x8000;
