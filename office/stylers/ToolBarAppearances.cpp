/*
 * Implements construction, font handling and copying for the toolbar styler's small colour groups.
 * The Assign methods write fields directly instead of through the property writers, so a copy
 * fires no OnChange, while a single property write can.
 */
#include "office/stylers/ToolBarAppearances.h"

#include "platform/graphics/Font.h"

namespace AdvToolBar {

TButtonAppearance::TButtonAppearance() : captionFont_(std::make_unique<TFont>()) {
    ApplyAppearanceSystemFont(*captionFont_);
}

TButtonAppearance::~TButtonAppearance() = default;

void TButtonAppearance::SetCaptionFont(TFont* Value) {
    captionFont_->Assign(Value);
    Changed();
}

void TButtonAppearance::SetSystemFont(bool Value) {
    StoreSystemFont(systemFont_, Value, *captionFont_);
}

// The caption font, systemFont_ and the hot, down and checked directions lie outside colors_ and
// keep their own values.
void TButtonAppearance::Assign(TPersistent* Source) {
    if (const auto* source = dynamic_cast<TButtonAppearance*>(Source)) {
        colors_ = source->colors_;
    }
}

void TGradientBackground::Assign(TPersistent* Source) {
    if (const auto* source = dynamic_cast<TGradientBackground*>(Source)) {
        color_ = source->color_;
        colorTo_ = source->colorTo_;
        direction_ = source->direction_;
        steps_ = source->steps_;
    }
}

void TMirrorGradient::Assign(TPersistent* Source) {
    const auto* source = dynamic_cast<TMirrorGradient*>(Source);
    if (source == nullptr) {
        TPersistent::Assign(Source);
        return;
    }
    color_ = source->color_;
    colorTo_ = source->colorTo_;
    colorMirror_ = source->colorMirror_;
    colorMirrorTo_ = source->colorMirrorTo_;
}

TVistaGradientBackground::TVistaGradientBackground()
    : mirror_(std::make_unique<TMirrorGradient>()) {}

TVistaGradientBackground::~TVistaGradientBackground() = default;

// A plain TGradientBackground source passes the base's cast but not the one here, so its colours
// arrive and the mirror group stays as it was.
void TVistaGradientBackground::Assign(TPersistent* Source) {
    TGradientBackground::Assign(Source);
    if (auto* source = dynamic_cast<TVistaGradientBackground*>(Source)) {
        mirror_->Assign(source->mirror_.get());
    }
}

}  // namespace AdvToolBar
