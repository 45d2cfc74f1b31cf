/*
 * Implements the calls that clear a graphics and that fill or stroke figures on it. Each fill or
 * stroke supplies a small builder that checks its own arguments and adds points to an empty path.
 * FillFigure or DrawFigure then runs the builder, converts the result to a Qt path in world
 * coordinates, records the call and hands the path to the paint backend with the brush or pen.
 * Integer forms convert to REAL and call the float forms.
 */
#include "platform/gdip/GraphicsDraw.h"

#include "platform/gdip/Check.h"
#include "platform/gdip/Graphics.h"
#include "platform/gdip/PaintBackend.h"
#include "platform/gdip/Path.h"
#include "platform/gdip/Pen.h"
#include "platform/gdip/Recorder.h"

namespace {

// Builds the figure into a path (answering a status for bad arguments), records the call
// and draws it.
template <typename Build>
Status FillFigure(GpGraphics* graphics, const GpBrush* brush, const char* operation, Build build) {
    // The brush and graphics are checked before the builder runs, so their errors take precedence
    // over a bad figure.
    GDIP_CHECK(brush);
    GDIP_CHECK_GRAPHICS(graphics);
    GpPath figure;
    // A refused figure returns here, before anything is recorded or painted.
    if (const Status s = build(figure); s != Ok) {
        return s;
    }
    const QPainterPath world = ToPainterPath(figure);
    // Recorded ahead of painting, so the record does not depend on whether the graphics has a
    // painter to draw with.
    Record(BrushRecord(operation, world, *brush));
    PaintFill(*graphics, world, *brush);
    return Ok;
}

// The pen's counterpart of FillFigure, with the same order of steps: check, build, record, paint.
template <typename Build>
Status DrawFigure(GpGraphics* graphics, const GpPen* pen, const char* operation, Build build) {
    GDIP_CHECK(pen);
    GDIP_CHECK_GRAPHICS(graphics);
    GpPath figure;
    if (const Status s = build(figure); s != Ok) {
        return s;
    }
    const QPainterPath world = ToPainterPath(figure);
    Record(PenRecord(operation, world, *pen));
    PaintStroke(*graphics, world, *pen);
    return Ok;
}

auto Rectangle(REAL x, REAL y, REAL width, REAL height) {
    // Captures by value because the lambda is returned and runs after these parameters are gone.
    // It refuses nothing itself: any width and height go on to AppendRectangle.
    return [=](GpPath& path) {
        AppendRectangle(path, {x, y, width, height});
        return Ok;
    };
}

// Like Rectangle, passes any size on, whereas the arc and pie calls refuse a width or height that
// is not positive.
auto Ellipse(REAL x, REAL y, REAL width, REAL height) {
    return [=](GpPath& path) {
        AppendEllipse(path, {x, y, width, height});
        return Ok;
    };
}

// Points through a path builder, at least `minimum` of them.
template <typename Append>
auto Points(const GpPointF* points, INT count, INT minimum, Append append) {
    // Copies the pointer, not the points, so the caller's array has to last until the builder
    // runs. It does here, because FillFigure and DrawFigure run the builder before they return.
    return [=](GpPath& path) {
        // Tested inside the builder, so a null array or a short count becomes the status of the
        // whole call.
        if (points == nullptr || count < minimum) {
            return InvalidParameter;
        }
        append(path, points, count);
        return Ok;
    };
}

}  // namespace

Status GdipGraphicsClear(GpGraphics* graphics, ARGB color) {
    GDIP_CHECK_GRAPHICS(graphics);
    // There is no figure to build, so the record carries just the colour and no geometry.
    GdipRecord record;
    record.operation = "GdipGraphicsClear";
    record.colors = {color};
    Record(std::move(record));
    PaintClear(*graphics, color);
    return Ok;
}

Status GdipDrawPath(GpGraphics* graphics, GpPen* pen, GpPath* path) {
    // Has to come before DrawFigure, since the builder dereferences the path.
    GDIP_CHECK(path);
    return DrawFigure(graphics, pen, "GdipDrawPath", [&](GpPath& figure) {
        // Works on a copy, fill mode included, so the caller's path stays as it is.
        figure = *path;
        return Ok;
    });
}

Status GdipFillPath(GpGraphics* graphics, GpBrush* brush, GpPath* path) {
    GDIP_CHECK(path);
    return FillFigure(graphics, brush, "GdipFillPath", [&](GpPath& figure) {
        figure = *path;
        return Ok;
    });
}

Status GdipFillRectangle(GpGraphics* graphics, GpBrush* brush, REAL x, REAL y, REAL width,
                         REAL height) {
    return FillFigure(graphics, brush, "GdipFillRectangle", Rectangle(x, y, width, height));
}

Status GdipFillRectangleI(GpGraphics* graphics, GpBrush* brush, INT x, INT y, INT width,
                          INT height) {
    // A REAL holds whole numbers exactly up to 16,777,216 (2^24); larger coordinates may be
    // rounded. The call is recorded under the float form's name, as with the other integer forms.
    return GdipFillRectangle(graphics, brush, REAL(x), REAL(y), REAL(width), REAL(height));
}

Status GdipDrawRectangle(GpGraphics* graphics, GpPen* pen, REAL x, REAL y, REAL width,
                         REAL height) {
    return DrawFigure(graphics, pen, "GdipDrawRectangle", Rectangle(x, y, width, height));
}

Status GdipDrawRectangleI(GpGraphics* graphics, GpPen* pen, INT x, INT y, INT width, INT height) {
    return GdipDrawRectangle(graphics, pen, REAL(x), REAL(y), REAL(width), REAL(height));
}

