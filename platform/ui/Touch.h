// Touch-input registration of a window. There is no touch input here: the calls succeed and
// change nothing, so controls keep their registration bookkeeping.
#pragma once

#include "platform/ui/WindowHandles.h"

inline bool RegisterTouchWindow(HWND, unsigned long) {
    return true;
}
inline bool UnregisterTouchWindow(HWND) {
    return true;
}
