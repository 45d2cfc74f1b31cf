/*
 * Wraps GDI+'s path gradient brush: the methods pass the native handle from Gradient() to the flat
 * functions and record the status, which LastResult() then returns. The surround-colour and
 * preset-colour methods check their arguments first and record an error of their own when these do
 * not fit. In the surround-colour pair, count carries a number both ways and changes only on
 * success.
 */
#include "gdiplus/AdvGDIPPathGradient.h"

#include "gdiplus/AdvGDIPPath.h"

TGPPathGradientBrush::TGPPathGradientBrush(const TGPGraphicsPath* path) : TGPBrush(Empty{}) {
    CreateNative<GpPathGradient>(
        [&](GpPathGradient** b) { return GdipCreatePathGradientFromPath(NativeOf(path), b); });
}

Status TGPPathGradientBrush::GetCenterColor(ARGB& color) {
    RecordStatus(GdipGetPathGradientCenterColor(Gradient(), &color));
    return LastResult();
}

Status TGPPathGradientBrush::SetCenterColor(ARGB color) {
    RecordStatus(GdipSetPathGradientCenterColor(Gradient(), color));
    return LastResult();
}

Status TGPPathGradientBrush::GetCenterPoint(TGPPointF& point) {
    return RecordStatus(GdipGetPathGradientCenterPoint(Gradient(), &point));
}

Status TGPPathGradientBrush::GetCenterPoint(TGPPoint& point) {
    return RecordStatus(GdipGetPathGradientCenterPointI(Gradient(), &point));
}

Status TGPPathGradientBrush::SetCenterPoint(const TGPPointF& point) {
    return RecordStatus(GdipSetPathGradientCenterPoint(Gradient(), &point));
}

Status TGPPathGradientBrush::SetCenterPoint(const TGPPoint& point) {
    return RecordStatus(GdipSetPathGradientCenterPointI(Gradient(), &point));
}

// A failed query leaves its status recorded, so a caller can tell it from a real count of 0
// through LastResult().
INT TGPPathGradientBrush::GetPointCount() {
    INT count = 0;
    return RecordStatus(GdipGetPathGradientPointCount(Gradient(), &count)) == Ok ? count : 0;
}

Status TGPPathGradientBrush::SetSurroundColors(const ARGB* colors, INT& count) {
    if (colors == nullptr) {
        return RecordStatus(InvalidParameter);
    }
    // A failed query gives 0 points and so ends as InvalidParameter, which replaces the status
    // GetPointCount recorded. With 4 points, a count of 5 is refused and a count of 3 goes on to
    // GDI+.
    const INT points = GetPointCount();
    if (count > points || points <= 0) {
        return RecordStatus(InvalidParameter);
    }
    // GDI+ writes the number it took into this copy, so the caller's count stays as it was when
    // the call fails.
    INT accepted = count;
    RecordStatus(GdipSetPathGradientSurroundColorsWithCount(Gradient(), colors, &accepted));
    if (LastResult() == Ok) {
        count = accepted;
    }
    return LastResult();
}

Status TGPPathGradientBrush::GetSurroundColors(ARGB* colors, INT& count) {
    if (colors == nullptr) {
        return RecordStatus(InvalidParameter);
    }
    INT held = 0;
    RecordStatus(GdipGetPathGradientSurroundColorCount(Gradient(), &held));
    if (LastResult() != Ok) {
        return LastResult();
    }
    // GDI+ fills in held colours, so a smaller buffer must be turned away here: with 3 held, a
    // count of 2 fails and stays 2. A brush that reports no colours gets the same status.
    if (count < held || held <= 0) {
        return RecordStatus(InsufficientBuffer);
    }
    RecordStatus(GdipGetPathGradientSurroundColorsWithCount(Gradient(), colors, &held));
    if (LastResult() == Ok) {
        count = held;
    }
    return LastResult();
}

Status TGPPathGradientBrush::SetWrapMode(WrapMode wrapMode) {
    return RecordStatus(GdipSetPathGradientWrapMode(Gradient(), wrapMode));
}

Status TGPPathGradientBrush::SetGammaCorrection(bool useGammaCorrection) {
    return RecordStatus(GdipSetPathGradientGammaCorrection(Gradient(), useGammaCorrection ? 1 : 0));
}

// GDI+ reads count entries from both arrays, pairing each colour with the position at the same
// index.
Status TGPPathGradientBrush::SetInterpolationColors(const ARGB* presetColors,
                                                    const REAL* blendPositions, INT count) {
    if (count <= 0 || presetColors == nullptr) {
        return RecordStatus(InvalidParameter);
    }
    return RecordStatus(
        GdipSetPathGradientPresetBlend(Gradient(), presetColors, blendPositions, count));
}
