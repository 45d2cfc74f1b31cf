/*
 * Creates path gradient brushes and reads or changes their settings through flat functions. Both
 * create functions end in FromPath, which copies the path and derives the centre from it once; the
 * other functions work on the fields of a finished brush. Results go out through pointer
 * parameters beside a Status. The surround colours start as a single colour, and their setter
 * keeps the count between one and the number of path points, which SurroundColor relies on.
 */
#include "platform/gdip/PathGradientBrush.h"

#include "platform/gdip/Check.h"

#include <cmath>

namespace {

// The centroid of the area the path encloses; the middle of its bounds when it has none.
GpPointF Centroid(const GpPath& path) {
    // toFillPolygon joins all subpaths into one outline, so a path of several figures still gets a
    // single centre.
    const QPolygonF outline = ToPainterPath(path).toFillPolygon();
    // Shoelace sums: area ends up as twice the signed area, and its sign cancels in the division,
    // so the winding direction does not matter. For (0,0), (6,0), (0,6) area is 36 and cx is 216,
    // giving 216 / (3 * 36) = 2.
    double area = 0, cx = 0, cy = 0;
    for (int i = 0; i < outline.size(); ++i) {
        const QPointF& a = outline[i];
        // The modulo joins the last point to the first; on a polygon that is already closed this
        // extra pair adds zero.
        const QPointF& b = outline[(i + 1) % outline.size()];
        const double cross = a.x() * b.y() - b.x() * a.y();
        area += cross;
        cx += (a.x() + b.x()) * cross;
        cy += (a.y() + b.y()) * cross;
    }
    // A line or a single spot encloses nothing, and dividing by a near-zero area would throw the
    // centre far off.
    if (std::abs(area) < 1e-9) {
        const QPointF middle = outline.boundingRect().center();
        return {REAL(middle.x()), REAL(middle.y())};
    }
    return {REAL(cx / (3 * area)), REAL(cy / (3 * area))};
}

// Writes *brush only on success; the caller then owns the raw pointer.
Status FromPath(const GpPath& path, GpPathGradient** brush) {
    if (path.points.size() < 2) {
        return InvalidParameter;
    }
    auto made = std::make_unique<GpPathGradient>();
    made->path = path;
    made->center = Centroid(path);
    *brush = made.release();
    return Ok;
}

}  // namespace

// The order is centre, surround colours, preset stops; BrushRecord copies the list as it stands.
std::vector<ARGB> GpPathGradient::Colors() const {
    std::vector<ARGB> result{centerColor};
    result.insert(result.end(), surroundColors.begin(), surroundColors.end());
    for (const ColorStop& stop : presetBlend) {
        result.push_back(stop.color);
    }
    return result;
}

// With two colours, index 5 is cut to 1. An empty list would make size() - 1 wrap round.
ARGB GpPathGradient::SurroundColor(std::size_t index) const {
    return surroundColors[std::min(index, surroundColors.size() - 1)];
}

Status GdipCreatePathGradient(const GpPointF* points, INT count, GpWrapMode wrapMode,
                              GpPathGradient** brush) {
    GDIP_CHECK(points, brush);
    if (count < 2 || wrapMode < WrapModeTile || wrapMode > WrapModeClamp) {
        return InvalidParameter;
    }
    GpPath path;
    AppendLines(path, points, count);
    CloseFigure(path);
    const Status status = FromPath(path, brush);
    // FromPath leaves the default clamp mode, and *brush points to a new brush only when it
    // returned Ok.
    if (status == Ok) {
        (*brush)->wrapMode = wrapMode;
    }
    return status;
}

Status GdipCreatePathGradientFromPath(const GpPath* path, GpPathGradient** brush) {
    GDIP_CHECK(path, brush);
    return FromPath(*path, brush);
}

Status GdipGetPathGradientCenterColor(GpPathGradient* brush, ARGB* color) {
    GDIP_CHECK(brush, color);
    *color = brush->centerColor;
    return Ok;
}

Status GdipSetPathGradientCenterColor(GpPathGradient* brush, ARGB color) {
    GDIP_CHECK(brush);
    brush->centerColor = color;
    return Ok;
}

Status GdipGetPathGradientCenterPoint(GpPathGradient* brush, GpPointF* point) {
    GDIP_CHECK(brush, point);
    *point = brush->center;
    return Ok;
}

// Rounds halves away from zero: 2.5 becomes 3 and -2.5 becomes -3.
Status GdipGetPathGradientCenterPointI(GpPathGradient* brush, GpPoint* point) {
    GDIP_CHECK(brush, point);
    *point = {INT(std::lround(brush->center.X)), INT(std::lround(brush->center.Y))};
    return Ok;
}

Status GdipSetPathGradientCenterPoint(GpPathGradient* brush, const GpPointF* point) {
    GDIP_CHECK(brush, point);
    brush->center = *point;
    return Ok;
}

Status GdipSetPathGradientCenterPointI(GpPathGradient* brush, const GpPoint* point) {
    GDIP_CHECK(brush, point);
    const GpPointF p{REAL(point->X), REAL(point->Y)};
    return GdipSetPathGradientCenterPoint(brush, &p);
}

Status GdipGetPathGradientPointCount(GpPathGradient* brush, INT* count) {
    GDIP_CHECK(brush, count);
    *count = INT(brush->path.points.size());
    return Ok;
}

Status GdipGetPathGradientSurroundColorCount(GpPathGradient* brush, INT* count) {
    GDIP_CHECK(brush, count);
    *count = INT(brush->surroundColors.size());
    return Ok;
}

Status GdipSetPathGradientSurroundColorsWithCount(GpPathGradient* brush, const ARGB* colors,
                                                  INT* count) {
    GDIP_CHECK(brush, colors, count);
    if (*count <= 0 || *count > INT(brush->path.points.size())) {
        return InvalidParameter;
    }
    brush->surroundColors.assign(colors, colors + *count);
    return Ok;
}

Status GdipGetPathGradientSurroundColorsWithCount(GpPathGradient* brush, ARGB* colors, INT* count) {
    GDIP_CHECK(brush, colors, count);
    const INT stored = INT(brush->surroundColors.size());
    // count is the buffer's capacity on the way in and the number of colours written on the way
    // out; when the buffer is too small it stays unchanged.
    if (*count < stored) {
        return InsufficientBuffer;
    }
    std::copy(brush->surroundColors.begin(), brush->surroundColors.end(), colors);
    *count = stored;
    return Ok;
}

Status GdipSetPathGradientWrapMode(GpPathGradient* brush, GpWrapMode wrapMode) {
    GDIP_CHECK(brush);
    if (wrapMode < WrapModeTile || wrapMode > WrapModeClamp) {
        return InvalidParameter;
    }
    brush->wrapMode = wrapMode;
    return Ok;
}

Status GdipSetPathGradientGammaCorrection(GpPathGradient* brush, BOOL useGammaCorrection) {
    GDIP_CHECK(brush);
    brush->gammaCorrection = useGammaCorrection != 0;
    return Ok;
}

// A non-empty preset blend replaces the centre and surround colours when the brush is rasterised,
// but leaves them stored.
Status GdipSetPathGradientPresetBlend(GpPathGradient* brush, const ARGB* blend,
                                      const REAL* positions, INT count) {
    GDIP_CHECK(brush);
    return MakePresetBlend(blend, positions, count, brush->presetBlend);
}
