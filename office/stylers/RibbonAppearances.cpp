/*
 * Copies one set of ribbon colours into another and owns the two gradients of a toolbar
 * background. Each Assign tests the source with dynamic_cast and hands a null or foreign one to
 * TPersistent::Assign before touching its own fields. With a matching source, plain colours are
 * copied field by field and gradients by content, so the gradient objects themselves stay in
 * place.
 */
#include "office/stylers/RibbonAppearances.h"

#include "office/stylers/ToolBarAppearances.h"

namespace AdvToolBar {

void TCaptionAppearance::Assign(TPersistent* Source) {
    const auto* source = dynamic_cast<TCaptionAppearance*>(Source);
    if (source == nullptr) {
        TPersistent::Assign(Source);
        return;
    }
    captionColor_ = source->captionColor_;
    captionColorTo_ = source->captionColorTo_;
    captionTextColor_ = source->captionTextColor_;
    captionBorderColor_ = source->captionBorderColor_;
    captionBorderColorHot_ = source->captionBorderColorHot_;
    captionColorHot_ = source->captionColorHot_;
    // Six colours are already in place when the writers run; captionTextColorHot_ still has its
    // old value during this first call.
    SetCaptionColorHotTo(source->captionColorHotTo_);
    SetCaptionTextColorHot(source->captionTextColorHot_);
}

TToolBarAppearance::TToolBarAppearance()
    : color_(std::make_unique<TGradientBackground>()),
      colorHot_(std::make_unique<TGradientBackground>()) {
    // Only the hot gradient is cleared; color_ keeps the defaults of TGradientBackground.
    colorHot_->SetColor(clNone);
    colorHot_->SetColorTo(clNone);
}

// Defaulted here because the header only forward-declares TGradientBackground, and unique_ptr
// needs the complete type to delete it.
TToolBarAppearance::~TToolBarAppearance() = default;

void TToolBarAppearance::SetColor(TGradientBackground* Value) {
    color_->Assign(Value);
}

void TToolBarAppearance::SetColorHot(TGradientBackground* Value) {
    colorHot_->Assign(Value);
}

void TToolBarAppearance::Assign(TPersistent* Source) {
    const auto* source = dynamic_cast<TToolBarAppearance*>(Source);
    if (source == nullptr) {
        TPersistent::Assign(Source);
        return;
    }
    color_->Assign(source->color_.get());
    colorHot_->Assign(source->colorHot_.get());
    borderColor_ = source->borderColor_;
    borderColorHot_ = source->borderColorHot_;
}

void TQATAppearance::Assign(TPersistent* Source) {
    const auto* source = dynamic_cast<TQATAppearance*>(Source);
    if (source == nullptr) {
        TPersistent::Assign(Source);
        return;
    }
    borderColor_ = source->borderColor_;
    color_ = source->color_;
    colorTo_ = source->colorTo_;
    fullSizeBorderColor_ = source->fullSizeBorderColor_;
    fullSizeColor_ = source->fullSizeColor_;
    SetFullSizeColorTo(source->fullSizeColorTo_);
}

}  // namespace AdvToolBar
