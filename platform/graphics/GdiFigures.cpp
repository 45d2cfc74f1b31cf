// Lines and figures with GDI's pixel coverage.
#include "platform/graphics/Gdi.h"
#include "platform/graphics/PainterStyle.h"

#include <QtGui/QImage>
#include <QtGui/QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numeric>
#include <optional>
#include <vector>

namespace {

// The outline rectangle of a figure given by exclusive right and bottom: a 1-pixel pen
// on it covers columns left..right-1 and rows top..bottom-1.
QRectF FigureRect(HDC dc, int left, int top, int right, int bottom) {
    if (right < left)
        std::swap(left, right);
    if (bottom < top)
        std::swap(top, bottom);
    QRectF r(left, top, right - left - 1, bottom - top - 1);
    const PenSpec& pen = dc->State().penSpec;
    if (pen.style == psInsideFrame && pen.width > 1) {
        const double inset = pen.width / 2.0;
        r.adjust(inset, inset, -inset, -inset);
    }
    return r;
}

// Where a figure on outline r can put pixels: r with its pen's width round it.
QRect FigureBounds(HDC dc, const QRectF& r) {
    const int pen = dc->State().penSpec.width + 1;
    return r.toAlignedRect().adjusted(-pen, -pen, pen, pen);
}

// The one colour a rectangle on outline r is drawn in when its thin solid pen and solid brush
// share it, copied as they are, and the rectangle is more than one pixel (Qt draws a lone
// pixel's outline differently).
std::optional<QColor> SolidBlockColour(HDC dc, const QRectF& r) {
    const DcState& s = dc->State();
    const PenSpec& pen = s.penSpec;
    const BrushSpec& brush = s.brushSpec;
    const bool solidPen = pen.style == psSolid || pen.style == psInsideFrame;
    // Outline and fill meet pixel for pixel only on whole-pixel moves.
    const QTransform& base = dc->Base();
    const bool wholePixels = base.type() <= QTransform::TxTranslate &&
                             base.dx() == std::floor(base.dx()) &&
                             base.dy() == std::floor(base.dy());
    if (!wholePixels || s.rop2 != R2_COPYPEN || IsNullPen(pen) || !IsThinPen(pen) || !solidPen ||
        IsNullBrush(brush) || brush.style != bsSolid || brush.color != pen.color || r.width() < 0 ||
        r.height() < 0 || (r.width() == 0 && r.height() == 0)) {
        return std::nullopt;
    }
    return ToQColor(pen.color);
}

// Draws a closed figure: under an opaque background mode a hatch brush first gets the
// background colour.
bool DrawFigure(HDC dc, const std::function<void(QPainter*)>& draw) {
    QPainter* painter = BeginFigure(dc, true);
    if (painter == nullptr) {
        return dc != nullptr;
    }
    if (NeedsHatchBackground(dc)) {
        const QPen pen = painter->pen();
        const QBrush brush = painter->brush();
        painter->setPen(Qt::NoPen);
        painter->setBrush(ToQColor(TColor(dc->State().bkColor)));
        draw(painter);
        painter->setPen(pen);
        painter->setBrush(brush);
    }
    draw(painter);
    return true;
}

// The angle (degrees, Qt's counter-clockwise convention) of the ellipse point that lies
// on the radial from the centre through (x, y).
double RadialAngle(const QRectF& r, int x, int y) {
    const double rx = std::max(r.width() / 2.0, 0.5);
    const double ry = std::max(r.height() / 2.0, 0.5);
    const QPointF c = r.center();
    return std::atan2(-(y - c.y()) / ry, (x - c.x()) / rx) * 180.0 / M_PI;
}

struct ArcAngles {
    int start;  // sixteenths of a degree
    int span;
};

// GDI runs counter-clockwise from the start radial to the end radial; equal radials make a
// full turn.
ArcAngles ArcOf(const QRectF& r, int xStart, int yStart, int xEnd, int yEnd) {
    const double a0 = RadialAngle(r, xStart, yStart);
    double span = RadialAngle(r, xEnd, yEnd) - a0;
    while (span <= 0)
        span += 360.0;
    return {int(std::lround(a0 * 16)), int(std::lround(span * 16))};
}

// Arc, Pie and Chord: the ellipse of bounds cut by the radials through start and end; a
// closed figure (filled) or the bare arc (outline only).
bool DrawArcFigure(HDC dc, const TRect& bounds, TPoint start, TPoint end, bool closed,
                   const std::function<void(QPainter*, const QRectF&, ArcAngles)>& draw) {
    if (dc == nullptr) {
        return false;
    }
    const QRectF r = FigureRect(dc, bounds.Left, bounds.Top, bounds.Right, bounds.Bottom);
    const ArcAngles a = ArcOf(r, start.X, start.Y, end.X, end.Y);
    if (closed) {
        return DrawFigure(dc, [&](QPainter* p) { draw(p, r, a); });
    }
    if (QPainter* painter = BeginFigure(dc, false)) {
        draw(painter, r, a);
    }
    return true;
}

QPolygon ToQPolygon(const POINT* points, int count) {
    QPolygon polygon(count);
    for (int i = 0; i < count; ++i) {
        polygon[i] = QPoint(points[i].X, points[i].Y);
    }
    return polygon;
}

// Walks a 1-pixel pen's style pattern one pixel at a time, across segments.
class PatternWalk {
public:
    explicit PatternWalk(std::vector<int> runs)
        : runs_(std::move(runs)), period_(std::accumulate(runs_.begin(), runs_.end(), 0)) {}

