// The move by mouse a window manager carries out (_NET_WM_MOVERESIZE): asked for once the user
// drags with the button held, and called off when the button's release still reaches the
// program, since the window manager then asked for the pointer too late to see the release and
// would move the window with the pointer until the next click.
#pragma once

#include "platform/graphics/Geometry.h"

#include <functional>

class QWidget;

enum class TWindowManagerMoveStep { Start, Cancel };

// Asks the window manager to move the top-level window with the pointer from where it is now;
// false when there is none to ask (then the program moves the window itself).
bool StartWindowManagerMove(QWidget* Window);
// Calls off the move asked for the window (_NET_WM_MOVERESIZE_CANCEL); nothing off an X server.
void CancelWindowManagerMove(QWidget* Window, TPoint Screen);

// Stands in for the window manager (tests): gets each step in place of the server and answers
// whether a start was taken. An empty hook removes it; returns the one installed before.
using TWindowManagerMoveHook = std::function<bool(QWidget* Window, TWindowManagerMoveStep Step)>;
TWindowManagerMoveHook SetWindowManagerMoveHook(TWindowManagerMoveHook Hook);
