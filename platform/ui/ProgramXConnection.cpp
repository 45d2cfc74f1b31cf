#include "platform/ui/ProgramXConnection.h"

#include <QtGui/qguiapplication_platform.h>
#include <QtGui/QGuiApplication>

#include <xcb/xcb.h>

#include <map>
#include <mutex>
#include <string>

xcb_connection_t* ProgramXConnection() {
    auto* const application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (application == nullptr) {
        return nullptr;
    }
    const auto* const x11 = application->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

std::uint32_t ProgramXAtom(xcb_connection_t* Connection, std::string_view Name) {
    // One process talks to one X server, whose atoms never change: a blocking round trip per
    // name is enough.
    static std::mutex mutex;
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
        return XCB_ATOM_NONE;
    }
    atoms.emplace(std::string(Name), reply->atom);
    return reply->atom;
}
