// The colour helpers and paths of the button face painter: HSV conversion, brightening, the
// two halves of the glass body (split by a downward bow) and the bevel ring.
#pragma once

#include "gdiplus/GDIPFill.h"
#include "platform/core/Exception.h"
#include "platform/graphics/Geometry.h"

#include <memory>

QV_DECLARE_EXCEPTION(EColorError, Exception)

// H in degrees (NaN when S is 0), S 0 to 1, V 0 to 255.
void RGBToHSV(double R, double G, double B, double& H, double& S, double& V);
// Raises EColorError when S is 0 and H is not NaN; an i outside 0-5 leaves R, G, B alone.
void HSVToRGB(double H, double S, double V, double& R, double& G, double& B);
// Each channel of the resolved colour plus Amount, clamped to 0-255.
TColor BrightenColor(TColor Color, int Amount);
// The colour with its HSV value multiplied by Factor; hue and saturation kept.
TColor ScaleColorValue(TColor Color, double Factor);

// The arc that splits the glass body: from (L, B - Sag) down through (L + w/2, B) to
// (R, B - Sag) on the circle through those three points.
struct TBowArc {
    TGPRectF Box;
    REAL StartAngle = 0;
    REAL SweepAngle = 0;
};
TBowArc BowArc(const TRect& Rect, int Sag);

// Each a new path; empty for Sag 0. Corners always of radius Radius.
std::unique_ptr<TGPGraphicsPath> UpperBowPath(const TRect& Rect, int Radius, int Sag);
std::unique_ptr<TGPGraphicsPath> LowerBowPath(const TRect& Rect, int Radius, int Sag);
// The rounded outline of Rect and the same shrunk by RingWidth, as open figures: a ring when
// filled with the alternate rule.
std::unique_ptr<TGPGraphicsPath> BevelRingPath(const TRect& Rect, int Radius,
                                               TFillRoundingType RoundingType, int RingWidth);
