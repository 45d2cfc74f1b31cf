/*
 * Creates graphics objects over a device context and keeps the state that drawing calls later
 * read: world transform, clip and quality modes. Creation takes a snapshot of the context's
 * painter, transforms and clip; later calls change only the graphics' own fields. World
 * coordinates pass through the world transform and then the context's transform to reach device
 * pixels, where the clip is stored. While the context is lent out, the state calls answer
 * ObjectBusy until GdipReleaseDC hands it back. Clip changes are also passed to the recorder.
 */
#include "platform/gdip/Graphics.h"

#include "platform/gdip/Check.h"
#include "platform/gdip/Matrix.h"
#include "platform/gdip/Path.h"
#include "platform/gdip/Recorder.h"

namespace {

// Shared by the multiply, translate, scale and rotate calls. They differ only in the step they
// build; the order says on which side of the present world transform it goes.
Status Transformed(GpGraphics* graphics, const QTransform& step, GpMatrixOrder order) {
    GDIP_CHECK_GRAPHICS(graphics);
    return Compose(graphics->world, step, order);
}

// Combines a world-space area into the clip, which is kept in device pixels.
Status ClipWith(GpGraphics* graphics, const Area& world, CombineMode mode) {
    // Checked before anything changes, so a bad mode leaves the clip as it was and records
    // nothing.
    if (!ValidCombineMode(mode)) {
        return InvalidParameter;
    }
    // Mapping now, with the world transform of this moment, pins the clip to the device: a later
    // change of the world transform does not move it. No half-pixel shift is asked for, as clips
    // land on pixel edges.
    graphics->clip = Combine(graphics->clip, Mapped(world, graphics->WorldToDevice(false)), mode);
    GdipRecord record;
    record.operation = "GdipSetClip";
    // The record holds the area in world coordinates, before mapping. Rectangles, regions and
    // paths all go under the one name GdipSetClip.
    record.geometry = world.path;
    record.combineMode = mode;
    Record(std::move(record));
    return Ok;
}

}  // namespace

QTransform GpGraphics::WorldToDevice(bool pixelShift) const {
    // Qt's aliased rasteriser samples pixels at whole coordinates, as GDI+ does; only
    // anti-aliased drawing, which covers pixel x with [x, x + 1), needs the half-pixel shift.
    if (pixelShift && AntiAliased()) {
        // QTransform products apply from left to right, so the half is added after the world
        // transform and is not scaled by it: with a world scale of 2 and an identity context
        // transform, x = 3 maps to 6.5.
        return world * QTransform::fromTranslate(0.5, 0.5) * logicalToDevice;
    }
    return world * logicalToDevice;
}

bool GpGraphics::CanDraw() const {
    // The painter was stored at creation and may have ended since. Comparing it with the context's
    // present painter, without dereferencing it, keeps a stale pointer from being used.
    return painter != nullptr && dc != nullptr && dc->Painter() == painter;
}

bool GpGraphics::AntiAliased() const {
    // Mode 3 (none) lies between the smoothing modes 2 and 4, so a single lower bound would not
    // do.
    return smoothingMode == SmoothingModeHighQuality || smoothingMode >= SmoothingModeAntiAlias;
}

Status UsableGraphics(const GpGraphics* graphics) {
    GDIP_CHECK(graphics);
    return graphics->dcLent ? ObjectBusy : Ok;
}

// The context must not be null; GdipCreateFromHDC checks that before calling.
Status GraphicsOnContext(TDeviceContext* dc, GpGraphics** graphics) {
    auto made = std::make_unique<GpGraphics>();
    made->dc = dc;
    made->painter = dc->Painter();
    // Without a painter the creation still succeeds, and the transforms and clip keep their
    // defaults.
    if (made->painter != nullptr) {
        made->base = dc->Base();
        made->dcClip = dc->EffectiveClip();
        made->logicalToDevice = dc->LogicalToDevice();
    }
    *graphics = made.release();
    return Ok;
}

Status GdipCreateFromHDC(HDC hdc, GpGraphics** graphics) {
    GDIP_CHECK(hdc, graphics);
    return GraphicsOnContext(hdc, graphics);
}

// Allowed even while the context is lent, as the lent flag is not tested. This also drops the
// graphics' hold on keepAlive.
Status GdipDeleteGraphics(GpGraphics* graphics) {
    GDIP_CHECK(graphics);
    delete graphics;
    return Ok;
}

Status GdipFlush(GpGraphics* graphics, FlushIntention) {
    // Every call draws at once; there is nothing queued.
    return UsableGraphics(graphics);
}

Status GdipGetDC(GpGraphics* graphics, HDC* hdc) {
    GDIP_CHECK(hdc);
    // Refuses a second loan too, since the flag set below makes this check answer ObjectBusy.
    GDIP_CHECK_GRAPHICS(graphics);
    graphics->dcLent = true;
    *hdc = graphics->dc;
    return Ok;
}

Status GdipReleaseDC(GpGraphics* graphics, HDC hdc) {
    // Uses the plain check on purpose: GDIP_CHECK_GRAPHICS would answer ObjectBusy for a lent
    // context, and it could then never be returned.
    GDIP_CHECK(graphics, hdc);
    if (!graphics->dcLent || hdc != graphics->dc) {
        return InvalidParameter;
    }
    graphics->dcLent = false;
    return Ok;
}

Status GdipSetWorldTransform(GpGraphics* graphics, GpMatrix* matrix) {
    GDIP_CHECK(matrix);
    GDIP_CHECK_GRAPHICS(graphics);
    graphics->world = matrix->transform;
    return Ok;
}

