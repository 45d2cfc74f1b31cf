#include "platform/ui/ServerFocus.h"

#include "platform/ui/ProgramXConnection.h"

#include <QtWidgets/QWidget>

#include <xcb/xcb.h>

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

std::optional<bool> HasFocusOnTheServer(const QWidget* Window) {
    if (ServerFocusQuery()) {
        return ServerFocusQuery()(Window);
    }
    xcb_connection_t* const connection = ProgramXConnection();
    if (connection == nullptr || Window == nullptr) {
        return std::nullopt;
    }
    const std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)> focus(
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr),
        &std::free);
    if (!focus) {
        return std::nullopt;
    }
    return focus->focus == xcb_window_t(Window->window()->effectiveWinId());
}
