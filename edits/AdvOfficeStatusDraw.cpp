/*
 * Paints gradients as rows of solid bands and shortens texts by measuring them on the target
 * canvas. DrawTwoPartGradient splits its rectangle and leaves each half to DrawGradient, which
 * works out a colour per band and paints most of them through FillBand. Colours are split into
 * channels as doubles and rounded and clamped only when put together again. EllipsizeText hands
 * paths to EllipsizePath. No state is kept between calls, but pen and brush settings of the passed
 * canvas are changed and not restored.
 */
#include "edits/AdvOfficeStatusDraw.h"

#include "platform/core/Rounding.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/Gdi.h"
#include "platform/graphics/Pen.h"

#include <algorithm>

namespace AdvOfficeStatusBar {

namespace {

struct Rgb {
    double r, g, b;
};

Rgb Channels(TColor Color) {
    // System colours are resolved to real RGB first, as the channel macros would misread their
    // codes.
    const COLORREF rgb = ColorToRGB(Color);
    return {double(GetRValue(rgb)), double(GetGValue(rgb)), double(GetBValue(rgb))};
}

int ToChannel(double Value) {
    return std::clamp(int(Round(Value)), 0, 255);
}

void FillBand(TCanvas& Canvas, TColor Color, const TRect& Band) {
    // Rectangle outlines with the pen and fills with the brush, so both need the band's colour or
    // each band would show a border.
    Canvas.Pen()->SetColor(Color);
    Canvas.Brush()->SetColor(Color);
    Canvas.Rectangle(Band);
}

}  // namespace

void DrawGradient(TCanvas& Canvas, TColor FromColor, TColor ToColor, int Steps, const TRect& Rect,
                  bool Horizontal) {
    const int steps = std::max(Steps, 1);
    const Rgb from = Channels(FromColor);
    const Rgb to = Channels(ToColor);
    // Dividing by the number of steps puts the first band exactly on FromColor: from 0 to 100 in 4
    // steps the bands are 0, 25, 50 and 75.
    const Rgb delta{(to.r - from.r) / steps, (to.g - from.g) / steps, (to.b - from.b) / steps};
    const int extent = Horizontal ? Rect.Width() : Rect.Height();
    const double bandSize = double(extent) / steps;
    // The extra pixel closes gaps left by rounding. For 40 pixels in 3 steps, bands start at 0, 13
    // and 27 and are 14 deep; at 13 deep, row 26 would stay bare.
    const int bandExtent = int(Round(bandSize)) + 1;
    Canvas.Brush()->SetStyle(bsSolid);
    for (int i = 0; i < steps; ++i) {
        const TColor color = TColor(RGB(ToChannel(from.r + Round(i * delta.r)),
                                        ToChannel(from.g + Round(i * delta.g)),
                                        ToChannel(from.b + Round(i * delta.b))));
        const int start = int(Round(i * bandSize));
        if (Horizontal) {
            const int left = Rect.Left + start;
            FillBand(Canvas, color, TRect(left, Rect.Top, left + bandExtent, Rect.Bottom));
        } else if (Rect.Width() <= 1) {
            Canvas.Pen()->SetColor(color);
            Canvas.MoveTo(Rect.Left, Rect.Top + start);
            Canvas.LineTo(Rect.Right, Rect.Top + start + bandExtent);
        } else {
            const int top = Rect.Top + start;
            FillBand(Canvas, color, TRect(Rect.Left, top, Rect.Right, top + bandExtent));
        }
    }
}

void DrawTwoPartGradient(TCanvas& Canvas, const TRect& Rect, TColor Color, TColor ColorTo,
                         TColor ColorMirror, TColor ColorMirrorTo, bool Vertical,
                         TColor BorderColor, bool Fill) {
    constexpr int kSteps = 128;
    // Without Fill, or with clNone as Color, only the frame below is drawn.
    if (Fill && Color != clNone) {
        // Steps run across the split: top to bottom for a vertical split.
        const bool horizontalBands = !Vertical;
        if (ColorMirror == clNone) {
            DrawGradient(Canvas, Color, ColorTo, kSteps, Rect, horizontalBands);
        } else if (Vertical) {
            // An odd height gives the extra row to the lower half: 21 splits into 10 and 11. The
            // upper half is painted first, so the lower one covers any overlap at the seam.
            const int middle = Rect.Top + Rect.Height() / 2;
            DrawGradient(Canvas, Color, ColorTo, kSteps,
                         TRect(Rect.Left, Rect.Top, Rect.Right, middle), false);
            DrawGradient(Canvas, ColorMirror, ColorMirrorTo, kSteps,
                         TRect(Rect.Left, middle, Rect.Right, Rect.Bottom), false);
        } else {
            const int middle = Rect.Left + Rect.Width() / 2;
            DrawGradient(Canvas, Color, ColorTo, kSteps,
                         TRect(Rect.Left, Rect.Top, middle, Rect.Bottom), true);
            DrawGradient(Canvas, ColorMirror, ColorMirrorTo, kSteps,
                         TRect(middle, Rect.Top, Rect.Right, Rect.Bottom), true);
        }
    }
    if (BorderColor != clNone) {
        // FrameRect draws with the brush, not the pen. It comes last so the bands cannot cover the
        // frame.
        Canvas.Brush()->SetColor(BorderColor);
        Canvas.FrameRect(Rect);
    }
}

TColor BlendColor(TColor A, TColor B, int Percent) {
    // At either end the colour is returned unchanged, so a system colour stays one; a real mix is
    // plain RGB. With 25 percent, channels 200 and 100 give 125.
    if (Percent >= 100) {
        return A;
    }
    if (Percent <= 0) {
        return B;
    }
    const double p = Percent / 100.0;
    const Rgb a = Channels(A);
    const Rgb b = Channels(B);
    return TColor(RGB(ToChannel(p * a.r + (1 - p) * b.r), ToChannel(p * a.g + (1 - p) * b.g),
                      ToChannel(p * a.b + (1 - p) * b.b)));
}

std::uint32_t ColorToARGB(TColor Color) {
    const COLORREF rgb = ColorToRGB(Color);
    // COLORREF holds red in the low byte, so red and blue change places: 0x030201 becomes
    // 0xFF010203.
    return 0xFF000000u | (std::uint32_t(GetRValue(rgb)) << 16) |
           (std::uint32_t(GetGValue(rgb)) << 8) | std::uint32_t(GetBValue(rgb));
}

String EllipsizeText(bool PathMode, const String& Text, TCanvas& Canvas, int Width) {
    if (PathMode) {
        return EllipsizePath(Text, Canvas, Width);
    }
    if (Canvas.TextWidth(Text) <= Width) {
        return Text;
    }
    TEXTMETRIC metrics;
    if (!GetTextMetrics(Canvas.Handle(), &metrics) || metrics.tmAveCharWidth <= 0) {
        return String();
    }
    const int average = metrics.tmAveCharWidth;
    if (Width <= 3 * average) {
        return QStringLiteral(".");
    }
    const String dots = QStringLiteral("...");
    const auto cut = [&](int n) { return Text.left(n) + dots; };
    // A first guess from the average character width, so that few texts need measuring: width 100
    // with an average of 8 starts at 11 characters. The loops below then correct it one character
    // at a time.
    int n = std::clamp(Width / average - 1, 0, int(Text.size()));
    if (Canvas.TextWidth(cut(n)) > Width) {
        // Can go down to no characters, and then the dots alone are returned even if they are too
        // wide.
        while (n > 0 && Canvas.TextWidth(cut(n)) >= Width) {
            --n;
        }
    } else {
        while (n + 1 < Text.size() && Canvas.TextWidth(cut(n + 1)) <= Width) {
            ++n;
        }
    }
    return cut(n);
}

// For "C:\a\b\f.txt" the steps are "C:\...\b\f.txt", "C:\...\f.txt", "...\f.txt" and "f.txt",
// stopping at the first that fits. The file name itself is not cut, so the result can still be
// wider than Width.
String EllipsizePath(const String& Path, TCanvas& Canvas, int Width) {
    const QChar separator = QLatin1Char('\\');
    const String skipped = QStringLiteral("...\\");
    String drive;
    String folders;
    String rest = Path;
    if (rest.size() >= 2 && rest[1] == QLatin1Char(':')) {
        drive = rest.left(2);
        rest = rest.mid(2);
    }
    // Without a separator this is -1, so the folders are empty and the whole rest counts as the
    // file name.
    const qsizetype lastSeparator = rest.lastIndexOf(separator);
    folders = rest.left(lastSeparator + 1);
    const String fileName = rest.mid(lastSeparator + 1);

    while (Canvas.TextWidth(drive + folders + fileName) > Width &&
           !(drive.isEmpty() && folders.isEmpty())) {
        if (folders == QStringLiteral("\\...\\")) {
            folders = skipped;
            drive.clear();
        } else if (!folders.isEmpty()) {
            const bool rooted = folders.startsWith(separator);
            String inner = rooted ? folders.mid(1) : folders;
            // The marker from an earlier pass is taken off before the next folder is dropped, so
            // markers do not pile up.
            if (inner.startsWith(skipped)) {
                inner = inner.mid(skipped.size());
            }
            const qsizetype next = inner.indexOf(separator);
            inner = next < 0 ? String() : skipped + inner.mid(next + 1);
            folders = (rooted ? String(separator) : String()) + inner;
        } else {
            drive.clear();
        }
    }
    return drive + folders + fileName;
}

}  // namespace AdvOfficeStatusBar
