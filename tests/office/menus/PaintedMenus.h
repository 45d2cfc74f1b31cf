// The menus the painting tests draw with: the Office menu components, with items added and
// hooked as the demos add them.
#pragma once

#include "tools/office-demo/OfficeMenusDemo.h"

using PaintedMainMenu = TAdvMainMenu;
using PaintedPopupMenu = TAdvPopupMenu;
