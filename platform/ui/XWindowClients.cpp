/*
 * Finds the client a window belongs to by walking the server's window tree. ClientOfWindow climbs
 * first and takes the nearest window with WM_STATE; if there is none, ClientInside searches
 * downwards. An id, 0 for no client and an empty optional for no answer are kept apart.
 */
#include "platform/ui/XWindowClients.h"

#include "platform/ui/ProgramXConnection.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <deque>
#include <vector>

namespace {

// The property's presence is the mark; its value is not looked at.
bool IsClient(xcb_connection_t* Connection, xcb_window_t Window, xcb_atom_t WmState) {
    return !ProgramXProperty32(Connection, Window, WmState, WmState, 1).empty();
}

// The returned pointer owns the reply, and is null when the window no longer exists.
XReply<xcb_query_tree_reply_t> Tree(xcb_connection_t* Connection, xcb_window_t Window) {
    return {xcb_query_tree_reply(Connection, xcb_query_tree(Connection, Window), nullptr),
            &std::free};
}

bool IsTheWindowManagersCheckWindow(xcb_connection_t* Connection, xcb_window_t Window,
                                    xcb_window_t Root) {
    const xcb_atom_t check = ProgramXAtom(Connection, "_NET_SUPPORTING_WM_CHECK");
    const std::vector<std::uint32_t> named =
        ProgramXProperty32(Connection, Root, check, XCB_ATOM_WINDOW, 1);
    return !named.empty() && named.front() == Window;
}

// The first client among the windows inside Top, nearest first; none when it holds none.
std::optional<xcb_window_t> ClientInside(xcb_connection_t* Connection, xcb_window_t Top,
                                         xcb_atom_t WmState) {
    std::deque<xcb_window_t> waiting{Top};
    while (!waiting.empty()) {
        const auto tree = Tree(Connection, waiting.front());
        waiting.pop_front();
        if (!tree) {
            // Gone meanwhile: it holds no client any more.
            continue;
        }
        const xcb_window_t* const children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            // Children are tested as they are listed, level by level, so a shallow client wins
            // over a deeper one. Top itself is not tested, as ClientOfWindow has done so.
            if (IsClient(Connection, children[i], WmState)) {
                return children[i];
            }
            waiting.push_back(children[i]);
        }
    }
    return xcb_window_t(XCB_NONE);
}

}  // namespace

std::optional<std::uint32_t> ClientOfWindow(xcb_connection_t* Connection, std::uint32_t Window) {
    const xcb_atom_t wmState = ProgramXAtom(Connection, "WM_STATE");
    if (wmState == XCB_NONE) {
        return std::nullopt;
    }
    // Up to the root's child: the client a part of it (a program's own child window) belongs to.
    xcb_window_t at = Window;
    for (;;) {
        const auto tree = Tree(Connection, at);
        if (!tree) {
            return std::nullopt;
        }
        // Reached only when Window is itself a root, since the climb ends at the root's child.
        if (at == tree->root) {
            return xcb_window_t(XCB_NONE);
        }
        if (IsClient(Connection, at, wmState)) {
            return at;
        }
        if (tree->parent == tree->root) {
            if (IsTheWindowManagersCheckWindow(Connection, Window, tree->root)) {
                return xcb_window_t(XCB_NONE);
            }
            break;
        }
        at = tree->parent;
    }
    // Searches from Window, not from the root's child reached above: a frame's part must not yield
    // the client beside it.
    return ClientInside(Connection, Window, wmState);
}
