/*
 * Turns drawing, transform, clip and quality requests into calls on one native GDI+ graphics
 * handle, which a constructor makes from a device context or an image. Flush aside, the methods
 * that call GDI+ pass its result through RecordStatus, so a failure shows in the returned status
 * or, for getters, in the recorded one. Overloads that take a rectangle or points mostly unpack
 * them and forward to the coordinate overload. Transform, clip and quality settings stay in the
 * handle and act on later drawing, so they must be set before the shapes they are meant for.
 */
#include "gdiplus/AdvGDIPGraphics.h"

#include "gdiplus/AdvGDIPBrushes.h"
#include "gdiplus/AdvGDIPImage.h"
#include "gdiplus/AdvGDIPImageAttributes.h"
#include "gdiplus/AdvGDIPMatrix.h"
#include "gdiplus/AdvGDIPPath.h"
#include "gdiplus/AdvGDIPPen.h"
#include "platform/core/Rounding.h"

// The graphics draws on the device context but does not own it; the context must stay valid until
// this object is destroyed.
TGPGraphics::TGPGraphics(HDC hdc) {
    CreateNative([&](GpGraphics** g) { return GdipCreateFromHDC(hdc, g); });
}

TGPGraphics::TGPGraphics(const TGPImage* image) {
    // The handle is read through the pointer, so a null image has to be skipped here. Later calls
    // then pass a null graphics handle, which GDI+ answers with InvalidParameter.
    if (image != nullptr) {
        CreateNative(
            [&](GpGraphics** g) { return GdipGetImageGraphicsContext(image->NativeHandle(), g); });
    }
}

std::unique_ptr<TGPGraphics> TGPGraphics::FromImage(const TGPImage* image) {
    return std::make_unique<TGPGraphics>(image);
}

// The default intention only starts the pending drawing and may return before it is finished;
// FlushIntentionSync waits for it, which matters when plain GDI then touches the same surface.
void TGPGraphics::Flush(FlushIntention intention) {
    GdipFlush(NativeHandle(), intention);
}

// The colour replaces the pixels instead of blending with them, so an alpha of 0 makes an ARGB
// image transparent.
Status TGPGraphics::Clear(ARGB color) {
    return RecordStatus(GdipGraphicsClear(NativeHandle(), color));
}

// Each successful call must be paired with ReleaseHDC. Until then GDI+ refuses other calls on this
// graphics with ObjectBusy. The result is null when the call fails.
HDC TGPGraphics::GetHDC() {
    HDC hdc = nullptr;
    RecordStatus(GdipGetDC(NativeHandle(), &hdc));
    return hdc;
}

Status TGPGraphics::ReleaseHDC(HDC hdc) {
    return RecordStatus(GdipReleaseDC(NativeHandle(), hdc));
}

// Replaces the whole world transform; MultiplyTransform and the calls after it combine with the
// current one instead.
Status TGPGraphics::SetTransform(const TGPMatrix* matrix) {
    return RecordStatus(GdipSetWorldTransform(NativeHandle(), NativeOf(matrix)));
}

Status TGPGraphics::ResetTransform() {
    return RecordStatus(GdipResetWorldTransform(NativeHandle()));
}

Status TGPGraphics::MultiplyTransform(const TGPMatrix* matrix, MatrixOrder order) {
    return RecordStatus(GdipMultiplyWorldTransform(NativeHandle(), NativeOf(matrix), order));
}

Status TGPGraphics::TranslateTransform(REAL dx, REAL dy, MatrixOrder order) {
    return RecordStatus(GdipTranslateWorldTransform(NativeHandle(), dx, dy, order));
}

// The order decides which step a point meets first. After TranslateTransform(10, 0),
// ScaleTransform(2, 2) with the default prepend scales first: (1, 1) becomes (2, 2), then (12, 2).
// With append it is moved to (11, 1) and then scaled to (22, 2).
Status TGPGraphics::ScaleTransform(REAL sx, REAL sy, MatrixOrder order) {
    return RecordStatus(GdipScaleWorldTransform(NativeHandle(), sx, sy, order));
}

