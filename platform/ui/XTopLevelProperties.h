// Properties of the program's top-level windows that Qt does not write, written straight over
// the program's X connection. Nothing happens on another platform (offscreen).
#pragma once

class QWidget;
class QWindow;
struct xcb_connection_t;

// WM_TRANSIENT_FOR: the window belongs to Owner (nullptr: to none).
void WriteTransientFor(const QWindow* Window, const QWindow* Owner);
// Holds the X server for the program alone from Take() until it goes: no other program (a window
// manager) reads the server between two of the program's requests. Kept short: nothing in it may
// wait for another program.
class XServerHold {
public:
    XServerHold() = default;
    XServerHold(const XServerHold&) = delete;
    XServerHold& operator=(const XServerHold&) = delete;
    ~XServerHold();
    void Take();

private:
    xcb_connection_t* connection_ = nullptr;
};
// _NET_WM_STATE_SKIP_TASKBAR and _NET_WM_STATE_SKIP_PAGER: no button of its own in a taskbar
// or pager. Kept in the property of a window not yet mapped (Qt keeps what it does not know of
// as it maps the window), asked of the window manager for a mapped one.
void WriteSkipTaskbar(const QWidget* Window, bool Skip);
// _NET_WM_STATE_SKIP_PAGER alone, kept or asked as above. xfwm4's Alt+Tab passes over a window
// that skips the pager, and the taskbar keeps its button.
void WriteSkipPager(const QWidget* Window, bool Skip);
// Whether the window's _NET_WM_STATE holds _NET_WM_STATE_SKIP_PAGER now.
bool SkipsPager(const QWidget* Window);
// WM_TAKE_FOCUS in WM_PROTOCOLS: without it (and with the input hint off) a window manager never
// gives the window the focus, nor cycles to it with Alt+Tab.
void WriteTakesFocus(const QWidget* Window, bool Takes);
// The input field of WM_HINTS: whether the window manager may set the keyboard focus on the
// window. Off (and without WM_TAKE_FOCUS) a window manager neither focuses the window on a click
// nor goes to it with Alt+Tab.
void WriteAcceptsInput(const QWidget* Window, bool Accepts);
// Asks the window manager to activate the window for a step the user took (source 2 of
// _NET_ACTIVE_WINDOW, as a taskbar asks): a window manager may refuse a program's own request
// once another program's window is active.
void AskActivationForTheUser(const QWidget* Window);
