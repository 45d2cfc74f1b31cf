// Drawing an owner-drawn item: the popup's icon column, background gradient and background
// picture under it, then the item or separator itself.
#pragma once

#include "platform/graphics/Geometry.h"
#include "platform/ui/MenuItem.h"

class TCanvas;

// Popup items arrive without the 17-pixel strip at the popup's right, bar items with the
// rectangle the bar gives. Items of a menu without the owner-drawn menu interface are left to
// the platform.
void DrawMenuItem(TMenuItem* Item, TCanvas* Canvas, const TRect& ARect, bool SideBarShown,
                  TOwnerDrawState State);
