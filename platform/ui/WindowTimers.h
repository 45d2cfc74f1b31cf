// Window timers: SetTimer gives a window WM_TIMER messages (the timer's id in WParam) through
// its control's WndProc every Elapse ms of the program clock (the fake clock in tests). A
// second SetTimer with the same id restarts that timer; the window's destruction kills its
// timers.
#pragma once

#include "platform/ui/Messages.h"
#include "platform/ui/WindowPaint.h"

#include <cstdint>

using UINT_PTR = std::uintptr_t;

// Starts or restarts the timer; answers IDEvent, or 0 when Window is not one of the program's
// control windows.
UINT_PTR SetTimer(HWND Window, UINT_PTR IDEvent, UINT Elapse);
// Stops the timer; false when it was not running.
bool KillTimer(HWND Window, UINT_PTR IDEvent);
