/*
 * Turns a path gradient brush into an image of its colours. RasterisePathGradient sizes the image
 * from the path's bounds, fans each flattened subpath into triangles around the brush's centre and
 * hands them one by one to Rasteriser::Fill. Fill works out row by row which texels belong to a
 * triangle and takes their colours from Blend. The Blend is built once per call and must outlive
 * the rasteriser, which holds only references to it and to the image. Texels are overwritten, not
 * mixed, so where grown triangles overlap the later one stays.
 */
#include "platform/gdip/PathGradientRaster.h"

#include "platform/gdip/PathGradientBrush.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

constexpr int kTableSize = 1024;
// 67,108,864 texels, which is 256 MiB at four bytes each.
constexpr qsizetype kMaxTexels = qsizetype(8192) * 8192;

using Colors = std::vector<ARGB>;

// Colours are interpolated as plain ARGB and converted last, because the image stores
// premultiplied texels.
QRgb Premultiplied(ARGB color) {
    return qPremultiply(QRgb(color));
}

// The blend: the colour for a factor from 0 (outline) to 1 (centre) against an edge colour.
class Blend {
public:
    // The order matters: stops_ and uniformEdges_ decide EdgeColorMatters, so both must be final
    // before the table is filled and ConstantTail runs.
    explicit Blend(const GpPathGradient& brush) : brush_(brush) {
        if (!brush.presetBlend.empty()) {
            stops_ = brush.gammaCorrection ? GammaCorrected(brush.presetBlend) : brush.presetBlend;
        }
        uniformEdges_ = std::all_of(brush.surroundColors.begin(), brush.surroundColors.end(),
                                    [&](ARGB c) { return c == brush.surroundColors.front(); });
        // A table serves when the colour depends on the factor alone: entry 0 is the outline,
        // entry 1023 the centre. With differing edge colours and no preset blend, At computes each
        // colour from the edge it is given.
        if (uniformEdges_ || !stops_.empty()) {
            for (int i = 0; i < kTableSize; ++i) {
                table_[std::size_t(i)] = Premultiplied(
                    Unpremultiplied(double(i) / (kTableSize - 1), brush.surroundColors.front()));
            }
        }
        constantFrom_ = ConstantTail();
    }

    bool EdgeColorMatters() const { return !uniformEdges_ && stops_.empty(); }
    // The factor from which the blend no longer changes.
    double ConstantFrom() const { return constantFrom_; }
    QRgb ConstantColor() const { return table_.back(); }

    QRgb At(double factor, ARGB edge) const {
        if (EdgeColorMatters()) {
            return Premultiplied(LerpColor(edge, brush_.centerColor, factor));
        }
        // A factor of 0.5 gives 511.5 and rounds to entry 512; the clamp keeps the index inside
        // the table.
        return table_[std::size_t(std::lround(std::clamp(factor, 0.0, 1.0) * (kTableSize - 1)))];
    }

private:
    ARGB Unpremultiplied(double factor, ARGB edge) const {
        if (!stops_.empty()) {
            return ColorAt(stops_, REAL(factor));
        }
        return LerpColor(edge, brush_.centerColor, factor);
    }

    // Walks back from the last stop while the colour stays the same: stops at 0 red, 0.6 blue and
    // 1 blue give 0.6. Without a preset blend, equal edge and centre colours make the whole range
    // constant, hence 0.
    double ConstantTail() const {
        if (EdgeColorMatters()) {
            return 1.0;
        }
        if (stops_.empty()) {
            return brush_.surroundColors.front() == brush_.centerColor ? 0.0 : 1.0;
        }
        std::size_t first = stops_.size() - 1;
        while (first > 0 && stops_[first - 1].color == stops_.back().color) {
            --first;
        }
        return stops_[first].position;
    }

    const GpPathGradient& brush_;
    ColorStops stops_;
    bool uniformEdges_ = true;
    std::array<QRgb, kTableSize> table_{};
    double constantFrom_ = 1.0;
};

// a * x + b >= 0 for x in [low, high]: narrows the interval.
void Narrow(double a, double b, double& low, double& high) {
    // With a near zero, x has no influence: the condition either leaves the interval alone or
    // empties it.
    if (std::abs(a) < 1e-12) {
        if (b < 0) {
            high = low - 1;
        }
        return;
    }
    // a = 2, b = -6 raises low to 3; a = -2, b = 6 lowers high to 3. The bounds only move inwards,
    // so an emptied interval stays empty through later calls.
    const double root = -b / a;
    if (a > 0) {
        low = std::max(low, root);
    } else {
        high = std::min(high, root);
    }
}

