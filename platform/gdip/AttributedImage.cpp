/*
 * Cuts the part a source rectangle reads out of an image, fills what lies outside by the wrap mode
 * and passes the result through the colour adjustments. With neither to do, the image comes back
 * whole and the source stays as it was. Otherwise the source is moved, so the caller must draw
 * with the changed rectangle.
 */
#include "platform/gdip/AttributedImage.h"

#include "platform/gdip/ColorAdjust.h"

namespace {

// The image coordinate a wrap mode reads for a coordinate outside [0, size); -1 for none.
int WrappedCoordinate(int at, int size, GpWrapMode mode, bool flips) {
    if (mode == WrapModeClamp) {
        return at >= 0 && at < size ? at : -1;
    }
    if (!flips) {
        // The remainder of a negative number is negative in C++, hence the added size: -1 in a
        // size of 4 gives -1 + 4 = 3.
        return (at % size + size) % size;
    }
    // A flipped tile repeats every two sizes, its second half read backwards: with size 4,
    // coordinate 5 reads 8 - 1 - 5 = 2, and -1 becomes step 7 and reads 0.
    const int period = 2 * size;
    const int step = (at % period + period) % period;
    return step < size ? step : period - 1 - step;
}

QImage WrappedPart(const QImage& pixels, const QRect& part, GpWrapMode mode, ARGB clampColor) {
    const bool flipsX = mode == WrapModeTileFlipX || mode == WrapModeTileFlipXY;
    const bool flipsY = mode == WrapModeTileFlipY || mode == WrapModeTileFlipXY;
    // The rows below are copied as raw 32-bit values, so the clamp colour is premultiplied to
    // match the result, and the pixels must be premultiplied already.
    const QRgb outside = qPremultiply(clampColor);
    QImage result(part.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < part.height(); ++y) {
        const int fromY = WrappedCoordinate(part.y() + y, pixels.height(), mode, flipsY);
        const auto* from =
            fromY < 0 ? nullptr : reinterpret_cast<const QRgb*>(pixels.constScanLine(fromY));
        auto* to = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < part.width(); ++x) {
            const int fromX = WrappedCoordinate(part.x() + x, pixels.width(), mode, flipsX);
            to[x] = from == nullptr || fromX < 0 ? outside : from[fromX];
        }
    }
    return result;
}

}  // namespace

std::optional<QImage> AttributedSource(const QImage& pixels, QRectF& source,
                                       const GpImageAttributes& attributes) {
    const ColorAdjustments* adjustments = attributes.InForce(ColorAdjustTypeBitmap);
    const QRectF whole(pixels.rect());
    // Clamped to a transparent colour, the outside draws nothing: the image's part is enough.
    const bool outsideShows =
        attributes.wrapMode != WrapModeClamp || qAlpha(attributes.clampColor) != 0;
    const bool wraps =
        outsideShows && source.isValid() && !pixels.isNull() && !whole.contains(source);
    if (!wraps && adjustments == nullptr) {
        return pixels;
    }
    QRect part;
    QImage partPixels;
    if (wraps) {
        // Tested before the rectangle is rounded to integers and its image allocated. 4096 by 4096
        // is exactly the limit and still passes.
        if (source.width() * source.height() > kMaxWrappedSourcePixels ||
            !QRectF(-kFarthestSource, -kFarthestSource, 2 * kFarthestSource, 2 * kFarthestSource)
                 .contains(source)) {
            return std::nullopt;
        }
        part = source.toAlignedRect();
        partPixels = WrappedPart(pixels, part, attributes.wrapMode, attributes.clampColor);
    } else {
        part = source.intersected(whole).toAlignedRect();
        partPixels = pixels.copy(part);
    }
    // The part is rounded outward, so the fraction survives: a source starting at 2.5 has its part
    // at 2 and now starts at 0.5.
    source.translate(-part.topLeft());
    return adjustments == nullptr ? partPixels : AdjustedPixels(partPixels, *adjustments);
}
