// The back end: the only code that sets up and draws on the painter a graphics shares with
// GDI. The object files describe what to draw in world coordinates; this draws it.
#pragma once

#include "platform/gdip/GdipTypes.h"

#include <QtGui/QBrush>
#include <QtGui/QPainterPath>
#include <QtGui/QTransform>

#include <optional>

class QPainter;
struct GpGraphics;
struct GpBrush;
struct GpPen;

// Sets a graphics' painter up for one call (the context's clip and transform as at the
// graphics' creation, its own clip and world transform, smoothing, source-over) and puts
// everything back at the end. Painter() is null when the graphics cannot draw.
class PaintScope {
public:
    enum class Grid { PixelCentres, PixelEdges };
    explicit PaintScope(const GpGraphics& graphics, Grid grid = Grid::PixelCentres);
    ~PaintScope();
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;
    QPainter* Painter() const { return painter_; }

private:
    QPainter* painter_ = nullptr;
};

// A brush as Qt paints it in world coordinates; `limit` is set where the brush paints
// only inside a path of its own.
struct QtFill {
    QBrush brush;
    std::optional<QPainterPath> limit;
};
QtFill ToQtFill(const GpBrush& brush, const QTransform& worldToDevice, bool antiAliased);

// Fills a world-space area with a brush on the painter already set up.
void FillOnPainter(QPainter* painter, const QPainterPath& world, const QtFill& fill);

void PaintFill(const GpGraphics& graphics, const QPainterPath& world, const GpBrush& brush);
void PaintStroke(const GpGraphics& graphics, const QPainterPath& world, const GpPen& pen);
void PaintClear(const GpGraphics& graphics, ARGB color);
// Draws part of an image into a world rectangle, its pixels on pixel edges; scaled images
// are interpolated.
void PaintImage(const GpGraphics& graphics, const QImage& pixels, const QRectF& world,
                const QRectF& source);
