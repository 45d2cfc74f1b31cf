/*
 * Strokes the outlines, seams, focus ring and drop-down arrows of glow buttons, and finds out
 * whether accelerator underlines are hidden. Rounded outlines are GDI+ paths built from straight
 * sides and quarter arcs added in drawing order, because a path joins each piece to the one before
 * it. Buttons inside a group leave the shared side out of the outline and get a separate seam line
 * there. Nothing is kept between calls: target, colours and position all come from the caller.
 */
#include "office/glow/GlowDrawing.h"

#include "edits/AdvOfficeStatusDraw.h"
#include "gdiplus/AdvGDIPGraphics.h"
#include "gdiplus/AdvGDIPPath.h"
#include "gdiplus/AdvGDIPPen.h"
#include "gdiplus/AdvGDIPTypes.h"
#include "office/glow/GlowAppearance.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Gdi.h"
#include "platform/ui/LookChange.h"
#include "platform/ui/WinControl.h"

#include <vector>

namespace {

// The light left edge of a middle or right button that is not emphasised.
constexpr TColor kGroupSeamColor = 0xE6E6E6;
// Alpha on the 0 to 255 scale, so the arrow is about 78 percent opaque.
constexpr BYTE kGlassArrowAlpha = 200;

REAL F(int Value) {
    return REAL(Value);
}

// The corner arc of a rounded border; none for square corners.
void AddCorner(TGPGraphicsPath& Path, int X, int Y, int D, int StartAngle) {
    // With no arc the neighbouring sides meet directly and the corner is square. D is the arc's
    // full diameter, and each arc sweeps 90 degrees clockwise from StartAngle, where 270 is the
    // top of the circle.
    if (D > 0) {
        Path.AddArc(F(X), F(Y), F(D), F(D), F(StartAngle), 90);
    }
}

// The pieces run clockwise from the top left, and that order matters. For a 20 by 20 outline at
// the origin with r 3, the top side is added from x 3 to 14, the corner arc starts at x 17, and
// the path itself fills the gap between them with a straight line.
void AddStandalonePath(TGPGraphicsPath& Path, int X, int Y, int W, int H, int r) {
    const int d = 2 * r;
    Path.AddLine(F(X + r), F(Y), F(X + W - d), F(Y));
    AddCorner(Path, X + W - d, Y, d, 270);
    Path.AddLine(F(X + W), F(Y + r), F(X + W), F(Y + H - d));
    AddCorner(Path, X + W - d, Y + H - d, d, 0);
    Path.AddLine(F(X + W - d), F(Y + H), F(X + r), F(Y + H));
    AddCorner(Path, X, Y + H - d, d, 90);
    Path.AddLine(F(X), F(Y + H - d), F(X), F(Y + r));
    AddCorner(Path, X, Y, d, 180);
    Path.CloseFigure();
}

void Line(TGPGraphics& Graphics, TColor Color, int X1, int Y1, int X2, int Y2) {
    const TGPPen pen(ColorToOpaqueARGB(Color));
    Graphics.DrawLine(&pen, F(X1), F(Y1), F(X2), F(Y2));
}

// The right edge of a left or middle button, a shade darker; shorter under the scenic ribbon.
void RightSeam(TGPGraphics& Graphics, TColor Color, int X, int Y, int W, int H) {
    // Two pixels are left free at both ends, so with Y 0 and H 21 the line runs from 2 to 19.
    const int inset = GetWin7ScenicRibbonFlag() ? 2 : 0;
    Line(Graphics, ShadeColor(Color, -5), X + W, Y + inset, X + W, Y + H - inset);
}

// With Emphasis the seam takes the darker border colour over the full height; otherwise it is a
// light line that stops two pixels short of the top and bottom edges.
void LeftSeam(TGPGraphics& Graphics, TColor Color, int X, int Y, int H, bool Emphasis) {
    if (Emphasis) {
        Line(Graphics, ShadeColor(Color, -5), X, Y, X, Y + H);
    } else {
        Line(Graphics, kGroupSeamColor, X, Y + 2, X, Y + H - 2);
    }
}

}  // namespace

