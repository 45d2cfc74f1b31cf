// Which window manager's client an X window is part of. A window manager marks each window it
// manages (its client) with WM_STATE; the windows it makes itself (the frames round its clients,
// their parts, its helper windows, its check window) carry none.
#pragma once

#include <cstdint>
#include <optional>

struct xcb_connection_t;

// The client Window is part of: Window itself or the window above it that carries WM_STATE, or
// else the one inside it (a frame holds its client); 0 (none) for a window of the window
// manager's own that holds no client (a frame's part, a helper window, the window that
// _NET_SUPPORTING_WM_CHECK names) and for a root window. Nothing where the server cannot say.
std::optional<std::uint32_t> ClientOfWindow(xcb_connection_t* Connection, std::uint32_t Window);
