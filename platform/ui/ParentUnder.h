// What lies under a control that does not paint all of itself (transparent, or with round
// corners): its parent's erase and paint, moved to where the control lies.
#pragma once

#include "platform/graphics/Gdi.h"
#include "platform/graphics/Geometry.h"

class TControl;

// Sends the control's parent WM_ERASEBKGND and WM_PAINT with DC (a context of the control's),
// its window origin moved by the control's position and, when Area is not empty, clipped to
// Area (in the control's coordinates). Nothing without a parent or a context.
void PaintParentUnder(const TControl& Control, HDC DC, const TRect& Area = TRect());
