// The program's own connection to the X server, where it runs on one.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

struct xcb_connection_t;

// Qt's connection to the X server; none on another platform (offscreen) or before the
// application exists.
xcb_connection_t* ProgramXConnection();

// A reply from the X server, freed when it goes.
template <typename Reply>
using XReply = std::unique_ptr<Reply, decltype(&std::free)>;

// The server's atom of a name, asked of the server once per name; 0 (none) when it cannot say.
std::uint32_t ProgramXAtom(xcb_connection_t* Connection, std::string_view Name);
