/*
 * Copies ribbon background settings between objects; the text variant runs the base copy first, so
 * a plain background source updates the shared part and leaves text colours and font alone.
 */
#include "office/stylers/VistaBackgrounds.h"

#include "platform/graphics/Font.h"

namespace AdvToolBar {

void TVistaBackground::Assign(TPersistent* Source) {
    const auto* source = dynamic_cast<TVistaBackground*>(Source);
    if (source == nullptr) {
        TPersistent::Assign(Source);
        return;
    }
    steps_ = source->steps_;
    color_ = source->color_;
    colorTo_ = source->colorTo_;
    colorMirror_ = source->colorMirror_;
    colorMirrorTo_ = source->colorMirrorTo_;
    borderColor_ = source->borderColor_;
    shadowColor_ = source->shadowColor_;
    highLightColor_ = source->highLightColor_;
    // The gradients come last, so the directly copied fields already hold their new values when a
    // writer reports a change.
    SetGradient(source->gradient_);
    SetGradientMirror(source->gradientMirror_);
}

TVistaTextBackground::TVistaTextBackground() : font_(std::make_unique<TFont>()) {
    ApplySmallSystemFont(*font_);
}

// Defined here because the header only forward-declares TFont, and unique_ptr needs the complete
// type to delete it.
TVistaTextBackground::~TVistaTextBackground() = default;

void TVistaTextBackground::SetFont(TFont* Value) {
    font_->Assign(Value);
}

void TVistaTextBackground::SetSystemFont(bool Value) {
    StoreSystemFont(systemFont_, Value, *font_);
}

void TVistaTextBackground::Assign(TPersistent* Source) {
    TVistaBackground::Assign(Source);
    if (const auto* source = dynamic_cast<TVistaTextBackground*>(Source)) {
        SetTextColor(source->textColor_);
        SetTextColorExtended(source->textColorExtended_);
        font_->Assign(source->font_.get());
    }
}

}  // namespace AdvToolBar
