// Hears from the window system when the program as a whole gains or loses the activation
// (another program's window was activated, or one of ours again).
#pragma once

#include <functional>

// Calls Handler(Active) once at each change from now on; false (and nothing) without a GUI
// application.
bool WatchApplicationActivation(std::function<void(bool Active)> Handler);
