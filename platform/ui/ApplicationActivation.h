// Hears from the window system when the program as a whole gains or loses the activation
// (another program's window was activated, or one of ours again).
#pragma once

#include <functional>

// Calls Handler(Active) once at each change from now on; false (and nothing) without a GUI
// application. A window manager whose focus follows the pointer leaves the focus on no window
// while the pointer is on one of the program's windows that takes none (a drop-down, a menu):
// no other program took the activation, so that loss is held back and the focus followed until
// it comes back to the program (nothing reported) or goes to another program or the pointer
// leaves the program's windows (the loss reported then). Every handler hears the same changes.
bool WatchApplicationActivation(std::function<void(bool Active)> Handler);
