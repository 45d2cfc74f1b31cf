/*
 * Draws images by reducing the shorter calls to one that maps a source rectangle in pixels onto a
 * destination rectangle in world coordinates. Integer forms convert their numbers, and forms
 * without a source supply the whole image. The common call validates, asks the abort callback,
 * records the draw, applies image attributes to the pixels and then paints. The graphics is
 * checked only there, so the shorter forms check just the image they need for its size.
 */
#include "platform/gdip/GraphicsImage.h"

#include "platform/gdip/AttributedImage.h"
#include "platform/gdip/Check.h"
#include "platform/gdip/Graphics.h"
#include "platform/gdip/Image.h"
#include "platform/gdip/PaintBackend.h"
#include "platform/gdip/Recorder.h"

Status GdipDrawImage(GpGraphics* graphics, GpImage* image, REAL x, REAL y) {
    GDIP_CHECK(image);
    const QSize size = image->Pixels().size();
    // One pixel becomes one world unit: a 200 x 100 image at (10, 20) covers the world rectangle
    // 10, 20, 200, 100.
    return GdipDrawImageRectRect(graphics, image, x, y, REAL(size.width()), REAL(size.height()), 0,
                                 0, REAL(size.width()), REAL(size.height()), UnitPixel, nullptr,
                                 nullptr, nullptr);
}

Status GdipDrawImageI(GpGraphics* graphics, GpImage* image, INT x, INT y) {
    return GdipDrawImage(graphics, image, REAL(x), REAL(y));
}

Status GdipDrawImageRect(GpGraphics* graphics, GpImage* image, REAL x, REAL y, REAL width,
                         REAL height) {
    GDIP_CHECK(image);
    const QSize size = image->Pixels().size();
    // The two sides scale separately: a 200 x 100 image drawn into 50 x 50 is squeezed, not
    // cropped.
    return GdipDrawImageRectRect(graphics, image, x, y, width, height, 0, 0, REAL(size.width()),
                                 REAL(size.height()), UnitPixel, nullptr, nullptr, nullptr);
}

Status GdipDrawImageRectI(GpGraphics* graphics, GpImage* image, INT x, INT y, INT width,
                          INT height) {
    return GdipDrawImageRect(graphics, image, REAL(x), REAL(y), REAL(width), REAL(height));
}

Status GdipDrawImageRectRect(GpGraphics* graphics, GpImage* image, REAL dstx, REAL dsty,
                             REAL dstwidth, REAL dstheight, REAL srcx, REAL srcy, REAL srcwidth,
                             REAL srcheight, GpUnit srcUnit,
                             const GpImageAttributes* imageAttributes, DrawImageAbort callback,
                             void* callbackData) {
    GDIP_CHECK(image);
    GDIP_CHECK_GRAPHICS(graphics);
    // The source numbers are used below without conversion, so only units that can be read as
    // pixels pass.
    if (srcUnit != UnitPixel && srcUnit != UnitWorld) {
        return NotImplemented;
    }
    // Asked once, before anything is recorded or painted, so an aborted call leaves no trace.
    if (callback != nullptr && callback(callbackData) != 0) {
        return Aborted;
    }
    const QRectF world(dstx, dsty, dstwidth, dstheight);
    QRectF source(srcx, srcy, srcwidth, srcheight);
    // Recorded before the attributes are applied, so a call that ends in OutOfMemory below is
    // recorded too.
    GdipRecord record;
    record.operation = "GdipDrawImageRectRect";
    record.geometry.addRect(world);
    Record(std::move(record));
    // A copy when the image is the surface being drawn on.
    QImage pixels = image->Busy() ? image->Pixels().copy() : image->Pixels();
    if (imageAttributes != nullptr) {
        std::optional<QImage> attributed = AttributedSource(pixels, source, *imageAttributes);
        if (!attributed) {
            return OutOfMemory;
        }
        // Replaces only the local pixels; the image keeps its own, and another draw with other
        // attributes starts from them.
        pixels = std::move(*attributed);
    }
    PaintImage(*graphics, pixels, world, source);
    return Ok;
}

Status GdipDrawImageRectRectI(GpGraphics* graphics, GpImage* image, INT dstx, INT dsty,
                              INT dstwidth, INT dstheight, INT srcx, INT srcy, INT srcwidth,
                              INT srcheight, GpUnit srcUnit,
                              const GpImageAttributes* imageAttributes, DrawImageAbort callback,
                              void* callbackData) {
    return GdipDrawImageRectRect(graphics, image, REAL(dstx), REAL(dsty), REAL(dstwidth),
                                 REAL(dstheight), REAL(srcx), REAL(srcy), REAL(srcwidth),
                                 REAL(srcheight), srcUnit, imageAttributes, callback, callbackData);
}