// The angle is in degrees, clockwise on a surface whose y axis points down, and the turn is about
// the origin. To turn about another point, translate there first and back afterwards.
Status TGPGraphics::RotateTransform(REAL angle, MatrixOrder order) {
    return RecordStatus(GdipRotateWorldTransform(NativeHandle(), angle, order));
}

Status TGPGraphics::SetCompositingQuality(INT compositingQuality) {
    return RecordStatus(GdipSetCompositingQuality(NativeHandle(), compositingQuality));
}

INT TGPGraphics::GetCompositingQuality() {
    // Seeded with the invalid value, so a call that fails without writing does not look like a
    // real setting.
    int quality = CompositingQualityInvalid;
    RecordStatus(GdipGetCompositingQuality(NativeHandle(), &quality));
    return quality;
}

Status TGPGraphics::SetTextRenderingHint(TextRenderingHint newMode) {
    return RecordStatus(GdipSetTextRenderingHint(NativeHandle(), newMode));
}

TextRenderingHint TGPGraphics::GetTextRenderingHint() {
    // This seed is also a valid setting, so the return value alone cannot tell a failure from the
    // system default; the recorded status can.
    TextRenderingHint hint = TextRenderingHintSystemDefault;
    RecordStatus(GdipGetTextRenderingHint(NativeHandle(), &hint));
    return hint;
}

Status TGPGraphics::SetSmoothingMode(INT smoothingMode) {
    return RecordStatus(GdipSetSmoothingMode(NativeHandle(), smoothingMode));
}

INT TGPGraphics::GetSmoothingMode() {
    int mode = SmoothingModeInvalid;
    RecordStatus(GdipGetSmoothingMode(NativeHandle(), &mode));
    return mode;
}

Status TGPGraphics::DrawPath(const TGPPen* pen, const TGPGraphicsPath* path) {
    return RecordStatus(GdipDrawPath(NativeHandle(), NativeOf(pen), NativeOf(path)));
}

Status TGPGraphics::FillPath(const TGPBrush* brush, const TGPGraphicsPath* path) {
    return RecordStatus(GdipFillPath(NativeHandle(), NativeOf(brush), NativeOf(path)));
}

// A fill covers the area up to the right and bottom edges without including them. With a 1-pixel
// pen and no anti-aliasing, DrawRectangle at x 0 with width 10 touches columns 0 to 10, while the
// fill touches 0 to 9.
Status TGPGraphics::FillRectangle(const TGPBrush* brush, const TGPRectF& rect) {
    return FillRectangle(brush, rect.X, rect.Y, rect.Width, rect.Height);
}

Status TGPGraphics::FillRectangle(const TGPBrush* brush, REAL x, REAL y, REAL width, REAL height) {
    return RecordStatus(GdipFillRectangle(NativeHandle(), NativeOf(brush), x, y, width, height));
}

Status TGPGraphics::DrawRectangle(const TGPPen* pen, const TGPRectF& rect) {
    return DrawRectangle(pen, rect.X, rect.Y, rect.Width, rect.Height);
}

Status TGPGraphics::DrawRectangle(const TGPPen* pen, REAL x, REAL y, REAL width, REAL height) {
    return RecordStatus(GdipDrawRectangle(NativeHandle(), NativeOf(pen), x, y, width, height));
}

Status TGPGraphics::DrawLine(const TGPPen* pen, REAL x1, REAL y1, REAL x2, REAL y2) {
    return RecordStatus(GdipDrawLine(NativeHandle(), NativeOf(pen), x1, y1, x2, y2));
}

