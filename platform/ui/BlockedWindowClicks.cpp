/*
 * Inspects native X events ahead of Qt and asks a callback about button presses, whether core
 * events or input extension events. The window id is read from the event, matched to a widget and
 * followed up to its top-level window. The callback's answer becomes the filter's result; events
 * that are no press, or belong to no known widget, go on to Qt.
 */
#include "platform/ui/BlockedWindowClicks.h"

#include "platform/ui/ProgramXConnection.h"

#include <QtCore/QByteArray>
#include <QtCore/QCoreApplication>
#include <QtWidgets/QWidget>

#include <xcb/xcb.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>

namespace {

// The input extension's event number of a press, and where its device events name their window:
// after the generic event's head (response type, extension, sequence, length, event type), the
// device, time, detail and root.
constexpr std::uint16_t kInputButtonPress = 4;
// The head takes 10 bytes, the device 2, and time, detail and root 4 each: 10 + 2 + 4 + 4 + 4 =
// 24.
constexpr std::size_t kInputEventWindowOffset = 24;

// Asked of the server once: the program keeps its connection.
std::uint8_t InputExtensionOpcode() {
    static const std::uint8_t opcode = []() -> std::uint8_t {
        xcb_connection_t* const connection = ProgramXConnection();
        if (connection == nullptr) {
            return 0;
        }
        constexpr std::string_view kName = "XInputExtension";
        const XReply<xcb_query_extension_reply_t> reply(
            xcb_query_extension_reply(
                connection, xcb_query_extension(connection, kName.size(), kName.data()), nullptr),
            &std::free);
        // Zero stands for no connection, no reply or no extension.
        return reply != nullptr && reply->present != 0 ? reply->major_opcode : 0;
    }();
    return opcode;
}

std::uint32_t InputEventWindow(const void* Event) {
    std::uint32_t window = 0;
    // Copied bytewise, since the event is not read through a structure type of its own.
    std::memcpy(&window, static_cast<const char*>(Event) + kInputEventWindowOffset, sizeof window);
    return window;
}

}  // namespace

// The application object must exist already: its instance is used without a test.
TBlockedWindowClicks::TBlockedWindowClicks(std::function<bool(const QWidget*)> Pressed)
    : pressed_(std::move(Pressed)), inputExtension_(InputExtensionOpcode()) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

bool TBlockedWindowClicks::nativeEventFilter(const QByteArray& EventType, void* Message, qintptr*) {
    if (EventType != "xcb_generic_event_t") {
        return false;
    }
    constexpr std::uint8_t kSentByAClient = 0x80;
    const auto* event = static_cast<const xcb_generic_event_t*>(Message);
    // The top bit marks events sent by a client. Without it, 0x84 becomes 4, the core button
    // press.
    const std::uint8_t type = event->response_type & ~kSentByAClient;
    std::uint32_t window = 0;
    if (type == XCB_BUTTON_PRESS) {
        window = static_cast<const xcb_button_press_event_t*>(Message)->event;
    } else if (type == XCB_GE_GENERIC) {
        const auto* generic = static_cast<const xcb_ge_generic_event_t*>(Message);
        // Extensions share the generic event type, so an event number means a press only together
        // with the right opcode.
        if (inputExtension_ != 0 && generic->extension == inputExtension_ &&
            generic->event_type == kInputButtonPress) {
            window = InputEventWindow(Message);
        }
    }
    if (window == 0) {
        return false;
    }
    const QWidget* const topLevel = TopLevelOf(window);
    return topLevel != nullptr && pressed_(topLevel);
}

const QWidget* TBlockedWindowClicks::TopLevelOf(std::uint32_t Window) {
    // Finds only widgets of this process that have a native window; for other ids the result is
    // null and the press passes.
    const QWidget* const widget = QWidget::find(WId(Window));
    return widget != nullptr ? widget->window() : nullptr;
}
