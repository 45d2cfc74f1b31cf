// The small drawing routines of the glow button unit: the border of a button in a segmented
// group, the dotted focus ring, the stepped gradient of the key-tip badge, the hot-key prefix
// flag of a window, and the drop-down arrows.
#pragma once

#include "office/glow/GlowTypes.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/Geometry.h"

#include <cstdint>

class TCanvas;
class TControl;
class TGPGraphics;

// One-pixel border over (X, Y, W, H) with corner Radius for the button's group position;
// Emphasis draws a middle or right button's left edge full height.
void DrawButtonBorderPath(TGPGraphics& Graphics, TColor Color, int X, int Y, int W, int H,
                          int Radius, TButtonPosition Position, bool Emphasis);
// The standalone border shape with a dotted pen.
void DrawDottedRoundRect(TGPGraphics& Graphics, TColor Color, int X, int Y, int W, int H,
                         int Radius);
// Steps bands from FromColor to ToColor across Rect (0 steps count as 1).
void DrawGradient(TCanvas* Canvas, TColor FromColor, TColor ToColor, bool Horizontal,
                  const TRect& Rect, int Steps);
// DT_HIDEPREFIX when the control's top-level window hides keyboard cues, else 0.
std::uint32_t HidePrefixFlag(const TControl* Control);
// The five-pixel arrow pointing down (Down) or right at Point, with its highlight pixels.
void DrawDropDownArrow(TCanvas* Canvas, TPoint Point, TColor Color, bool Down,
                       TColor HighlightColor);
// The arrow as one translucent GDI+ path, for glass.
void DrawDropDownArrowGDIP(TGPGraphics& Graphics, TPoint Point, TColor Color);
