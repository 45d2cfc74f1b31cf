#include "platform/ui/ServerFocus.h"

#include <QtGui/qguiapplication_platform.h>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

std::optional<bool> HasFocusOnTheServer(const QWidget* Window) {
    auto* const application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (application == nullptr || Window == nullptr) {
        return std::nullopt;
    }
    const auto* const x11 = application->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) {
        return std::nullopt;
    }
    xcb_connection_t* const connection = x11->connection();
    const std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)> focus(
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr),
        &std::free);
    if (!focus) {
        return std::nullopt;
    }
    return focus->focus == xcb_window_t(Window->window()->effectiveWinId());
}