Status GdipResetWorldTransform(GpGraphics* graphics) {
    GDIP_CHECK_GRAPHICS(graphics);
    // Back to identity; the context's own transform in logicalToDevice still applies.
    graphics->world.reset();
    return Ok;
}

Status GdipGetWorldTransform(GpGraphics* graphics, GpMatrix* matrix) {
    GDIP_CHECK(matrix);
    GDIP_CHECK_GRAPHICS(graphics);
    matrix->transform = graphics->world;
    return Ok;
}

Status GdipMultiplyWorldTransform(GpGraphics* graphics, const GpMatrix* matrix,
                                  GpMatrixOrder order) {
    GDIP_CHECK(matrix);
    return Transformed(graphics, matrix->transform, order);
}

Status GdipTranslateWorldTransform(GpGraphics* graphics, REAL dx, REAL dy, GpMatrixOrder order) {
    return Transformed(graphics, QTransform::fromTranslate(dx, dy), order);
}

Status GdipScaleWorldTransform(GpGraphics* graphics, REAL sx, REAL sy, GpMatrixOrder order) {
    return Transformed(graphics, QTransform::fromScale(sx, sy), order);
}

// The angle is in degrees, as QTransform::rotate takes it.
Status GdipRotateWorldTransform(GpGraphics* graphics, REAL angle, GpMatrixOrder order) {
    return Transformed(graphics, QTransform().rotate(angle), order);
}

Status GdipSetCompositingQuality(GpGraphics* graphics, int compositingQuality) {
    GDIP_CHECK_GRAPHICS(graphics);
    // Accepts 0 to 4, so the Invalid value of -1 is refused and the old setting stays.
    if (compositingQuality < CompositingQualityDefault ||
        compositingQuality > CompositingQualityAssumeLinear) {
        return InvalidParameter;
    }
    graphics->compositingQuality = compositingQuality;
    return Ok;
}

Status GdipGetCompositingQuality(GpGraphics* graphics, int* compositingQuality) {
    GDIP_CHECK(compositingQuality);
    GDIP_CHECK_GRAPHICS(graphics);
    *compositingQuality = graphics->compositingQuality;
    return Ok;
}

Status GdipSetTextRenderingHint(GpGraphics* graphics, TextRenderingHint mode) {
    GDIP_CHECK_GRAPHICS(graphics);
    if (mode < TextRenderingHintSystemDefault || mode > TextRenderingHintClearTypeGridFit) {
        return InvalidParameter;
    }
    graphics->textRenderingHint = mode;
    return Ok;
}

Status GdipGetTextRenderingHint(GpGraphics* graphics, TextRenderingHint* mode) {
    GDIP_CHECK(mode);
    GDIP_CHECK_GRAPHICS(graphics);
    *mode = graphics->textRenderingHint;
    return Ok;
}

Status GdipSetSmoothingMode(GpGraphics* graphics, int smoothingMode) {
    GDIP_CHECK_GRAPHICS(graphics);
    if (smoothingMode < SmoothingModeDefault || smoothingMode > SmoothingModeAntiAlias8x8) {
        return InvalidParameter;
    }
    graphics->smoothingMode = smoothingMode;
    return Ok;
}

Status GdipGetSmoothingMode(GpGraphics* graphics, int* smoothingMode) {
    GDIP_CHECK(smoothingMode);
    GDIP_CHECK_GRAPHICS(graphics);
    *smoothingMode = graphics->smoothingMode;
    return Ok;
}

Status GdipSetClipRect(GpGraphics* graphics, REAL x, REAL y, REAL width, REAL height,
                       CombineMode mode) {
    GDIP_CHECK_GRAPHICS(graphics);
    QPainterPath rect;
    // A negative size is turned round: x = 20 with width -10 covers 10 to 20.
    rect.addRect(QRectF(x, y, width, height).normalized());
    return ClipWith(graphics, FiniteArea(rect), mode);
}

Status GdipSetClipRectI(GpGraphics* graphics, INT x, INT y, INT width, INT height,
                        CombineMode mode) {
    return GdipSetClipRect(graphics, REAL(x), REAL(y), REAL(width), REAL(height), mode);
}

Status GdipSetClipRegion(GpGraphics* graphics, GpRegion* region, CombineMode mode) {
    GDIP_CHECK(region);
    // ClipWith uses the graphics without checking it, so each caller has to do so first.
    GDIP_CHECK_GRAPHICS(graphics);
    return ClipWith(graphics, region->area, mode);
}

Status GdipSetClipPath(GpGraphics* graphics, GpPath* path, CombineMode mode) {
    GDIP_CHECK(path);
    GDIP_CHECK_GRAPHICS(graphics);
    return ClipWith(graphics, FiniteArea(ToPainterPath(*path)), mode);
}

Status GdipResetClip(GpGraphics* graphics) {
    GDIP_CHECK_GRAPHICS(graphics);
    // The same value a new graphics starts with. The context's clip in dcClip is left alone.
    graphics->clip = Area{};
    GdipRecord record;
    record.operation = "GdipResetClip";
    Record(std::move(record));
    return Ok;
}

Status GdipGetClip(GpGraphics* graphics, GpRegion* region) {
    GDIP_CHECK(region);
    GDIP_CHECK_GRAPHICS(graphics);
    // Goes back through the present world transform, which may differ from the one the clip was
    // set under: a clip set as 0 to 10 under identity reads as 0 to 5 after scaling by 2.
    region->area = Mapped(graphics->clip, graphics->WorldToDevice(false).inverted());
    return Ok;
}