    void Skip(std::int64_t pixels) { place_ += pixels; }

    // Whether the next pixel along the line is drawn.
    bool NextIsOn() {
        if (period_ == 0) {
            return true;
        }
        std::int64_t place = place_++ % period_;
        for (std::size_t i = 0;; ++i) {
            if (place < runs_[i]) {
                return i % 2 == 0;
            }
            place -= runs_[i];
        }
    }

private:
    std::vector<int> runs_;
    int period_;
    std::int64_t place_ = 0;
};

// Halves round up whichever way a line runs, so that a line and its reverse share the
// pixels between their ends.
int NearestPixel(double offset) {
    return int(std::floor(offset + 0.5));
}

// The pixels a 1-pixel pen sets from `from` up to, not including, `to`, whichever way the
// segment runs: one per step along its major axis, the other coordinate the nearest pixel
// to the exact line. A zero-length segment sets none. Only the steps whose major coordinate
// lies within `visible` are walked, so that a line running far off the device costs
// nothing; the pattern still runs on over the hidden steps.
void AppendThinSegment(QPolygon& pixels, QPoint from, QPoint to, const QRect& visible,
                       PatternWalk& pattern) {
    const std::int64_t dx = std::int64_t(to.x()) - from.x();
    const std::int64_t dy = std::int64_t(to.y()) - from.y();
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    const std::int64_t steps = std::max(std::abs(dx), std::abs(dy));
    const std::int64_t start = xMajor ? from.x() : from.y();
    const std::int64_t low = xMajor ? visible.left() : visible.top();
    const std::int64_t high = xMajor ? visible.right() : visible.bottom();
    const bool forward = (xMajor ? dx : dy) > 0;
    const std::int64_t first =
        std::clamp<std::int64_t>(forward ? low - start : start - high, 0, steps);
    const std::int64_t end =
        std::clamp<std::int64_t>((forward ? high - start : start - low) + 1, first, steps);
    pattern.Skip(first);
    for (std::int64_t i = first; i < end; ++i) {
        const QPoint pixel(from.x() + NearestPixel(double(i) * double(dx) / double(steps)),
                           from.y() + NearestPixel(double(i) * double(dy) / double(steps)));
        if (pattern.NextIsOn()) {
            pixels.append(pixel);
        }
    }
    pattern.Skip(steps - end);
}

// Whether a pixel a point names is the pixel it covers: no scaling, no part-pixel shift.
bool OnWholePixels(const QPainter& Painter) {
    const QTransform& t = Painter.transform();
    return t.type() <= QTransform::TxTranslate && t.dx() == std::floor(t.dx()) &&
           t.dy() == std::floor(t.dy());
}

// Sets the pixels in the colour as points would, a row or column of neighbours at a time: a
// line sets them by the hundred. A pixel listed twice is set twice (for raster operations).
void FillPixelRuns(QPainter& Painter, const QPolygon& Pixels, const QColor& Color) {
    const auto extends = [](const QRect& run, QPoint p) {
        const bool alongRow = run.height() == 1 && p.y() == run.top() &&
                              (p.x() == run.left() - 1 || p.x() == run.right() + 1);
        const bool alongColumn = run.width() == 1 && p.x() == run.left() &&
                                 (p.y() == run.top() - 1 || p.y() == run.bottom() + 1);
        return alongRow || alongColumn;
    };
    QRect run;
    for (const QPoint& p : Pixels) {
        if (!run.isNull() && extends(run, p)) {
            run |= QRect(p, p);
            continue;
        }
        if (!run.isNull()) {
            Painter.fillRect(run, Color);
        }
        run = QRect(p, p);
    }
    if (!run.isNull()) {
        Painter.fillRect(run, Color);
    }
}

// The pixels a 1-pixel pen sets along a horizontal or vertical segment (from its start up to,
// not including, its end); nothing for any other, which is walked.
std::optional<QRect> AxisRun(QPoint from, QPoint to) {
    if (from == to || (from.x() != to.x() && from.y() != to.y())) {
        return std::nullopt;
    }
    const QPoint last = from.x() == to.x()
                            ? QPoint(from.x(), to.y() + (to.y() > from.y() ? -1 : 1))
                            : QPoint(to.x() + (to.x() > from.x() ? -1 : 1), from.y());
    return QRect(QPoint(std::min(from.x(), last.x()), std::min(from.y(), last.y())),
                 QPoint(std::max(from.x(), last.x()), std::max(from.y(), last.y())));
}

// The open path through the points in the current pen. A 1-pixel pen sets each segment's
// pixels from its start up to, not including, its end whichever way it runs (Qt's own
// lines fill the same pixels for a line and its reverse, so they lose the start pixel of a
// line running left or up), its pattern running on across the corners. A wider pen strokes
// the whole path with round ends and joins.
void DrawOpenPath(HDC dc, const QPolygon& path) {
    QPainter* painter = BeginFigure(dc, false);
    if (painter == nullptr || painter->pen().style() == Qt::NoPen) {
        return;
    }
    const PenSpec& spec = dc->State().penSpec;
    if (!IsThinPen(spec)) {
        painter->drawPolyline(path);
        return;
    }
    const QPaintDevice* device = painter->device();
    const QRect visible =
        painter->transform().inverted().mapRect(QRect(0, 0, device->width(), device->height()));
    std::vector<int> runs = ThinPenPattern(spec.style);
    const bool solid = runs.empty();
    PatternWalk pattern(std::move(runs));
    QPen dotPen(painter->pen().color(), 1);
    dotPen.setCapStyle(Qt::SquareCap);
    painter->setPen(dotPen);
    if (!OnWholePixels(*painter)) {
        QPolygon pixels;
        for (qsizetype i = 1; i < path.size(); ++i) {
            AppendThinSegment(pixels, path[i - 1], path[i], visible, pattern);
        }
        painter->drawPoints(pixels);
        return;
    }
    for (qsizetype i = 1; i < path.size(); ++i) {
        // A solid line along an axis is one run; there is nothing to walk.
        if (const std::optional<QRect> run = solid ? AxisRun(path[i - 1], path[i]) : std::nullopt) {
            if (const QRect shown = *run & visible; !shown.isEmpty()) {
                painter->fillRect(shown, dotPen.color());
            }
            continue;
        }
        QPolygon pixels;
        AppendThinSegment(pixels, path[i - 1], path[i], visible, pattern);
        FillPixelRuns(*painter, pixels, dotPen.color());
    }
}

}  // namespace

