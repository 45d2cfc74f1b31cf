/*
 * Paints gradients in two ways. Opaque ones go through the canvas: a rectangle is cut into bands
 * of interpolated solid colours, and the two-part background puts two such parts under a GDI+
 * border. Translucent ones turn a colour and two alphas into the ends of a vertical GDI+ brush,
 * and share one fill helper. Nothing is kept between calls, but the canvas painters leave their
 * last pen or brush colour set, so callers choose their own before drawing on.
 */
#include "office/toolbar/ToolBarGradients.h"

#include "gdiplus/AdvGDIPBrushes.h"
#include "gdiplus/AdvGDIPGraphics.h"
#include "gdiplus/AdvGDIPTypes.h"
#include "office/toolbar/ToolBarColors.h"
#include "office/toolbar/ToolBarShapes.h"
#include "platform/core/Rounding.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Pen.h"

#include <algorithm>

namespace AdvToolBar {

// Band i starts at Round(i * band) and has the colour FromColor + i steps. The last band is steps
// - 1, so ToColor itself is not reached: red from 0 to 200 in 40 steps ends at 195. Zero steps
// count as one, which fills R with FromColor; a negative count draws nothing.
void DrawGradient(TCanvas& Canvas, TColor FromColor, TColor ToColor, int Steps, TRect R,
                  bool Horizontal) {
    const int steps = Steps == 0 ? 1 : Steps;
    if (steps < 0) {
        return;
    }
    const COLORREF from = ColorToRGB(FromColor);
    const COLORREF to = ColorToRGB(ToColor);
    const double redStep = double(GetRValue(to) - GetRValue(from)) / steps;
    const double greenStep = double(GetGValue(to) - GetGValue(from)) / steps;
    const double blueStep = double(GetBValue(to) - GetBValue(from)) / steps;
    double band = 0;
    if (Horizontal) {
        --R.Right;
        band = double(R.Right - R.Left) / steps;
    } else {
        --R.Bottom;
        band = double(R.Bottom - R.Top) / steps;
    }
    // The extra pixel closes the gaps rounding leaves and makes up for the edge taken off above.
    // For a height of 97 and 40 steps, band is 2.4 and the extent 3: the bands start at 0, 2 and
    // 5, and an extent of 2 would leave row 4 bare.
    const int bandExtent = int(Round(band)) + 1;
    // The counter and the offsets are 16 bits wide.
    const auto last = std::uint16_t(steps - 1);
    const auto colorOf = [&](std::uint32_t I) {
        return TColor(RGB(GetRValue(from) + Round(I * redStep),
                          GetGValue(from) + Round(I * greenStep),
                          GetBValue(from) + Round(I * blueStep)));
    };
    const auto offsetOf = [&](std::uint32_t I) { return int(std::uint16_t(Round(I * band))); };
    const auto bandRect = [&](int Start, int End) {
        return Horizontal ? TRect(R.Left + Start, R.Top, R.Left + End, R.Bottom)
                          : TRect(R.Left, R.Top + Start, R.Right, R.Top + End);
    };
    // An outline in the fill's colour, one pixel wide and copied, covers what the fill covers:
    // then only what each band leaves showing under the next is filled, one fill for a run of
    // one colour, and the pen takes the last colour once.
    const bool fillsAlone = Canvas.Pen()->Style() == psSolid && Canvas.Pen()->Width() <= 1 &&
                            Canvas.Pen()->Mode() == pmCopy && Canvas.Brush()->Style() == bsSolid;
    if (fillsAlone) {
        TColor runColor = clNone;
        int runStart = 0;
        int runEnd = 0;
        const auto fillRun = [&] {
            if (runEnd > runStart) {
                Canvas.Brush()->SetColor(runColor);
                Canvas.FillRect(bandRect(runStart, runEnd));
            }
        };
        // i is wider than last on purpose: with last at 65535, a 16-bit counter would wrap to 0
        // and the loop would not end.
        for (std::uint32_t i = 0; i <= last; ++i) {
            const int start = offsetOf(i);
            // Offsets climb unless 16 bits wrap: then the next band covers nothing of this one.
            const int next = i < last ? offsetOf(i + 1) : start + bandExtent;
            const int end = next >= start ? std::min(start + bandExtent, next) : start + bandExtent;
            const TColor color = colorOf(i);
            // With more steps than pixels, neighbouring bands share an offset, and the later one
            // would cover this one whole. At a height of 11 and 40 steps, band is 0.25 and the
            // first two both start at 0, so the first is left out.
            if (end <= start) {
                continue;
            }
            // A run grows only while the colour stays the same and the bands touch; a wrapped
            // offset therefore starts a new one. The first flush finds an empty run and paints
            // nothing.
            if (color != runColor || start != runEnd) {
                fillRun();
                runColor = color;
                runStart = start;
            }
            runEnd = end;
        }
        fillRun();
        const TColor lastColor = colorOf(last);
        // Leaves pen and brush as the band-by-band loop below would.
        Canvas.Brush()->SetColor(lastColor);
        Canvas.Pen()->SetColor(lastColor);
        return;
    }
    // Here the outline may differ from the fill (a wide, dotted or mixing pen), so every band is
    // drawn in full and in order.
    for (std::uint32_t i = 0; i <= last; ++i) {
        const TColor color = colorOf(i);
        Canvas.Pen()->SetColor(color);
        Canvas.Brush()->SetColor(color);
        const int offset = offsetOf(i);
        const TRect r = bandRect(offset, offset + bandExtent);
        Canvas.Rectangle(r.Left, r.Top, r.Right, r.Bottom);
    }
}

namespace {

// A 40-step vertical gradient, a solid fill when To is clNone, nothing when From is clNone.
void FillTwoPartBackgroundPart(TCanvas& Canvas, const TRect& Part, TColor From, TColor To) {
    if (From == clNone) {
        return;
    }
    if (To != clNone) {
        DrawGradient(Canvas, From, To, 40, Part, false);
        return;
    }
    Canvas.Brush()->SetColor(From);
    Canvas.FillRect(Part);
}

}  // namespace

void DrawTwoPartBackground(TCanvas& Canvas, const TRect& R, int UpperHeight, TColor UpperFrom,
                           TColor UpperTo, TColor LowerFrom, TColor LowerTo, TColor BorderColor,
                           int Radius) {
    // The upper part reaches one row into the lower one, which is painted second and covers it.
    // With UpperHeight 10 and R.Top 0, upper takes rows 0 to 10 and lower starts at row 10.
    TRect upper(R.Left, R.Top, R.Right, R.Top + UpperHeight + 1);
    const TRect lower(R.Left, R.Top + UpperHeight, R.Right, R.Bottom);
    // Without lower colours the upper part takes all of R.
    if (UpperFrom != clNone && LowerFrom == clNone && LowerTo == clNone) {
        upper = R;
    }
    FillTwoPartBackgroundPart(Canvas, upper, UpperFrom, UpperTo);
    FillTwoPartBackgroundPart(Canvas, lower, LowerFrom, LowerTo);
    if (BorderColor == clNone) {
        return;
    }
    TGPGraphics graphics(Canvas.Handle());
    graphics.SetSmoothingMode(SmoothingModeAntiAlias);
    const TGPPen pen(ColorToARGB(BorderColor), 1);
    // A GDI+ outline also covers its far edge, so a 100 px wide R needs a width of 99 to keep the
    // border inside.
    const int width = R.Right - R.Left - 1;
    const int height = R.Bottom - R.Top - 1;
    if (Radius > 0) {
        DrawRoundRectPath(graphics, pen, R.Left, R.Top, width, height, Radius);
    } else {
        DrawRectPath(graphics, pen, R.Left, R.Top, width, height);
    }
}

// Two strokes in opposite colours run around the line one pixel out, which makes it look raised or
// sunken. P1 must be the top or left end. For a vertical line from (5,2) to (5,20), the first
// stroke goes down x = 4 and along the bottom, the second up x = 6 and back along the top.
void DrawGripLine(TCanvas& Canvas, TPoint P1, TPoint P2, bool Raised, bool Vertical) {
    const TColor light = TColor(0x00FFFFFF);
    const TColor shadow = clBtnShadow;
    TPen& pen = *Canvas.Pen();
    pen.SetColor(Raised ? light : shadow);
    if (Vertical) {
        Canvas.MoveTo(P1.X - 1, P1.Y - 1);
        Canvas.LineTo(P2.X - 1, P2.Y);
        Canvas.LineTo(P2.X + 1, P2.Y);
        pen.SetColor(Raised ? shadow : light);
        Canvas.MoveTo(P2.X + 1, P2.Y);
        Canvas.LineTo(P2.X + 1, P1.Y);
        Canvas.LineTo(P2.X - 1, P1.Y);
    } else {
        Canvas.MoveTo(P1.X - 1, P1.Y + 1);
        Canvas.LineTo(P1.X - 1, P1.Y - 1);
        Canvas.LineTo(P2.X + 1, P2.Y - 1);
        pen.SetColor(Raised ? shadow : light);
        Canvas.MoveTo(P2.X + 1, P2.Y - 1);
        Canvas.LineTo(P2.X + 1, P2.Y + 1);
        Canvas.LineTo(P1.X, P1.Y + 1);
    }
}

namespace {

// The rectangle filled from Top at its top edge to Bottom at its bottom edge.
void FillTranslucentBand(TGPGraphics& Graphics, const TGPRectF& Rect, ARGB Top, ARGB Bottom) {
    // The brush spans just the rectangle it fills, so the gradient runs once from edge to edge
    // instead of repeating.
    const TGPLinearGradientBrush brush(Rect, Top, Bottom, LinearGradientModeVertical);
    Graphics.FillRectangle(&brush, Rect);
}

void FillTranslucentBandOn(HDC DC, const TGPRectF& Rect, ARGB Top, ARGB Bottom) {
    TGPGraphics graphics(DC);
    FillTranslucentBand(graphics, Rect, Top, Bottom);
}

// (Left, Top, width, height), one pixel taller when Taller.
TGPRectF TranslucentFillRect(const TRect& R, bool Taller) {
    return MakeGPRectF(REAL(R.Left), REAL(R.Top), REAL(R.Right - R.Left),
                       REAL(R.Bottom - R.Top + (Taller ? 1 : 0)));
}

// The colour's bytes as stored, low byte red.
ARGB StoredColorToARGB(std::uint8_t Alpha, TColor Color) {
    // 0x00E4AD89 gives red 0x89, green 0xAD and blue 0xE4. System colours are not looked up here,
    // so Color has to be a plain RGB value.
    const auto stored = std::uint32_t(Color);
    return MakeARGB(Alpha, BYTE(stored), BYTE(stored >> 8), BYTE(stored >> 16));
}

}  // namespace

// The border sits one row above R and meets the fill's extra row below: for R from 10 to 30, the
// fill covers rows 10 to 30 and the outline runs from row 9 to row 30.
void DrawTranslucentBox(HDC DC, const TRect& R, TColor Color, TColor BorderColor) {
    TGPGraphics graphics(DC);
    FillTranslucentBand(graphics, TranslucentFillRect(R, true), AlphaColorToARGB(150, Color),
                        AlphaColorToARGB(200, Color));
    const TGPPen pen(AlphaColorToARGB(255, BorderColor), 1);
    graphics.DrawRectangle(&pen, REAL(R.Left), REAL(R.Top - 1), REAL(R.Right - R.Left),
                           REAL(R.Bottom - R.Top + 1));
}

void FillTranslucentGradient(HDC DC, const TRect& R, TColor Color) {
    FillTranslucentBandOn(DC, TranslucentFillRect(R, false), StoredColorToARGB(5, Color),
                          StoredColorToARGB(130, Color));
}

void FillAlphaGradient(HDC DC, const TRect& R, TColor Color, std::uint8_t AlphaTop,
                       std::uint8_t AlphaBottom) {
    FillTwoColorAlphaGradient(DC, R, Color, Color, AlphaTop, AlphaBottom);
}

// Paints one row past R.Bottom, so a caller needing an exact height has to allow for it or rely on
// clipping.
void FillTwoColorAlphaGradient(HDC DC, const TRect& R, TColor TopColor, TColor BottomColor,
                               std::uint8_t AlphaTop, std::uint8_t AlphaBottom) {
    FillTranslucentBandOn(DC, TranslucentFillRect(R, true), AlphaColorToARGB(AlphaTop, TopColor),
                          AlphaColorToARGB(AlphaBottom, BottomColor));
}

// R should be wider than 40 px, as the strips start 40 px before its right edge. The 18 strips of
// 2 px take 36 of these, and the last 4 px stay unpainted. The first strip has the full alphas; a
// top of 100 reaches 0 at the eleventh strip, while a top above 170 or a bottom above 204 still
// shows in the last.
void FillAlphaGradientFadeOut(HDC DC, const TRect& R, TColor Color, std::uint8_t AlphaTop,
                              std::uint8_t AlphaBottom) {
    constexpr int kFadeWidth = 40;
    constexpr int kStripWidth = 2;
    constexpr int kStrips = 18;
    const int w = R.Right - R.Left;
    const REAL h = REAL(R.Bottom - R.Top + 1);
    TGPGraphics graphics(DC);
    FillTranslucentBand(graphics, MakeGPRectF(REAL(R.Left), REAL(R.Top), REAL(w - kFadeWidth), h),
                        AlphaColorToARGB(AlphaTop, Color), AlphaColorToARGB(AlphaBottom, Color));
    int top = AlphaTop;
    int bottom = AlphaBottom;
    for (int strip = 0; strip < kStrips; ++strip) {
        const int x = R.Left + w - kFadeWidth + strip * kStripWidth;
        FillTranslucentBand(graphics, MakeGPRectF(REAL(x), REAL(R.Top), kStripWidth, h),
                            AlphaColorToARGB(BYTE(top), Color),
                            AlphaColorToARGB(BYTE(bottom), Color));
        // Stopping at 0 matters because of the BYTE casts: -4 would become 252, almost opaque.
        top = std::max(top - 10, 0);
        bottom = std::max(bottom - 12, 0);
    }
}

void FillCaptionGlow(HDC DC, const TRect& R) {
    FillTranslucentBandOn(DC, TranslucentFillRect(R, false), MakeARGB(8, 255, 255, 100),
                          MakeARGB(128, 255, 255, 100));
}

}  // namespace AdvToolBar
