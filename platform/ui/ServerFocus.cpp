#include "platform/ui/ServerFocus.h"

#include "platform/ui/ProgramXConnection.h"
#include "platform/ui/XWindowClients.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QWindow>
#include <QtWidgets/QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

TServerFocusQuery& ServerFocusQuery() {
    static TServerFocusQuery query;
    return query;
}

TServerWindowAnswers& ServerWindowAnswers() {
    static TServerWindowAnswers answers;
    return answers;
}

}  // namespace

TServerFocusQuery SetServerFocusQuery(TServerFocusQuery Query) {
    return std::exchange(ServerFocusQuery(), std::move(Query));
}

TServerWindowAnswers SetServerWindowAnswers(TServerWindowAnswers Answers) {
    return std::exchange(ServerWindowAnswers(), std::move(Answers));
}

namespace {

// What the server says: the test's answer where one is given, else the server's, asked through
// the program's connection; nothing without an X server or where the server cannot say.
template <typename Answer, typename Ask>
std::optional<Answer> AskedOfTheServer(const std::function<std::optional<Answer>()>& TestAnswer,
                                       Ask AskServer) {
    if (TestAnswer) {
        return TestAnswer();
    }
    xcb_connection_t* const connection = ProgramXConnection();
    if (connection == nullptr) {
        return std::nullopt;
    }
    return AskServer(connection);
}

// The window that has the keyboard focus on the server now.
std::optional<xcb_window_t> FocusOnTheServer() {
    return AskedOfTheServer(
        ServerWindowAnswers().focus,
        [](xcb_connection_t* connection) -> std::optional<xcb_window_t> {
            const XReply<xcb_get_input_focus_reply_t> focus(
                xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr),
                &std::free);
            if (!focus) {
                return std::nullopt;
            }
            return focus->focus;
        });
}

bool IsProgramWindow(xcb_window_t Window) {
    const QWindowList windows = QGuiApplication::allWindows();
    return std::any_of(windows.begin(), windows.end(), [&](const QWindow* window) {
        return window->handle() != nullptr && xcb_window_t(window->winId()) == Window;
    });
}

// Whether Window, none of the program's, is part of another program's client; not where it is
// the window manager's own (nor one of its frames round the program's windows). Taken to be
// another program's where the server cannot say.
bool OfAnotherProgram(xcb_window_t Window) {
    const auto& testAnswer = ServerWindowAnswers().clientOfWindow;
    const std::optional<xcb_window_t> client = AskedOfTheServer(
        testAnswer
            ? std::function<std::optional<xcb_window_t>()>([&] { return testAnswer(Window); })
            : nullptr,
        [&](xcb_connection_t* connection) { return ClientOfWindow(connection, Window); });
    return !client || (*client != XCB_NONE && !IsProgramWindow(*client));
}

// The pointer on the screen it is on; none where the server cannot say.
XReply<xcb_query_pointer_reply_t> QueryPointer(xcb_connection_t* Connection) {
    for (xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(Connection));
         screen.rem > 0; xcb_screen_next(&screen)) {
        XReply<xcb_query_pointer_reply_t> pointer(
            xcb_query_pointer_reply(Connection, xcb_query_pointer(Connection, screen.data->root),
                                    nullptr),
            &std::free);
        if (pointer && pointer->same_screen != 0) {
            return pointer;
        }
    }
    return {nullptr, &std::free};
}

// What the server's reply on the pointer says, as ReadReply takes it from there.
template <typename Answer, typename Read>
std::optional<Answer> AskedOfThePointer(const std::function<std::optional<Answer>()>& TestAnswer,
                                        Read ReadReply) {
    return AskedOfTheServer(TestAnswer, [&](xcb_connection_t* connection) -> std::optional<Answer> {
        const auto pointer = QueryPointer(connection);
        if (!pointer) {
            return std::nullopt;
        }
        return ReadReply(*pointer);
    });
}

// The root's child under the pointer (XCB_NONE: the root itself).
std::optional<xcb_window_t> TopLevelUnderPointer() {
    return AskedOfThePointer(
        ServerWindowAnswers().topLevelUnderPointer,
        [](const xcb_query_pointer_reply_t& pointer) { return xcb_window_t(pointer.child); });
}

std::optional<TPointerSpot> PointerSpot() {
    return AskedOfThePointer(ServerWindowAnswers().pointerSpot,
                             [](const xcb_query_pointer_reply_t& pointer) {
                                 return TPointerSpot{pointer.root_x, pointer.root_y};
                             });
}

// Where the pointer stood at the program's last hand-over of its activation, until it left.
std::optional<TPointerSpot>& HandOverSpot() {
    static std::optional<TPointerSpot> spot;
    return spot;
}

