// Linear gradient brushes: two colours (or a preset blend) along a direction, repeated by
// the wrap mode. The gradient lives in a unit space where x runs from the first colour (0)
// to the second (1); `unitToWorld` places it.
#pragma once

#include "platform/gdip/Brush.h"
#include "platform/gdip/GradientStops.h"

#include <QtGui/QTransform>

struct GpLineGradient : BrushOf<GpLineGradient, BrushTypeLinearGradient> {
    std::vector<ARGB> Colors() const override;
    // The stops to draw with: the preset blend or the two colours, gamma-corrected if set.
    ColorStops Stops() const;
    GpRectF rect;
    ARGB colors[2] = {0, 0};
    QTransform unitToWorld;
    GpWrapMode wrapMode = WrapModeTile;
    bool gammaCorrection = false;
    ColorStops presetBlend;
};

Status GdipCreateLineBrush(const GpPointF* point1, const GpPointF* point2, ARGB color1, ARGB color2,
                           GpWrapMode wrapMode, GpLineGradient** brush);
Status GdipCreateLineBrushI(const GpPoint* point1, const GpPoint* point2, ARGB color1, ARGB color2,
                            GpWrapMode wrapMode, GpLineGradient** brush);
Status GdipCreateLineBrushFromRect(const GpRectF* rect, ARGB color1, ARGB color2,
                                   LinearGradientMode mode, GpWrapMode wrapMode,
                                   GpLineGradient** brush);
Status GdipCreateLineBrushFromRectI(const GpRect* rect, ARGB color1, ARGB color2,
                                    LinearGradientMode mode, GpWrapMode wrapMode,
                                    GpLineGradient** brush);
// Angle in degrees, clockwise. Scalable: the angle holds in the rectangle's own space (a
// square stretched to the rectangle), so 45 degrees runs corner to corner.
Status GdipCreateLineBrushFromRectWithAngle(const GpRectF* rect, ARGB color1, ARGB color2,
                                            REAL angle, BOOL isAngleScalable, GpWrapMode wrapMode,
                                            GpLineGradient** brush);
Status GdipCreateLineBrushFromRectWithAngleI(const GpRect* rect, ARGB color1, ARGB color2,
                                             REAL angle, BOOL isAngleScalable, GpWrapMode wrapMode,
                                             GpLineGradient** brush);
Status GdipSetLineGammaCorrection(GpLineGradient* brush, BOOL useGammaCorrection);
Status GdipGetLineGammaCorrection(GpLineGradient* brush, BOOL* useGammaCorrection);
Status GdipSetLinePresetBlend(GpLineGradient* brush, const ARGB* blend, const REAL* positions,
                              INT count);
Status GdipGetLineColors(GpLineGradient* brush, ARGB* colors);
Status GdipGetLineRect(GpLineGradient* brush, GpRectF* rect);
Status GdipSetLineWrapMode(GpLineGradient* brush, GpWrapMode wrapMode);
Status GdipGetLineWrapMode(GpLineGradient* brush, GpWrapMode* wrapMode);
