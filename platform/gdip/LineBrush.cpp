/*
 * Creates linear gradient brushes and reads or changes their settings. The integer and mode
 * variants convert their arguments and pass them on, so the geometry is worked out in two places:
 * from two points, or from a rectangle and an angle. Both produce a transform from unit space to
 * the world and finish in one shared helper that checks the wrap mode and allocates the brush. The
 * transform stays as created; the setters here change the gamma flag, the preset blend and the
 * wrap mode. A preset blend, once present, takes the place of the two colours when stops are
 * produced.
 */
#include "platform/gdip/LineBrush.h"

#include "platform/gdip/Check.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The unit gradient along a direction over a box: colour 1 at the corner that lies first
// along the direction, colour 2 at the one that lies last.
QTransform AlongDirection(double x, double y, double w, double h, double angleDegrees) {
    const double a = angleDegrees * std::numbers::pi / 180.0;
    const double dx = std::cos(a), dy = std::sin(a);
    const double corners[4][2] = {{x, y}, {x + w, y}, {x, y + h}, {x + w, y + h}};
    // Each corner is projected onto the direction; the smallest projection gives the start corner
    // and the spread gives the length. On a tie the earlier corner stays, because the test is
    // strict.
    double low = 1e300, high = -1e300;
    const double* start = corners[0];
    for (const auto& c : corners) {
        const double projection = c[0] * dx + c[1] * dy;
        if (projection < low) {
            low = projection;
            start = c;
        }
        high = std::max(high, projection);
    }
    // For the unit square at 135 degrees the projections are 0, -0.707, 0.707 and 0, so the
    // gradient starts at the corner (1, 0) with length 1.414. Unit x then maps to (-1, 1) and ends
    // at (0, 1).
    const double length = high - low;
    // Unit x runs along the direction over the projected length; unit y across it.
    return QTransform(dx * length, dy * length, -dy, dx, start[0], start[1]);
}

Status Create(const GpRectF& rect, ARGB color1, ARGB color2, const QTransform& unitToWorld,
              GpWrapMode wrapMode, GpLineGradient** brush) {
    // Tested before anything is allocated, so a refusal leaves the caller's pointer untouched. On
    // success the caller owns the brush.
    if (!ValidWrap(wrapMode) || wrapMode == WrapModeClamp) {
        return InvalidParameter;
    }
    auto made = std::make_unique<GpLineGradient>();
    made->rect = rect;
    made->colors[0] = color1;
    made->colors[1] = color2;
    made->unitToWorld = unitToWorld;
    made->wrapMode = wrapMode;
    *brush = made.release();
    return Ok;
}

GpRectF ToRectF(const GpRect& r) {
    return {REAL(r.X), REAL(r.Y), REAL(r.Width), REAL(r.Height)};
}

}  // namespace

// Gives the colours as they were set, without their positions and without gamma correction, unlike
// Stops().
std::vector<ARGB> GpLineGradient::Colors() const {
    if (presetBlend.empty()) {
        return {colors[0], colors[1]};
    }
    std::vector<ARGB> result;
    for (const ColorStop& stop : presetBlend) {
        result.push_back(stop.color);
    }
    return result;
}

ColorStops GpLineGradient::Stops() const {
    // Works on a copy, so correction does not alter the stored colours and can be switched off
    // again.
    ColorStops stops =
        presetBlend.empty() ? ColorStops{{0, colors[0]}, {1, colors[1]}} : presetBlend;
    return gammaCorrection ? GammaCorrected(stops) : stops;
}

Status GdipCreateLineBrush(const GpPointF* point1, const GpPointF* point2, ARGB color1, ARGB color2,
                           GpWrapMode wrapMode, GpLineGradient** brush) {
    GDIP_CHECK(point1, point2, brush);
    const double dx = point2->X - point1->X, dy = point2->Y - point1->Y;
    // Coinciding points give no direction, and the length of 0 would be a divisor below.
    if (dx == 0 && dy == 0) {
        return InvalidParameter;
    }
    const double length = std::hypot(dx, dy);
    // From (10, 20) to (13, 24) the length is 5: unit (0, 0) lands on the first point, (1, 0) on
    // the second, and unit y becomes (-0.8, 0.6), one world unit across the line.
    const QTransform unit(dx, dy, -dy / length, dx / length, point1->X, point1->Y);
    // The box is only what GdipGetLineRect reports. It may have no width or height, as for a
    // horizontal line, which the rectangle functions would refuse.
    const GpRectF box{std::min(point1->X, point2->X), std::min(point1->Y, point2->Y),
                      REAL(std::abs(dx)), REAL(std::abs(dy))};
    return Create(box, color1, color2, unit, wrapMode, brush);
}

Status GdipCreateLineBrushI(const GpPoint* point1, const GpPoint* point2, ARGB color1, ARGB color2,
                            GpWrapMode wrapMode, GpLineGradient** brush) {
    GDIP_CHECK(point1, point2, brush);
    const GpPointF p1{REAL(point1->X), REAL(point1->Y)}, p2{REAL(point2->X), REAL(point2->Y)};
    return GdipCreateLineBrush(&p1, &p2, color1, color2, wrapMode, brush);
}

