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
    // On no window (None, or PointerRoot: the keys go to the window under the pointer), or on
    // a window of the window manager's own that holds no other program's window (a frame, a
    // helper window: awesome focuses its own as the pointer enters a window that takes no focus),
    // while the pointer is on one of the program's windows or their frames: a window manager
    // whose focus follows the pointer leaves it there over a window that takes no focus (a
    // drop-down).
    // So it is while the pointer has not left the spot where the program handed its activation
    // on (see MarkTheHandOverSpot): the window that went left the pointer over the desktop.
    // No other program has the activation.
    NowhereUnderTheProgramsPointer,
    // On another program's window, or on no window (nor the window manager's) with the pointer
    // elsewhere.
    Elsewhere,
};
// Nothing where the window system cannot be asked. Several round trips to the X server.
std::optional<TFocusPlace> FocusPlaceOnTheServer();

// The program hid a window that had the activation and handed the activation on to another of
// its windows (the one the hidden window was opened from). The window system then moves its focus
// by a rule of its own (to the window it focused before it, or to no window where the pointer is
// left over the desktop): no act of the user. Marks where the pointer stands now, so that such a
// move is not taken for the user turning away until the pointer leaves that spot.
void MarkTheHandOverSpot();
// Whether the pointer has stayed on the spot marked at the last hand-over; once it has left, the
// spot is forgotten. False where the server cannot say.
bool PointerStaysOnTheHandOverSpot();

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

// Where the pointer stands on the screen, in the root window's pixels.
struct TPointerSpot {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const TPointerSpot&, const TPointerSpot&) = default;
};

// The X server's own answers as a test gives them instead (each empty: the server's): the window
// with the keyboard focus (XCB_NONE, XCB_INPUT_FOCUS_POINTER_ROOT or a window), the top-level
// window under the pointer (a child of the root: a frame, or an unframed window; XCB_NONE for
// the root itself), the window the window manager names active (XCB_NONE: none), where the
// pointer stands, the client a window is part of (see ClientOfWindow; XCB_NONE: a window of
// the window manager's own), and whether the pointer's first button is down. Answers the ones
// they replace.
struct TServerWindowAnswers {
    std::function<std::optional<std::uint32_t>()> focus;
    std::function<std::optional<std::uint32_t>()> topLevelUnderPointer;
    std::function<std::optional<std::uint32_t>()> activeWindow;
    std::function<std::optional<TPointerSpot>()> pointerSpot;
    std::function<std::optional<std::uint32_t>(std::uint32_t Window)> clientOfWindow;
    std::function<std::optional<bool>()> leftButtonDown;
};
TServerWindowAnswers SetServerWindowAnswers(TServerWindowAnswers Answers);

// Whether the pointer's first button is down on the X server now; none off an X server. A
// window manager that takes the release with the press that activates a window leaves the
// program believing the button held.
std::optional<bool> LeftButtonDownOnTheServer();
