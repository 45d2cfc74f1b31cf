/*
 * Implements the path functions over a GpPath: they check arguments, convert integer points to
 * REAL and pass the work to the Append functions, which write the figures. Points and types run in
 * parallel, one type for each point. The figureOpen flag carries state between calls: while it is
 * set, a line, arc, curve or Bézier call continues the last figure, and otherwise it starts a new
 * one. Paths are heap objects that the caller owns from creation or cloning until deletion.
 */
#include "platform/gdip/Path.h"

#include "platform/gdip/Check.h"
#include "platform/gdip/Matrix.h"
#include "platform/gdip/Pen.h"

#include <new>

namespace {

bool ValidFillMode(GpFillMode mode) {
    return mode == FillModeAlternate || mode == FillModeWinding;
}

// A NaN side fails too, since its comparisons are false.
bool ValidBox(REAL width, REAL height) {
    return width > 0 && height > 0;
}

// Shared front of the point-array calls: build runs only with at least minimum points, so it may
// read points[0] without a test of its own. A negative count is refused by the same comparison.
template <typename Build>
Status WithPoints(GpPath* path, const GpPointF* points, INT count, INT minimum, Build build) {
    GDIP_CHECK(path, points);
    if (count < minimum) {
        return InvalidParameter;
    }
    build(*path, points, count);
    return Ok;
}

template <typename Build>
Status WithPointsI(GpPath* path, const GpPoint* points, INT count, INT minimum, Build build) {
    GDIP_CHECK(path, points);
    // The points are read here, so the null check has to come first, although WithPoints checks
    // again. A count of zero or less converts to an empty vector, and the minimum then keeps build
    // from running on it.
    const std::vector<GpPointF> converted = ToPointsF(points, count);
    return WithPoints(path, converted.data(), count, minimum, build);
}

// A spline needs two points to have a segment; the lambda binds the tension so that the builder
// fits the signature WithPoints calls.
Status AddCurve(GpPath* path, const GpPointF* points, INT count, REAL tension) {
    return WithPoints(path, points, count, 2, [tension](GpPath& p, const GpPointF* pts, INT n) {
        AppendCurve(p, pts, n, tension);
    });
}

Status AddCurveI(GpPath* path, const GpPoint* points, INT count, REAL tension) {
    GDIP_CHECK(path, points);
    const std::vector<GpPointF> converted = ToPointsF(points, count);
    return AddCurve(path, converted.data(), count, tension);
}

}  // namespace

Status GdipCreatePath(GpFillMode fillMode, GpPath** path) {
    GDIP_CHECK(path);
    // Checked before allocating, so a bad mode leaves the caller's pointer as it was.
    if (!ValidFillMode(fillMode)) {
        return InvalidParameter;
    }
    *path = new (std::nothrow) GpPath;
    if (*path == nullptr) {
        return OutOfMemory;
    }
    (*path)->fillMode = fillMode;
    return Ok;
}

Status GdipCreatePath2(const GpPointF* points, const BYTE* types, INT count, GpFillMode fillMode,
                       GpPath** path) {
    GDIP_CHECK(points, types, path);
    // Zero is allowed and gives an empty path.
    if (count < 0) {
        return InvalidParameter;
    }
    if (const Status s = GdipCreatePath(fillMode, path); s != Ok) {
        return s;
    }
    (*path)->points.assign(points, points + count);
    (*path)->types.assign(types, types + count);
    (*path)->figureOpen = count > 0 && !(types[count - 1] & PathPointTypeCloseSubpath);
    return Ok;
}

// The copy has its own point and type arrays and also takes over the open-figure state, so adding
// to the clone continues where the source stood without changing the source.
Status GdipClonePath(GpPath* path, GpPath** clone) {
    GDIP_CHECK(path, clone);
    *clone = new (std::nothrow) GpPath(*path);
    return *clone ? Ok : OutOfMemory;
}

Status GdipDeletePath(GpPath* path) {
    GDIP_CHECK(path);
    delete path;
    return Ok;
}

Status GdipResetPath(GpPath* path) {
    GDIP_CHECK(path);
    const GpFillMode mode = path->fillMode;
    *path = GpPath();
    path->fillMode = mode;
    return Ok;
}

Status GdipGetPointCount(GpPath* path, INT* count) {
    GDIP_CHECK(path, count);
    *count = INT(path->points.size());
    return Ok;
}

Status GdipGetPathPoints(GpPath* path, GpPointF* points, INT count) {
    GDIP_CHECK(path, points);
    // count is the buffer's capacity in points, which GdipGetPointCount tells the caller
    // beforehand. A buffer that is too small is left unwritten; in a larger one the excess stays
    // untouched.
    if (count < INT(path->points.size())) {
        return InsufficientBuffer;
    }
    std::copy(path->points.begin(), path->points.end(), points);
    return Ok;
}

Status GdipGetPathTypes(GpPath* path, BYTE* types, INT count) {
    GDIP_CHECK(path, types);
    // The types array has the same length as the points, so one count serves for both buffers.
    if (count < INT(path->types.size())) {
        return InsufficientBuffer;
    }
    std::copy(path->types.begin(), path->types.end(), types);
    return Ok;
}

Status GdipGetPathFillMode(GpPath* path, GpFillMode* fillMode) {
    GDIP_CHECK(path, fillMode);
    *fillMode = path->fillMode;
    return Ok;
}

Status GdipSetPathFillMode(GpPath* path, GpFillMode fillMode) {
    GDIP_CHECK(path);
    if (!ValidFillMode(fillMode)) {
        return InvalidParameter;
    }
    path->fillMode = fillMode;
    return Ok;
}

