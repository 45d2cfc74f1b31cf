// Colour helpers and glass-body paths of the button face painter.
#include "gdiplus/GDIPButtonShapes.h"

#include "gdiplus/AdvGDIPPath.h"
#include "platform/core/Rounding.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

void RGBToHSV(double R, double G, double B, double& H, double& S, double& V) {
    const double largest = std::max({R, G, B});
    const double delta = largest - std::min({R, G, B});
    V = largest;
    S = largest != 0 ? delta / largest : 0;
    // Leaving here for greys and black also keeps the divisions by delta below from dividing by
    // zero. NaN marks the missing hue, and HSVToRGB insists on it.
    if (S == 0) {
        H = std::numeric_limits<double>::quiet_NaN();
        return;
    }
    if (R == largest)
        H = 60 * (G - B) / delta;
    else if (G == largest)
        H = 60 * (B - R) / delta + 120;
    else
        H = 60 * (R - G) / delta + 240;
    // When red is largest and blue exceeds green the hue comes out negative: (255, 0, 128) gives
    // about -30, which becomes about 330.
    if (H < 0)
        H += 360;
}

void HSVToRGB(double H, double S, double V, double& R, double& G, double& B) {
    if (S == 0) {
        if (!std::isnan(H))
            throw EColorError(QStringLiteral("HSVtoRGB: S = 0 and H has a value"));
        R = G = B = V;
        return;
    }
    // 360 is the same hue as 0, but would give sector 6, which no case handles.
    if (H == 360)
        H = 0;
    // The whole part picks one of six 60-degree sectors and f is the position within it. H 90, S
    // 1, V 200 gives i 1 and f 0.5, so p is 0, q is 100 and the result is (100, 200, 0).
    const double h = H / 60;
    const int i = int(std::trunc(h));
    const double f = h - i;
    const double p = V * (1 - S);
    const double q = V * (1 - S * f);
    const double t = V * (1 - S * (1 - f));
    switch (i) {
        case 0:
            R = V, G = t, B = p;
            break;
        case 1:
            R = q, G = V, B = p;
            break;
        case 2:
            R = p, G = V, B = t;
            break;
        case 3:
            R = p, G = q, B = V;
            break;
        case 4:
            R = t, G = p, B = V;
            break;
        case 5:
            R = V, G = p, B = q;
            break;
        default:
            break;
    }
}

TColor BrightenColor(TColor Color, int Amount) {
    const COLORREF rgb = ColorToRGB(Color);
    // Channels are clamped one by one, so a strong change can shift the hue: (230, 100, 0) plus 40
    // becomes (255, 140, 40).
    const auto channel = [Amount](int value) { return std::clamp(value + Amount, 0, 255); };
    return RGB(channel(GetRValue(rgb)), channel(GetGValue(rgb)), channel(GetBValue(rgb)));
}

TColor ScaleColorValue(TColor Color, double Factor) {
    const COLORREF rgb = ColorToRGB(Color);
    double h = 0, s = 0, v = 0;
    RGBToHSV(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb), h, s, v);
    double r = 0, g = 0, b = 0;
    // A grey passes its NaN hue straight through, as HSVToRGB requires. A Factor that lifts the
    // value above 255 is caught by the clamp below.
    HSVToRGB(h, s, v * Factor, r, g, b);
    const auto channel = [](double value) { return std::clamp(int(Round(value)), 0, 255); };
    return RGB(channel(r), channel(g), channel(b));
}

