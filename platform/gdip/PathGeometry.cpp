// Building figures into paths: arcs as Bézier segments of at most 90 degrees, cardinal
// splines as Bézier segments, and the conversion to Qt geometry.
#include "platform/gdip/Path.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

bool SamePoint(const GpPointF& a, const GpPointF& b) {
    return a.X == b.X && a.Y == b.Y;
}

// Appends to both arrays together, which keeps them the same length. It neither looks at
// figureOpen nor clears soleEllipse, so a figure must already have been started through
// MoveOrJoin.
void Add(GpPath& path, GpPointF point, BYTE type) {
    path.points.push_back(point);
    path.types.push_back(type);
}

// Starts a figure at point, or joins point to the open figure by a line.
void MoveOrJoin(GpPath& path, GpPointF point) {
    // The builders reach this before adding points, so a path that gains another part stops
    // counting as a sole ellipse.
    path.soleEllipse.reset();
    if (!path.figureOpen || path.points.empty()) {
        Add(path, point, PathPointTypeStart);
        // From here on further parts join this figure, until CloseFigure or a new start clears the
        // flag.
        path.figureOpen = true;
    } else if (!SamePoint(path.points.back(), point)) {
        Add(path, point, PathPointTypeLine);
    }
}

// Begins a figure of its own (rectangles, ellipses, polygons, pies).
void BeginFigure(GpPath& path, GpPointF point) {
    // Clearing the flag forces a start point even when a figure is open; that figure is left
    // unclosed.
    path.figureOpen = false;
    MoveOrJoin(path, point);
}

// The parameter of the ellipse point that lies at a polar angle: arcs of GDI+ go by the
// angle seen from the centre, not by the ellipse's parameter.
double EllipseParameter(double rx, double ry, double polar) {
    // With rx = 100, ry = 50 and a polar angle of 45 degrees, the parameter is atan2(2, 1), about
    // 63.4 degrees. That gives the point (44.7, 44.7), which does lie on the 45-degree ray; using
    // 45 as the parameter would give (70.7, 35.4).
    return std::atan2(rx * std::sin(polar), ry * std::cos(polar));
}

struct ArcSegments {
    std::vector<GpPointF> points;  // the start point, then three per segment
};

ArcSegments ArcBeziers(const GpRectF& box, REAL startAngle, REAL sweepAngle) {
    const double rx = box.Width / 2.0, ry = box.Height / 2.0;
    const double cx = box.X + rx, cy = box.Y + ry;
    const double sweep = std::clamp(double(sweepAngle), -360.0, 360.0);
    // A sweep of 100 degrees takes 2 segments and a full turn 4. The small subtraction keeps a
    // ratio that rounding pushed just above a whole number from adding a segment, and the minimum
    // of 1 gives a zero sweep one degenerate segment.
    const int count = std::max(1, int(std::ceil(std::abs(sweep) / 90.0 - 1e-9)));
    auto at = [&](double t) {
        return GpPointF{REAL(cx + rx * std::cos(t)), REAL(cy + ry * std::sin(t))};
    };
    ArcSegments arc;
    double polar = startAngle * kDegree;
    double t0 = EllipseParameter(rx, ry, polar);
    arc.points.push_back(at(t0));
    for (int i = 0; i < count; ++i) {
        // Each boundary is computed from the start angle instead of adding up steps, so rounding
        // errors do not accumulate along the arc.
        const double nextPolar = (startAngle + sweep * (i + 1) / count) * kDegree;
        double t1 = EllipseParameter(rx, ry, nextPolar);
        // Unwrap so that the parameter moves the way the sweep goes, by less than a turn.
        const double step = nextPolar - polar;
        // atan2 returns values from -pi to pi. On a full turn from 0, the third segment starts at
        // 180 degrees and its end at 270 comes back as -90; adding a turn restores 270, so the
        // segment covers 90 degrees forward and not 270 backward.
        while (t1 - t0 - step > std::numbers::pi)
            t1 -= 2 * std::numbers::pi;
        while (t1 - t0 - step < -std::numbers::pi)
            t1 += 2 * std::numbers::pi;
        // The usual factor for fitting a cubic to an arc, about 0.5523 for a quarter turn. It is
        // negative for a negative sweep, which turns the control points to the other side.
        const double k = 4.0 / 3.0 * std::tan((t1 - t0) / 4.0);
        const GpPointF p0 = at(t0), p3 = at(t1);
        // The control points lie along the tangents: forward from the segment's start, backward
        // from its end.
        arc.points.push_back(
            {REAL(p0.X - k * rx * std::sin(t0)), REAL(p0.Y + k * ry * std::cos(t0))});
        arc.points.push_back(
            {REAL(p3.X + k * rx * std::sin(t1)), REAL(p3.Y - k * ry * std::cos(t1))});
        arc.points.push_back(p3);
        t0 = t1;
        polar = nextPolar;
    }
    return arc;
}

