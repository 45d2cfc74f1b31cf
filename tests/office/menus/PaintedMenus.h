// Menus that paint through the owner-drawn item routines as the menu components will: every
// item measured by MeasureMenuItem and drawn by DrawMenuItem (a popup item's rectangle less
// the 17-pixel strip at the popup's right), with a styler of their own. The demo's menu class.
#pragma once

#include "tools/office-demo/OfficeMenusDemo.h"

template <typename Base>
using PaintedMenu = OfficeDemoMenu<Base>;
using PaintedMainMenu = OfficeDemoMainMenu;
using PaintedPopupMenu = OfficeDemoPopupMenu;
