#include "platform/ui/XTopLevelProperties.h"

#include "platform/ui/ProgramXConnection.h"

#include <QtGui/QWindow>
#include <QtWidgets/QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

namespace {

xcb_atom_t Atom(xcb_connection_t* Connection, std::string_view Name) {
    return ProgramXAtom(Connection, Name);
}

xcb_window_t NativeWindow(const QWidget* Window) {
    return xcb_window_t(Window->window()->effectiveWinId());
}

std::vector<xcb_atom_t> AtomList(xcb_connection_t* Connection, xcb_window_t Window,
                                 xcb_atom_t Property) {
    const XReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            Connection, xcb_get_property(Connection, 0, Window, Property, XCB_ATOM_ATOM, 0, 1024),
            nullptr),
        &std::free);
    if (!reply || reply->format != 32 || reply->type != XCB_ATOM_ATOM) {
        return {};
    }
    const auto* const values = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    return {values, values + xcb_get_property_value_length(reply.get()) / sizeof(xcb_atom_t)};
}

// The list with the atoms added, or taken out.
std::vector<xcb_atom_t> Edited(std::vector<xcb_atom_t> List, const std::vector<xcb_atom_t>& Atoms,
                               bool Present) {
    for (const xcb_atom_t atom : Atoms) {
        const auto at = std::find(List.begin(), List.end(), atom);
        if (Present && at == List.end()) {
            List.push_back(atom);
        } else if (!Present && at != List.end()) {
            List.erase(at);
        }
    }
    return List;
}

// Adds the atoms to the property's list, or takes them out; writes only a change.
void EditAtomList(xcb_connection_t* Connection, xcb_window_t Window, xcb_atom_t Property,
                  const std::vector<xcb_atom_t>& Atoms, bool Present) {
    const std::vector<xcb_atom_t> before = AtomList(Connection, Window, Property);
    const std::vector<xcb_atom_t> list = Edited(before, Atoms, Present);
    if (list != before) {
        xcb_change_property(Connection, XCB_PROP_MODE_REPLACE, Window, Property, XCB_ATOM_ATOM, 32,
                            std::uint32_t(list.size()), list.data());
        xcb_flush(Connection);
    }
}

xcb_window_t RootOf(xcb_connection_t* Connection, xcb_window_t Window) {
    const XReply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(Connection, xcb_get_geometry(Connection, Window), nullptr),
        &std::free);
    return geometry ? geometry->root : xcb_window_t(XCB_NONE);
}

// A mapped window's _NET_WM_STATE is the window manager's: the change is asked of it.
void AskStateChange(xcb_connection_t* Connection, xcb_window_t Window,
                    const std::vector<xcb_atom_t>& Atoms, bool Present) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = Window;
    event.type = Atom(Connection, "_NET_WM_STATE");
    event.data.data32[0] = Present ? 1 : 0;  // _NET_WM_STATE_ADD, _NET_WM_STATE_REMOVE
    std::copy_n(Atoms.begin(), std::min<std::size_t>(Atoms.size(), 2), &event.data.data32[1]);
    event.data.data32[3] = 1;  // from a program
    std::array<char, 32> bytes{};
    std::memcpy(bytes.data(), &event, sizeof(event));
    xcb_send_event(Connection, 0, RootOf(Connection, Window),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   bytes.data());
    xcb_flush(Connection);
}

}  // namespace

void WriteTransientFor(const QWindow* Window, const QWindow* Owner) {
    xcb_connection_t* const connection = ProgramXConnection();
    if (connection == nullptr) {
        return;
    }
    const auto window = xcb_window_t(Window->winId());
    if (Owner == nullptr) {
        xcb_delete_property(connection, window, XCB_ATOM_WM_TRANSIENT_FOR);
    } else {
        const auto owner = xcb_window_t(Owner->winId());
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_TRANSIENT_FOR,
                            XCB_ATOM_WINDOW, 32, 1, &owner);
    }
    xcb_flush(connection);
}

void WriteSkipTaskbar(const QWidget* Window, bool Skip) {
    xcb_connection_t* const connection = ProgramXConnection();
    if (connection == nullptr) {
        return;
    }
    const std::vector<xcb_atom_t> atoms = {Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                           Atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
    const xcb_window_t window = NativeWindow(Window);
    const xcb_atom_t state = Atom(connection, "_NET_WM_STATE");
    if (!Window->isVisible()) {
        EditAtomList(connection, window, state, atoms, Skip);
        return;
    }
    const std::vector<xcb_atom_t> now = AtomList(connection, window, state);
    if (Edited(now, atoms, Skip) != now) {
        AskStateChange(connection, window, atoms, Skip);
    }
}

void WriteTakesFocus(const QWidget* Window, bool Takes) {
    if (xcb_connection_t* const connection = ProgramXConnection()) {
        EditAtomList(connection, NativeWindow(Window), Atom(connection, "WM_PROTOCOLS"),
                     {Atom(connection, "WM_TAKE_FOCUS")}, Takes);
    }
}
