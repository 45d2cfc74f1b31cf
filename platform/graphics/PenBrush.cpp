/*
 * Changes pens and brushes and announces it: a setter calls Changed() only when it alters
 * something, while Assign from the same class copies the settings and announces it even if they
 * were equal. CreateHandle builds a new GDI object from the current spec.
 */
#include "platform/graphics/Brush.h"
#include "platform/graphics/Pen.h"

void TPen::SetColor(TColor value) {
    if (value != spec_.color) {
        spec_.color = value;
        Changed();
    }
}

void TPen::SetWidth(int value) {
    // A negative width is ignored; 0 is stored as it is.
    if (value >= 0 && value != spec_.width) {
        spec_.width = value;
        Changed();
    }
}

void TPen::SetStyle(TPenStyle value) {
    if (value != spec_.style) {
        spec_.style = value;
        Changed();
    }
}

void TPen::SetMode(TPenMode value) {
    if (value != mode_) {
        mode_ = value;
        Changed();
    }
}

void TPen::Assign(TPersistent* Source) {
    if (auto* other = dynamic_cast<TPen*>(Source)) {
        spec_ = other->spec_;
        mode_ = other->mode_;
        Changed();
        return;
    }
    TGraphicsObject::Assign(Source);
}

HGDIOBJ TPen::CreateHandle() const {
    return RegisterGdiObject(std::make_unique<GdiPen>(spec_));
}

void TBrush::SetColor(TColor value) {
    // Giving a clear brush a colour makes it solid, even when the colour is the one it already
    // has.
    if (value != spec_.color || spec_.style == bsClear) {
        spec_.color = value;
        if (spec_.style == bsClear) {
            spec_.style = bsSolid;
        }
        Changed();
    }
}

void TBrush::SetStyle(TBrushStyle value) {
    if (value != spec_.style) {
        spec_.style = value;
        Changed();
    }
}

void TBrush::Assign(TPersistent* Source) {
    if (auto* other = dynamic_cast<TBrush*>(Source)) {
        spec_ = other->spec_;
        Changed();
        return;
    }
    TGraphicsObject::Assign(Source);
}

HGDIOBJ TBrush::CreateHandle() const {
    return RegisterGdiObject(std::make_unique<GdiBrush>(spec_));
}
