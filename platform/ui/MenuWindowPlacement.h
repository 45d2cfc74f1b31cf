// Where a menu window opens: a popup at a point by its alignment, a sub-menu beside its item,
// both kept inside the work area.
#pragma once

#include "platform/graphics/Geometry.h"

enum TPopupAlignment { paLeft, paRight, paCenter };

// The top-left of a popup of Size whose left edge (paLeft), right edge (paRight) or middle
// (paCenter) is at the point. A popup that would cross the work area's right edge opens to the
// left of the point (its right edge there), one that would cross the bottom opens above it
// (its bottom there); what then still sticks out is moved back in.
TPoint PlacePopupMenu(TPoint At, TSize Size, TPopupAlignment Alignment, const TRect& WorkArea);
// The top-left of a sub-menu of Size beside its parent window (screen rectangle), its first
// item level with the item (screen rectangle): on the right, its frame over the parent's so
// that its items start where the parent's end, or, when the right has no room, on the left,
// frame to frame; kept inside the work area.
TPoint PlaceSubMenu(const TRect& ParentWindow, const TRect& Item, TSize Size, int FrameWidth,
                    const TRect& WorkArea);
