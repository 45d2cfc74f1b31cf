#include "platform/ui/WindowManagerPlacement.h"

#include "platform/ui/ProgramXConnection.h"

#include <QtCore/QAbstractNativeEventFilter>
#include <QtGui/QGuiApplication>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

// Qt does not take the position a ConfigureNotify gives for a top-level window: it asks the
// server where the window is when it handles the event. A window placed just before it is shown
// is configured while it is still the root's child, and by the time Qt asks, the window manager
// may have put it into a frame that it has not yet moved into place: Qt then keeps the frame's
// first corner (0,0 for a window without a frame of its own), and every point the program maps
// to the screen is off by the window's position. While a window is the root's child the event's
// position is the screen position, so such an event is marked as the window manager's own,
// which Qt takes as it stands. The server sends the events in order, so the parent known at
// each event is the parent the window had when it was configured.
class PlacementFilter final : public QAbstractNativeEventFilter {
public:
    explicit PlacementFilter(std::vector<xcb_window_t> Roots) : roots_(std::move(Roots)) {}

    bool nativeEventFilter(const QByteArray& EventType, void* Message, qintptr*) override {
        if (EventType != "xcb_generic_event_t") {
            return false;
        }
        auto* const event = static_cast<xcb_generic_event_t*>(Message);
        constexpr std::uint8_t kSentByAClient = 0x80;
        switch (event->response_type & ~kSentByAClient) {
            case XCB_REPARENT_NOTIFY: {
                const auto* const reparent = reinterpret_cast<xcb_reparent_notify_event_t*>(event);
                if (reparent->event == reparent->window) {
                    if (IsRoot(reparent->parent)) {
                        inFrames_.erase(reparent->window);
                    } else {
                        inFrames_.insert(reparent->window);
                    }
                }
                break;
            }
            case XCB_CONFIGURE_NOTIFY: {
                auto* const configure = reinterpret_cast<xcb_configure_notify_event_t*>(event);
                if (configure->event == configure->window &&
                    !inFrames_.contains(configure->window)) {
                    configure->response_type |= kSentByAClient;
                }
                break;
            }
            case XCB_DESTROY_NOTIFY:
                inFrames_.erase(reinterpret_cast<xcb_destroy_notify_event_t*>(event)->window);
                break;
            default:
                break;
        }
        return false;
    }

private:
    bool IsRoot(xcb_window_t Window) const {
        return std::find(roots_.begin(), roots_.end(), Window) != roots_.end();
    }

    const std::vector<xcb_window_t> roots_;
    // The windows whose parent is another than a root: a window manager's frame, or a window of
    // the program's own.
    std::unordered_set<xcb_window_t> inFrames_;
};

}  // namespace

void WatchTopLevelPlacement() {
    static QGuiApplication* watched = nullptr;
    auto* const application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (application == nullptr || application == watched) {
        return;
    }
    xcb_connection_t* const connection = ProgramXConnection();
    if (connection == nullptr) {
        return;
    }
    std::vector<xcb_window_t> roots;
    for (xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection));
         screen.rem > 0; xcb_screen_next(&screen)) {
        roots.push_back(screen.data->root);
    }
    // Lives as long as the program: the application holds it until its end.
    static PlacementFilter filter(std::move(roots));
    application->installNativeEventFilter(&filter);
    watched = application;
}
