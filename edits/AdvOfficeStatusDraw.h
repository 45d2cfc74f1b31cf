// Drawing helpers of the status bar: banded and two-part gradients, colour blending and the
// shortening of texts and paths to a width.
#pragma once

#include "platform/core/String.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/Geometry.h"

#include <cstdint>

namespace AdvOfficeStatusBar {

// Steps bands from FromColor to ToColor across Rect, left to right (Horizontal) or top down;
// 0 steps count as 1.
void DrawGradient(TCanvas& Canvas, TColor FromColor, TColor ToColor, int Steps, const TRect& Rect,
                  bool Horizontal);
// Color..ColorTo over the first half and ColorMirror..ColorMirrorTo over the rest (the whole
// rectangle when ColorMirror is clNone), then a frame in BorderColor unless it is clNone.
void DrawTwoPartGradient(TCanvas& Canvas, const TRect& Rect, TColor Color, TColor ColorTo,
                         TColor ColorMirror, TColor ColorMirrorTo, bool Vertical,
                         TColor BorderColor, bool Fill);
// Percent of A over B per channel: 100 or more gives A, 0 or less gives B.
TColor BlendColor(TColor A, TColor B, int Percent);
// The colour in GDI+ order (alpha 255, red high).
std::uint32_t ColorToARGB(TColor Color);

// Text cut to Width with "..." (a file path in PathMode); "." when not even three average
// characters fit; empty when the font cannot be measured.
String EllipsizeText(bool PathMode, const String& Text, TCanvas& Canvas, int Width);
// Drops the leading folders (then the drive) for "...\" until the path fits.
String EllipsizePath(const String& Path, TCanvas& Canvas, int Width);

}  // namespace AdvOfficeStatusBar
