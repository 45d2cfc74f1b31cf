// Asks the window system itself which window has the keyboard focus now: the reports of focus
// changes the program gets come later, and on a busy desktop several can still be on their way.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

class QWidget;

// Whether Window's top-level window has the focus on the window system now; nothing where the
// window system cannot be asked (no X server).
std::optional<bool> HasFocusOnTheServer(const QWidget* Window);
// Whether one of the program's windows has the focus on the window system now (not another
// program's, nor none); nothing where the window system cannot be asked.
std::optional<bool> ProgramHasFocusOnTheServer();

// Where the focus is on the window system now, as the program's activation reads it.
enum class TFocusPlace {
    // On one of the program's windows.
    InTheProgram,
    // On no window (None, or PointerRoot: the keys go to the window under the pointer) while
    // the pointer is on one of the program's windows or their frames: a window manager whose
    // focus follows the pointer leaves it there over a window that takes no focus (a drop-down).
    // No other program has the activation.
    NowhereUnderTheProgramsPointer,
    // On another program's window, or on no window with the pointer elsewhere.
    Elsewhere,
};
// Nothing where the window system cannot be asked. Several round trips to the X server.
std::optional<TFocusPlace> FocusPlaceOnTheServer();

// Which window the window manager names active (_NET_ACTIVE_WINDOW on the root).
enum class TActiveByTheWindowManager {
    TheWindow,       // the window asked about
    NoneOrOurs,      // none, or another of the program's windows
    AnotherProgram,  // another program's window
};
// Nothing where the window system cannot be asked.
std::optional<TActiveByTheWindowManager> ActiveByTheWindowManager(const QWidget* Window);

// Puts the server's keyboard focus on Window's top-level window itself, at the server's time
// (not through the window manager); false where there is no X server.
bool SetFocusOnTheServer(const QWidget* Window);

// The question as a test asks it instead (an empty one: the window system's own); answers the
// one it replaces. Each question is a blocking round trip to the X server.
using TServerFocusQuery = std::function<std::optional<bool>(const QWidget*)>;
TServerFocusQuery SetServerFocusQuery(TServerFocusQuery Query);

// The X server's own answers as a test gives them instead (each empty: the server's): the window
// with the keyboard focus (XCB_NONE, XCB_INPUT_FOCUS_POINTER_ROOT or a window), the top-level
// window under the pointer (a child of the root: a frame, or an unframed window; XCB_NONE for
// the root itself), and the window the window manager names active (XCB_NONE: none). Answers the
// ones they replace.
struct TServerWindowAnswers {
    std::function<std::optional<std::uint32_t>()> focus;
    std::function<std::optional<std::uint32_t>()> topLevelUnderPointer;
    std::function<std::optional<std::uint32_t>()> activeWindow;
};
TServerWindowAnswers SetServerWindowAnswers(TServerWindowAnswers Answers);
