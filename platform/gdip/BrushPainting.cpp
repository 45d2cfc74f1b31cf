// The brushes as Qt paints them: colours, hatch textures aligned to the device, gradients
// placed in world coordinates, path gradients as a radial gradient (an ellipse) or the
// texture of our rasteriser.
#include "platform/gdip/HatchBrush.h"
#include "platform/gdip/LineBrush.h"
#include "platform/gdip/PaintBackend.h"
#include "platform/gdip/PathGradientBrush.h"
#include "platform/gdip/PathGradientRaster.h"
#include "platform/gdip/SolidBrush.h"
#include "platform/gdip/TextureBrush.h"

#include <QtGui/QImage>
#include <QtGui/QLinearGradient>
#include <QtGui/QRadialGradient>

#include <algorithm>

namespace {

QGradient::Spread SpreadOf(GpWrapMode mode) {
    switch (mode) {
        case WrapModeClamp:
            return QGradient::PadSpread;
        case WrapModeTileFlipX:
        case WrapModeTileFlipXY:
            return QGradient::ReflectSpread;
        default:
            return QGradient::RepeatSpread;
    }
}

QGradientStops ToQtStops(const ColorStops& stops) {
    QGradientStops result;
    for (const ColorStop& stop : stops) {
        result.append({stop.position, QColor::fromRgba(stop.color)});
    }
    return result;
}

QBrush HatchBrush(const GpHatch& hatch, const QTransform& worldToDevice) {
    QImage tile(8, 8, QImage::Format_ARGB32);
    const auto& rows = HatchPattern(hatch.style);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const bool fore = rows[std::size_t(y)] & (0x80 >> x);
            tile.setPixel(x, y, fore ? hatch.foreColor : hatch.backColor);
        }
    }
    QBrush brush(tile);
    // The pattern keeps to the device's pixel grid whatever the transform.
    brush.setTransform(worldToDevice.inverted());
    return brush;
}

QBrush LinearBrush(const GpLineGradient& line) {
    QLinearGradient gradient(0, 0, 1, 0);
    gradient.setStops(ToQtStops(line.Stops()));
    gradient.setSpread(SpreadOf(line.wrapMode));
    QBrush brush(gradient);
    brush.setTransform(line.unitToWorld);
    return brush;
}

// The blend of a path gradient from its outline (0) to its centre (1).
ColorStops PathBlend(const GpPathGradient& path) {
    ColorStops stops = path.presetBlend.empty()
                           ? ColorStops{{0, path.surroundColors.front()}, {1, path.centerColor}}
                           : path.presetBlend;
    return path.gammaCorrection ? GammaCorrected(stops) : stops;
}

// A circle of radius 1 stretched onto the ellipse; the focus at the brush's centre point.
QBrush RadialBrush(const GpPathGradient& path, const GpRectF& box) {
    const double rx = box.Width / 2.0, ry = box.Height / 2.0;
    const double cx = box.X + rx, cy = box.Y + ry;
    const QPointF focus((path.center.X - cx) / rx, (path.center.Y - cy) / ry);
    QRadialGradient gradient(QPointF(0, 0), 1.0, focus);
    ColorStops stops = PathBlend(path);
    std::reverse(stops.begin(), stops.end());
    for (ColorStop& stop : stops) {
        stop.position = 1 - stop.position;
    }
    gradient.setStops(ToQtStops(stops));
    gradient.setSpread(QGradient::PadSpread);
    QBrush brush(gradient);
    brush.setTransform(QTransform(rx, 0, 0, ry, cx, cy));
    return brush;
}

// The tile Qt repeats: the texture, mirrored beside and below itself for the flip modes.
QImage Tile(const GpTexture& texture) {
    const QImage& p = texture.pixels;
    const bool flipX =
        texture.wrapMode == WrapModeTileFlipX || texture.wrapMode == WrapModeTileFlipXY;
    const bool flipY =
        texture.wrapMode == WrapModeTileFlipY || texture.wrapMode == WrapModeTileFlipXY;
    if (!flipX && !flipY) {
        return p;
    }
    QImage tile(p.width() * (flipX ? 2 : 1), p.height() * (flipY ? 2 : 1), p.format());
    for (int y = 0; y < tile.height(); ++y) {
        const int sy = y < p.height() ? y : 2 * p.height() - 1 - y;
        const auto* source = reinterpret_cast<const QRgb*>(p.constScanLine(sy));
        auto* row = reinterpret_cast<QRgb*>(tile.scanLine(y));
        for (int x = 0; x < tile.width(); ++x) {
            row[x] = source[x < p.width() ? x : 2 * p.width() - 1 - x];
        }
    }
    return tile;
}

QtFill TextureFill(const GpTexture& texture) {
    QBrush brush(Tile(texture));
    brush.setTransform(texture.transform);
    QtFill fill{brush, {}};
    if (texture.wrapMode == WrapModeClamp) {
        // Drawn once, from the origin.
        QPainterPath once;
        once.addRect(QRectF(0, 0, texture.pixels.width(), texture.pixels.height()));
        fill.limit = texture.transform.map(once);
    }
    return fill;
}

QBrush RasterBrush(const GpPathGradient& path) {
    const GradientField field = RasterisePathGradient(path);
    if (field.image.isNull()) {
        return QBrush(Qt::NoBrush);
    }
    QBrush brush(field.image);
    // Texel (i, j) holds the colour at world (origin + (i, j)), the centre of its pixel.
    brush.setTransform(QTransform::fromTranslate(field.origin.x() - 0.5, field.origin.y() - 0.5));
    return brush;
}

QtFill PlacedFill(const GpBrush& brush, const QTransform& worldToDevice) {
    switch (brush.Type()) {
        case BrushTypeSolidColor:
            return {QBrush(QColor::fromRgba(static_cast<const GpSolidFill&>(brush).color)), {}};
        case BrushTypeHatchFill:
            return {HatchBrush(static_cast<const GpHatch&>(brush), worldToDevice), {}};
        case BrushTypeLinearGradient:
            return {LinearBrush(static_cast<const GpLineGradient&>(brush)), {}};
        case BrushTypeTextureFill:
            return TextureFill(static_cast<const GpTexture&>(brush));
        case BrushTypePathGradient: {
            const auto& path = static_cast<const GpPathGradient&>(brush);
            QtFill fill{path.path.soleEllipse ? RadialBrush(path, *path.path.soleEllipse)
                                              : RasterBrush(path),
                        ToPainterPath(path.path)};
            return fill;
        }
    }
    return {QBrush(Qt::NoBrush), {}};
}

}  // namespace

QtFill ToQtFill(const GpBrush& brush, const QTransform& worldToDevice, bool antiAliased) {
    QtFill fill = PlacedFill(brush, worldToDevice);
    // Qt takes a brush's colour for a pixel at the pixel's centre. Textures are placed on
    // pixel edges, so when anti-aliasing shifts the drawing by half a pixel they move back;
    // gradients are placed on pixel centres, which aliased fills find half a pixel earlier.
    const GpBrushType type = brush.Type();
    double shift = 0;
    if (type == BrushTypeTextureFill && antiAliased) {
        shift = -0.5;
    } else if ((type == BrushTypeLinearGradient || type == BrushTypePathGradient) && !antiAliased) {
        shift = 0.5;
    }
    if (shift != 0) {
        fill.brush.setTransform(fill.brush.transform() * worldToDevice *
                                QTransform::fromTranslate(shift, shift) * worldToDevice.inverted());
    }
    return fill;
}