// The radius follows from half the chord and the sag. For a width of 80 and Sag 10 it is (1600 +
// 100) / 20 = 85, and alpha is atan2(40, 75), about 28 degrees. Sag must not be 0, because it is a
// divisor; the path builders return before calling in that case.
TBowArc BowArc(const TRect& Rect, int Sag) {
    const double halfWidth = (Rect.Right - Rect.Left) / 2.0;
    const double u = Sag;
    const double c = (halfWidth * halfWidth + u * u) / (2 * u);
    const double C = Round(c);
    // atan2 keeps the bow running left to right also when the circle's centre lies below
    // the chord (tall, narrow faces), where the plain arctangent turns negative.
    const double alpha = std::atan2(halfWidth, c - u) * 180 / std::numbers::pi;
    TBowArc arc;
    arc.Box = MakeGPRectF(REAL(Rect.Left + (Rect.Right - Rect.Left) / 2 - C),
                          REAL(Rect.Bottom - 2 * C), REAL(2 * C), REAL(2 * C));
    // GDI+ angles run clockwise from the right, so 90 is the circle's lowest point. The arc starts
    // alpha to the left of it, and the negative sweep carries it through the bottom to the right
    // end.
    arc.StartAngle = REAL(90 + alpha);
    arc.SweepAngle = REAL(-2 * alpha);
    return arc;
}

namespace {

void AddBow(TGPGraphicsPath& path, const TRect& rect, int sag) {
    const TBowArc arc = BowArc(rect, sag);
    path.AddArc(arc.Box, arc.StartAngle, arc.SweepAngle);
}

}  // namespace

std::unique_ptr<TGPGraphicsPath> UpperBowPath(const TRect& Rect, int Radius, int Sag) {
    auto path = std::make_unique<TGPGraphicsPath>();
    if (Sag == 0)
        return path;
    const REAL l = REAL(Rect.Left), t = REAL(Rect.Top), r = REAL(Rect.Right), b = REAL(Rect.Bottom),
               d = REAL(2 * Radius), rad = REAL(Radius);
    path->AddArc(l, t, d, d, 180, 90);
    path->AddLine(l + rad, t, r - rad, t);
    path->AddArc(r - d, t, d, d, 270, 90);
    path->AddLine(r, t + rad, r, b - Sag);
    // The outline arrives here on the right, but the bow starts on the left, so GDI+ joins them
    // with a straight chord, and the next line crosses back along it. The two chords cancel when
    // the path is filled; a pen would draw them.
    AddBow(*path, Rect, Sag);
    path->AddLine(l, b - Sag, l, t + rad);
    path->CloseFigure();
    return path;
}

std::unique_ptr<TGPGraphicsPath> LowerBowPath(const TRect& Rect, int Radius, int Sag) {
    auto path = std::make_unique<TGPGraphicsPath>();
    if (Sag == 0)
        return path;
    const REAL l = REAL(Rect.Left), r = REAL(Rect.Right), b = REAL(Rect.Bottom),
               d = REAL(2 * Radius), rad = REAL(Radius);
    // Rect is only the upper half, so the bottom lies twice its height below the top: a Rect from
    // 0 to 30 gives 60.
    const REAL y2 = REAL(Rect.Top + 2 * (Rect.Bottom - Rect.Top));
    AddBow(*path, Rect, Sag);
    path->AddLine(r, b - Sag, r, y2 - rad);
    path->AddArc(r - d, y2 - d, d, d, 0, 90);
    path->AddLine(r - rad, y2, l + rad, y2);
    path->AddArc(l, y2 - d, d, d, 90, 90);
    path->AddLine(l, y2 - rad, l, b - Sag);
    path->CloseFigure();
    return path;
}

std::unique_ptr<TGPGraphicsPath> BevelRingPath(const TRect& Rect, int Radius,
                                               TFillRoundingType RoundingType, int RingWidth) {
    auto path = std::make_unique<TGPGraphicsPath>();
    const auto addOutline = [&](const TRect& r) {
        AddRoundedRectPath(RoundingType, *path, r.Left, r.Top, r.Width(), r.Height(), 2 * Radius,
                           Radius);
    };
    addOutline(Rect);
    // The inner outline keeps the same corner radius. With RingWidth 2, a Rect from 0 to 100 has
    // its inner edges at 2 and 98.
    addOutline(TRect(Rect.Left + RingWidth, Rect.Top + RingWidth, Rect.Right - RingWidth,
                     Rect.Bottom - RingWidth));
    return path;
}