// The rectangle bounds the full ellipse of which the arc is a part. Angles are in degrees,
// clockwise from the positive x axis: start 0 and sweep 90 runs from the middle of the right side
// to the middle of the bottom.
Status TGPGraphics::DrawArc(const TGPPen* pen, REAL x, REAL y, REAL width, REAL height,
                            REAL startAngle, REAL sweepAngle) {
    return RecordStatus(
        GdipDrawArc(NativeHandle(), NativeOf(pen), x, y, width, height, startAngle, sweepAngle));
}

Status TGPGraphics::DrawArc(const TGPPen* pen, const TGPRectF& rect, REAL startAngle,
                            REAL sweepAngle) {
    return DrawArc(pen, rect.X, rect.Y, rect.Width, rect.Height, startAngle, sweepAngle);
}

Status TGPGraphics::DrawBezier(const TGPPen* pen, REAL x1, REAL y1, REAL x2, REAL y2, REAL x3,
                               REAL y3, REAL x4, REAL y4) {
    return RecordStatus(
        GdipDrawBezier(NativeHandle(), NativeOf(pen), x1, y1, x2, y2, x3, y3, x4, y4));
}

Status TGPGraphics::DrawBezier(const TGPPen* pen, const TGPPointF& pt1, const TGPPointF& pt2,
                               const TGPPointF& pt3, const TGPPointF& pt4) {
    return DrawBezier(pen, pt1.X, pt1.Y, pt2.X, pt2.Y, pt3.X, pt3.Y, pt4.X, pt4.Y);
}

// Each curve starts at the end point of the one before, so the count must be 4 for one curve and 3
// more for each further one: 4, 7, 10. The array must hold at least that many points.
Status TGPGraphics::DrawBeziers(const TGPPen* pen, const TGPPointF* points, INT count) {
    return RecordStatus(GdipDrawBeziers(NativeHandle(), NativeOf(pen), points, count));
}

Status TGPGraphics::DrawEllipse(const TGPPen* pen, const TGPRectF& rect) {
    return DrawEllipse(pen, rect.X, rect.Y, rect.Width, rect.Height);
}

Status TGPGraphics::DrawEllipse(const TGPPen* pen, REAL x, REAL y, REAL width, REAL height) {
    return RecordStatus(GdipDrawEllipse(NativeHandle(), NativeOf(pen), x, y, width, height));
}

Status TGPGraphics::DrawEllipse(const TGPPen* pen, const TGPRect& rect) {
    return DrawEllipse(pen, rect.X, rect.Y, rect.Width, rect.Height);
}

// The argument types pick between this whole-number form and the REAL one. A call that mixes INT
// and REAL coordinates is ambiguous and does not compile, so convert them all to one type.
Status TGPGraphics::DrawEllipse(const TGPPen* pen, INT x, INT y, INT width, INT height) {
    return RecordStatus(GdipDrawEllipseI(NativeHandle(), NativeOf(pen), x, y, width, height));
}

Status TGPGraphics::FillEllipse(const TGPBrush* brush, const TGPRectF& rect) {
    return FillEllipse(brush, rect.X, rect.Y, rect.Width, rect.Height);
}

Status TGPGraphics::FillEllipse(const TGPBrush* brush, REAL x, REAL y, REAL width, REAL height) {
    return RecordStatus(GdipFillEllipse(NativeHandle(), NativeOf(brush), x, y, width, height));
}

Status TGPGraphics::FillEllipse(const TGPBrush* brush, const TGPRect& rect) {
    return FillEllipse(brush, rect.X, rect.Y, rect.Width, rect.Height);
}

Status TGPGraphics::FillEllipse(const TGPBrush* brush, INT x, INT y, INT width, INT height) {
    return RecordStatus(GdipFillEllipseI(NativeHandle(), NativeOf(brush), x, y, width, height));
}

// The polygon is closed from the last point back to the first. Where the outline crosses itself
// the fill mode matters: FillModeAlternate leaves the centre of a five-pointed star drawn in one
// stroke empty, FillModeWinding fills it.
Status TGPGraphics::FillPolygon(const TGPBrush* brush, const TGPPointF* points, INT count,
                                FillMode fillMode) {
    return RecordStatus(GdipFillPolygon(NativeHandle(), NativeOf(brush), points, count, fillMode));
}