Status GdipCreateLineBrushFromRect(const GpRectF* rect, ARGB color1, ARGB color2,
                                   LinearGradientMode mode, GpWrapMode wrapMode,
                                   GpLineGradient** brush) {
    GDIP_CHECK(rect, brush);
    static constexpr REAL kAngles[4] = {0, 90, 45, 135};
    // The mode is the index into kAngles, so this range test must come before the lookup.
    if (mode < LinearGradientModeHorizontal || mode > LinearGradientModeBackwardDiagonal) {
        return InvalidParameter;
    }
    // The 1 makes the angle scalable, so the diagonal modes run from corner to corner whatever the
    // rectangle's proportions.
    return GdipCreateLineBrushFromRectWithAngle(rect, color1, color2, kAngles[mode], 1, wrapMode,
                                                brush);
}

Status GdipCreateLineBrushFromRectI(const GpRect* rect, ARGB color1, ARGB color2,
                                    LinearGradientMode mode, GpWrapMode wrapMode,
                                    GpLineGradient** brush) {
    GDIP_CHECK(rect, brush);
    const GpRectF r = ToRectF(*rect);
    return GdipCreateLineBrushFromRect(&r, color1, color2, mode, wrapMode, brush);
}

Status GdipCreateLineBrushFromRectWithAngle(const GpRectF* rect, ARGB color1, ARGB color2,
                                            REAL angle, BOOL isAngleScalable, GpWrapMode wrapMode,
                                            GpLineGradient** brush) {
    GDIP_CHECK(rect, brush);
    // An empty rectangle would flatten the transform, leaving it without an inverse.
    if (rect->Width <= 0 || rect->Height <= 0) {
        return InvalidParameter;
    }
    // With QTransform the left factor applies first: the gradient is laid on the unit square, then
    // stretched and moved. For 200 x 100 at (10, 20) and 45 degrees, the scalable form runs from
    // (10, 20) to (210, 120). The other keeps a true 45 degrees and runs to (160, 170), level with
    // the far corner since 160 + 170 = 210 + 120.
    const QTransform unit =
        isAngleScalable ? AlongDirection(0, 0, 1, 1, angle) *
                              QTransform(rect->Width, 0, 0, rect->Height, rect->X, rect->Y)
                        : AlongDirection(rect->X, rect->Y, rect->Width, rect->Height, angle);
    return Create(*rect, color1, color2, unit, wrapMode, brush);
}

Status GdipCreateLineBrushFromRectWithAngleI(const GpRect* rect, ARGB color1, ARGB color2,
                                             REAL angle, BOOL isAngleScalable, GpWrapMode wrapMode,
                                             GpLineGradient** brush) {
    GDIP_CHECK(rect, brush);
    const GpRectF r = ToRectF(*rect);
    return GdipCreateLineBrushFromRectWithAngle(&r, color1, color2, angle, isAngleScalable,
                                                wrapMode, brush);
}

Status GdipSetLineGammaCorrection(GpLineGradient* brush, BOOL useGammaCorrection) {
    GDIP_CHECK(brush);
    brush->gammaCorrection = useGammaCorrection != 0;
    return Ok;
}

Status GdipGetLineGammaCorrection(GpLineGradient* brush, BOOL* useGammaCorrection) {
    GDIP_CHECK(brush, useGammaCorrection);
    *useGammaCorrection = brush->gammaCorrection ? 1 : 0;
    return Ok;
}

Status GdipSetLinePresetBlend(GpLineGradient* brush, const ARGB* blend, const REAL* positions,
                              INT count) {
    GDIP_CHECK(brush);
    return MakePresetBlend(blend, positions, count, brush->presetBlend);
}

// Returns the two creation colours even while a preset blend is drawn in their place. `colors`
// needs room for two entries.
Status GdipGetLineColors(GpLineGradient* brush, ARGB* colors) {
    GDIP_CHECK(brush, colors);
    colors[0] = brush->colors[0];
    colors[1] = brush->colors[1];
    return Ok;
}

Status GdipGetLineRect(GpLineGradient* brush, GpRectF* rect) {
    GDIP_CHECK(brush, rect);
    *rect = brush->rect;
    return Ok;
}

Status GdipSetLineWrapMode(GpLineGradient* brush, GpWrapMode wrapMode) {
    GDIP_CHECK(brush);
    // The same rule as at creation, so WrapModeClamp cannot get in later; a refused mode leaves
    // the current one in force.
    if (!ValidWrap(wrapMode) || wrapMode == WrapModeClamp) {
        return InvalidParameter;
    }
    brush->wrapMode = wrapMode;
    return Ok;
}

Status GdipGetLineWrapMode(GpLineGradient* brush, GpWrapMode* wrapMode) {
    GDIP_CHECK(brush, wrapMode);
    *wrapMode = brush->wrapMode;
    return Ok;
}