Status GdipGetPathWorldBounds(GpPath* path, GpRectF* bounds, const GpMatrix* matrix,
                              const GpPen* pen) {
    GDIP_CHECK(path, bounds);
    QPainterPath geometry = ToPainterPath(*path);
    // The matrix is applied to the geometry before the box is taken. Mapping the box instead would
    // give bounds that are too large for a rotated curve.
    if (matrix != nullptr) {
        geometry = matrix->transform.map(geometry);
    }
    QRectF box = geometry.boundingRect();
    // The pen's width is added after the matrix and is not scaled by it: a box 10 wide under a
    // doubling matrix and a pen of width 4 gives 20 + 4 = 24. An empty path has no outline to
    // widen, so its box is not grown.
    if (pen != nullptr && !path->points.empty()) {
        const double half = pen->width / 2.0;
        box.adjust(-half, -half, half, half);
    }
    *bounds = {REAL(box.x()), REAL(box.y()), REAL(box.width()), REAL(box.height())};
    return Ok;
}

Status GdipStartPathFigure(GpPath* path) {
    GDIP_CHECK(path);
    // No point is stored yet; the next part added writes the start point. The previous figure
    // stays without a close flag, so it remains an open outline.
    path->figureOpen = false;
    return Ok;
}

Status GdipClosePathFigure(GpPath* path) {
    GDIP_CHECK(path);
    CloseFigure(*path);
    return Ok;
}

Status GdipAddPathLine(GpPath* path, REAL x1, REAL y1, REAL x2, REAL y2) {
    const GpPointF points[2] = {{x1, y1}, {x2, y2}};
    return GdipAddPathLine2(path, points, 2);
}

Status GdipAddPathLine2(GpPath* path, const GpPointF* points, INT count) {
    // One point is enough: it starts a figure, or extends the open one by a line.
    return WithPoints(path, points, count, 1, AppendLines);
}

Status GdipAddPathLine2I(GpPath* path, const GpPoint* points, INT count) {
    return WithPointsI(path, points, count, 1, AppendLines);
}

Status GdipAddPathRectangle(GpPath* path, REAL x, REAL y, REAL width, REAL height) {
    GDIP_CHECK(path);
    // An empty rectangle is ignored and still reports Ok, whereas arcs, ellipses and pies reject
    // such a box with InvalidParameter.
    if (ValidBox(width, height)) {
        AppendRectangle(*path, {x, y, width, height});
    }
    return Ok;
}

Status GdipAddPathRectangleI(GpPath* path, INT x, INT y, INT width, INT height) {
    // Going through REAL also brings the integer form under the same empty-box rule.
    return GdipAddPathRectangle(path, REAL(x), REAL(y), REAL(width), REAL(height));
}

Status GdipAddPathArc(GpPath* path, REAL x, REAL y, REAL width, REAL height, REAL startAngle,
                      REAL sweepAngle) {
    GDIP_CHECK(path);
    if (!ValidBox(width, height)) {
        return InvalidParameter;
    }
    // An arc joins the open figure with a line to its start and leaves the figure open; the
    // ellipse and pie below are closed figures of their own.
    AppendArc(*path, {x, y, width, height}, startAngle, sweepAngle);
    return Ok;
}

Status GdipAddPathEllipse(GpPath* path, REAL x, REAL y, REAL width, REAL height) {
    GDIP_CHECK(path);
    if (!ValidBox(width, height)) {
        return InvalidParameter;
    }
    AppendEllipse(*path, {x, y, width, height});
    return Ok;
}

Status GdipAddPathPie(GpPath* path, REAL x, REAL y, REAL width, REAL height, REAL startAngle,
                      REAL sweepAngle) {
    GDIP_CHECK(path);
    if (!ValidBox(width, height)) {
        return InvalidParameter;
    }
    AppendPie(*path, {x, y, width, height}, startAngle, sweepAngle);
    return Ok;
}

Status GdipAddPathPolygon(GpPath* path, const GpPointF* points, INT count) {
    // Fewer than three points enclose no area, so they are refused.
    return WithPoints(path, points, count, 3, AppendPolygon);
}

Status GdipAddPathPolygonI(GpPath* path, const GpPoint* points, INT count) {
    return WithPointsI(path, points, count, 3, AppendPolygon);
}

Status GdipAddPathCurve(GpPath* path, const GpPointF* points, INT count) {
    return AddCurve(path, points, count, 0.5f);
}

Status GdipAddPathCurveI(GpPath* path, const GpPoint* points, INT count) {
    return AddCurveI(path, points, count, 0.5f);
}

Status GdipAddPathCurve2(GpPath* path, const GpPointF* points, INT count, REAL tension) {
    return AddCurve(path, points, count, tension);
}

Status GdipAddPathCurve2I(GpPath* path, const GpPoint* points, INT count, REAL tension) {
    return AddCurveI(path, points, count, tension);
}

Status GdipAddPathBezier(GpPath* path, REAL x1, REAL y1, REAL x2, REAL y2, REAL x3, REAL y3,
                         REAL x4, REAL y4) {
    const GpPointF points[4] = {{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}};
    return GdipAddPathBeziers(path, points, 4);
}

Status GdipAddPathBeziers(GpPath* path, const GpPointF* points, INT count) {
    GDIP_CHECK(path, points);
    // One start point plus three for each segment: 4, 7 and 10 points pass, while 6 is refused
    // because 5 is not a multiple of 3.
    if (count < 4 || (count - 1) % 3 != 0) {
        return InvalidParameter;
    }
    AppendBeziers(*path, points, count);
    return Ok;
}
