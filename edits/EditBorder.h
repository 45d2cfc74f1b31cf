// The border drawing the enhanced edit and the spin edit share: one-pixel frames in a colour,
// and the plain border (the sunken hot look, or the 3-D edge hidden in the parent's colour).
#pragma once

#include "platform/graphics/Colors.h"
#include "platform/graphics/DeviceContext.h"
#include "platform/graphics/Geometry.h"

void FrameInColor(HDC Dc, const TRect& Rect, TColor Color);
// Lit: a sunken outer edge and a button-face frame inside it; else two frames in ParentColor.
void DrawPlainEditBorder(HDC Dc, TRect Rect, bool Lit, TColor ParentColor);
