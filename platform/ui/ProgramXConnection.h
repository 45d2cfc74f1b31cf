// The program's own connection to the X server, where it runs on one.
#pragma once

struct xcb_connection_t;

// Qt's connection to the X server; none on another platform (offscreen) or before the
// application exists.
xcb_connection_t* ProgramXConnection();