// W and H are distances between edges, not pixel counts: X 0 and W 74 put the right edge at x 74,
// covering 75 pixels. A caller therefore passes the size less one.
void DrawButtonBorderPath(TGPGraphics& Graphics, TColor Color, int X, int Y, int W, int H,
                          int Radius, TButtonPosition Position, bool Emphasis) {
    if (Color == clNone) {
        return;
    }
    const TGPPen pen(ColorToOpaqueARGB(Color));
    const int r = Radius;
    const int d = 2 * r;
    TGPGraphicsPath path;
    switch (Position) {
        case bpStandalone:
            if (r == 0) {
                Graphics.DrawRectangle(&pen, F(X), F(Y), F(W), F(H));
                return;
            }
            AddStandalonePath(path, X, Y, W, H, r);
            Graphics.DrawPath(&pen, &path);
            return;
        // The path starts at the bottom right, goes round the left side and ends at the top right
        // without being closed. Closing it would stroke the shared side in the full border colour,
        // also where RightSeam stays short.
        case bpLeft:
            path.AddLine(F(X + W), F(Y + H), F(X + r), F(Y + H));
            AddCorner(path, X, Y + H - d, d, 90);
            path.AddLine(F(X), F(Y + H - d), F(X), F(Y + r));
            AddCorner(path, X, Y, d, 180);
            path.AddLine(F(X + r), F(Y), F(X + W), F(Y));
            Graphics.DrawPath(&pen, &path);
            RightSeam(Graphics, Color, X, Y, W, H);
            return;
        // No corners here, only two horizontal edges. They start at X - 1 to bridge the joint with
        // the button on the left.
        case bpMiddle:
            Line(Graphics, Color, X - 1, Y + H, X + W, Y + H);
            Line(Graphics, Color, X - 1, Y, X + W, Y);
            RightSeam(Graphics, Color, X, Y, W, H);
            LeftSeam(Graphics, Color, X, Y, H, Emphasis);
            return;
        // Mirrors bpLeft: the outline stays open on the left, and LeftSeam draws that side.
        case bpRight:
            path.AddLine(F(X), F(Y), F(X + W - d), F(Y));
            AddCorner(path, X + W - d, Y, d, 270);
            path.AddLine(F(X + W), F(Y + r), F(X + W), F(Y + H - d));
            AddCorner(path, X + W - d, Y + H - d, d, 0);
            path.AddLine(F(X + W - d), F(Y + H), F(X), F(Y + H));
            Graphics.DrawPath(&pen, &path);
            LeftSeam(Graphics, Color, X, Y, H, Emphasis);
            return;
    }
}

// Radius 0 gives a square ring, since AddCorner then adds nothing. Color has to be a real colour,
// as clNone is filtered only in DrawButtonBorderPath.
void DrawDottedRoundRect(TGPGraphics& Graphics, TColor Color, int X, int Y, int W, int H,
                         int Radius) {
    TGPPen pen(ColorToOpaqueARGB(Color));
    pen.SetDashStyle(DashStyleDot);
    TGPGraphicsPath path;
    AddStandalonePath(path, X, Y, W, H, Radius);
    Graphics.DrawPath(&pen, &path);
}

void DrawGradient(TCanvas* Canvas, TColor FromColor, TColor ToColor, bool Horizontal,
                  const TRect& Rect, int Steps) {
    AdvOfficeStatusBar::DrawGradient(*Canvas, FromColor, ToColor, Steps, Rect, Horizontal);
}

// The cue state is asked of the topmost parent, so every control in a window gets the same answer.
// A null control gives 0, which leaves the underline visible. The result can be combined directly
// into a DrawText format.
std::uint32_t HidePrefixFlag(const TControl* Control) {
    const TControl* top = Control;
    while (top != nullptr && top->Parent() != nullptr) {
        top = top->Parent();
    }
    if (top == nullptr) {
        return 0;
    }
    const LRESULT cues = const_cast<TControl*>(top)->Perform(WM_QUERYUISTATE);
    return (cues & UISF_HIDEACCEL) != 0 ? DT_HIDEPREFIX : 0;
}

// P is the top left of the arrow. Pointing down from (10, 10), the rows cover x 10 to 14, 11 to 13
// and then 12; the highlight sits one pixel below the slanted edges and reaches y 13. The arrow
// pointing right is the same shape with x and y swapped.
void DrawDropDownArrow(TCanvas* Canvas, TPoint P, TColor Color, bool Down, TColor HighlightColor) {
    const int x = P.X;
    const int y = P.Y;
    using Pixels = std::vector<TPoint>;
    const Pixels down{{x, y},         {x + 1, y},     {x + 2, y},     {x + 3, y},    {x + 4, y},
                      {x + 1, y + 1}, {x + 2, y + 1}, {x + 3, y + 1}, {x + 2, y + 2}};
    const Pixels downLight{
        {x, y + 1}, {x + 4, y + 1}, {x + 1, y + 2}, {x + 3, y + 2}, {x + 2, y + 3}};
    const Pixels right{{x, y},         {x, y + 1},     {x, y + 2},     {x, y + 3},    {x, y + 4},
                       {x + 1, y + 1}, {x + 1, y + 2}, {x + 1, y + 3}, {x + 2, y + 2}};
    const Pixels rightLight{{x + 2, y + 1}, {x + 1, y + 4}, {x + 3, y + 2}};
    for (const TPoint& p : Down ? down : right) {
        Canvas->SetPixels(p.X, p.Y, Color);
    }
    for (const TPoint& p : Down ? downLight : rightLight) {
        Canvas->SetPixels(p.X, p.Y, HighlightColor);
    }
}

// Three shrinking rows make the triangle: from (10, 10) they span x 10 to 15, 11 to 14 and 12 to
// 13. They share one path so that the translucent pen strokes them in a single pass. The arrow
// always points down.
void DrawDropDownArrowGDIP(TGPGraphics& Graphics, TPoint P, TColor Color) {
    const TGPPen pen(AlphaColorToARGB(kGlassArrowAlpha, Color));
    TGPGraphicsPath path;
    for (int i = 0; i < 3; ++i) {
        path.AddLine(F(P.X + i), F(P.Y + i), F(P.X + 5 - i), F(P.Y + i));
    }
    path.CloseFigure();
    Graphics.DrawPath(&pen, &path);
}
