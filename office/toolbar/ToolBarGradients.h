// Stepped GDI gradients, two-part backgrounds and grip lines on a canvas, and the translucent
// GDI+ fills of the toolbar unit's painters on a device context.
#pragma once

#include "office/menus/AdvMenuUtil.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/Gdi.h"
#include "platform/graphics/Geometry.h"

#include <cstdint>

class TCanvas;

namespace AdvToolBar {

// Steps bands from FromColor to ToColor across R less its last column (Horizontal) or row;
// neighbouring bands overlap by one pixel. 0 steps count as 1, fewer draw nothing.
void DrawGradient(TCanvas& Canvas, TColor FromColor, TColor ToColor, int Steps, TRect R,
                  bool Horizontal);
// An upper part UpperHeight high and a lower part below it, each a 40-step vertical gradient,
// a solid fill (its To colour clNone) or nothing (its From colour clNone); an upper part alone
// covers R. Then a 1 px border, rounded by Radius, unless BorderColor is clNone.
void DrawTwoPartBackground(TCanvas& Canvas, const TRect& R, int UpperHeight, TColor UpperFrom,
                           TColor UpperTo, TColor LowerFrom, TColor LowerTo, TColor BorderColor,
                           int Radius);
// One etched line of a drag grip: P1 at the bottom and P2 at the top of a vertical line, P1
// at the left and P2 at the right of a horizontal one. Raised puts the light edge first.
void DrawGripLine(TCanvas& Canvas, TPoint P1, TPoint P2, bool Raised, bool Vertical);
// Makes R a Width x Height rectangle centred in itself.
using ::CenterRect;

// A box from alpha 150 at the top to 200 at the bottom, outlined in BorderColor.
void DrawTranslucentBox(HDC DC, const TRect& R, TColor Color, TColor BorderColor);
// Alpha 5 to 130 of Color taken as stored, without resolving system colours.
void FillTranslucentGradient(HDC DC, const TRect& R, TColor Color);
void FillAlphaGradient(HDC DC, const TRect& R, TColor Color, std::uint8_t AlphaTop,
                       std::uint8_t AlphaBottom);
void FillTwoColorAlphaGradient(HDC DC, const TRect& R, TColor TopColor, TColor BottomColor,
                               std::uint8_t AlphaTop, std::uint8_t AlphaBottom);
// As FillAlphaGradient, fading out over the last 40 px in 2 px strips; the last 4 px stay
// unpainted.
void FillAlphaGradientFadeOut(HDC DC, const TRect& R, TColor Color, std::uint8_t AlphaTop,
                              std::uint8_t AlphaBottom);
// A pale yellow glow, from alpha 8 at the top to 128.
void FillCaptionGlow(HDC DC, const TRect& R);

}  // namespace AdvToolBar
