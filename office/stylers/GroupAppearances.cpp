/*
 * Holds the colours of a tab group together with a font and four nested appearances that it
 * creates and owns. The constructor hooks each nested appearance's OnChange to the group's own
 * Changed, so an edit deep inside surfaces as one on the group. The object writers copy into the
 * owned objects, which stay the same instances for the group's whole life.
 */
#include "office/stylers/GroupAppearances.h"

#include "office/stylers/RibbonAppearances.h"
#include "office/stylers/TabAppearances.h"
#include "office/stylers/VistaBackgrounds.h"
#include "platform/graphics/Font.h"

namespace AdvToolBar {

TGroupAppearance::TGroupAppearance()
    : font_(std::make_unique<TFont>()),
      captionAppearance_(std::make_unique<TCaptionAppearance>()),
      pageAppearance_(std::make_unique<TVistaPageBackground>()),
      toolBarAppearance_(std::make_unique<TToolBarAppearance>()),
      tabAppearance_(std::make_unique<TCustomTabAppearance>()) {
    // Capturing this is sound because the four appearances are owned here and go when the group
    // does. The font gets no such handler.
    const auto passOn = [this](TObject*) { Changed(); };
    captionAppearance_->OnChange = passOn;
    pageAppearance_->OnChange = passOn;
    toolBarAppearance_->OnChange = passOn;
    tabAppearance_->OnChange = passOn;
    ApplyAppearanceSystemFont(*font_);
    // Comes after the system font call, so the group font starts with no styles whatever that call
    // set.
    font_->SetStyle(TFontStyles{});
}

// Defaulted here, where the owned types are complete; the header only forward-declares them, and
// unique_ptr needs the full type to delete.
TGroupAppearance::~TGroupAppearance() = default;

void TGroupAppearance::SetFont(TFont* Value) {
    font_->Assign(Value);
}

void TGroupAppearance::SetSystemFont(bool Value) {
    StoreSystemFont(systemFont_, Value, *font_);
}

void TGroupAppearance::SetCaptionAppearance(TCaptionAppearance* Value) {
    captionAppearance_->Assign(Value);
}

void TGroupAppearance::SetPageAppearance(TVistaPageBackground* Value) {
    pageAppearance_->Assign(Value);
}

void TGroupAppearance::SetToolBarAppearance(TToolBarAppearance* Value) {
    toolBarAppearance_->Assign(Value);
}

void TGroupAppearance::SetTabAppearance(TCustomTabAppearance* Value) {
    tabAppearance_->Assign(Value);
}

void TGroupAppearance::Assign(TPersistent* Source) {
    const auto* source = dynamic_cast<TGroupAppearance*>(Source);
    if (source == nullptr) {
        TPersistent::Assign(Source);
        return;
    }
    background_ = source->background_;
    captionAppearance_->Assign(source->captionAppearance_.get());
    pageAppearance_->Assign(source->pageAppearance_.get());
    tabAppearance_->Assign(source->tabAppearance_.get());
    toolBarAppearance_->Assign(source->toolBarAppearance_.get());
    steps_ = source->steps_;
    color_ = source->color_;
    colorTo_ = source->colorTo_;
    colorMirror_ = source->colorMirror_;
    colorMirrorTo_ = source->colorMirrorTo_;
    borderColor_ = source->borderColor_;
    textColor_ = source->textColor_;
    font_->Assign(source->font_.get());
    // The gradients come last, so a listener called from these two writers finds the colours,
    // steps and font already copied.
    SetGradient(source->gradient_);
    SetGradientMirror(source->gradientMirror_);
}

}  // namespace AdvToolBar
