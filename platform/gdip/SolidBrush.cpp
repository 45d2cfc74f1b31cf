#include "platform/gdip/SolidBrush.h"

#include "platform/gdip/Check.h"

Status GdipCreateSolidFill(ARGB color, GpSolidFill** brush) {
    GDIP_CHECK(brush);
    *brush = new GpSolidFill(color);
    return Ok;
}

Status GdipSetSolidFillColor(GpSolidFill* brush, ARGB color) {
    GDIP_CHECK(brush);
    brush->color = color;
    return Ok;
}

Status GdipGetSolidFillColor(GpSolidFill* brush, ARGB* color) {
    GDIP_CHECK(brush, color);
    *color = brush->color;
    return Ok;
}
