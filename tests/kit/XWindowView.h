// What the X server and the window manager know of the program's windows, read on a connection
// of the test's own, as another client sees them; and a plain window of that other client, to
// take the activation away from the program as a user's click on another program does.
#pragma once

#include <QtCore/QPoint>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

class QWidget;
class XServerInput;

// Screen points as the failures show them.
inline void PrintTo(const QPoint& Point, std::ostream* Out) {
    *Out << "(" << Point.x() << "," << Point.y() << ")";
}
struct xcb_connection_t;

class XWindowView {
public:
    XWindowView();
    ~XWindowView();
    XWindowView(const XWindowView&) = delete;
    XWindowView& operator=(const XWindowView&) = delete;

    // Whether a window manager has taken the screen (named its check window on the root).
    bool WindowManagerRunning() const;
    // Whether the window manager names the hint or state among those it supports
    // (_NET_SUPPORTED): it drops a program's request for one it does not.
    bool Supports(const std::string& Name) const;

    struct Facts {
        bool exists = false;
        // Mapped, and all its ancestors too.
        bool viewable = false;
        // The window manager's WM_STATE on it: 1 normal, 3 iconic; nothing when it does not
        // manage the window (or there is none).
        std::optional<std::uint32_t> wmState;
        std::uint32_t transientFor = 0;
        // The names of the atoms of _NET_WM_WINDOW_TYPE.
        std::vector<std::string> types;
        // From WM_NORMAL_HINTS, when given.
        std::optional<QSize> minSize;
        std::optional<QSize> maxSize;
        // From _MOTIF_WM_HINTS, when given: the functions and decorations the window asks for.
        std::optional<std::uint32_t> motifFunctions;
        std::optional<std::uint32_t> motifDecorations;
        // _NET_WM_ALLOWED_ACTIONS the window manager set.
        std::vector<std::string> allowedActions;
        // Where the window's top left corner is on the screen, as the server has it.
        QPoint screenPosition;
        // A window manager took it into a frame of its own: its parent is no longer the root.
        bool framed = false;
        // The input field of WM_HINTS, when given, and WM_TAKE_FOCUS in WM_PROTOCOLS: whether the
        // window manager may focus the window (on a click, with Alt+Tab).
        std::optional<bool> acceptsInput;
        bool takesFocus = false;

        bool HasType(const std::string& Name) const;
        bool Allows(const std::string& Action) const;
    };
    Facts Read(std::uint32_t Window) const;
    Facts Read(QWidget* Window) const;

    // Waits until the server has every request the program made so far, and the window
    // manager (when there is one) has handled them: it passes on a configure request of a window
    // it does not manage in the order of the events it reads.
    bool SyncWithWindowManager(const XServerInput& Input) const;
    // Waits until all is done that was set going so far: the window manager has handled it, the
    // program what came of it, and the window manager what the program asked in answer. A test
    // that looks for something that must not happen looks then.
    bool Settled(const XServerInput& Input) const;
    // Waits until the window is on the screen as a user first sees it: mapped, its appearance
    // handled by the program, and under a window manager managed in the normal state once the
    // window manager has handled everything the program asked of it.
    bool ShownToTheUser(QWidget* Window, const XServerInput& Input) const;
    // Waits until the window is off the screen as the user sees it: unmapped and, where a window
    // manager runs, withdrawn by it (its WM_STATE gone or withdrawn).
    bool GoneFromTheUser(QWidget* Window, const XServerInput& Input) const;
    // Waits until the managed window Upper is stacked above Lower on the server (in their
    // frames), which is what the user sees where they overlap.
    bool StackedAbove(std::uint32_t Upper, std::uint32_t Lower, const XServerInput& Input) const;
    // Waits until the window manager has handled all the program asked of it so far, and the
    // window is on the server where the program has it: the window manager can move a window
    // it has just mapped (into its frame), and the program hears of it after it has shown it.
    // A click at a point the program mapped to the screen lands where it meant only then.
    bool WhereTheProgramHasIt(QWidget* Window, const XServerInput& Input) const;
    // How often the window's property Name changed while During ran, once the program's
    // requests that it made have reached the server (the server's property notify events).
    int PropertyChanges(std::uint32_t Window, const char* Name, const std::function<void()>& During,
                        const XServerInput& Input) const;
    // How often the window manager changed its word on the desktop (the active window, the
    // managed windows) while During ran: a window that passes over a form (a hint, a menu)
    // changes neither.
    int DesktopChanges(const std::function<void()>& During, const XServerInput& Input) const;
    // The same, where the managed windows count only when they differ at the end: metacity
    // writes its list again, unchanged, each time any window is stacked (a hint shown).
    int DesktopWordChanges(const std::function<void()>& During, const XServerInput& Input) const;
    // Moves the window's top left corner to Where as another client (a pager, a window
    // manager's move) asks it, without waiting.
    void RequestMove(std::uint32_t Window, QPoint Where) const;

