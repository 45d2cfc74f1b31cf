// The active MDI child's small icon on an Office menu bar, in the room before the first item.
#pragma once

#include "platform/graphics/Geometry.h"

class TAdvMainMenu;
class TMenuItem;

// For the bar's first item at R (window coordinates, R.Left at least 5) of an MDI frame's menu
// with an active child: the room (4, R.Top) to (R.Left, R.Bottom) gets the bar's background
// and the child's small icon, 16 x 16, at its right end, 2 pixels down. Nothing when the room
// is narrower than a small icon.
void DrawMDIChildIcon(TAdvMainMenu& Menu, const TMenuItem* Item, const TRect& R);
