// Frame3D: the platform's bevelled frame drawn with a canvas's pen.
#pragma once

#include "platform/graphics/Colors.h"
#include "platform/graphics/Geometry.h"

class TCanvas;

// Draws Width one-pixel rings inside Rect, each with its left and top sides in TopColor and
// its right and bottom sides in BottomColor (which also take the top-right and bottom-left
// corners), and shrinks Rect by Width on every side. Leaves the pen one pixel wide in
// BottomColor.
void Frame3D(TCanvas* Canvas, TRect& Rect, TColor TopColor, TColor BottomColor, int Width);
