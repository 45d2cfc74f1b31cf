/*
 * Creates GDI+ brushes of several kinds and forwards their settings to the flat functions. A
 * constructor that makes a brush starts from the Empty base and runs one create function through
 * CreateNative, which stores handle and status even on failure, so callers detect a failed brush
 * by its status, not by an exception. Later calls go through RecordStatus, which keeps failures
 * and lets a success pass without clearing an earlier one. The handle is held as a GpBrush and
 * cast down to its kind for the calls that need it.
 */
#include "gdiplus/AdvGDIPBrushes.h"

#include "gdiplus/AdvGDIPImage.h"
#include "gdiplus/AdvGDIPImageAttributes.h"

// The kinds that pass Empty to the base avoid this constructor, because its NotImplemented status
// would otherwise stay recorded through later successful calls.
TGPBrush::TGPBrush() : TGPWrapper(nullptr, NotImplemented) {}

TGPBrush::TGPBrush(GpBrush* nativeBrush, Status status) : TGPWrapper(nativeBrush, status) {}

// Leaves a null handle with status Ok, so LastResult alone does not show that there is no brush
// behind it.
TGPSolidBrush::TGPSolidBrush() : TGPBrush(Empty{}) {}

TGPSolidBrush::TGPSolidBrush(ARGB color) : TGPBrush(Empty{}) {
    // The template argument is needed because the flat function writes through a GpSolidFill**,
    // which does not convert from GpBrush**; the finished pointer is then stored as the base type.
    CreateNative<GpSolidFill>([&](GpSolidFill** b) { return GdipCreateSolidFill(color, b); });
}

TGPHatchBrush::TGPHatchBrush() : TGPBrush(Empty{}) {}

TGPHatchBrush::TGPHatchBrush(HatchStyle hatchStyle, ARGB foreColor, ARGB backColor)
    : TGPBrush(Empty{}) {
    CreateNative<GpHatch>(
        [&](GpHatch** b) { return GdipCreateHatchBrush(hatchStyle, foreColor, backColor, b); });
}

HatchStyle TGPHatchBrush::GetHatchStyle() {
    // The preset style is what the caller gets when the call fails; only LastResult tells the two
    // cases apart.
    HatchStyle style = HatchStyleHorizontal;
    RecordStatus(GdipGetHatchStyle(Hatch(), &style));
    return style;
}

// The colour comes back through the parameter, so check the returned status before using it.
Status TGPHatchBrush::GetForegroundColor(ARGB& color) {
    return RecordStatus(GdipGetHatchForegroundColor(Hatch(), &color));
}

Status TGPHatchBrush::GetBackgroundColor(ARGB& color) {
    return RecordStatus(GdipGetHatchBackgroundColor(Hatch(), &color));
}

TGPTextureBrush::TGPTextureBrush() : TGPBrush(Empty{}) {}

TGPTextureBrush::TGPTextureBrush(const TGPImage* image, WrapMode wrapMode) : TGPBrush(Empty{}) {
    // A null image is handed on as a null handle instead of being dereferenced, and whatever GDI+
    // answers becomes the brush's status.
    CreateNative<GpTexture>(
        [&](GpTexture** b) { return GdipCreateTexture(NativeOf(image), wrapMode, b); });
}

// Passing the rectangle's fields one by one selects the REAL overload below; the TGPRect version
// selects the INT one in the same way. Keep the four arguments of one type, or the choice between
// the two changes or becomes ambiguous.
TGPTextureBrush::TGPTextureBrush(const TGPImage* image, WrapMode wrapMode, const TGPRectF& dstRect)
    : TGPTextureBrush(image, wrapMode, dstRect.X, dstRect.Y, dstRect.Width, dstRect.Height) {}

TGPTextureBrush::TGPTextureBrush(const TGPImage* image, WrapMode wrapMode, REAL dstX, REAL dstY,
                                 REAL dstWidth, REAL dstHeight)
    : TGPBrush(Empty{}) {
    CreateNative<GpTexture>([&](GpTexture** b) {
        // The rectangle selects the portion of the image that is repeated as the texture; it does
        // not place the texture on the target.
        return GdipCreateTexture2(NativeOf(image), wrapMode, dstX, dstY, dstWidth, dstHeight, b);
    });
}

TGPTextureBrush::TGPTextureBrush(const TGPImage* image, WrapMode wrapMode, const TGPRect& dstRect)
    : TGPTextureBrush(image, wrapMode, dstRect.X, dstRect.Y, dstRect.Width, dstRect.Height) {}

TGPTextureBrush::TGPTextureBrush(const TGPImage* image, WrapMode wrapMode, INT dstX, INT dstY,
                                 INT dstWidth, INT dstHeight)
    : TGPBrush(Empty{}) {
    CreateNative<GpTexture>([&](GpTexture** b) {
        return GdipCreateTexture2I(NativeOf(image), wrapMode, dstX, dstY, dstWidth, dstHeight, b);
    });
}

TGPTextureBrush::TGPTextureBrush(const TGPImage* image, const TGPRectF& dstRect,
                                 const TGPImageAttributes* imageAttributes)
    : TGPBrush(Empty{}) {
    CreateNative<GpTexture>([&](GpTexture** b) {
        // The flat function takes the attributes before the rectangle, the reverse of this
        // constructor's order. No wrap mode is passed here, and missing attributes become a null
        // handle.
        return GdipCreateTextureIA(NativeOf(image), NativeOf(imageAttributes), dstRect.X, dstRect.Y,
                                   dstRect.Width, dstRect.Height, b);
    });
}

