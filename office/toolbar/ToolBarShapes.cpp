/*
 * Strokes toolbar outlines with GDI+, mostly by collecting segments in a path and drawing it with
 * one pen. The path helpers work on the caller's graphics and pen and leave the smoothing mode
 * alone. The routines that accept either a graphics or a canvas pass their drawing to
 * WithGraphics, which picks the target, while those given a device context wrap it in a graphics
 * of their own for the call.
 */
#include "office/toolbar/ToolBarShapes.h"

#include "gdiplus/AdvGDIPPath.h"
#include "gdiplus/AdvGDIPTypes.h"
#include "office/toolbar/ToolBarColors.h"
#include "platform/graphics/Canvas.h"

#include <array>
#include <memory>

namespace AdvToolBar {

// Draw runs before this returns and at most once, so callers may capture their locals by
// reference. It must not keep the graphics it receives, because the one made here ends with the
// call.
void WithGraphics(TGPGraphics* Graphics, TCanvas* Canvas,
                  const std::function<void(TGPGraphics&)>& Draw) {
    if (Graphics != nullptr) {
        Draw(*Graphics);
        return;
    }
    if (Canvas == nullptr) {
        return;
    }
    TGPGraphics made(Canvas->Handle());
    made.SetSmoothingMode(SmoothingModeAntiAlias);
    Draw(made);
}

// DX and DY are offsets, not an end point: X = 10 with DX = 5 ends at 15, and DX = 0 gives a
// vertical line.
void DrawGPLine(HDC DC, TColor Color, float X, float Y, float DX, float DY) {
    TGPGraphics graphics(DC);
    const TGPPen pen(ColorToARGB(Color), 1);
    graphics.DrawLine(&pen, X, Y, X + DX, Y + DY);
}

void DrawLinePath(TGPGraphics& Graphics, const TGPPen& Pen, int X, int Y, int DX, int DY) {
    TGPGraphicsPath path;
    path.AddLine(REAL(X), REAL(Y), REAL(X + DX), REAL(Y + DY));
    path.CloseFigure();
    Graphics.DrawPath(&Pen, &path);
}

void DrawArcPath(TGPGraphics& Graphics, const TGPPen& Pen, int X, int Y, int Width, int Height,
                 float StartAngle, float SweepAngle, bool Close) {
    TGPGraphicsPath path;
    path.AddArc(REAL(X), REAL(Y), REAL(Width), REAL(Height), StartAngle, SweepAngle);
    // A start of 0 and a sweep of 180 trace the lower half of the ellipse from right to left;
    // closing adds the straight edge back to the right.
    if (Close) {
        path.CloseFigure();
    }
    Graphics.DrawPath(&Pen, &path);
}

void DrawRectPath(TGPGraphics& Graphics, const TGPPen& Pen, int X, int Y, int Width, int Height) {
    // The closing edge back to (X, Y) comes from closing the figure, which joins the corner.
    const std::array<TGPPoint, 4> corners{
        {{X, Y}, {X + Width, Y}, {X + Width, Y + Height}, {X, Y + Height}}};
    TGPGraphicsPath path;
    path.AddLines(corners.data(), INT(corners.size()));
    path.CloseFigure();
    Graphics.DrawPath(&Pen, &path);
}

void DrawRoundRectPath(TGPGraphics& Graphics, const TGPPen& Pen, int X, int Y, int Width,
                       int Height, int Radius) {
    const REAL x = REAL(X);
    const REAL y = REAL(Y);
    const REAL w = REAL(Width);
    const REAL h = REAL(Height);
    const REAL r = REAL(Radius);
    const REAL d = 2 * r;
    // Clockwise from the top edge; each line ends early and the path joins it to its arc.
    TGPGraphicsPath path;
    // For X = 0, Width = 20 and Radius = 3, d is 6: the line runs from 3 to 14, the arc's box
    // spans 14 to 20 and the arc starts at its top middle, 17, so the path fills 14 to 17. Width
    // and Height need to be at least d, or the corner boxes overlap.
    path.AddLine(x + r, y, x + w - d, y);
    path.AddArc(x + w - d, y, d, d, 270, 90);
    path.AddLine(x + w, y + r, x + w, y + h - d);
    path.AddArc(x + w - d, y + h - d, d, d, 0, 90);
    path.AddLine(x + w - d, y + h, x + r, y + h);
    path.AddArc(x, y + h - d, d, d, 90, 90);
    path.AddLine(x, y + h - d, x, y + r);
    path.AddArc(x, y, d, d, 180, 90);
    path.CloseFigure();
    Graphics.DrawPath(&Pen, &path);
}

void DrawRectGDIP(TGPGraphics* Graphics, TCanvas* Canvas, TColor Color, const TRect& R) {
    WithGraphics(Graphics, Canvas, [&](TGPGraphics& graphics) {
        const TGPPen pen(ColorToARGB(Color), 1);
        // Nothing is taken off the size, so for R from 0 to 10 the right edge is drawn on x = 10.
        // A caller that wants the frame inside a client area passes Right - 1 and Bottom - 1.
        DrawRectPath(graphics, pen, R.Left, R.Top, R.Right - R.Left, R.Bottom - R.Top);
    });
}

void DrawDropDownArrowGDIP(TGPGraphics* Graphics, TCanvas* Canvas, TColor Color, TPoint P) {
    WithGraphics(Graphics, Canvas, [&](TGPGraphics& graphics) {
        const REAL x = REAL(P.X);
        const REAL y = REAL(P.Y);
        TGPGraphicsPath path;
        // The triangle is stroked, not filled: its rows lie so close that the 1 px pen covers it.
        // For P = (10, 20) they run 10 to 15 on y = 20, 11 to 14 on y = 21, and end in the tip at
        // (12, 22).
        path.AddLine(x, y, x + 5, y);
        path.AddLine(x + 1, y + 1, x + 4, y + 1);
        path.AddLine(x + 2, y + 2, x + 2, y + 2);
        path.CloseFigure();
        const TGPPen pen(ColorToARGB(Color), 1);
        graphics.DrawPath(&pen, &path);
    });
}

namespace {

// Two ticks on glass: a broad light one under a thin dark one, at the left and right ends.
void DrawScenicQATFrame(TGPGraphics& Graphics, const TRect& R) {
    const REAL top = REAL(R.Top + 7);
    const std::array<REAL, 2> xs{REAL(R.Left + 22), REAL(R.Right - 3)};
    const TGPPen light(AlphaColorToARGB(100, TColor(0x00FFFFFF)), 3);
    for (const REAL x : xs) {
        Graphics.DrawLine(&light, x, top, x, REAL(R.Top + 20));
    }
    // Drawn after the light ticks so that it lies on top of them. It ends 2 px higher, which
    // leaves the light tick showing below as well as on both sides.
    const TGPPen dark(AlphaColorToARGB(150, TColor(0x00706A63)), 1);
    for (const REAL x : xs) {
        Graphics.DrawLine(&dark, x, top, x, REAL(R.Top + 18));
    }
}

void DrawClassicQATFrame(TGPGraphics& Graphics, const TRect& R) {
    const int l = R.Left;
    const int t = R.Top;
    const int r = R.Right;
    const int b = R.Bottom;
    const int midY = t + (b - t) / 2;
    Graphics.SetSmoothingMode(SmoothingModeAntiAlias);
    TGPGraphicsPath path;
    path.AddLine(REAL(l), REAL(t), REAL(r - 10), REAL(t));
    // The curve's ends lie 4 px above and below R, so the frame needs room outside it. For R = (0,
    // 0, 100, 20) it runs from (85, -4) through (100, 10) to (85, 24).
    const std::array<TGPPoint, 3> rightEnd{{{r - 15, t - 4}, {r, midY}, {r - 15, b + 4}}};
    path.AddCurve(rightEnd.data(), INT(rightEnd.size()), 1.0f);
    path.AddLine(REAL(l + 12), REAL(b), REAL(r - 10), REAL(b));
    // The left end bends inward instead: with the same R it goes from (12, 20) through (10, 8) up
    // to (2, 0), and closing the figure leads back to the top line's start.
    const std::array<TGPPoint, 3> leftEnd{{{l + 12, b}, {l + 10, midY - 2}, {l + 2, t}}};
    path.AddCurve(leftEnd.data(), INT(leftEnd.size()), 1.0f);
    path.CloseFigure();
    const TGPPen pen(MakeARGB(200, 128, 128, 128), 1.5f);
    Graphics.DrawPath(&pen, &path);
}

}  // namespace

void DrawQATFrame(HDC DC, const TRect& R) {
    TGPGraphics graphics(DC);
    // The flag is read on each call, so a change of look shows at the next paint.
    if (GetWin7ScenicRibbonFlag()) {
        DrawScenicQATFrame(graphics, R);
    } else {
        DrawClassicQATFrame(graphics, R);
    }
}

}  // namespace AdvToolBar
