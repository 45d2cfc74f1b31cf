// One owner-drawn item over its background: the box of its state, its picture or check mark,
// the sub-menu arrow, the caption and the shortcut; or a separator line.
#pragma once

#include "platform/graphics/Geometry.h"
#include "platform/ui/MenuItem.h"

class TCanvas;
struct TAdvMenuItemContext;

// The item (not a separator) in R.
void DrawMenuItemBody(TMenuItem* Item, TCanvas* Canvas, TRect R, TOwnerDrawState State,
                      const TAdvMenuItemContext& Context);
// The separator's line across R after the icon column.
void DrawMenuSeparator(TCanvas* Canvas, TRect R, const TAdvMenuItemContext& Context);