Status GdipDrawLine(GpGraphics* graphics, GpPen* pen, REAL x1, REAL y1, REAL x2, REAL y2) {
    // This local array outlives the builder, which runs inside the DrawFigure call below.
    const GpPointF points[2] = {{x1, y1}, {x2, y2}};
    return DrawFigure(graphics, pen, "GdipDrawLine", Points(points, 2, 2, AppendLines));
}

Status GdipDrawLineI(GpGraphics* graphics, GpPen* pen, INT x1, INT y1, INT x2, INT y2) {
    return GdipDrawLine(graphics, pen, REAL(x1), REAL(y1), REAL(x2), REAL(y2));
}

Status GdipDrawLines(GpGraphics* graphics, GpPen* pen, const GpPointF* points, INT count) {
    return DrawFigure(graphics, pen, "GdipDrawLines", Points(points, count, 2, AppendLines));
}

Status GdipDrawArc(GpGraphics* graphics, GpPen* pen, REAL x, REAL y, REAL width, REAL height,
                   REAL startAngle, REAL sweepAngle) {
    return DrawFigure(graphics, pen, "GdipDrawArc", [=](GpPath& path) {
        // An arc needs an ellipse with a real extent, so a zero or negative size is an error here.
        if (width <= 0 || height <= 0) {
            return InvalidParameter;
        }
        AppendArc(path, {x, y, width, height}, startAngle, sweepAngle);
        return Ok;
    });
}

Status GdipDrawBezier(GpGraphics* graphics, GpPen* pen, REAL x1, REAL y1, REAL x2, REAL y2, REAL x3,
                      REAL y3, REAL x4, REAL y4) {
    const GpPointF points[4] = {{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}};
    // A single curve is the four-point case of GdipDrawBeziers and is recorded under that name.
    return GdipDrawBeziers(graphics, pen, points, 4);
}

Status GdipDrawBeziers(GpGraphics* graphics, GpPen* pen, const GpPointF* points, INT count) {
    return DrawFigure(graphics, pen, "GdipDrawBeziers", [=](GpPath& path) {
        // The first curve takes four points and each further one three, starting from the previous
        // end point. Counts of 4, 7 and 10 pass; 5 gives (5 - 1) % 3 = 1 and is refused.
        if (points == nullptr || count < 4 || (count - 1) % 3 != 0) {
            return InvalidParameter;
        }
        AppendBeziers(path, points, count);
        return Ok;
    });
}

Status GdipDrawEllipse(GpGraphics* graphics, GpPen* pen, REAL x, REAL y, REAL width, REAL height) {
    return DrawFigure(graphics, pen, "GdipDrawEllipse", Ellipse(x, y, width, height));
}

Status GdipDrawEllipseI(GpGraphics* graphics, GpPen* pen, INT x, INT y, INT width, INT height) {
    return GdipDrawEllipse(graphics, pen, REAL(x), REAL(y), REAL(width), REAL(height));
}

Status GdipFillEllipse(GpGraphics* graphics, GpBrush* brush, REAL x, REAL y, REAL width,
                       REAL height) {
    return FillFigure(graphics, brush, "GdipFillEllipse", Ellipse(x, y, width, height));
}

Status GdipFillEllipseI(GpGraphics* graphics, GpBrush* brush, INT x, INT y, INT width, INT height) {
    return GdipFillEllipse(graphics, brush, REAL(x), REAL(y), REAL(width), REAL(height));
}

Status GdipFillPie(GpGraphics* graphics, GpBrush* brush, REAL x, REAL y, REAL width, REAL height,
                   REAL startAngle, REAL sweepAngle) {
    return FillFigure(graphics, brush, "GdipFillPie", [=](GpPath& path) {
        if (width <= 0 || height <= 0) {
            return InvalidParameter;
        }
        // AppendPie, unlike the AppendArc of GdipDrawArc, builds a figure to fill; the size rule
        // is the same for both.
        AppendPie(path, {x, y, width, height}, startAngle, sweepAngle);
        return Ok;
    });
}

Status GdipDrawPolygon(GpGraphics* graphics, GpPen* pen, const GpPointF* points, INT count) {
    // Two points are enough for a polygon, here and in GdipFillPolygon.
    return DrawFigure(graphics, pen, "GdipDrawPolygon", Points(points, count, 2, AppendPolygon));
}

Status GdipFillPolygon(GpGraphics* graphics, GpBrush* brush, const GpPointF* points, INT count,
                       GpFillMode fillMode) {
    return FillFigure(graphics, brush, "GdipFillPolygon", [=](GpPath& path) {
        // GpFillMode can hold any int, so values other than the two named modes have to be refused
        // here.
        if (points == nullptr || count < 2 ||
            (fillMode != FillModeAlternate && fillMode != FillModeWinding)) {
            return InvalidParameter;
        }
        // The mode matters where the outline crosses itself: the middle of a five-pointed star
        // drawn in one stroke is filled with winding and left empty with alternate.
        path.fillMode = fillMode;
        AppendPolygon(path, points, count);
        return Ok;
    });
}

Status GdipFillPolygonI(GpGraphics* graphics, GpBrush* brush, const GpPoint* points, INT count,
                        GpFillMode fillMode) {
    // Checked ahead of the conversion, which reads the points before GdipFillPolygon could refuse
    // a null.
    GDIP_CHECK(points);
    const std::vector<GpPointF> converted = ToPointsF(points, count);
    // The converted points live until this call returns, which is as long as the builder needs
    // them. A count of 1 is refused there.
    return GdipFillPolygon(graphics, brush, converted.data(), count, fillMode);
}
