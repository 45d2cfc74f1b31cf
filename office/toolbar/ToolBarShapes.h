// GDI+ outlines and paths of the toolbar unit's painters: lines, arcs, plain and rounded
// rectangles, the small drop-down arrow and the quick-access toolbar's frame. Each routine
// makes and frees its own GDI+ objects; a graphics the caller gives is used as it stands.
#pragma once

#include "gdiplus/AdvGDIPGraphics.h"
#include "gdiplus/AdvGDIPPen.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/Geometry.h"

#include <functional>

class TCanvas;

namespace AdvToolBar {

// Runs Draw on Graphics, or on an anti-aliased graphics made for the call on Canvas when
// Graphics is nil; nothing when both are nil.
void WithGraphics(TGPGraphics* Graphics, TCanvas* Canvas,
                  const std::function<void(TGPGraphics&)>& Draw);

// A 1 px line of the resolved colour from (X, Y) to (X + DX, Y + DY).
void DrawGPLine(HDC DC, TColor Color, float X, float Y, float DX, float DY);
// The line (X, Y)-(X + DX, Y + DY) as a closed path.
void DrawLinePath(TGPGraphics& Graphics, const TGPPen& Pen, int X, int Y, int DX, int DY);
// One elliptic arc in the box, in degrees clockwise; closed by a chord when Close.
void DrawArcPath(TGPGraphics& Graphics, const TGPPen& Pen, int X, int Y, int Width, int Height,
                 float StartAngle, float SweepAngle, bool Close);
// The closed outline (X, Y)-(X + Width, Y + Height).
void DrawRectPath(TGPGraphics& Graphics, const TGPPen& Pen, int X, int Y, int Width, int Height);
// The outline with quarter-circle corners of Radius.
void DrawRoundRectPath(TGPGraphics& Graphics, const TGPPen& Pen, int X, int Y, int Width,
                       int Height, int Radius);
// The four edges of R, Left-Top to Right-Bottom inclusive, in a 1 px pen.
void DrawRectGDIP(TGPGraphics* Graphics, TCanvas* Canvas, TColor Color, const TRect& R);
// A small downward triangle, 5 px wide and 3 high, with its top-left corner at P.
void DrawDropDownArrowGDIP(TGPGraphics* Graphics, TCanvas* Canvas, TColor Color, TPoint P);
// The quick-access toolbar's frame: two translucent ticks at L + 22 and R - 3 in the scenic
// look, else a rounded grey outline whose right end bulges.
void DrawQATFrame(HDC DC, const TRect& R);

}  // namespace AdvToolBar
