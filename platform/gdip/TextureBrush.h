// Texture brushes: a copy of (part of) an image, tiled from the world origin by the wrap
// mode and placed by the brush's own transform.
#pragma once

#include "platform/gdip/Brush.h"

#include <QtGui/QImage>
#include <QtGui/QTransform>

struct GpTexture : BrushOf<GpTexture, BrushTypeTextureFill> {
    std::vector<ARGB> Colors() const override { return {}; }
    QImage pixels;  // premultiplied ARGB
    GpWrapMode wrapMode = WrapModeTile;
    QTransform transform;
};

Status GdipCreateTexture(GpImage* image, GpWrapMode wrapMode, GpTexture** texture);
Status GdipCreateTexture2(GpImage* image, GpWrapMode wrapMode, REAL x, REAL y, REAL width,
                          REAL height, GpTexture** texture);
Status GdipCreateTexture2I(GpImage* image, GpWrapMode wrapMode, INT x, INT y, INT width, INT height,
                           GpTexture** texture);
// The attributes (may be null) apply their bitmap adjustments to the copy.
Status GdipCreateTextureIA(GpImage* image, const GpImageAttributes* attributes, REAL x, REAL y,
                           REAL width, REAL height, GpTexture** texture);
Status GdipCreateTextureIAI(GpImage* image, const GpImageAttributes* attributes, INT x, INT y,
                            INT width, INT height, GpTexture** texture);
Status GdipGetTextureImage(GpTexture* texture, GpImage** image);
Status GdipResetTextureTransform(GpTexture* texture);
Status GdipTranslateTextureTransform(GpTexture* texture, REAL dx, REAL dy, GpMatrixOrder order);
Status GdipScaleTextureTransform(GpTexture* texture, REAL sx, REAL sy, GpMatrixOrder order);
Status GdipRotateTextureTransform(GpTexture* texture, REAL angle, GpMatrixOrder order);
Status GdipSetTextureWrapMode(GpTexture* texture, GpWrapMode wrapMode);
Status GdipGetTextureWrapMode(GpTexture* texture, GpWrapMode* wrapMode);
