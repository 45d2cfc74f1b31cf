#include "platform/ui/ServerFocus.h"

#include "platform/ui/ProgramXConnection.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QWindow>
#include <QtWidgets/QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>

namespace {

TServerFocusQuery& ServerFocusQuery() {
    static TServerFocusQuery query;
    return query;
}

}  // namespace

TServerFocusQuery SetServerFocusQuery(TServerFocusQuery Query) {
    return std::exchange(ServerFocusQuery(), std::move(Query));
}

namespace {

// The window that has the keyboard focus on the server now; nothing without an X server.
std::optional<xcb_window_t> FocusOnTheServer() {
    xcb_connection_t* const connection = ProgramXConnection();
    if (connection == nullptr) {
        return std::nullopt;
    }
    const XReply<xcb_get_input_focus_reply_t> focus(
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr),
        &std::free);
    if (!focus) {
        return std::nullopt;
    }
    return focus->focus;
}

}  // namespace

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
    const QWindowList windows = QGuiApplication::allWindows();
    return std::any_of(windows.begin(), windows.end(), [&](const QWindow* window) {
        return window->handle() != nullptr && xcb_window_t(window->winId()) == *focus;
    });
}
