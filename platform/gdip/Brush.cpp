/*
 * Answers the flat calls for any brush kind through the base's virtual methods, once the arguments
 * pass the check.
 */
#include "platform/gdip/Brush.h"

#include "platform/gdip/Check.h"

Status GdipDeleteBrush(GpBrush* brush) {
    GDIP_CHECK(brush);
    delete brush;
    return Ok;
}

// The caller owns the copy and frees it with GdipDeleteBrush.
Status GdipCloneBrush(GpBrush* brush, GpBrush** clone) {
    GDIP_CHECK(brush, clone);
    *clone = brush->Clone().release();
    return Ok;
}

Status GdipGetBrushType(GpBrush* brush, GpBrushType* type) {
    GDIP_CHECK(brush, type);
    *type = brush->Type();
    return Ok;
}
