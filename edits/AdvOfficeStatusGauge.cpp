/*
 * Paints a progress gauge in layers: background and border, then the bar, then the text.
 * DrawProgressGauge first copies the pixels under the gauge, because block-style bars on a clNone
 * background get their gaps by copying those pixels back. The bar is either one fill whose colour
 * LevelColors picks from the percentage, or, when stacked, up to three segments laid end to end.
 * Both kinds go through FillBar and, unless smooth, DrawBlockGaps. The functions keep no state
 * between calls but leave the canvas pen, brush and font changed.
 */
#include "edits/AdvOfficeStatusGauge.h"

#include "edits/AdvOfficeStatusDraw.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/Pen.h"

#include <algorithm>
#include <utility>

namespace AdvOfficeStatusBar {

namespace {

// The tests run upwards, so a level starts at its own threshold. With thresholds 70 and 90, 69
// gives Level0, 70 gives Level1, 90 to 99 give Level2, and 100 or more gives Level3.
std::pair<TColor, TColor> LevelColors(int Percent, const TGaugeSettings& S) {
    if (Percent < S.Level1Perc) {
        return {S.Level0Color, S.Level0ColorTo};
    }
    if (Percent < S.Level2Perc) {
        return {S.Level1Color, S.Level1ColorTo};
    }
    if (Percent > 99) {
        return {S.Level3Color, S.Level3ColorTo};
    }
    return {S.Level2Color, S.Level2ColorTo};
}

// One gauge bar: ColorTo..Color over the upper half and back over the lower, or a plain fill.
void FillBar(TCanvas& Canvas, const TRect& Bar, TColor Color, TColor ColorTo,
             const TGaugeSettings& S) {
    // A small percentage can round to a bar of no width, or one whose right edge lies left of its
    // start.
    if (Bar.Right <= Bar.Left) {
        return;
    }
    if (S.ShowGradient) {
        // Both halves share this row as their border, so they meet without a gap. A 15-pixel bar
        // gets 7 rows above it and 8 below.
        const int middle = Bar.Top + Bar.Height() / 2;
        DrawGradient(Canvas, ColorTo, Color, S.Steps, TRect(Bar.Left, Bar.Top, Bar.Right, middle),
                     false);
        DrawGradient(Canvas, Color, ColorTo, S.Steps,
                     TRect(Bar.Left, middle, Bar.Right, Bar.Bottom), false);
    } else {
        Canvas.Brush()->SetStyle(bsSolid);
        Canvas.Brush()->SetColor(Color);
        Canvas.FillRect(Bar);
    }
}

// 2-pixel gaps 8 pixels into the bar and every 9 after, in the background colour or the
// pixels that lay under the gauge.
void DrawBlockGaps(TCanvas& Canvas, const TRect& Bar, const TRect& Gauge, TBitmap& Under,
                   TColor Background) {
    // With Bar.Left at 2 the gaps cover pixels 10-11 and 19-20, so the first block is 8 wide and
    // later ones 7. The min stops the last gap at the bar's end.
    for (int x = Bar.Left + 8; x < Bar.Right; x += 9) {
        const TRect gap(x, Bar.Top, std::min(x + 2, Bar.Right), Bar.Bottom + 1);
        if (Background != clNone) {
            Canvas.Brush()->SetStyle(bsSolid);
            Canvas.Brush()->SetColor(Background);
            Canvas.FillRect(gap);
        } else {
            // Under has its origin at Gauge's top left, so Gauge must be the rectangle the copy
            // was taken from, before the border inset.
            const TRect source(gap.Left - Gauge.Left, gap.Top - Gauge.Top, gap.Right - Gauge.Left,
                               gap.Bottom - Gauge.Top);
            Canvas.CopyRect(gap, Under.Canvas(), source);
        }
    }
}

String GaugeText(int Percent, const TGaugeSettings& S) {
    if (!S.ShowPercentage) {
        return S.Text;
    }
    const String value = S.IsPercent ? IntToStr(Percent) + QLatin1Char('%') : IntToStr(S.Position);
    return S.Prefix + value + S.Suffix;
}

}  // namespace

void DrawProgressGauge(TCanvas& Canvas, const TRect& Rect, int Percent,
                       const TGaugeSettings& Settings) {
    const TGaugeSettings& s = Settings;
    if (Rect.IsEmpty()) {
        return;
    }
    TBitmap under(Rect.Width(), Rect.Height());
    // Must come before the first drawing call, or the gaps would restore gauge pixels instead of
    // the panel behind.
    under.Canvas()->CopyRect(TRect(0, 0, Rect.Width(), Rect.Height()), &Canvas, Rect);

    TRect g = Rect;
    int w = g.Width();
    Canvas.Brush()->SetColor(s.BackgroundColor);
    if (s.ShowBorder) {
        Canvas.Pen()->SetColor(s.BorderColor);
        Canvas.Pen()->SetWidth(1);
        Canvas.Pen()->SetStyle(psSolid);
        InflateRect(&g, -1, -1);
    } else {
        Canvas.Pen()->SetColor(s.BackgroundColor);
    }
    if (s.BackgroundColor != clNone) {
        Canvas.Brush()->SetStyle(bsSolid);
        Canvas.Rectangle(g);
    } else if (s.ShowBorder) {
        Canvas.Brush()->SetStyle(bsClear);
        Canvas.Rectangle(g);
    }
    // w was taken before the border inset, hence 4 or 2: either way it is g's width less one pixel
    // a side. A 100-pixel Rect gives 96 with a border and 98 without.
    w -= s.ShowBorder ? 4 : 2;

    // Limits the bar's extent; colour choice and text still use the unclamped Percent.
    const double shown = std::clamp(Percent, 0, 100);
    if (Percent > 0 && !s.Stacked) {
        const auto [color, colorTo] = LevelColors(Percent, s);
        const TRect bar =
            s.CompletionSmooth
                ? TRect(g.Left + 1, g.Top + 1, g.Left + 1 + int(Round(shown / 100 * w)),
                        g.Bottom - 2)
                : TRect(g.Left + 2, g.Top + 2, g.Left + int(Round(shown * w / 100)), g.Bottom - 3);
        FillBar(Canvas, bar, color, colorTo, s);
        if (!s.CompletionSmooth) {
            DrawBlockGaps(Canvas, bar, Rect, under, s.BackgroundColor);
        }
    } else if (Percent > 0) {
        const int inset = s.CompletionSmooth ? 0 : 1;
        int left = g.Left + 1;
        // Draws at left and then advances it, so the calls must run from the lowest level up. The
        // gap pattern restarts in each segment.
        const auto segment = [&](int extent, TColor color, TColor colorTo) {
            const TRect bar(left, g.Top + 1 + inset, left + extent, g.Bottom - 2 - inset);
            FillBar(Canvas, bar, color, colorTo, s);
            if (!s.CompletionSmooth) {
                DrawBlockGaps(Canvas, bar, Rect, under, s.BackgroundColor);
            }
            left += extent;
        };
        const int first = int(Round(std::min<double>(shown, s.Level1Perc) / 100 * w));
        segment(first, s.Level0Color, s.Level0ColorTo);
        int used = first;
        if (shown >= s.Level1Perc) {
            const int second =
                int(Round(w * (std::min<double>(shown, s.Level2Perc) - s.Level1Perc) / 100));
            segment(second, s.Level1Color, s.Level1ColorTo);
            used += second;
        }
        if (shown >= s.Level2Perc) {
            // At 100 % the last segment takes what is left, so rounding can't overrun. With w 98
            // and thresholds 70 and 90, the first two take 69 and 20, leaving 9; rounding 9.8 to
            // 10 would end one pixel too far.
            const int last = shown >= 100 ? w - used : int(Round(w * (shown - s.Level2Perc) / 100));
            if (s.ShowGradient) {
                segment(last, s.Level2Color, s.Level2ColorTo);
            } else {
                segment(last, s.Level3Color, s.Level3Color);
            }
        }
    }

    const String text = GaugeText(Percent, s);
    if (!text.isEmpty()) {
        if (s.Font != nullptr) {
            Canvas.Font()->Assign(s.Font);
        }
        Canvas.Brush()->SetStyle(bsClear);
        const TSize size = Canvas.TextExtent(text);
        Canvas.TextOut(g.Left + g.Width() / 2 - size.cx / 2, g.Top + g.Height() / 2 - size.cy / 2,
                       text);
    }
}

}  // namespace AdvOfficeStatusBar
