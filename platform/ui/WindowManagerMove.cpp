/*
 * Starts and calls off window moves that the window manager carries out. A start goes through Qt,
 * while a cancel is sent to the window manager as an X message, with the screen point it is given.
 * An installed hook takes the place of both.
 */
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
    // An empty std::function tests false, so without a hook the real move is started.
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
    // winId would create the native window if there were none, so a widget without one is left
    // alone.
    if (connection == nullptr || !Window->testAttribute(Qt::WA_WState_Created)) {
        return;
    }
    SendToTheWindowManager(connection, xcb_window_t(Window->winId()), "_NET_WM_MOVERESIZE",
                           {std::uint32_t(Screen.X), std::uint32_t(Screen.Y), kMoveResizeCancel,
                            kLeftButton, kSourceApplication});
}

TWindowManagerMoveHook SetWindowManagerMoveHook(TWindowManagerMoveHook Hook) {
    return std::exchange(MoveHook(), std::move(Hook));
}
