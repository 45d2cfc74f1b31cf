// Keeps the program's idea of where its top-level windows are true under a window manager that
// puts each window into a frame of its own (reparents it) when it is first shown.
#pragma once

// From now on, for the rest of the program; nothing off an X server. Safe to call again.
void WatchTopLevelPlacement();
