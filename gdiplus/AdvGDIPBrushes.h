// TGPBrush and its solid, hatch, texture and linear gradient kinds. Every kind is freed by
// the base's destructor.
#pragma once

#include "gdiplus/AdvGDIPBase.h"

#include <memory>

class TGPImage;
class TGPImageAttributes;

class TGPBrush : public TGPWrapper<GpBrush, GdipDeleteBrush> {
public:
    // No handle; the status is NotImplemented.
    TGPBrush();
    // Owns the handle.
    TGPBrush(GpBrush* nativeBrush, Status status);

protected:
    // The pen hands a copy of its brush to a new wrapper.
    friend class TGPPen;
    // An empty wrapper of a kind (status Ok), to be given a handle.
    struct Empty {};
    explicit TGPBrush(Empty) {}
};

class TGPSolidBrush : public TGPBrush {
public:
    // Empty wrapper.
    TGPSolidBrush();
    explicit TGPSolidBrush(ARGB color);
};

class TGPHatchBrush : public TGPBrush {
public:
    TGPHatchBrush();
    TGPHatchBrush(HatchStyle hatchStyle, ARGB foreColor, ARGB backColor = 0xFF000000);
    HatchStyle GetHatchStyle();
    Status GetForegroundColor(ARGB& color);
    Status GetBackgroundColor(ARGB& color);

private:
    GpHatch* Hatch() const { return static_cast<GpHatch*>(NativeHandle()); }
};

class TGPTextureBrush : public TGPBrush {
public:
    TGPTextureBrush();
    TGPTextureBrush(const TGPImage* image, WrapMode wrapMode = WrapModeTile);
    TGPTextureBrush(const TGPImage* image, WrapMode wrapMode, const TGPRectF& dstRect);
    TGPTextureBrush(const TGPImage* image, WrapMode wrapMode, REAL dstX, REAL dstY, REAL dstWidth,
                    REAL dstHeight);
    TGPTextureBrush(const TGPImage* image, WrapMode wrapMode, const TGPRect& dstRect);
    TGPTextureBrush(const TGPImage* image, WrapMode wrapMode, INT dstX, INT dstY, INT dstWidth,
                    INT dstHeight);
    // The attributes may be nil.
    TGPTextureBrush(const TGPImage* image, const TGPRectF& dstRect,
                    const TGPImageAttributes* imageAttributes = nullptr);
    TGPTextureBrush(const TGPImage* image, const TGPRect& dstRect,
                    const TGPImageAttributes* imageAttributes = nullptr);

    Status ResetTransform();
    Status TranslateTransform(REAL dx, REAL dy, MatrixOrder order = MatrixOrderPrepend);
    Status ScaleTransform(REAL sx, REAL sy, MatrixOrder order = MatrixOrderPrepend);
    Status RotateTransform(REAL angle, MatrixOrder order = MatrixOrderPrepend);
    Status SetWrapMode(WrapMode wrapMode);
    WrapMode GetWrapMode();
    // A new image owning a copy of the texture, with this brush's status.
    std::unique_ptr<TGPImage> GetImage();

private:
    GpTexture* Texture() const { return static_cast<GpTexture*>(NativeHandle()); }
};

class TGPLinearGradientBrush : public TGPBrush {
public:
    // Built through the plain brush constructor: status NotImplemented.
    TGPLinearGradientBrush() = default;
    TGPLinearGradientBrush(const TGPPointF& point1, const TGPPointF& point2, ARGB color1,
                           ARGB color2);
    TGPLinearGradientBrush(const TGPPoint& point1, const TGPPoint& point2, ARGB color1,
                           ARGB color2);
    TGPLinearGradientBrush(const TGPRectF& rect, ARGB color1, ARGB color2, LinearGradientMode mode);
    TGPLinearGradientBrush(const TGPRect& rect, ARGB color1, ARGB color2, LinearGradientMode mode);
    // Angle in degrees.
    TGPLinearGradientBrush(const TGPRectF& rect, ARGB color1, ARGB color2, REAL angle,
                           bool isAngleScalable = false);
    TGPLinearGradientBrush(const TGPRect& rect, ARGB color1, ARGB color2, REAL angle,
                           bool isAngleScalable = false);

    Status SetGammaCorrection(bool useGammaCorrection);
    // count <= 0: InvalidParameter without calling GDI+.
    Status SetInterpolationColors(const ARGB* presetColors, const REAL* blendPositions, INT count);

private:
    GpLineGradient* Line() const { return static_cast<GpLineGradient*>(NativeHandle()); }
};
