// Path gradient brushes: a colour at a centre point blending out to the colours of the
// path's points (or through a preset blend, 0 at the outline and 1 at the centre). They
// paint only inside their own path, which they copy.
#pragma once

#include "platform/gdip/Brush.h"
#include "platform/gdip/GradientStops.h"
#include "platform/gdip/Path.h"

struct GpPathGradient : BrushOf<GpPathGradient, BrushTypePathGradient> {
    std::vector<ARGB> Colors() const override;
    // The colour of point `index` of the path (the last surround colour repeats).
    ARGB SurroundColor(std::size_t index) const;
    GpPath path;
    GpPointF center;
    ARGB centerColor = 0xFFFFFFFF;
    std::vector<ARGB> surroundColors{0xFFFFFFFF};
    GpWrapMode wrapMode = WrapModeClamp;
    bool gammaCorrection = false;
    ColorStops presetBlend;
};

Status GdipCreatePathGradient(const GpPointF* points, INT count, GpWrapMode wrapMode,
                              GpPathGradient** brush);
Status GdipCreatePathGradientFromPath(const GpPath* path, GpPathGradient** brush);
Status GdipGetPathGradientCenterColor(GpPathGradient* brush, ARGB* color);
Status GdipSetPathGradientCenterColor(GpPathGradient* brush, ARGB color);
Status GdipGetPathGradientCenterPoint(GpPathGradient* brush, GpPointF* point);
Status GdipGetPathGradientCenterPointI(GpPathGradient* brush, GpPoint* point);
Status GdipSetPathGradientCenterPoint(GpPathGradient* brush, const GpPointF* point);
Status GdipSetPathGradientCenterPointI(GpPathGradient* brush, const GpPoint* point);
Status GdipGetPathGradientPointCount(GpPathGradient* brush, INT* count);
Status GdipGetPathGradientSurroundColorCount(GpPathGradient* brush, INT* count);
// More colours than the path has points: InvalidParameter.
Status GdipSetPathGradientSurroundColorsWithCount(GpPathGradient* brush, const ARGB* colors,
                                                  INT* count);
// A buffer smaller than the brush's colour count: InsufficientBuffer.
Status GdipGetPathGradientSurroundColorsWithCount(GpPathGradient* brush, ARGB* colors, INT* count);
Status GdipSetPathGradientWrapMode(GpPathGradient* brush, GpWrapMode wrapMode);
Status GdipSetPathGradientGammaCorrection(GpPathGradient* brush, BOOL useGammaCorrection);
Status GdipSetPathGradientPresetBlend(GpPathGradient* brush, const ARGB* blend,
                                      const REAL* positions, INT count);
