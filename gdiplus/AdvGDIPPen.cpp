/*
 * Wraps a GDI+ pen made from a colour or a brush; setters and getters each forward to one flat
 * function and record its status. GetBrush goes the other way: it asks for the pen type, makes the
 * matching wrapper and attaches the native brush to it.
 */
#include "gdiplus/AdvGDIPPen.h"

#include "gdiplus/AdvGDIPBrushes.h"

TGPPen::TGPPen(ARGB color, REAL width) {
    CreateNative([&](GpPen** p) { return GdipCreatePen1(color, width, UnitWorld, p); });
}

TGPPen::TGPPen(const TGPBrush* brush, REAL width) {
    CreateNative([&](GpPen** p) { return GdipCreatePen2(NativeOf(brush), width, UnitWorld, p); });
}

Status TGPPen::SetBrush(const TGPBrush* brush) {
    return RecordStatus(GdipSetPenBrushFill(NativeHandle(), NativeOf(brush)));
}

Status TGPPen::SetDashStyle(DashStyle dashStyle) {
    return RecordStatus(GdipSetPenDashStyle(NativeHandle(), dashStyle));
}

Status TGPPen::SetEndCap(INT endCap) {
    return RecordStatus(GdipSetPenEndCap(NativeHandle(), GpLineCap(endCap)));
}

// Also gives DashStyleSolid when the call fails; only the recorded status tells the two apart.
DashStyle TGPPen::GetDashStyle() {
    DashStyle style = DashStyleSolid;
    RecordStatus(GdipGetPenDashStyle(NativeHandle(), &style));
    return style;
}

// On failure the preset PenTypeUnknown is returned, which GetBrush answers with nullptr.
INT TGPPen::GetPenType() {
    GpPenType type = PenTypeUnknown;
    RecordStatus(GdipGetPenFillType(NativeHandle(), &type));
    return type;
}

std::unique_ptr<TGPBrush> TGPPen::GetBrush() {
    std::unique_ptr<TGPBrush> brush;
    switch (GetPenType()) {
        case PenTypeSolidColor:
            brush = std::make_unique<TGPSolidBrush>();
            break;
        case PenTypeHatchFill:
            brush = std::make_unique<TGPHatchBrush>();
            break;
        case PenTypeTextureFill:
            brush = std::make_unique<TGPTextureBrush>();
            break;
        case PenTypePathGradient:
            brush = std::make_unique<TGPBrush>();
            break;
        case PenTypeLinearGradient:
            brush = std::make_unique<TGPLinearGradientBrush>();
            break;
        default:
            return nullptr;
    }
    // GDI+ hands out a new brush object here, which the wrapper takes over. The status lands on
    // the pen, and a wrapper is returned even when this call fails, so check the pen's
    // LastResult() as well as the pointer.
    GpBrush* native = nullptr;
    RecordStatus(GdipGetPenBrushFill(NativeHandle(), &native));
    brush->AttachNative(native);
    return brush;
}