    // What a taskbar asks of the window manager: minimise the window, or activate it (which
    // brings a minimised one back).
    void RequestIconify(std::uint32_t Window) const;
    // Writes the window's WM_STATE (1 normal, 0 withdrawn) as a window manager does: a test with
    // no window manager plays one.
    void WriteWmState(std::uint32_t Window, std::uint32_t State) const;
    void RequestActivation(std::uint32_t Window) const;

    // The user turns to another program: its window is made at Where and, once on the screen,
    // given the activation. False when the window never showed.
    bool TurnToAnotherProgram(QPoint Where, const XServerInput& Input);
    // The same, answering once the window manager has made that window the active one (a test
    // that reads the active window at once could read the one before): the window, or nothing
    // when it never showed or never became active.
    std::optional<std::uint32_t> AnotherProgramActive(QPoint Where, const XServerInput& Input);
    // Another program's window at Where takes the activation with no click of the user's (it
    // opens in front, or the user picks it on a taskbar): through the window manager when there
    // is one. False when the window never showed.
    bool AnotherProgramTakesTheActivation(QPoint Where, const XServerInput& Input);

    // The window manager's word on the desktop: the active window (_NET_ACTIVE_WINDOW, 0 for
    // none), the managed windows (_NET_CLIENT_LIST_STACKING) from the bottom to the top as the
    // server stacks their frames (with no window manager: the server's top-level windows), and a
    // window's _NET_WM_STATE atoms by name.
    std::uint32_t ActiveWindow() const;
    std::vector<std::uint32_t> StackingOrder() const;
    std::vector<std::string> WindowStates(std::uint32_t Window) const;
    // The windows on the screen that no window manager manages (override-redirect): menus,
    // hints, and the list a window manager shows while it holds the keyboard for Alt+Tab.
    std::vector<std::uint32_t> UnmanagedWindowsOnScreen() const;
    // The user presses Alt+Tab: Alt is held until the window manager shows its list (it holds
    // the keyboard then), or activates the next window at once where it shows none (fluxbox),
    // and its release picks the window the list went to. Returns once the list has gone; false
    // when neither came or the list stayed. KWin shows no list here: Alt is held until it has
    // read the keys, and true once it has activated another window.
    bool PressAltTab(const XServerInput& Input) const;
    // Waits until the window manager names the window active and the server's focus is in it
    // (with no window manager: the server's focus alone).
    bool ActiveWithTheFocus(QWidget* Window, const XServerInput& Input) const;
    // The user leaves the active Window with Alt+Tab for Other (another program's window, the
    // one the user had before) and comes back with Alt+Tab: what went wrong, or nothing.
    std::optional<std::string> AltTabAwayAndBack(QWidget* Window, std::uint32_t Other,
                                                 const XServerInput& Input) const;

private:
    // A plain 200 x 150 top-level window of this (another) client at Where, mapped.
    std::uint32_t CreateForeignWindow(QPoint Where);
    // The foreign window at Where once it is on the screen; nothing when it never showed.
    std::optional<std::uint32_t> ShownForeignWindow(QPoint Where, const XServerInput& Input);
    // Gives a foreign window the activation: a click on it (a window manager focuses it), and
    // with no window manager the keyboard focus set as that program would set it itself.
    void ActivateForeign(std::uint32_t Window, const XServerInput& Input) const;
    // The children of the root from the bottom to the top of the server's stacking.
    std::vector<std::uint32_t> TopLevelWindows() const;
    // The child of the root that holds Window: its window manager's frame, or itself where it
    // has none; none when the window is gone.
    std::uint32_t TopLevelOf(std::uint32_t Window) const;
    // PropertyChanges for several properties of one window.
    int PropertyChanges(std::uint32_t Window, const std::vector<const char*>& Names,
                        const std::function<void()>& During, const XServerInput& Input) const;
    std::uint32_t Atom(const char* Name) const;
    std::string AtomName(std::uint32_t Atom) const;
    std::vector<std::uint32_t> Property(std::uint32_t Window, const char* Name,
                                        std::uint32_t Type) const;
    std::vector<std::string> AtomNames(std::uint32_t Window, const char* Name) const;
    void SendToRoot(std::uint32_t Window, const char* Message,
                    const std::vector<std::uint32_t>& Data) const;

    xcb_connection_t* connection_ = nullptr;
    std::uint32_t root_ = 0;
};

// Fails (the run under a window manager sets QV_WINDOW_MANAGER) or skips the test when no
// window manager has taken the screen.
#define QV_REQUIRE_WINDOW_MANAGER(view)                               \
    if (!(view).WindowManagerRunning()) {                             \
        if (qEnvironmentVariableIsSet("QV_WINDOW_MANAGER")) {         \
            FAIL() << "the window manager of the run is not there";   \
        }                                                             \
        GTEST_SKIP() << "needs a window manager (run under openbox)"; \
    }
