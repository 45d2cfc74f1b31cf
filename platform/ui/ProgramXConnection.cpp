/*
 * Talks to the X server over the connection Qt already holds, for what is done with atoms, window
 * properties and window manager messages. The helpers take the connection from the caller, who
 * gets it from ProgramXConnection and has to check it for null first. Those that need an answer
 * wait for it, and a failed request comes back as an empty value. SendToTheWindowManager builds on
 * the atom and root lookups.
 */
#include "platform/ui/ProgramXConnection.h"

#include <QtGui/qguiapplication_platform.h>
#include <QtGui/QGuiApplication>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <vector>

xcb_connection_t* ProgramXConnection() {
    auto* const application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (application == nullptr) {
        return nullptr;
    }
    // Null when Qt runs on a platform other than X11.
    const auto* const x11 = application->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

std::uint32_t ProgramXAtom(xcb_connection_t* Connection, std::string_view Name) {
    // One process talks to one X server, whose atoms never change: a blocking round trip per
    // name is enough.
    static std::mutex mutex;
    // The transparent comparison lets find take the string_view without building a string.
    static std::map<std::string, xcb_atom_t, std::less<>> atoms;
    const std::lock_guard lock(mutex);
    if (const auto known = atoms.find(Name); known != atoms.end()) {
        return known->second;
    }
    const XReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            Connection, xcb_intern_atom(Connection, 0, std::uint16_t(Name.size()), Name.data()),
            nullptr),
        &std::free);
    if (!reply) {
        // A failure is not stored, so the next call for this name asks the server again.
        return XCB_ATOM_NONE;
    }
    atoms.emplace(std::string(Name), reply->atom);
    return reply->atom;
}

std::vector<std::uint32_t> ProgramXProperty32(xcb_connection_t* Connection, std::uint32_t Window,
                                              std::uint32_t Property, std::uint32_t Type,
                                              std::uint32_t Fields) {
    // Fields counts 32-bit units from the start of the property: with Fields 4, a property of six
    // values yields its first four.
    const XReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(Connection,
                               xcb_get_property(Connection, 0, Window, Property, Type, 0, Fields),
                               nullptr),
        &std::free);
    // A property that does not exist comes back with type None and format 0, and one of another
    // type without its values; both give an empty result.
    if (!reply || reply->format != 32 || reply->type != Type) {
        return {};
    }
    const auto* const values =
        static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return {values, values + reply->value_len};
}

std::uint32_t WindowRootOf(xcb_connection_t* Connection, std::uint32_t Window) {
    const XReply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(Connection, xcb_get_geometry(Connection, Window), nullptr),
        &std::free);
    return geometry ? geometry->root : xcb_window_t(XCB_NONE);
}

void SendToTheWindowManager(xcb_connection_t* Connection, std::uint32_t Window,
                            std::string_view Type, const std::array<std::uint32_t, 5>& Data) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = Window;
    event.type = ProgramXAtom(Connection, Type);
    std::copy(Data.begin(), Data.end(), &event.data.data32[0]);
    std::array<char, 32> bytes{};
    std::memcpy(bytes.data(), &event, sizeof(event));
    // The event goes to the root window with the substructure masks, since that is where a window
    // manager listens; event.window still names the window concerned.
    xcb_send_event(Connection, 0, WindowRootOf(Connection, Window),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   bytes.data());
    // xcb buffers requests, and no reply is awaited here that would push this one out.
    xcb_flush(Connection);
}