// The window the window manager names active on the first screen's root (XCB_NONE: none, or no
// window manager).
std::optional<xcb_window_t> ActiveWindowOfTheWindowManager() {
    return AskedOfTheServer(ServerWindowAnswers().activeWindow,
                            [](xcb_connection_t* connection) -> std::optional<xcb_window_t> {
                                const xcb_screen_iterator_t screen =
                                    xcb_setup_roots_iterator(xcb_get_setup(connection));
                                const xcb_atom_t name =
                                    ProgramXAtom(connection, "_NET_ACTIVE_WINDOW");
                                if (screen.rem == 0 || name == XCB_NONE) {
                                    return std::nullopt;
                                }
                                const std::vector<std::uint32_t> active = ProgramXProperty32(
                                    connection, screen.data->root, name, XCB_ATOM_WINDOW, 1);
                                return active.empty() ? xcb_window_t(XCB_NONE) : active.front();
                            });
}

// The root's child that holds Window: the window manager's frame around it, or itself where
// it has none; nothing when the server cannot say.
std::optional<xcb_window_t> TopLevelHolding(xcb_connection_t* Connection, xcb_window_t Window) {
    for (;;) {
        const XReply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(Connection, xcb_query_tree(Connection, Window), nullptr),
            &std::free);
        if (!tree) {
            return std::nullopt;
        }
        if (tree->parent == tree->root || tree->parent == XCB_NONE) {
            return Window;
        }
        Window = tree->parent;
    }
}

// Whether Top, a child of the root, is one of the program's shown windows or the frame of one.
bool HoldsProgramWindow(xcb_window_t Top) {
    const QWindowList windows = QGuiApplication::topLevelWindows();
    std::vector<xcb_window_t> shown;
    for (const QWindow* window : windows) {
        if (window->handle() != nullptr && window->isVisible()) {
            shown.push_back(xcb_window_t(window->winId()));
        }
    }
    if (std::find(shown.begin(), shown.end(), Top) != shown.end()) {
        return true;
    }
    xcb_connection_t* const connection = ProgramXConnection();
    return connection != nullptr &&
           std::any_of(shown.begin(), shown.end(), [&](xcb_window_t window) {
               return TopLevelHolding(connection, window) == Top;
           });
}

}  // namespace

std::optional<bool> LeftButtonDownOnTheServer() {
    return AskedOfThePointer(ServerWindowAnswers().leftButtonDown,
                             [](const xcb_query_pointer_reply_t& pointer) {
                                 return (pointer.mask & XCB_BUTTON_MASK_1) != 0;
                             });
}

std::optional<bool> HasFocusOnTheServer(const QWidget* Window) {
    if (ServerFocusQuery()) {
        return ServerFocusQuery()(Window);
    }
    if (Window == nullptr) {
        return std::nullopt;
    }
    const std::optional<xcb_window_t> focus = FocusOnTheServer();
    if (!focus) {
        return std::nullopt;
    }
    return *focus == xcb_window_t(Window->window()->effectiveWinId());
}

std::optional<bool> ProgramHasFocusOnTheServer() {
    const std::optional<xcb_window_t> focus = FocusOnTheServer();
    if (!focus) {
        return std::nullopt;
    }
    return IsProgramWindow(*focus);
}

std::optional<TFocusPlace> FocusPlaceOnTheServer() {
    const std::optional<xcb_window_t> focus = FocusOnTheServer();
    if (!focus) {
        return std::nullopt;
    }
    // PointerRoot and None are no windows, whatever a window's id (a headless platform numbers
    // its windows from 1). A window of the window manager's own is no other program's
    // activation: the pointer says where the user is.
    if (*focus != XCB_NONE && *focus != XCB_INPUT_FOCUS_POINTER_ROOT) {
        if (IsProgramWindow(*focus)) {
            return TFocusPlace::InTheProgram;
        }
        if (OfAnotherProgram(*focus)) {
            return TFocusPlace::Elsewhere;
        }
    }
    const std::optional<xcb_window_t> top = TopLevelUnderPointer();
    if (!top) {
        return std::nullopt;
    }
    return (*top != XCB_NONE && HoldsProgramWindow(*top)) || PointerStaysOnTheHandOverSpot()
               ? TFocusPlace::NowhereUnderTheProgramsPointer
               : TFocusPlace::Elsewhere;
}

void MarkTheHandOverSpot() {
    HandOverSpot() = PointerSpot();
}

bool PointerStaysOnTheHandOverSpot() {
    std::optional<TPointerSpot>& spot = HandOverSpot();
    if (spot && PointerSpot() != spot) {
        spot.reset();
    }
    return spot.has_value();
}

std::optional<TActiveByTheWindowManager> ActiveByTheWindowManager(const QWidget* Window) {
    const std::optional<xcb_window_t> active = ActiveWindowOfTheWindowManager();
    if (!active) {
        return std::nullopt;
    }
    if (*active == xcb_window_t(Window->window()->effectiveWinId())) {
        return TActiveByTheWindowManager::TheWindow;
    }
    return *active == XCB_NONE || IsProgramWindow(*active)
               ? TActiveByTheWindowManager::NoneOrOurs
               : TActiveByTheWindowManager::AnotherProgram;
}

bool SetFocusOnTheServer(const QWidget* Window) {
    xcb_connection_t* const connection = ProgramXConnection();
    if (connection == nullptr) {
        return false;
    }
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT,
                        xcb_window_t(Window->window()->effectiveWinId()), XCB_CURRENT_TIME);
    xcb_flush(connection);
    return true;
}
