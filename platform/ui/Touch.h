// Touch-input registration of a window. There is no touch input here: the calls succeed and
// change nothing, so controls keep their registration bookkeeping.
#pragma once

class QWidget;

inline bool RegisterTouchWindow(QWidget*, unsigned long) {
    return true;
}
inline bool UnregisterTouchWindow(QWidget*) {
    return true;
}
