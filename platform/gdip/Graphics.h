// Graphics: a drawing surface over a device context. It keeps the context's transform and
// clip as they were at creation (a windowless control's offset and clip hold) and adds its
// own world transform, clip and modes; every drawing call sets the shared painter up for
// itself and leaves it as it found it, so GDI calls before and after are unaffected.
#pragma once

#include "platform/gdip/GdipTypes.h"
#include "platform/gdip/Region.h"
#include "platform/graphics/DeviceContext.h"

#include <QtGui/QRegion>
#include <QtGui/QTransform>

#include <memory>
#include <optional>

enum TextRenderingHint : int {
    TextRenderingHintSystemDefault = 0,
    TextRenderingHintSingleBitPerPixelGridFit = 1,
    TextRenderingHintSingleBitPerPixel = 2,
    TextRenderingHintAntiAliasGridFit = 3,
    TextRenderingHintAntiAlias = 4,
    TextRenderingHintClearTypeGridFit = 5,
};

struct GpGraphics {
    // The context drawn through, and its painter and state as at creation. Without a
    // painter (a canvas outside its paint) the drawing calls do nothing.
    TDeviceContext* dc = nullptr;
    QPainter* painter = nullptr;
    QTransform base;
    std::optional<QRegion> dcClip;
    QTransform logicalToDevice;
    // Keeps an image's surface (its painter and context) alive while the graphics lives.
    std::shared_ptr<void> keepAlive;

    QTransform world;
    Area clip;  // in the painter's pixels
    int smoothingMode = SmoothingModeDefault;
    int compositingQuality = CompositingQualityDefault;
    TextRenderingHint textRenderingHint = TextRenderingHintSystemDefault;
    bool dcLent = false;

    // World coordinates to the painter's pixels; pixel centres lie on whole world
    // coordinates unless pixelShift is false (images and clips land on pixel edges).
    QTransform WorldToDevice(bool pixelShift = true) const;
    bool CanDraw() const;
    bool AntiAliased() const;
};

// The checks that open every call on a graphics: started, not null, context not lent out.
Status UsableGraphics(const GpGraphics* graphics);
#define GDIP_CHECK_GRAPHICS(graphics)                             \
    do {                                                          \
        if (const Status s_ = UsableGraphics(graphics); s_ != Ok) \
            return s_;                                            \
    } while (false)

// Makes a graphics over a context (shared by the HDC and image forms).
Status GraphicsOnContext(TDeviceContext* dc, GpGraphics** graphics);

Status GdipCreateFromHDC(HDC hdc, GpGraphics** graphics);
Status GdipDeleteGraphics(GpGraphics* graphics);
Status GdipFlush(GpGraphics* graphics, FlushIntention intention);
// Lends the context; until GdipReleaseDC the graphics answers ObjectBusy.
Status GdipGetDC(GpGraphics* graphics, HDC* hdc);
Status GdipReleaseDC(GpGraphics* graphics, HDC hdc);

Status GdipSetWorldTransform(GpGraphics* graphics, GpMatrix* matrix);
Status GdipResetWorldTransform(GpGraphics* graphics);
Status GdipGetWorldTransform(GpGraphics* graphics, GpMatrix* matrix);
Status GdipMultiplyWorldTransform(GpGraphics* graphics, const GpMatrix* matrix,
                                  GpMatrixOrder order);
Status GdipTranslateWorldTransform(GpGraphics* graphics, REAL dx, REAL dy, GpMatrixOrder order);
Status GdipScaleWorldTransform(GpGraphics* graphics, REAL sx, REAL sy, GpMatrixOrder order);
Status GdipRotateWorldTransform(GpGraphics* graphics, REAL angle, GpMatrixOrder order);

Status GdipSetCompositingQuality(GpGraphics* graphics, int compositingQuality);
Status GdipGetCompositingQuality(GpGraphics* graphics, int* compositingQuality);
Status GdipSetTextRenderingHint(GpGraphics* graphics, TextRenderingHint mode);
Status GdipGetTextRenderingHint(GpGraphics* graphics, TextRenderingHint* mode);
// 2 (high quality) and 4 to 6 (anti-alias) smooth the edges; 0, 1 and 3 do not.
Status GdipSetSmoothingMode(GpGraphics* graphics, int smoothingMode);
Status GdipGetSmoothingMode(GpGraphics* graphics, int* smoothingMode);

// Clips take world coordinates and keep them as device pixels, as set.
Status GdipSetClipRect(GpGraphics* graphics, REAL x, REAL y, REAL width, REAL height,
                       CombineMode mode);
Status GdipSetClipRectI(GpGraphics* graphics, INT x, INT y, INT width, INT height,
                        CombineMode mode);
Status GdipSetClipRegion(GpGraphics* graphics, GpRegion* region, CombineMode mode);
Status GdipSetClipPath(GpGraphics* graphics, GpPath* path, CombineMode mode);
Status GdipResetClip(GpGraphics* graphics);
// The clip in world coordinates.
Status GdipGetClip(GpGraphics* graphics, GpRegion* region);