// Twice the area of the triangle p, a, b divided by the length of its base. Coinciding a and b
// give 0, which ToleranceFor turns into its reject value.
double DistanceToLine(QPointF p, QPointF a, QPointF b) {
    const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
    if (length < 1e-12) {
        return 0;
    }
    return std::abs((b.x() - a.x()) * (a.y() - p.y()) - (a.x() - p.x()) * (b.y() - a.y())) / length;
}

// c is the gradient's centre; a and b are the ends of one outline segment, each with its own edge
// colour.
struct Triangle {
    QPointF c, a, b;
    ARGB colorA, colorB;
};

class Rasteriser {
public:
    Rasteriser(const Blend& blend, QImage& image, QPointF origin)
        : blend_(blend), image_(image), origin_(origin) {}

    // Writes each texel as c + u * (a - c) + v * (b - c), so u + v is 0 at the centre and 1 on the
    // outline segment. Both weights are linear in i, so each side of the triangle becomes a bound
    // on i and no texel needs an inside test of its own.
    void Fill(const Triangle& t) {
        const double ax = t.a.x() - t.c.x(), ay = t.a.y() - t.c.y();
        const double bx = t.b.x() - t.c.x(), by = t.b.y() - t.c.y();
        const double det = ax * by - bx * ay;
        const double toleranceU = ToleranceFor(t.a, t.c, t.b);
        const double toleranceV = ToleranceFor(t.b, t.c, t.a);
        const double toleranceS = ToleranceFor(t.c, t.a, t.b);
        // Must come before the divisions by det. A triangle is flat when the centre lies on the
        // segment's line or the segment's ends coincide.
        if (std::abs(det) < 1e-9 || toleranceU < 0 || toleranceV < 0 || toleranceS < 0) {
            return;
        }
        // u and v (the weights of a and b) as functions of texel coordinates i, j.
        const double ui = by / det, uj = -bx / det;
        const double vi = -ay / det, vj = ax / det;
        const double cx = t.c.x() - origin_.x(), cy = t.c.y() - origin_.y();
        const double sConst = 1.0 - blend_.ConstantFrom();
        const QRgb constant = blend_.ConstantColor();
        const double top = std::min({t.a.y(), t.b.y(), t.c.y()}) - origin_.y() - 1;
        const double bottom = std::max({t.a.y(), t.b.y(), t.c.y()}) - origin_.y() + 1;
        const int firstRow = std::max(0, int(std::floor(top)));
        const int lastRow = std::min(image_.height() - 1, int(std::ceil(bottom)));
        for (int j = firstRow; j <= lastRow; ++j) {
            // The weights at i = 0 of this row. With c (0,0), a (10,0), b (0,10) and origin (0,0),
            // row 3 has u0 = 0 and v0 = 0.3; toleranceS is about 0.141, so the third bound is i <=
            // 8.41 and the row ends at 8 instead of 7.
            const double u0 = ui * -cx + uj * (j - cy), v0 = vi * -cx + vj * (j - cy);
            double low = 0, high = image_.width() - 1;
            Narrow(ui, u0 + toleranceU, low, high);
            Narrow(vi, v0 + toleranceV, low, high);
            Narrow(-(ui + vi), 1 + toleranceS - u0 - v0, low, high);
            const int first = int(std::ceil(low)), last = int(std::floor(high));
            if (first > last) {
                continue;
            }
            // The span where the blend is constant: s <= sConst, inside the triangle proper.
            double constLow = first, constHigh = last;
            Narrow(ui, u0, constLow, constHigh);
            Narrow(vi, v0, constLow, constHigh);
            Narrow(-(ui + vi), sConst - u0 - v0, constLow, constHigh);
            const int constFirst = int(std::ceil(constLow)), constLast = int(std::floor(constHigh));
            auto* row = reinterpret_cast<QRgb*>(image_.scanLine(j));
            for (int i = first; i <= last; ++i) {
                // constFirst is never below first, so the loop meets it; i then jumps to the end
                // of the span and ++i carries on behind it.
                if (i == constFirst && constFirst <= constLast) {
                    std::fill(row + constFirst, row + constLast + 1, constant);
                    i = constLast;
                    continue;
                }
                // The blend follows u + v, which holds past the triangle's sides too (the
                // grown texels); only the edge colour's share needs the weights clamped.
                const double u = u0 + ui * i, v = v0 + vi * i;
                const double s = std::clamp(u + v, 0.0, 1.0);
                const double a = std::max(0.0, u), b = std::max(0.0, v);
                // With a + b at 0 there is no share to divide. For a = 0.1 and b = 0.3 the edge
                // colour lies 0.75 of the way from colorA to colorB.
                const ARGB edge = t.colorA == t.colorB || a + b <= 0
                                      ? t.colorA
                                      : LerpColor(t.colorA, t.colorB, b / (a + b));
                // s grows from the centre outwards, the blend factor from the outline inwards.
                row[i] = blend_.At(1.0 - s, edge);
            }
        }
    }

private:
    // One texel, in the weight of `corner` (which falls from 1 at corner to 0 on the far side).
    static double ToleranceFor(QPointF corner, QPointF a, QPointF b) {
        // A corner 10 texels from the far side loses 0.1 of its weight per texel, so 0.1 is the
        // tolerance. A corner on the far side gives -1, which makes Fill skip the triangle.
        const double distance = DistanceToLine(corner, a, b);
        return distance < 1e-9 ? -1 : 1.0 / distance;
    }

