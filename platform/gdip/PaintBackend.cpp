/*
 * Turns fills, strokes, clears and images given in world coordinates into QPainter calls. Each
 * Paint function opens a PaintScope, which saves the shared painter and sets its clip, transform
 * and drawing state, then draws if the scope has a painter. The scope's destructor restores the
 * painter. Brushes and pens are converted after that setup, because they need the transform now on
 * the painter.
 */
#include "platform/gdip/PaintBackend.h"

#include "platform/gdip/Graphics.h"
#include "platform/gdip/Pen.h"

#include <QtGui/QPainter>

#include <cmath>

namespace {

// Pixels per unit of a pen width given in a unit other than the world's.
double PixelsPerUnit(GpUnit unit) {
    // Based on 96 pixels to the inch: a width of 3 points is 4 pixels. Units without a case here
    // count as pixels; the caller handles world units itself.
    switch (unit) {
        case UnitPoint:
            return 96.0 / 72.0;
        case UnitInch:
            return 96.0;
        case UnitDocument:
            return 96.0 / 300.0;
        case UnitMillimeter:
            return 96.0 / 25.4;
        default:
            return 1.0;
    }
}

// Qt puts the cap on every dash, so a round or square one would lengthen the dashes and eat into
// the gaps; dashed pens therefore get flat caps. A QPen has one cap for both ends, and endCap
// decides it.
Qt::PenCapStyle CapStyle(const GpPen& pen) {
    if (pen.dashStyle != DashStyleSolid) {
        return Qt::FlatCap;
    }
    switch (pen.endCap) {
        case LineCapRound:
        case LineCapRoundAnchor:
            return Qt::RoundCap;
        case LineCapSquare:
        case LineCapSquareAnchor:
            return Qt::SquareCap;
        default:
            return Qt::FlatCap;
    }
}

QPen ToQtPen(const GpPen& pen, const QTransform& worldToDevice, bool antiAliased) {
    QPen result(ToQtFill(*pen.brush, worldToDevice, antiAliased).brush, pen.width);
    // The root of the area scale serves as an average length scale: scaling by 2 and 8 gives 4, so
    // a pen 0.2 wide counts as 0.8 pixels.
    const double scale = std::sqrt(std::abs(worldToDevice.determinant()));
    if (pen.unit == UnitWorld) {
        // Strokes thinner than a device pixel are drawn one pixel wide, as GDI+ does.
        if (pen.width * scale < 1.0) {
            result.setWidthF(0);
        }
    } else {
        const double pixels = pen.width * PixelsPerUnit(pen.unit);
        result.setWidthF(pixels < 1.0 ? 0 : pixels);
        // A cosmetic pen ignores the painter's transform, which keeps the width in the device
        // pixels just computed.
        result.setCosmetic(true);
    }
    const std::vector<REAL> pattern = DashPattern(pen.dashStyle);
    if (!pattern.empty()) {
        result.setDashPattern(QList<qreal>(pattern.begin(), pattern.end()));
    }
    result.setCapStyle(CapStyle(pen));
    result.setJoinStyle(Qt::MiterJoin);
    result.setMiterLimit(10);
    return result;
}

}  // namespace

PaintScope::PaintScope(const GpGraphics& graphics, Grid grid) {
    if (!graphics.CanDraw()) {
        // Leaving before save() keeps painter_ null, which also tells the destructor that there is
        // nothing to restore.
        return;
    }
    painter_ = graphics.painter;
    painter_->save();
    // Qt reads a clip in the coordinates of the current transform, so the order matters: the
    // context's region is set under the base transform, the graphics' own path under the identity,
    // and the world transform comes only after both.
    painter_->setTransform(graphics.base);
    if (graphics.dcClip) {
        painter_->setClipRegion(*graphics.dcClip);
    } else {
        painter_->setClipping(false);
    }
    if (!graphics.clip.infinite) {
        painter_->setTransform(QTransform());
        painter_->setClipPath(graphics.clip.path, Qt::IntersectClip);
    }
    painter_->setTransform(graphics.WorldToDevice(grid == Grid::PixelCentres));
    painter_->setRenderHint(QPainter::Antialiasing, graphics.AntiAliased());
    painter_->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter_->setOpacity(1);
    painter_->setPen(Qt::NoPen);
    painter_->setBrush(Qt::NoBrush);
}

PaintScope::~PaintScope() {
    if (painter_ != nullptr) {
        painter_->restore();
    }
}

void FillOnPainter(QPainter* painter, const QPainterPath& world, const QtFill& fill) {
    // The path intersection is skipped when the limit is the very area being filled.
    if (fill.limit && !(*fill.limit == world)) {
        painter->fillPath(world.intersected(*fill.limit), fill.brush);
    } else {
        painter->fillPath(world, fill.brush);
    }
}

void PaintFill(const GpGraphics& graphics, const QPainterPath& world, const GpBrush& brush) {
    const PaintScope scope(graphics);
    if (QPainter* painter = scope.Painter()) {
        FillOnPainter(painter, world,
                      ToQtFill(brush, painter->transform(), graphics.AntiAliased()));
    }
}

void PaintStroke(const GpGraphics& graphics, const QPainterPath& world, const GpPen& pen) {
    const PaintScope scope(graphics);
    if (QPainter* painter = scope.Painter()) {
        painter->strokePath(world, ToQtPen(pen, painter->transform(), graphics.AntiAliased()));
    }
}

void PaintClear(const GpGraphics& graphics, ARGB color) {
    const PaintScope scope(graphics);
    if (QPainter* painter = scope.Painter()) {
        // The rectangle is in device pixels, hence the reset; the clip set by the scope still
        // applies. Source mode replaces pixels instead of blending, so a colour with alpha 0
        // leaves them transparent.
        painter->resetTransform();
        painter->setCompositionMode(QPainter::CompositionMode_Source);
        const QPaintDevice* device = painter->device();
        painter->fillRect(QRect(0, 0, device->width(), device->height()), QColor::fromRgba(color));
    }
}

void PaintImage(const GpGraphics& graphics, const QImage& pixels, const QRectF& world,
                const QRectF& source) {
    const PaintScope scope(graphics, PaintScope::Grid::PixelEdges);
    if (QPainter* painter = scope.Painter()) {
        painter->drawImage(world, pixels, source);
    }
}