Status TGPGraphics::FillPolygon(const TGPBrush* brush, const TGPPoint* points, INT count,
                                FillMode fillMode) {
    return RecordStatus(GdipFillPolygonI(NativeHandle(), NativeOf(brush), points, count, fillMode));
}

// Size here means physical size, so the resolutions of image and surface both count: 100 pixels at
// 96 dpi cover 200 pixels on a 192 dpi surface. Use a form with width and height to fix the drawn
// size.
Status TGPGraphics::DrawImage(const TGPImage* image, INT x, INT y) {
    return RecordStatus(GdipDrawImageI(NativeHandle(), NativeOf(image), x, y));
}

Status TGPGraphics::DrawImage(const TGPImage* image, REAL x, REAL y, REAL width, REAL height) {
    return RecordStatus(GdipDrawImageRect(NativeHandle(), NativeOf(image), x, y, width, height));
}

Status TGPGraphics::DrawImage(const TGPImage* image, const TGPRectF& rect) {
    return DrawImage(image, rect.X, rect.Y, rect.Width, rect.Height);
}

Status TGPGraphics::DrawImageRect(const TGPImage* image, INT x, INT y, INT w, INT h) {
    return DrawImage(image, REAL(x), REAL(y), REAL(w), REAL(h));
}

// The four values are rounded separately, so the right and bottom edges are not rounded
// themselves. X 10.4 and width 20.4 become 10 and 20, which ends at 30 although the exact edge is
// 30.8.
Status TGPGraphics::DrawImageRect(const TGPImage* image, const TGPRectF& rect) {
    return DrawImageRect(image, INT(Round(rect.X)), INT(Round(rect.Y)), INT(Round(rect.Width)),
                         INT(Round(rect.Height)));
}

// The source part is stretched to fill destRect: a 100 by 50 part drawn into 200 by 100 is
// doubled. The callback, if given, can stop the drawing by returning a nonzero value.
Status TGPGraphics::DrawImage(const TGPImage* image, const TGPRectF& destRect, REAL srcx, REAL srcy,
                              REAL srcwidth, REAL srcheight, Unit_ srcUnit,
                              const TGPImageAttributes* imageAttributes, ImageAbort callback,
                              void* callbackData) {
    return RecordStatus(GdipDrawImageRectRect(NativeHandle(), NativeOf(image), destRect.X,
                                              destRect.Y, destRect.Width, destRect.Height, srcx,
                                              srcy, srcwidth, srcheight, srcUnit,
                                              NativeOf(imageAttributes), callback, callbackData));
}

// Takes the rectangle out of the current clip, so repeated calls add up until ResetClip or a
// replacing SetClip.
Status TGPGraphics::ExcludeClip(const TGPRectF& rect) {
    return RecordStatus(GdipSetClipRect(NativeHandle(), rect.X, rect.Y, rect.Width, rect.Height,
                                        CombineModeExclude));
}

Status TGPGraphics::ExcludeClip(const TGPRegion* region) {
    return SetClip(region, CombineModeExclude);
}

// The default CombineModeReplace drops the earlier clip; the other modes combine the new area with
// it.
Status TGPGraphics::SetClip(const TGPRegion* region, CombineMode combineMode) {
    return RecordStatus(GdipSetClipRegion(NativeHandle(), NativeOf(region), combineMode));
}

Status TGPGraphics::SetClip(const TGPGraphicsPath* path, CombineMode combineMode) {
    return RecordStatus(GdipSetClipPath(NativeHandle(), NativeOf(path), combineMode));
}

// Makes the clip unbounded again, which also drops clips set by callers further up.
Status TGPGraphics::ResetClip() {
    return RecordStatus(GdipResetClip(NativeHandle()));
}