    const Blend& blend_;
    QImage& image_;
    QPointF origin_;
};

// The colour of each outline vertex: that of the nearest point of the brush's path.
ARGB VertexColor(const GpPathGradient& brush, QPointF vertex) {
    if (brush.surroundColors.size() == 1) {
        return brush.surroundColors.front();
    }
    // Flattened curves have vertices that are not path points, so the nearest point lends its
    // index. On a tie the lower index wins: a last point that repeats the first takes the first
    // one's colour.
    std::size_t nearest = 0;
    double best = std::numeric_limits<double>::max();
    for (std::size_t i = 0; i < brush.path.points.size(); ++i) {
        const double d =
            std::hypot(brush.path.points[i].X - vertex.x(), brush.path.points[i].Y - vertex.y());
        if (d < best) {
            best = d;
            nearest = i;
        }
    }
    return brush.SurroundColor(nearest);
}

}  // namespace

GradientField RasterisePathGradient(const GpPathGradient& brush) {
    const QPainterPath outline = ToPainterPath(brush.path);
    const QRectF bounds = outline.boundingRect();
    GradientField field;
    // Leaves a border for the grown triangles: bounds from 0 to 10 give origin -1 and width 13,
    // covering -1 to 11.
    field.origin = QPointF(std::floor(bounds.left()) - 1, std::floor(bounds.top()) - 1);
    const int width = int(std::ceil(bounds.right()) - field.origin.x()) + 2;
    const int height = int(std::ceil(bounds.bottom()) - field.origin.y()) + 2;
    // Multiplied as qsizetype because the product of two ints could overflow. The image is still
    // null on this return, though the origin is set.
    if (width <= 0 || height <= 0 || qsizetype(width) * height > kMaxTexels) {
        return field;
    }
    field.image = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    if (field.image.isNull()) {
        return field;
    }
    // A new QImage has undefined pixels, and texels outside the triangles are not written later.
    field.image.fill(Qt::transparent);
    const Blend blend(brush);
    Rasteriser rasteriser(blend, field.image, field.origin);
    const QPointF center(brush.center.X, brush.center.Y);
    for (const QPolygonF& polygon : outline.toSubpathPolygons()) {
        for (int i = 0; i + 1 < polygon.size(); ++i) {
            rasteriser.Fill({center, polygon[i], polygon[i + 1], VertexColor(brush, polygon[i]),
                             VertexColor(brush, polygon[i + 1])});
        }
        // An open subpath lacks its closing segment, so the triangle from the last point back to
        // the first is added. For two points it would cover the same triangle again.
        if (polygon.size() > 2 && polygon.first() != polygon.last()) {
            rasteriser.Fill({center, polygon.last(), polygon.first(),
                             VertexColor(brush, polygon.last()),
                             VertexColor(brush, polygon.first())});
        }
    }
    return field;
}
