// TGPPen: a stroke of a width in world units, filled by a colour or a brush.
#pragma once

#include "gdiplus/AdvGDIPBase.h"

#include <memory>

class TGPBrush;

class TGPPen : public TGPWrapper<GpPen, GdipDeletePen> {
public:
    TGPPen(ARGB color, REAL width = 1);
    TGPPen(const TGPBrush* brush, REAL width = 1);

    Status SetBrush(const TGPBrush* brush);
    Status SetDashStyle(DashStyle dashStyle);
    // GDI+'s line cap values.
    Status SetEndCap(INT endCap);
    DashStyle GetDashStyle();
    // The brush kind of the stroke (GpPenType values).
    INT GetPenType();
    // A new brush wrapper of the pen's kind owning a copy of its brush; nil for an unknown
    // kind. Path and linear gradients come through the plain brush constructor, so their
    // status starts as NotImplemented.
    std::unique_ptr<TGPBrush> GetBrush();
};
