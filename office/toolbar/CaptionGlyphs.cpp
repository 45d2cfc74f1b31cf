/*
 * Draws the four caption-button pictures as short pen strokes. Each public function first sets the
 * canvas pen's colour and width, which stay changed afterwards, then works from a corner of the
 * rectangle or from the origin that ThirdInto computes. Thick parts are made of neighbouring
 * one-pixel lines, not of a wider pen. Restore and maximize share one helper for their turned
 * form.
 */
#include "office/toolbar/CaptionGlyphs.h"

#include "platform/graphics/Canvas.h"
#include "platform/graphics/Pen.h"

#include <initializer_list>

namespace AdvToolBar {

namespace {

void Line(TCanvas& Canvas, int X1, int Y1, int X2, int Y2) {
    Canvas.MoveTo(X1, Y1);
    Canvas.LineTo(X2, Y2);
}

void Polyline(TCanvas& Canvas, std::initializer_list<TPoint> Points) {
    // The first point is read without a check, so the list must hold at least one. Later segments
    // go on from where the pen stopped.
    Canvas.MoveTo(Points.begin()->X, Points.begin()->Y);
    for (const TPoint* p = Points.begin() + 1; p != Points.end(); ++p) {
        Canvas.LineTo(p->X, p->Y);
    }
}

void UseGlyphPen(TCanvas& Canvas, TColor Color, int Width) {
    Canvas.Pen()->SetColor(Color);
    Canvas.Pen()->SetWidth(Width);
}

// Where a centred glyph Size pixels square starts: a third of the spare room in.
TPoint ThirdInto(const TRect& R, int Size) {
    // A glyph of 8 in a width of 20 starts 4 pixels in, since (20 - 8) / 3 is 4.
    return {R.Left + (R.Width() - Size) / 3, R.Top + (R.Height() - Size) / 3};
}

// The upright window at R's top-right corner that the turned restore and maximize glyphs
// share.
void DrawTurnedWindow(TCanvas& Canvas, const TRect& R) {
    const int rt = R.Right;
    const int t = R.Top;
    // Two neighbouring columns make the thick title bar, here upright on the window's right side;
    // the polyline adds the thin body to its left.
    Line(Canvas, rt - 8, t, rt - 8, t + 7);
    Line(Canvas, rt - 9, t, rt - 9, t + 7);
    Polyline(Canvas, {{rt - 9, t}, {rt - 13, t}, {rt - 13, t + 6}, {rt - 9, t + 6}});
}

}  // namespace

void DrawCloseGlyph(TCanvas& Canvas, const TRect& R, TColor Color, int Size, int PenWidth) {
    UseGlyphPen(Canvas, Color, PenWidth);
    const TPoint p = ThirdInto(R, Size);
    const int x = p.X;
    const int y = p.Y;
    Line(Canvas, x, y + Size, x + Size, y);
    Line(Canvas, x, y, x + Size, y + Size);
}

void DrawRestoreGlyph(TCanvas& Canvas, const TRect& R, TColor Color, bool Centered) {
    UseGlyphPen(Canvas, Color, 1);
    if (!Centered) {
        const int rt = R.Right;
        const int t = R.Top;
        // The rear window stands 3 pixels further right and 2 lower than the turned window, so
        // only its title bar and part of its bottom edge are drawn.
        Line(Canvas, rt - 5, t + 2, rt - 5, t + 8);
        Line(Canvas, rt - 6, t + 2, rt - 6, t + 8);
        Line(Canvas, rt - 5, t + 8, rt - 11, t + 8);
        DrawTurnedWindow(Canvas, R);
        return;
    }
    const TPoint p = ThirdInto(R, 8);
    const int x = p.X;
    const int y = p.Y;
    Line(Canvas, x + 2, y, x + 8, y);
    Line(Canvas, x + 2, y + 1, x + 8, y + 1);
    Line(Canvas, x + 8, y, x + 8, y + 6);
    Line(Canvas, x, y + 3, x + 7, y + 3);
    Line(Canvas, x, y + 4, x + 7, y + 4);
    Polyline(Canvas, {{x, y + 4}, {x, y + 8}, {x + 6, y + 8}, {x + 6, y + 4}});
}

void DrawMaximizeGlyph(TCanvas& Canvas, const TRect& R, TColor Color, bool Centered) {
    UseGlyphPen(Canvas, Color, 1);
    if (!Centered) {
        DrawTurnedWindow(Canvas, R);
        return;
    }
    const TPoint p = ThirdInto(R, 8);
    const int x = p.X;
    const int y = p.Y;
    // Rows y to y + 2 fill columns x to x + 8, the same nine columns that the outline below spans
    // with its sides at x and x + 8.
    for (int k = 0; k < 3; ++k) {
        Line(Canvas, x, y + k, x + 9, y + k);
    }
    Polyline(Canvas, {{x, y + 2}, {x, y + 8}, {x + 8, y + 8}, {x + 8, y + 2}});
}

void DrawMinimizeGlyph(TCanvas& Canvas, const TRect& R, TColor Color, bool Centered) {
    UseGlyphPen(Canvas, Color, 1);
    if (!Centered) {
        Line(Canvas, R.Left, R.Top, R.Left, R.Top + 6);
        Line(Canvas, R.Left + 1, R.Top, R.Left + 1, R.Top + 6);
        return;
    }
    const int x = R.Left + (R.Width() - 9) / 3;
    // Only the horizontal start uses the one-third rule; the bar's upper row lies at half the
    // height.
    const int y = R.Top + R.Height() / 2;
    Line(Canvas, x, y, x + 9, y);
    Line(Canvas, x, y + 1, x + 9, y + 1);
}

}  // namespace AdvToolBar
