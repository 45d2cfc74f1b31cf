// TPen: the outline colour, width and style of canvas figures, and the raster mode.
#pragma once

#include "platform/graphics/GraphicsObject.h"

// How a pen's colour combines with what is already on the surface; a new TPen starts with pmCopy,
// which simply overwrites.
enum TPenMode {
    pmBlack,
    pmWhite,
    pmNop,
    pmNot,
    pmCopy,
    pmNotCopy,
    pmMergePenNot,
    pmMaskPenNot,
    pmMergeNotPen,
    pmMaskNotPen,
    pmMerge,
    pmNotMerge,
    pmMask,
    pmNotMask,
    pmXor,
    pmNotXor,
};

class TPen : public TGraphicsObject {
public:
    TColor Color() const { return spec_.color; }
    void SetColor(TColor value);
    int Width() const { return spec_.width; }
    void SetWidth(int value);
    TPenStyle Style() const { return spec_.style; }
    void SetStyle(TPenStyle value);
    TPenMode Mode() const { return mode_; }
    void SetMode(TPenMode value);
    const PenSpec& Spec() const { return spec_; }

    void Assign(TPersistent* Source) override;

protected:
    HGDIOBJ CreateHandle() const override;

private:
    PenSpec spec_;
    // Kept outside spec_, and CreateHandle builds the GDI pen from spec_ alone, so the mode does
    // not travel with the handle.
    TPenMode mode_ = pmCopy;
};
