// TGPPathGradientBrush: a centre colour blending out to the colours of a path's points; it
// paints only inside its path.
#pragma once

#include "gdiplus/AdvGDIPBrushes.h"

class TGPGraphicsPath;

class TGPPathGradientBrush : public TGPBrush {
public:
    explicit TGPPathGradientBrush(const TGPGraphicsPath* path);

    Status GetCenterColor(ARGB& color);
    Status SetCenterColor(ARGB color);
    Status GetCenterPoint(TGPPointF& point);
    Status GetCenterPoint(TGPPoint& point);
    Status SetCenterPoint(const TGPPointF& point);
    Status SetCenterPoint(const TGPPoint& point);
    // 0 when the call fails.
    INT GetPointCount();
    // `count` colours in, the number taken out; more colours than points: InvalidParameter.
    Status SetSurroundColors(const ARGB* colors, INT& count);
    // A buffer of `count` colours in, the brush's count out; too small: InsufficientBuffer.
    Status GetSurroundColors(ARGB* colors, INT& count);
    Status SetWrapMode(WrapMode wrapMode);
    Status SetGammaCorrection(bool useGammaCorrection);
    // count <= 0 or no colours: InvalidParameter without calling GDI+.
    Status SetInterpolationColors(const ARGB* presetColors, const REAL* blendPositions, INT count);

private:
    GpPathGradient* Gradient() const { return static_cast<GpPathGradient*>(NativeHandle()); }
};
