#include "platform/gdip/TextureBrush.h"

#include "platform/gdip/Check.h"
#include "platform/gdip/ColorAdjust.h"
#include "platform/gdip/Image.h"
#include "platform/gdip/Matrix.h"

#include <cmath>

namespace {

Status MakeTexture(GpImage* image, GpWrapMode wrapMode, const QRectF& part,
                   const GpImageAttributes* attributes, GpTexture** texture) {
    GDIP_CHECK(image, texture);
    const QRect whole = image->Pixels().rect();
    const QRect source = part.isNull() ? whole : part.toAlignedRect();
    if (!ValidWrap(wrapMode) || source.isEmpty() || !whole.contains(source)) {
        return InvalidParameter;
    }
    auto made = std::make_unique<GpTexture>();
    made->pixels = image->Pixels().copy(source);
    if (attributes != nullptr) {
        if (const ColorAdjustments* adjustments = attributes->InForce(ColorAdjustTypeBitmap)) {
            made->pixels = AdjustedPixels(made->pixels, *adjustments);
        }
    }
    made->wrapMode = wrapMode;
    *texture = made.release();
    return Ok;
}

Status Transformed(GpTexture* texture, const QTransform& step, GpMatrixOrder order) {
    GDIP_CHECK(texture);
    return Compose(texture->transform, step, order);
}

}  // namespace

Status GdipCreateTexture(GpImage* image, GpWrapMode wrapMode, GpTexture** texture) {
    return MakeTexture(image, wrapMode, QRectF(), nullptr, texture);
}

Status GdipCreateTexture2(GpImage* image, GpWrapMode wrapMode, REAL x, REAL y, REAL width,
                          REAL height, GpTexture** texture) {
    return MakeTexture(image, wrapMode, QRectF(x, y, width, height), nullptr, texture);
}

Status GdipCreateTexture2I(GpImage* image, GpWrapMode wrapMode, INT x, INT y, INT width, INT height,
                           GpTexture** texture) {
    return MakeTexture(image, wrapMode, QRectF(x, y, width, height), nullptr, texture);
}

Status GdipCreateTextureIA(GpImage* image, const GpImageAttributes* attributes, REAL x, REAL y,
                           REAL width, REAL height, GpTexture** texture) {
    return MakeTexture(image, WrapModeTile, QRectF(x, y, width, height), attributes, texture);
}

Status GdipCreateTextureIAI(GpImage* image, const GpImageAttributes* attributes, INT x, INT y,
                            INT width, INT height, GpTexture** texture) {
    return MakeTexture(image, WrapModeTile, QRectF(x, y, width, height), attributes, texture);
}

Status GdipGetTextureImage(GpTexture* texture, GpImage** image) {
    GDIP_CHECK(texture, image);
    *image = NewBitmap(texture->pixels, PixelFormat32bppPARGB, ImageFormatMemoryBMP);
    return Ok;
}

Status GdipResetTextureTransform(GpTexture* texture) {
    GDIP_CHECK(texture);
    texture->transform.reset();
    return Ok;
}

Status GdipTranslateTextureTransform(GpTexture* texture, REAL dx, REAL dy, GpMatrixOrder order) {
    return Transformed(texture, QTransform::fromTranslate(dx, dy), order);
}

Status GdipScaleTextureTransform(GpTexture* texture, REAL sx, REAL sy, GpMatrixOrder order) {
    return Transformed(texture, QTransform::fromScale(sx, sy), order);
}

Status GdipRotateTextureTransform(GpTexture* texture, REAL angle, GpMatrixOrder order) {
    return Transformed(texture, QTransform().rotate(angle), order);
}

Status GdipSetTextureWrapMode(GpTexture* texture, GpWrapMode wrapMode) {
    GDIP_CHECK(texture);
    if (!ValidWrap(wrapMode)) {
        return InvalidParameter;
    }
    texture->wrapMode = wrapMode;
    return Ok;
}

Status GdipGetTextureWrapMode(GpTexture* texture, GpWrapMode* wrapMode) {
    GDIP_CHECK(texture, wrapMode);
    *wrapMode = texture->wrapMode;
    return Ok;
}