bool MoveToEx(HDC dc, int x, int y, POINT* previous) {
    if (dc == nullptr) {
        return false;
    }
    const TPoint old = std::exchange(dc->State().penPos, TPoint(x, y));
    if (previous != nullptr) {
        *previous = old;
    }
    return true;
}

bool LineTo(HDC dc, int x, int y) {
    if (dc == nullptr) {
        return false;
    }
    const TPoint from = std::exchange(dc->State().penPos, TPoint(x, y));
    DrawOpenPath(dc, QPolygon({QPoint(from.X, from.Y), QPoint(x, y)}));
    return true;
}

bool Polyline(HDC dc, const POINT* points, int count) {
    if (dc == nullptr || points == nullptr || count < 2) {
        return false;
    }
    DrawOpenPath(dc, ToQPolygon(points, count));
    return true;
}

bool Polygon(HDC dc, const POINT* points, int count) {
    if (dc == nullptr || points == nullptr || count < 2) {
        return false;
    }
    const QPolygon polygon = ToQPolygon(points, count);
    const Qt::FillRule rule =
        dc->State().polyFillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill;
    return DrawFigure(dc, [&](QPainter* p) { p->drawPolygon(polygon, rule); });
}

bool Rectangle(HDC dc, int left, int top, int right, int bottom) {
    if (dc == nullptr) {
        return false;
    }
    const QRectF r = FigureRect(dc, left, top, right, bottom);
    if (!dc->MayShow(FigureBounds(dc, r))) {
        return true;
    }
    if (const std::optional<QColor> block = SolidBlockColour(dc, r)) {
        // Pen and brush of one colour cover [L, R-1] x [T, B-1] as one fill does, far cheaper
        // than an outline and its inside (bands of a gradient are drawn so).
        if (QPainter* painter = dc->Prepare()) {
            painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
            painter->fillRect(
                QRect(int(r.left()), int(r.top()), int(r.width()) + 1, int(r.height()) + 1),
                *block);
        }
        return true;
    }
    if (r.width() == 0 && r.height() == 0) {
        // A one-pixel rectangle is its outline's one pixel, which Qt's outline of an empty
        // rectangle leaves out.
        return DrawFigure(dc, [&](QPainter* p) { p->drawPoint(r.topLeft()); });
    }
    return DrawFigure(dc, [&](QPainter* p) { p->drawRect(r); });
}

