// Block transfers with raster operations.
#include "platform/graphics/Gdi.h"
#include "platform/graphics/PainterStyle.h"

#include <QtGui/QImage>

namespace {

// An empty answer also tells StretchBlt that the operation does not read a source, so adding a
// code here moves it from FillOnly to the image path.
std::optional<QPainter::CompositionMode> SourceMode(unsigned rop) {
    using M = QPainter::CompositionMode;
    switch (rop) {
        case SRCCOPY:
            return M::CompositionMode_Source;
        case SRCINVERT:
            return M::RasterOp_SourceXorDestination;
        case SRCAND:
            return M::RasterOp_SourceAndDestination;
        case SRCPAINT:
            return M::RasterOp_SourceOrDestination;
        case NOTSRCCOPY:
            return M::RasterOp_NotSource;
        case SRCERASE:
            return M::RasterOp_SourceAndNotDestination;
        case NOTSRCERASE:
            // NOT (source OR destination), put as its equal: NOT source AND NOT destination.
            return M::RasterOp_NotSourceAndNotDestination;
        case MERGEPAINT:
            return M::RasterOp_NotSourceOrDestination;
        default:
            return std::nullopt;
    }
}

// Raster operations that do not read the source.
bool FillOnly(HDC dc, const TRect& r, unsigned rop) {
    QPainter* painter = dc->Prepare();
    if (painter == nullptr) {
        return false;
    }
    const QRect q = r.ToQRect();
    switch (rop) {
        case BLACKNESS:
            painter->setCompositionMode(QPainter::CompositionMode_Source);
            painter->fillRect(q, Qt::black);
            break;
        case WHITENESS:
            painter->setCompositionMode(QPainter::CompositionMode_Source);
            painter->fillRect(q, Qt::white);
            break;
        case DSTINVERT:
            // The result depends on the destination alone, so the fill colour has no effect.
            painter->setCompositionMode(QPainter::RasterOp_NotDestination);
            painter->fillRect(q, Qt::black);
            break;
        case PATCOPY:
            painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
            painter->fillRect(q, ToQBrush(dc->State().brushSpec));
            break;
        case PATINVERT:
            painter->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
            painter->fillRect(q, ToQBrush(dc->State().brushSpec));
            break;
        default:
            // Codes that do read a source end here when PatBlt is given one. Nothing has been
            // drawn and the mode has not been touched.
            return false;
    }
    // The painter belongs to the context and not to this call, so the mode is put back for
    // whatever draws with it next.
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    return true;
}

// The source must not be null; both callers have found its surface before they ask.
TRect DeviceRect(HDC source, const TRect& r) {
    return TRect::FromQRect(
        source->LogicalToDevice().mapRect(QRect(r.Left, r.Top, r.Width(), r.Height())));
}

// A copy of the source device's pixels in its logical rectangle (a copy, so that a device
// may be copied onto itself).
std::optional<QImage> GrabSource(HDC source, const TRect& r) {
    const QImage* surface = source ? source->Surface() : nullptr;
    if (surface == nullptr) {
        return std::nullopt;
    }
    // QImage::copy keeps the size asked for even where the rectangle leaves the surface, filling
    // the outside with zero pixels, so the scale of the transfer does not change.
    QImage pixels = surface->copy(DeviceRect(source, r).ToQRect());
    // A DIB section's unused fourth byte must not turn into transparency on the way.
    if (pixels.format() == QImage::Format_RGB32) {
        pixels = pixels.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    return pixels;
}

// The source's own pixels, when they can be drawn from where they are rather than from a copy:
// another surface than the destination's, holding the whole rectangle, whose every pixel is
// opaque or carries its alpha.
const QImage* DirectSource(HDC source, HDC dest, const TRect& r) {
    const QImage* const surface = source ? source->Surface() : nullptr;
    // Drawing a surface onto itself could read pixels already overwritten. The other two cases
    // also need GrabSource: a format without alpha has to be converted, and a rectangle past the
    // edge has to be padded.
    if (surface == nullptr || surface == dest->Surface() ||
        surface->format() != QImage::Format_ARGB32_Premultiplied ||
        !surface->rect().contains(DeviceRect(source, r).ToQRect())) {
        return nullptr;
    }
    return surface;
}

}  // namespace

// `destRect` is in the destination's logical coordinates but `sourceRect` in pixels of the image,
// so a caller holding a logical source rectangle must map it first. Operations that read no source
// are refused.
bool BlitImage(HDC dest, const TRect& destRect, const QImage& source, const TRect& sourceRect,
               unsigned rop) {
    const auto mode = SourceMode(rop);
    if (dest == nullptr || !mode) {
        return false;
    }
    QPainter* painter = dest->Prepare();
    if (painter == nullptr) {
        return false;
    }
    // Stretching has to repeat or drop whole pixels; blended neighbours would feed the bitwise
    // operations colours that are not in the source.
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->setCompositionMode(*mode);
    painter->drawImage(
        QRectF(destRect.Left, destRect.Top, destRect.Width(), destRect.Height()), source,
        QRectF(sourceRect.Left, sourceRect.Top, sourceRect.Width(), sourceRect.Height()));
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    return true;
}

bool BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int xSrc, int ySrc,
            unsigned rop) {
    return StretchBlt(dest, x, y, width, height, source, xSrc, ySrc, width, height, rop);
}

bool StretchBlt(HDC dest, int x, int y, int width, int height, HDC source, int xSrc, int ySrc,
                int srcWidth, int srcHeight, unsigned rop) {
    if (dest == nullptr) {
        return false;
    }
    const TRect destRect = Bounds(x, y, width, height);
    // Decided before the source is looked at, because these operations may come with a null
    // source.
    if (!SourceMode(rop)) {
        return FillOnly(dest, destRect, rop);
    }
    const TRect sourceRect = Bounds(xSrc, ySrc, srcWidth, srcHeight);
    // Here the image is the whole surface, so the rectangle is passed in device pixels; the copy
    // further down is already cut out and starts at (0, 0). If the source's logical (0, 0) lies at
    // device (5, 5), a 10 by 10 block is read from (5, 5) here but from (0, 0) of the copy.
    if (const QImage* const surface = DirectSource(source, dest, sourceRect)) {
        return BlitImage(dest, destRect, *surface, DeviceRect(source, sourceRect), rop);
    }
    const auto pixels = GrabSource(source, sourceRect);
    // The source was null or had no surface; the destination is left as it was.
    if (!pixels) {
        return false;
    }
    return BlitImage(dest, destRect, *pixels, TRect(0, 0, pixels->width(), pixels->height()), rop);
}

bool PatBlt(HDC dc, int x, int y, int width, int height, unsigned rop) {
    return dc != nullptr && FillOnly(dc, Bounds(x, y, width, height), rop);
}
