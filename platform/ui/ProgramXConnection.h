// The program's own connection to the X server, where it runs on one.
#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

struct xcb_connection_t;

// Qt's connection to the X server; none on another platform (offscreen) or before the
// application exists.
xcb_connection_t* ProgramXConnection();

// A reply from the X server, freed when it goes.
template <typename Reply>
using XReply = std::unique_ptr<Reply, decltype(&std::free)>;

// The server's atom of a name, asked of the server once per name; 0 (none) when it cannot say.
std::uint32_t ProgramXAtom(xcb_connection_t* Connection, std::string_view Name);

// The 32-bit fields of a window's property of the given type, at most Fields of them; none when
// the window has no such property (or the server cannot say).
std::vector<std::uint32_t> ProgramXProperty32(xcb_connection_t* Connection, std::uint32_t Window,
                                              std::uint32_t Property, std::uint32_t Type,
                                              std::uint32_t Fields);

// The root window of the screen Window is on; none where the server cannot say.
std::uint32_t WindowRootOf(xcb_connection_t* Connection, std::uint32_t Window);

// A message of the type named about Window to the window manager, sent as window managers expect
// it: to the root, where the window manager's substructure redirect takes it.
void SendToTheWindowManager(xcb_connection_t* Connection, std::uint32_t Window,
                            std::string_view Type, const std::array<std::uint32_t, 5>& Data);
