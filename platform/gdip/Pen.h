// Pens: a width in a unit, the brush that fills the stroke (a copy of the one given), a dash
// style in pen widths and end caps.
#pragma once

#include "platform/gdip/Brush.h"

#include <memory>

enum GpPenType : int {
    PenTypeSolidColor = BrushTypeSolidColor,
    PenTypeHatchFill = BrushTypeHatchFill,
    PenTypeTextureFill = BrushTypeTextureFill,
    PenTypePathGradient = BrushTypePathGradient,
    PenTypeLinearGradient = BrushTypeLinearGradient,
    PenTypeUnknown = -1,
};

struct GpPen {
    GpPen() = default;
    GpPen(const GpPen& other);
    REAL width = 1;
    GpUnit unit = UnitWorld;
    std::unique_ptr<GpBrush> brush;
    GpDashStyle dashStyle = DashStyleSolid;
    GpLineCap startCap = LineCapFlat;
    GpLineCap endCap = LineCapFlat;
};

// The dash pattern in pen widths (dash, gap, ...); empty for a solid line.
std::vector<REAL> DashPattern(GpDashStyle style);

Status GdipCreatePen1(ARGB color, REAL width, GpUnit unit, GpPen** pen);
Status GdipCreatePen2(GpBrush* brush, REAL width, GpUnit unit, GpPen** pen);
Status GdipClonePen(GpPen* pen, GpPen** clone);
Status GdipDeletePen(GpPen* pen);
Status GdipSetPenWidth(GpPen* pen, REAL width);
Status GdipGetPenWidth(GpPen* pen, REAL* width);
Status GdipSetPenColor(GpPen* pen, ARGB color);
Status GdipGetPenColor(GpPen* pen, ARGB* color);
Status GdipSetPenBrushFill(GpPen* pen, GpBrush* brush);
// A new brush (the caller deletes it) like the pen's.
Status GdipGetPenBrushFill(GpPen* pen, GpBrush** brush);
Status GdipGetPenFillType(GpPen* pen, GpPenType* type);
Status GdipSetPenDashStyle(GpPen* pen, GpDashStyle dashStyle);
Status GdipGetPenDashStyle(GpPen* pen, GpDashStyle* dashStyle);
Status GdipSetPenStartCap(GpPen* pen, GpLineCap startCap);
Status GdipSetPenEndCap(GpPen* pen, GpLineCap endCap);
Status GdipGetPenEndCap(GpPen* pen, GpLineCap* endCap);