// Callers pass from = 1 because the arc's start point has already been added as a start or line
// point.
void AddBezierPoints(GpPath& path, const std::vector<GpPointF>& points, std::size_t from) {
    for (std::size_t i = from; i < points.size(); ++i) {
        Add(path, points[i], PathPointTypeBezier);
    }
}

}  // namespace

void CloseFigure(GpPath& path) {
    if (!path.types.empty()) {
        // The flag is combined with the last point's type, so closing twice changes nothing, and
        // an empty path has no point to mark.
        path.types.back() |= PathPointTypeCloseSubpath;
    }
    path.figureOpen = false;
}

void AppendArc(GpPath& path, const GpRectF& box, REAL startAngle, REAL sweepAngle) {
    const ArcSegments arc = ArcBeziers(box, startAngle, sweepAngle);
    MoveOrJoin(path, arc.points.front());
    AddBezierPoints(path, arc.points, 1);
}

void AppendEllipse(GpPath& path, const GpRectF& box) {
    const bool wasEmpty = path.points.empty();
    const ArcSegments arc = ArcBeziers(box, 0, 360);
    BeginFigure(path, arc.points.front());
    AddBezierPoints(path, arc.points, 1);
    CloseFigure(path);
    // Set last, because BeginFigure clears it, and only if the path was empty before; wasEmpty is
    // read at the top because the points added since would hide that.
    if (wasEmpty) {
        path.soleEllipse = box;
    }
}

void AppendRectangle(GpPath& path, const GpRectF& r) {
    const GpPointF corners[4] = {
        {r.X, r.Y}, {r.X + r.Width, r.Y}, {r.X + r.Width, r.Y + r.Height}, {r.X, r.Y + r.Height}};
    // Four corners suffice; the close flag supplies the edge back to the first.
    AppendPolygon(path, corners, 4);
}

void AppendPolygon(GpPath& path, const GpPointF* points, INT count) {
    // Reads points[0] unconditionally, so count must be at least 1; the same holds for
    // AppendLines, AppendBeziers and AppendCurve.
    BeginFigure(path, points[0]);
    for (INT i = 1; i < count; ++i) {
        Add(path, points[i], PathPointTypeLine);
    }
    CloseFigure(path);
}

void AppendLines(GpPath& path, const GpPointF* points, INT count) {
    MoveOrJoin(path, points[0]);
    for (INT i = 1; i < count; ++i) {
        Add(path, points[i], PathPointTypeLine);
    }
}

void AppendBeziers(GpPath& path, const GpPointF* points, INT count) {
    // If a figure is open, its last point is first joined to points[0] by a line; the remaining
    // points must come in threes.
    MoveOrJoin(path, points[0]);
    for (INT i = 1; i < count; ++i) {
        Add(path, points[i], PathPointTypeBezier);
    }
}

