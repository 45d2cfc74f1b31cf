// Changes of the system's look: WM_THEMECHANGED to every window of the program when Qt
// reports a theme or palette change, and the keyboard cues forms report for WM_QUERYUISTATE
// (shown; a test hook hides them).
#pragma once

#include "platform/ui/Messages.h"

// WM_QUERYUISTATE result bits.
inline constexpr LRESULT UISF_HIDEFOCUS = 1;
inline constexpr LRESULT UISF_HIDEACCEL = 2;

// Starts watching the application for look changes (once; nothing before the application
// exists).
void WatchSystemLook();
// Sends WM_THEMECHANGED to every form and every windowed control on them.
void NotifyThemeChanged();

// The WM_QUERYUISTATE answer of a form.
LRESULT KeyboardCuesState();

// A test hook: forms report hidden keyboard cues while the scope lives.
class TKeyboardCuesHiddenScope {
public:
    TKeyboardCuesHiddenScope();
    ~TKeyboardCuesHiddenScope();
    TKeyboardCuesHiddenScope(const TKeyboardCuesHiddenScope&) = delete;
    TKeyboardCuesHiddenScope& operator=(const TKeyboardCuesHiddenScope&) = delete;

private:
    bool previous_;
};
