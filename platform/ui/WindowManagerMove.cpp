#include "platform/ui/WindowManagerMove.h"

#include "platform/ui/ProgramXConnection.h"

#include <QtGui/QWindow>
#include <QtWidgets/QWidget>

#include <xcb/xcb.h>

#include <cstdint>
#include <utility>

namespace {

// _NET_WM_MOVERESIZE's direction that calls a move off, and the source a normal program gives.
constexpr std::uint32_t kMoveResizeCancel = 11;
constexpr std::uint32_t kSourceApplication = 1;
constexpr std::uint32_t kLeftButton = 1;

TWindowManagerMoveHook& MoveHook() {
    static TWindowManagerMoveHook hook;
    return hook;
}

}  // namespace

bool StartWindowManagerMove(QWidget* Window) {
    if (Window == nullptr) {
        return false;
    }
    if (const TWindowManagerMoveHook& hook = MoveHook()) {
        return hook(Window, TWindowManagerMoveStep::Start);
    }
    QWindow* const window = Window->windowHandle();
    return window != nullptr && window->startSystemMove();
}

void CancelWindowManagerMove(QWidget* Window, TPoint Screen) {
    if (Window == nullptr) {
        return;
    }
    if (const TWindowManagerMoveHook& hook = MoveHook()) {
        hook(Window, TWindowManagerMoveStep::Cancel);
        return;
    }
    xcb_connection_t* const connection = ProgramXConnection();
    if (connection == nullptr || !Window->testAttribute(Qt::WA_WState_Created)) {
        return;
    }
    const xcb_atom_t moveResize = ProgramXAtom(connection, "_NET_WM_MOVERESIZE");
    const xcb_screen_t* const screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (moveResize == XCB_ATOM_NONE || screen == nullptr) {
        return;
    }
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = xcb_window_t(Window->winId());
    message.type = moveResize;
    message.data.data32[0] = std::uint32_t(Screen.X);
    message.data.data32[1] = std::uint32_t(Screen.Y);
    message.data.data32[2] = kMoveResizeCancel;
    message.data.data32[3] = kLeftButton;
    message.data.data32[4] = kSourceApplication;
    xcb_send_event(connection, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

TWindowManagerMoveHook SetWindowManagerMoveHook(TWindowManagerMoveHook Hook) {
    return std::exchange(MoveHook(), std::move(Hook));
}
