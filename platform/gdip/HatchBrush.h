// Hatch brushes: one of 53 patterns of 8 x 8 pixels in a foreground and a background
// colour, aligned to the device's pixels.
#pragma once

#include "platform/gdip/Brush.h"

#include <array>

struct GpHatch : BrushOf<GpHatch, BrushTypeHatchFill> {
    GpHatch(GpHatchStyle s, ARGB fore, ARGB back) : style(s), foreColor(fore), backColor(back) {}
    std::vector<ARGB> Colors() const override { return {foreColor, backColor}; }
    GpHatchStyle style;
    ARGB foreColor;
    ARGB backColor;
};

// The pattern's rows, top first; bit 7 is the leftmost pixel, a set bit the foreground.
const std::array<BYTE, 8>& HatchPattern(GpHatchStyle style);

Status GdipCreateHatchBrush(GpHatchStyle style, ARGB foreColor, ARGB backColor, GpHatch** brush);
Status GdipGetHatchStyle(GpHatch* brush, GpHatchStyle* style);
Status GdipGetHatchForegroundColor(GpHatch* brush, ARGB* color);
Status GdipGetHatchBackgroundColor(GpHatch* brush, ARGB* color);
