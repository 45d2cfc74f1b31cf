// The window system's focus and pointer as a test answers them for a window manager whose focus
// follows the pointer: it leaves the focus on no window, or on a window of its own (awesome: a
// part of the frame it made, its "no input" window), while the pointer is on one of the
// program's windows that takes none (a drop-down, a menu), and the user then turns away.
#pragma once

#include "platform/ui/Dialogs.h"
#include "platform/ui/ServerFocus.h"

#include <cstdint>
#include <optional>

namespace FocusOnNoWindow {

inline constexpr std::uint32_t kNone = 0;
inline constexpr std::uint32_t kPointerRoot = 1;
inline constexpr std::uint32_t kAnotherProgramsWindow = 0x7FFFFF0;
// Windows of the window manager's own: a part of a frame it made round one of the program's
// windows, and a helper window that is part of no frame.
inline constexpr std::uint32_t kWindowManagersFrame = 0x7FFFFE0;
inline constexpr std::uint32_t kWindowManagersHelper = 0x7FFFFD0;

// A focus on no window (or the window manager's), and where the user turns next: the focus, and
// whether the pointer leaves the program's windows for the desktop (the root, where the focus
// stays where it was).
struct TTurnAway {
    const char* name;
    std::uint32_t focusOnNoWindow;
    std::uint32_t focusAway;
    bool pointerOnTheDesktop;
};
inline constexpr TTurnAway kTurnsAway[] = {
    {"PointerRoot, then another program's window", kPointerRoot, kAnotherProgramsWindow, false},
    {"None, then another program's window", kNone, kAnotherProgramsWindow, false},
    {"PointerRoot, then the pointer on the desktop", kPointerRoot, kPointerRoot, true},
    {"a window manager's frame, then another program's window", kWindowManagersFrame,
     kAnotherProgramsWindow, false},
    {"the window manager's helper window, then the pointer on the desktop", kWindowManagersHelper,
     kWindowManagersHelper, true},
};

// The client a window is part of: another program's window is its own; the window manager's
// windows are part of none.
inline std::optional<std::uint32_t> ClientOfWindow(std::uint32_t Window) {
    return Window == kAnotherProgramsWindow ? Window : kNone;
}

// While it lives, the server's focus and the top-level window under the pointer are what the two
// variables hold (the pointer: a window id, kNone for the root).
class TAnswers {
public:
    TAnswers(const std::uint32_t& Focus, const std::uint32_t& Pointer)
        : scope_(
              TServerWindowAnswers{[this, &Focus]() -> std::optional<std::uint32_t> {
                                       ++focusQuestions_;
                                       return Focus;
                                   },
                                   [&Pointer]() -> std::optional<std::uint32_t> { return Pointer; },
                                   {},
                                   {},
                                   &ClientOfWindow}) {}

    int FocusQuestions() const { return focusQuestions_; }

private:
    int focusQuestions_ = 0;
    TDialogHookScope<TServerWindowAnswers, SetServerWindowAnswers> scope_;
};

}  // namespace FocusOnNoWindow
