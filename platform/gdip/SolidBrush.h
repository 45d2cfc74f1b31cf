// Solid brushes: one ARGB colour.
#pragma once

#include "platform/gdip/Brush.h"

struct GpSolidFill : BrushOf<GpSolidFill, BrushTypeSolidColor> {
    explicit GpSolidFill(ARGB c) : color(c) {}
    std::vector<ARGB> Colors() const override { return {color}; }
    ARGB color;
};

Status GdipCreateSolidFill(ARGB color, GpSolidFill** brush);
Status GdipSetSolidFillColor(GpSolidFill* brush, ARGB color);
Status GdipGetSolidFillColor(GpSolidFill* brush, ARGB* color);