TGPTextureBrush::TGPTextureBrush(const TGPImage* image, const TGPRect& dstRect,
                                 const TGPImageAttributes* imageAttributes)
    : TGPBrush(Empty{}) {
    CreateNative<GpTexture>([&](GpTexture** b) {
        return GdipCreateTextureIAI(NativeOf(image), NativeOf(imageAttributes), dstRect.X,
                                    dstRect.Y, dstRect.Width, dstRect.Height, b);
    });
}

Status TGPTextureBrush::ResetTransform() {
    return RecordStatus(GdipResetTextureTransform(Texture()));
}

// With the default prepend order the new step takes effect before the transform already set;
// append makes it take effect after. Calls accumulate until ResetTransform restores the identity.
Status TGPTextureBrush::TranslateTransform(REAL dx, REAL dy, MatrixOrder order) {
    return RecordStatus(GdipTranslateTextureTransform(Texture(), dx, dy, order));
}

Status TGPTextureBrush::ScaleTransform(REAL sx, REAL sy, MatrixOrder order) {
    return RecordStatus(GdipScaleTextureTransform(Texture(), sx, sy, order));
}

// The angle is in degrees.
Status TGPTextureBrush::RotateTransform(REAL angle, MatrixOrder order) {
    return RecordStatus(GdipRotateTextureTransform(Texture(), angle, order));
}

Status TGPTextureBrush::SetWrapMode(WrapMode wrapMode) {
    return RecordStatus(GdipSetTextureWrapMode(Texture(), wrapMode));
}

WrapMode TGPTextureBrush::GetWrapMode() {
    // Tile is returned when the call fails, so it is not proof that the brush really tiles.
    WrapMode mode = WrapModeTile;
    RecordStatus(GdipGetTextureWrapMode(Texture(), &mode));
    return mode;
}

std::unique_ptr<TGPImage> TGPTextureBrush::GetImage() {
    GpImage* image = nullptr;
    RecordStatus(GdipGetTextureImage(Texture(), &image));
    // The image receives the brush's recorded status, so an earlier failure travels with it even
    // when this call succeeds. A failed call gives a wrapper around a null handle, not a null
    // pointer.
    return std::make_unique<TGPImage>(image, LastResult());
}

TGPLinearGradientBrush::TGPLinearGradientBrush(const TGPPointF& point1, const TGPPointF& point2,
                                               ARGB color1, ARGB color2)
    : TGPBrush(Empty{}) {
    CreateNative<GpLineGradient>([&](GpLineGradient** b) {
        // The wrap mode is fixed to tile in each of these constructors, so the gradient starts
        // over beyond its two points instead of holding the end colour.
        return GdipCreateLineBrush(&point1, &point2, color1, color2, WrapModeTile, b);
    });
}

TGPLinearGradientBrush::TGPLinearGradientBrush(const TGPPoint& point1, const TGPPoint& point2,
                                               ARGB color1, ARGB color2)
    : TGPBrush(Empty{}) {
    CreateNative<GpLineGradient>([&](GpLineGradient** b) {
        return GdipCreateLineBrushI(&point1, &point2, color1, color2, WrapModeTile, b);
    });
}

TGPLinearGradientBrush::TGPLinearGradientBrush(const TGPRectF& rect, ARGB color1, ARGB color2,
                                               LinearGradientMode mode)
    : TGPBrush(Empty{}) {
    CreateNative<GpLineGradient>([&](GpLineGradient** b) {
        // The mode sets the direction, and the rectangle sets where the gradient starts and ends.
        return GdipCreateLineBrushFromRect(&rect, color1, color2, mode, WrapModeTile, b);
    });
}

TGPLinearGradientBrush::TGPLinearGradientBrush(const TGPRect& rect, ARGB color1, ARGB color2,
                                               LinearGradientMode mode)
    : TGPBrush(Empty{}) {
    CreateNative<GpLineGradient>([&](GpLineGradient** b) {
        return GdipCreateLineBrushFromRectI(&rect, color1, color2, mode, WrapModeTile, b);
    });
}

TGPLinearGradientBrush::TGPLinearGradientBrush(const TGPRectF& rect, ARGB color1, ARGB color2,
                                               REAL angle, bool isAngleScalable)
    : TGPBrush(Empty{}) {
    CreateNative<GpLineGradient>([&](GpLineGradient** b) {
        // The flat function expects a Windows BOOL, hence 1 or 0. When scalable, the angle is
        // adjusted to the rectangle's proportions; otherwise it is used as given.
        return GdipCreateLineBrushFromRectWithAngle(&rect, color1, color2, angle,
                                                    isAngleScalable ? 1 : 0, WrapModeTile, b);
    });
}

TGPLinearGradientBrush::TGPLinearGradientBrush(const TGPRect& rect, ARGB color1, ARGB color2,
                                               REAL angle, bool isAngleScalable)
    : TGPBrush(Empty{}) {
    CreateNative<GpLineGradient>([&](GpLineGradient** b) {
        return GdipCreateLineBrushFromRectWithAngleI(&rect, color1, color2, angle,
                                                     isAngleScalable ? 1 : 0, WrapModeTile, b);
    });
}

Status TGPLinearGradientBrush::SetGammaCorrection(bool useGammaCorrection) {
    return RecordStatus(GdipSetLineGammaCorrection(Line(), useGammaCorrection ? 1 : 0));
}

Status TGPLinearGradientBrush::SetInterpolationColors(const ARGB* presetColors,
                                                      const REAL* blendPositions, INT count) {
    // The refusal is recorded as well as returned, so LastResult reports it like a GDI+ failure.
    // Both arrays need count entries, with positions rising from 0 to 1: three colours could use
    // 0, 0.5 and 1.
    if (count <= 0) {
        return RecordStatus(InvalidParameter);
    }
    return RecordStatus(GdipSetLinePresetBlend(Line(), presetColors, blendPositions, count));
}
