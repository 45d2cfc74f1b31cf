/*
 * Creates pens and reads or changes their settings. A pen owns its brush: brushes are cloned on
 * the way in and on the way out, so pen and caller do not hold the same object. NewPen and SetCap
 * carry the checks that several entry points share. A refused value leaves an existing pen as it
 * was, and a refused creation leaves the output pointer unwritten.
 */
#include "platform/gdip/Pen.h"

#include "platform/gdip/Check.h"
#include "platform/gdip/SolidBrush.h"

namespace {

// UnitDisplay lies inside the range, so it has to be excluded by name.
bool ValidUnit(GpUnit unit) {
    return unit >= UnitWorld && unit <= UnitMillimeter && unit != UnitDisplay;
}

// Two separate ranges: values between LineCapTriangle and LineCapNoAnchor are refused.
bool ValidCap(GpLineCap cap) {
    return (cap >= LineCapFlat && cap <= LineCapTriangle) ||
           (cap >= LineCapNoAnchor && cap <= LineCapArrowAnchor);
}

// Takes over the brush, which is destroyed on return if the unit or width is refused. A width of 0
// is accepted.
Status NewPen(std::unique_ptr<GpBrush> brush, REAL width, GpUnit unit, GpPen** pen) {
    if (!ValidUnit(unit) || width < 0) {
        return InvalidParameter;
    }
    auto made = std::make_unique<GpPen>();
    made->brush = std::move(brush);
    made->width = width;
    made->unit = unit;
    *pen = made.release();
    return Ok;
}

// The member pointer picks the end to change, so both setters share one check.
Status SetCap(GpPen* pen, GpLineCap cap, GpLineCap GpPen::*which) {
    GDIP_CHECK(pen);
    if (!ValidCap(cap)) {
        return InvalidParameter;
    }
    pen->*which = cap;
    return Ok;
}

}  // namespace

// Needed because a unique_ptr cannot be copied. A field added to GpPen must be added here too, or
// clones get its default.
GpPen::GpPen(const GpPen& other)
    : width(other.width),
      unit(other.unit),
      brush(other.brush ? other.brush->Clone() : nullptr),
      dashStyle(other.dashStyle),
      startCap(other.startCap),
      endCap(other.endCap) {}

// For a pen 2 units wide, {3, 1} means 6 units drawn and 2 left out. Styles without a case, solid
// and custom among them, give an empty pattern.
std::vector<REAL> DashPattern(GpDashStyle style) {
    switch (style) {
        case DashStyleDash:
            return {3, 1};
        case DashStyleDot:
            return {1, 1};
        case DashStyleDashDot:
            return {3, 1, 1, 1};
        case DashStyleDashDotDot:
            return {3, 1, 1, 1, 1, 1};
        default:
            return {};
    }
}

Status GdipCreatePen1(ARGB color, REAL width, GpUnit unit, GpPen** pen) {
    GDIP_CHECK(pen);
    return NewPen(std::make_unique<GpSolidFill>(color), width, unit, pen);
}

Status GdipCreatePen2(GpBrush* brush, REAL width, GpUnit unit, GpPen** pen) {
    GDIP_CHECK(brush, pen);
    return NewPen(brush->Clone(), width, unit, pen);
}

Status GdipClonePen(GpPen* pen, GpPen** clone) {
    GDIP_CHECK(pen, clone);
    *clone = new GpPen(*pen);
    return Ok;
}

Status GdipDeletePen(GpPen* pen) {
    GDIP_CHECK(pen);
    delete pen;
    return Ok;
}

Status GdipSetPenWidth(GpPen* pen, REAL width) {
    GDIP_CHECK(pen);
    if (width < 0) {
        return InvalidParameter;
    }
    pen->width = width;
    return Ok;
}

Status GdipGetPenWidth(GpPen* pen, REAL* width) {
    GDIP_CHECK(pen, width);
    *width = pen->width;
    return Ok;
}

Status GdipSetPenColor(GpPen* pen, ARGB color) {
    GDIP_CHECK(pen);
    pen->brush = std::make_unique<GpSolidFill>(color);
    return Ok;
}

// Works only for a solid brush; with another kind the output stays unwritten.
Status GdipGetPenColor(GpPen* pen, ARGB* color) {
    GDIP_CHECK(pen, color);
    const auto* solid = dynamic_cast<const GpSolidFill*>(pen->brush.get());
    if (solid == nullptr) {
        return InvalidParameter;
    }
    *color = solid->color;
    return Ok;
}

// The clone is complete before the assignment releases the old brush.
Status GdipSetPenBrushFill(GpPen* pen, GpBrush* brush) {
    GDIP_CHECK(pen, brush);
    pen->brush = brush->Clone();
    return Ok;
}

Status GdipGetPenBrushFill(GpPen* pen, GpBrush** brush) {
    GDIP_CHECK(pen, brush);
    *brush = pen->brush->Clone().release();
    return Ok;
}

// The cast holds because GpPenType takes its values from the brush type constants. The pen must
// have a brush; a default-built GpPen has none.
Status GdipGetPenFillType(GpPen* pen, GpPenType* type) {
    GDIP_CHECK(pen, type);
    *type = GpPenType(pen->brush->Type());
    return Ok;
}

Status GdipSetPenDashStyle(GpPen* pen, GpDashStyle dashStyle) {
    GDIP_CHECK(pen);
    if (dashStyle < DashStyleSolid || dashStyle > DashStyleCustom) {
        return InvalidParameter;
    }
    pen->dashStyle = dashStyle;
    return Ok;
}

Status GdipGetPenDashStyle(GpPen* pen, GpDashStyle* dashStyle) {
    GDIP_CHECK(pen, dashStyle);
    *dashStyle = pen->dashStyle;
    return Ok;
}

Status GdipSetPenStartCap(GpPen* pen, GpLineCap startCap) {
    return SetCap(pen, startCap, &GpPen::startCap);
}

Status GdipSetPenEndCap(GpPen* pen, GpLineCap endCap) {
    return SetCap(pen, endCap, &GpPen::endCap);
}

Status GdipGetPenEndCap(GpPen* pen, GpLineCap* endCap) {
    GDIP_CHECK(pen, endCap);
    *endCap = pen->endCap;
    return Ok;
}
