// Properties of the program's top-level windows that Qt does not write, written straight over
// the program's X connection. Nothing happens on another platform (offscreen).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

class QWidget;
class QWindow;
struct xcb_connection_t;

// WM_TRANSIENT_FOR: the window belongs to Owner (nullptr: to none).
void WriteTransientFor(const QWindow* Window, const QWindow* Owner);
// What Qt writes from a window's flags that a window manager reads: the window's type
// (_NET_WM_WINDOW_TYPE), its Motif hints and the input field of WM_HINTS. The program edits the
// last two over what Qt writes (the user's resizing, WriteAcceptsInput). Read as they stand when
// made; WriteBack writes again those that differ by then. Nothing on another platform (offscreen).
class XFlagProperties {
public:
    enum class Which { All, ProgramEdits };
    XFlagProperties(const QWindow* Window, Which What);
    void WriteBack() const;

private:
    struct Property {
        std::uint32_t name = 0;
        std::uint32_t type = 0;  // none: the window has no such property
        std::uint8_t format = 0;
        std::vector<std::uint8_t> value;
        bool operator==(const Property&) const = default;
    };

    xcb_connection_t* connection_ = nullptr;
    std::uint32_t window_ = 0;
    std::vector<Property> properties_;
    std::optional<bool> acceptsInput_;

    Property Read(std::uint32_t Name) const;
};
// How long a show waits for the window manager to withdraw the window the program hid: it takes
// a few milliseconds; the bound holds a show back from a window manager that has gone.
constexpr std::uint32_t kWithdrawalWaitLimitMs = 500;
// Waits until the window manager has withdrawn the hidden window (its WM_STATE gone or
// withdrawn), at most kWithdrawalWaitLimitMs on the program's clock, as a program must before it
// maps the window again: a window manager still withdrawing it as it is mapped drops the map
// (icewm, which leaves the form off the screen) or the states the program wrote.
void AwaitWithdrawal(const QWidget* Window);
// _NET_WM_STATE_SKIP_TASKBAR and _NET_WM_STATE_SKIP_PAGER: no button of its own in a taskbar
// or pager. Kept in the property of a window the window manager does not manage yet (Qt keeps
// what it does not know of as it maps the window), asked of the window manager for one it
// manages.
void WriteSkipTaskbar(const QWidget* Window, bool Skip);
// _NET_WM_STATE_SKIP_PAGER alone, kept or asked as above. xfwm4's Alt+Tab passes over a window
// that skips the pager, and the taskbar keeps its button.
void WriteSkipPager(const QWidget* Window, bool Skip);
// The same with the switcher state (_KDE_NET_WM_STATE_SKIP_SWITCHER): a window manager that offers
// it (KWin) lists in Alt+Tab any window that takes the focus, by the input hint or by
// WM_TAKE_FOCUS alone.
void WriteSkipPagerAndSwitcher(const QWidget* Window, bool Skip);
// Whether the window's _NET_WM_STATE holds _NET_WM_STATE_SKIP_PAGER now.
bool SkipsPager(const QWidget* Window);
// WM_TAKE_FOCUS in WM_PROTOCOLS: without it (and with the input hint off) a window manager never
// gives the window the focus, nor cycles to it with Alt+Tab.
void WriteTakesFocus(const QWidget* Window, bool Takes);
// The input field of WM_HINTS: whether the window manager may set the keyboard focus on the
// window. Off (and without WM_TAKE_FOCUS) a window manager neither focuses the window on a click
// nor goes to it with Alt+Tab.
void WriteAcceptsInput(const QWidget* Window, bool Accepts);
// Whether the running window manager names the hint or state (_NET_SUPPORTED on the root of
// Window's screen): the switcher state (_KDE_NET_WM_STATE_SKIP_SWITCHER, KWin), which keeps a
// window out of its Alt+Tab list apart from the pager, or the pager state. False with none running.
bool WindowManagerSupports(const QWidget* Window, std::string_view Name);
// Asks the window manager to activate the window for a step the user took (source 2 of
// _NET_ACTIVE_WINDOW, as a taskbar asks): a window manager may refuse a program's own request
// once another program's window is active.
void AskActivationForTheUser(const QWidget* Window);
// Brings the window to the front with the activation for a step the user took (a click on a
// window it blocks): asked of the window manager as above, with a restack request; with no window
// manager the program raises the window and gives it the focus itself.
void BringForwardForTheUser(const QWidget* Window);