void AppendPie(GpPath& path, const GpRectF& box, REAL startAngle, REAL sweepAngle) {
    // The outline runs from the centre along a line to the arc's start and round the arc; closing
    // adds the second radius.
    BeginFigure(path, {box.X + box.Width / 2, box.Y + box.Height / 2});
    const ArcSegments arc = ArcBeziers(box, startAngle, sweepAngle);
    Add(path, arc.points.front(), PathPointTypeLine);
    AddBezierPoints(path, arc.points, 1);
    CloseFigure(path);
}

void AppendCurve(GpPath& path, const GpPointF* p, INT count, REAL tension) {
    // Each control point is offset by k times the chord between the neighbours of its end point,
    // with the end points standing in for missing neighbours. For (0, 0), (60, 0), (60, 60) and
    // tension 0.5, k is 1/6 and the first segment's control points are (10, 0) and (50, -10).
    // Tension 0 puts them on the end points, which gives straight lines.
    const double k = tension / 3.0;
    std::vector<GpPointF> points{p[0]};
    for (INT i = 0; i + 1 < count; ++i) {
        const GpPointF& before = p[std::max(0, i - 1)];
        const GpPointF& after = p[std::min(count - 1, i + 2)];
        points.push_back({REAL(p[i].X + k * (p[i + 1].X - before.X)),
                          REAL(p[i].Y + k * (p[i + 1].Y - before.Y))});
        points.push_back(
            {REAL(p[i + 1].X - k * (after.X - p[i].X)), REAL(p[i + 1].Y - k * (after.Y - p[i].Y))});
        points.push_back(p[i + 1]);
    }
    AppendBeziers(path, points.data(), INT(points.size()));
}

QPainterPath ToPainterPath(const GpPath& path) {
    QPainterPath result;
    result.setFillRule(path.fillMode == FillModeWinding ? Qt::WindingFill : Qt::OddEvenFill);
    const std::size_t n = path.points.size();
    for (std::size_t i = 0; i < n; ++i) {
        const GpPointF& p = path.points[i];
        // The mask removes the close flag, which would otherwise stop a closing point from
        // matching its kind.
        const BYTE kind = path.types[i] & PathPointTypePathTypeMask;
        if (kind == PathPointTypeStart) {
            result.moveTo(p.X, p.Y);
        } else if (kind == PathPointTypeBezier && i + 2 < n) {
            const GpPointF& c2 = path.points[i + 1];
            const GpPointF& end = path.points[i + 2];
            result.cubicTo(p.X, p.Y, c2.X, c2.Y, end.X, end.Y);
            // Moves on to the segment's end point, so the test below reads the close flag where
            // CloseFigure put it. A Bézier point without two more after it is drawn as a line.
            i += 2;
        } else {
            result.lineTo(p.X, p.Y);
        }
        if (path.types[i] & PathPointTypeCloseSubpath) {
            result.closeSubpath();
        }
    }
    return result;
}

std::vector<GpPointF> ToPointsF(const GpPoint* points, INT count) {
    std::vector<GpPointF> result;
    for (INT i = 0; i < count; ++i) {
        result.push_back({REAL(points[i].X), REAL(points[i].Y)});
    }
    return result;
}

// Every subpath becomes a closed figure, even if it was open in the Qt path. Qt stores a curve as
// one curve element and two data elements; none of them is a move or a line, so each curve yields
// the three Bézier points expected here.
void AppendPainterPath(GpPath& path, const QPainterPath& geometry) {
    for (int i = 0; i < geometry.elementCount(); ++i) {
        const QPainterPath::Element& e = geometry.elementAt(i);
        const GpPointF point{REAL(e.x), REAL(e.y)};
        if (e.isMoveTo()) {
            // A new subpath closes the one before it; the first has none, and closing there would
            // mark a figure that was already in the path.
            if (i > 0) {
                CloseFigure(path);
            }
            BeginFigure(path, point);
        } else if (e.isLineTo()) {
            Add(path, point, PathPointTypeLine);
        } else {
            Add(path, point, PathPointTypeBezier);
        }
    }
    // The last subpath has no move after it to close it. Empty geometry leaves the path untouched.
    if (geometry.elementCount() > 0) {
        CloseFigure(path);
    }
}