bool RoundRect(HDC dc, int left, int top, int right, int bottom, int width, int height) {
    if (dc == nullptr) {
        return false;
    }
    const QRectF r = FigureRect(dc, left, top, right, bottom);
    return DrawFigure(dc, [&](QPainter* p) {
        p->drawRoundedRect(r, std::abs(width) / 2.0, std::abs(height) / 2.0, Qt::AbsoluteSize);
    });
}

bool Ellipse(HDC dc, int left, int top, int right, int bottom) {
    if (dc == nullptr) {
        return false;
    }
    const QRectF r = FigureRect(dc, left, top, right, bottom);
    return DrawFigure(dc, [&](QPainter* p) { p->drawEllipse(r); });
}

bool Arc(HDC dc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd,
         int yEnd) {
    return DrawArcFigure(
        dc, {left, top, right, bottom}, {xStart, yStart}, {xEnd, yEnd}, false,
        [](QPainter* p, const QRectF& r, ArcAngles a) { p->drawArc(r, a.start, a.span); });
}

bool Pie(HDC dc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd,
         int yEnd) {
    return DrawArcFigure(
        dc, {left, top, right, bottom}, {xStart, yStart}, {xEnd, yEnd}, true,
        [](QPainter* p, const QRectF& r, ArcAngles a) { p->drawPie(r, a.start, a.span); });
}

bool Chord(HDC dc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd,
           int yEnd) {
    return DrawArcFigure(
        dc, {left, top, right, bottom}, {xStart, yStart}, {xEnd, yEnd}, true,
        [](QPainter* p, const QRectF& r, ArcAngles a) { p->drawChord(r, a.start, a.span); });
}

int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
    const GdiBrush* b = AsBrush(brush);
    if (dc == nullptr || rect == nullptr || b == nullptr) {
        return 0;
    }
    if (rect->IsEmpty() || !dc->MayShow(rect->ToQRect())) {
        return 1;
    }
    if (QPainter* painter = dc->Prepare()) {
        painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
        PaintBrush(painter, rect->ToQRect(), b->spec, dc->State());
    }
    return 1;
}

int FrameRect(HDC dc, const RECT* rect, HBRUSH brush) {
    if (dc == nullptr || rect == nullptr || AsBrush(brush) == nullptr) {
        return 0;
    }
    if (rect->IsEmpty()) {
        return 1;
    }
    const TRect& r = *rect;
    const TRect sides[] = {
        {r.Left, r.Top, r.Right, r.Top + 1},
        {r.Left, r.Bottom - 1, r.Right, r.Bottom},
        {r.Left, r.Top, r.Left + 1, r.Bottom},
        {r.Right - 1, r.Top, r.Right, r.Bottom},
    };
    for (const TRect& side : sides) {
        FillRect(dc, &side, brush);
    }
    return 1;
}

bool InvertRect(HDC dc, const RECT* rect) {
    QPainter* painter = dc && rect ? dc->Prepare() : nullptr;
    if (painter == nullptr) {
        return false;
    }
    painter->setCompositionMode(QPainter::RasterOp_NotDestination);
    painter->fillRect(rect->ToQRect(), Qt::black);
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    return true;
}

COLORREF SetPixel(HDC dc, int x, int y, COLORREF color) {
    QPainter* painter = dc ? dc->Prepare() : nullptr;
    if (painter == nullptr) {
        return CLR_INVALID;
    }
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter->fillRect(QRect(x, y, 1, 1), ToQColor(TColor(color & 0xFFFFFF)));
    return color & 0xFFFFFF;
}

COLORREF GetPixel(HDC dc, int x, int y) {
    const QImage* surface = dc ? dc->Surface() : nullptr;
    if (surface == nullptr) {
        return CLR_INVALID;
    }
    const TPoint offset = dc->DeviceOffset();
    const QPoint devicePoint(x + offset.X, y + offset.Y);
    const QPoint p = dc->Base().map(devicePoint);
    const auto clip = dc->EffectiveClip();
    if (!surface->rect().contains(p) || (clip && !clip->contains(devicePoint))) {
        return CLR_INVALID;
    }
    return COLORREF(FromQColor(surface->pixelColor(p)));
}
