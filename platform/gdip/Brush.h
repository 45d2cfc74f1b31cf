// The brush kinds' common base and the flat functions every kind answers.
#pragma once

#include "platform/gdip/GdipTypes.h"

#include <memory>
#include <vector>

using BOOL = int;

struct GpBrush {
    virtual ~GpBrush() = default;
    virtual GpBrushType Type() const = 0;
    virtual std::unique_ptr<GpBrush> Clone() const = 0;
    // The colours that describe the brush (for the call recorder).
    virtual std::vector<ARGB> Colors() const = 0;
};

// Type and copy for each brush kind.
template <typename Derived, GpBrushType kType>
struct BrushOf : GpBrush {
    GpBrushType Type() const override { return kType; }
    std::unique_ptr<GpBrush> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

Status GdipDeleteBrush(GpBrush* brush);
Status GdipCloneBrush(GpBrush* brush, GpBrush** clone);
Status GdipGetBrushType(GpBrush* brush, GpBrushType* type);
