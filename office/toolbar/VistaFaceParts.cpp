// The fills, outlines and arrow a Vista face is built from.
#include "office/toolbar/FaceGradients.h"
#include "office/toolbar/ToolBarColors.h"
#include "office/toolbar/ToolBarShapes.h"
#include "office/toolbar/VistaButtonFace.h"

#include "gdiplus/AdvGDIPBrushes.h"
#include "gdiplus/AdvGDIPGraphics.h"
#include "gdiplus/AdvGDIPPath.h"
#include "gdiplus/AdvGDIPPen.h"
#include "platform/graphics/Canvas.h"

#include <initializer_list>

namespace AdvToolBar {

namespace {

REAL VF(int Value) {
    return REAL(Value);
}

// The inner edge of a group's middle or last button: the border's shade when hot, else a light
// line clear of the top and bottom edges.
void DrawSegmentInnerEdge(TGPGraphics& Graphics, TColor Color, int X, int Y, int H, bool Hot) {
    // With Y = 0 and H = 20 the hot edge runs from 0 to 20 and meets the top and bottom border
    // lines, while the light one runs from 2 to 18 and stops short of both.
    if (Hot) {
        const TGPPen pen(ColorToARGB(ShadeColor(Color, -5)), 1);
        Graphics.DrawLine(&pen, VF(X), VF(Y), VF(X), VF(Y + H));
    } else {
        const TGPPen pen(ColorToARGB(ShadeColor(clWhite, -10)), 1);
        Graphics.DrawLine(&pen, VF(X), VF(Y + 2), VF(X), VF(Y + H - 2));
    }
}

// The right edge of a group's first or middle button, a shade darker than the border.
void DrawSegmentSeam(TGPGraphics& Graphics, TColor Color, int X, int Y, int H) {
    const TGPPen pen(ColorToARGB(ShadeColor(Color, -5)), 1);
    Graphics.DrawLine(&pen, VF(X), VF(Y), VF(X), VF(Y + H));
}

// Appends a clockwise quarter circle. X and Y are the top left of the full circle's bounding box,
// not the centre, and StartAngle follows GDI+: 0 is the right, 90 the bottom, 180 the left, 270
// the top. A radius of 0 adds nothing, so the neighbouring lines meet in a square corner.
void AddCorner(TGPGraphicsPath& Path, int X, int Y, int Rd, int StartAngle) {
    if (Rd > 0) {
        Path.AddArc(VF(X), VF(Y), VF(2 * Rd), VF(2 * Rd), VF(StartAngle), 90);
    }
}

// A radius of zero or less falls back to the plain rectangle, so callers can pass 0 for square
// faces.
void DrawOutline(TGPGraphics& Graphics, const TGPPen& Pen, int X, int Y, int W, int H, int Rd) {
    if (Rd > 0) {
        DrawRoundRectPath(Graphics, Pen, X, Y, W, H, Rd);
    } else {
        DrawRectPath(Graphics, Pen, X, Y, W, H);
    }
}

void SetPixels(TCanvas& Canvas, std::initializer_list<TPoint> Points, TColor Color) {
    for (const TPoint& p : Points) {
        Canvas.SetPixels(p.X, p.Y, Color);
    }
}

}  // namespace

// The solid fill goes down first and the gradient over it, so whatever the gradient leaves
// uncovered shows FromColor. Without a FromColor nothing is painted, even if ToColor is set.
void FillVistaHalf(TGPGraphics& Graphics, const TRect& R, TColor FromColor, TColor ToColor,
                   TGDIPGradient Kind, bool Upper) {
    if (FromColor == clNone) {
        return;
    }
    const int w = R.Width();
    const int h = R.Height();
    const TGPRectF area = MakeGPRectF(VF(R.Left), VF(R.Top), VF(w), VF(h));
    const TGPSolidBrush solid(ColorToARGB(FromColor));
    Graphics.FillRectangle(&solid, area);
    if (ToColor == clNone) {
        return;
    }
    if (Kind != ggRadial) {
        FillLinearGradient(Graphics, area, FromColor, ToColor, Kind, area);
        return;
    }
    const int halfH = h / 2;
    // The upper ellipse is moved up by half its height less 2 px, so only its lower part falls
    // inside R: with Top = 0 and h = 20 it spans -8 to 12, and its FromColor rim blends into the
    // solid fill below. The lower ellipse spans R itself, with its centre point moved down to the
    // bottom edge.
    const TGPRectF ellipse =
        MakeGPRectF(VF(R.Left), VF(Upper ? R.Top - halfH + 2 : R.Top), VF(w), VF(h));
    const TGPPointF centre = MakeGPPointF(VF(R.Left + w / 2), VF(Upper ? R.Top : R.Bottom));
    FillRadialGradient(Graphics, ellipse, centre, Upper ? ToColor : FromColor,
                       Upper ? FromColor : ToColor, area);
}

void FillVerticalGradientGDIP(TGPGraphics* Graphics, TCanvas* Canvas, TColor FromColor,
                              TColor ToColor, const TRect& R) {
    WithGraphics(Graphics, Canvas, [&](TGPGraphics& graphics) {
        // The last argument has no effect here, since Upper matters only to a radial fill.
        FillVistaHalf(graphics, R, FromColor, ToColor, ggVertical, true);
    });
}

void DrawRoundRectOutline(TGPGraphics& Graphics, TColor Color, int X, int Y, int W, int H, int Rd) {
    const TGPPen pen(ColorToARGB(Color), 1);
    DrawOutline(Graphics, pen, X, Y, W, H, Rd);
}

void DrawRoundRectOutlineDotted(TGPGraphics& Graphics, TColor Color, int X, int Y, int W, int H,
                                int Rd) {
    TGPPen pen(ColorToARGB(Color), 1);
    pen.SetDashStyle(DashStyleDot);
    DrawOutline(Graphics, pen, X, Y, W, H, Rd);
}

// The path runs clockwise from the bottom right corner round the left side to the top right and is
// left open; the seam then supplies the right edge in its own shade. The edges lie on X + W and Y
// + H themselves, not one pixel inside.
void DrawLeftSegmentBorder(TGPGraphics& Graphics, TColor Color, int X, int Y, int W, int H,
                           int Rd) {
    const TGPPen pen(ColorToARGB(Color), 1);
    TGPGraphicsPath path;
    path.AddLine(VF(X + W), VF(Y + H), VF(X + Rd), VF(Y + H));
    AddCorner(path, X, Y + H - 2 * Rd, Rd, 90);
    // GDI+ joins consecutive pieces of a figure with a straight line, which closes the gap below
    // this one. With Y = 0, H = 20 and Rd = 3 the arc ends at y = 17 and this line starts at 14,
    // on the same vertical.
    path.AddLine(VF(X), VF(Y + H - 2 * Rd), VF(X), VF(Y + Rd));
    AddCorner(path, X, Y, Rd, 180);
    path.AddLine(VF(X + Rd), VF(Y), VF(X + W), VF(Y));
    Graphics.DrawPath(&pen, &path);
    DrawSegmentSeam(Graphics, Color, X + W, Y, H);
}

void DrawMiddleSegmentBorder(TGPGraphics& Graphics, TColor Color, int X, int Y, int W, int H,
                             bool Hot) {
    const TGPPen pen(ColorToARGB(Color), 1);
    // Both horizontal lines start one pixel left of X, so they also cover the column before the
    // button and leave no gap in the group's border.
    Graphics.DrawLine(&pen, VF(X - 1), VF(Y + H), VF(X + W), VF(Y + H));
    Graphics.DrawLine(&pen, VF(X - 1), VF(Y), VF(X + W), VF(Y));
    // Drawn after the horizontal lines, so the seam's shade wins where they meet at X + W.
    DrawSegmentSeam(Graphics, Color, X + W, Y, H);
    DrawSegmentInnerEdge(Graphics, Color, X, Y, H, Hot);
}

// Mirrors the first button: an open path clockwise from the top left round the right side to the
// bottom left. The left edge is not part of it, because its look depends on Hot.
void DrawRightSegmentBorder(TGPGraphics& Graphics, TColor Color, int X, int Y, int W, int H, int Rd,
                            bool Hot) {
    const TGPPen pen(ColorToARGB(Color), 1);
    TGPGraphicsPath path;
    path.AddLine(VF(X), VF(Y), VF(X + W - 2 * Rd), VF(Y));
    AddCorner(path, X + W - 2 * Rd, Y, Rd, 270);
    path.AddLine(VF(X + W), VF(Y + Rd), VF(X + W), VF(Y + H - 2 * Rd));
    AddCorner(path, X + W - 2 * Rd, Y + H - 2 * Rd, Rd, 0);
    // From where the corner's arc ends, so the corner stays round.
    path.AddLine(VF(X + W - Rd), VF(Y + H), VF(X), VF(Y + H));
    Graphics.DrawPath(&pen, &path);
    DrawSegmentInnerEdge(Graphics, Color, X, Y, H, Hot);
}

void DrawVistaArrow(TCanvas& Canvas, TPoint P, TColor Color, TColor Highlight, bool Down) {
    const int x = P.X;
    const int y = P.Y;
    if (Down) {
        // Rows of 5, 3 and 1 pixels form the arrow: for P = (10, 10) the tip is at (12, 12).
        SetPixels(Canvas,
                  {{x, y},
                   {x + 1, y},
                   {x + 2, y},
                   {x + 3, y},
                   {x + 4, y},
                   {x + 1, y + 1},
                   {x + 2, y + 1},
                   {x + 3, y + 1},
                   {x + 2, y + 2}},
                  Color);
        // The highlight follows both slopes one pixel lower and ends below the tip, so the whole
        // figure is 4 px high. It shares no pixel with the arrow.
        SetPixels(Canvas,
                  {{x, y + 1}, {x + 4, y + 1}, {x + 1, y + 2}, {x + 3, y + 2}, {x + 2, y + 3}},
                  Highlight);
        return;
    }
    // The same shape turned on its side: columns of 5, 3 and 1 pixels, with the highlight one
    // pixel further right, making it 4 px wide.
    SetPixels(Canvas,
              {{x, y},
               {x, y + 1},
               {x, y + 2},
               {x, y + 3},
               {x, y + 4},
               {x + 1, y + 1},
               {x + 1, y + 2},
               {x + 1, y + 3},
               {x + 2, y + 2}},
              Color);
    SetPixels(Canvas, {{x + 1, y}, {x + 1, y + 4}, {x + 2, y + 1}, {x + 2, y + 3}, {x + 3, y + 2}},
              Highlight);
}

}  // namespace AdvToolBar
