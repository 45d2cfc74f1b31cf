/*
 * Carries colour changes from a styler to the status bars registered with it. An appearance
 * reports a change through its OnChange, which the styler has hooked to NotifyBars; the styler's
 * own border colour calls NotifyBars directly. The list of bars is kept by registration and also
 * by component removal notices, so a destroyed bar drops out of it.
 */
#include "edits/AdvOfficeStatusStyler.h"

#include "edits/AdvOfficeStatusBar.h"
#include "platform/core/Exception.h"

namespace AdvOfficeStatusBar {

// Writes the fields directly and leaves the one notice to SetTextStyle at the end, so listeners
// see a complete set of colours. That call must stay last; it fires even if nothing differed.
void TVistaBackground::Assign(TPersistent* Source) {
    const auto* const source = dynamic_cast<const TVistaBackground*>(Source);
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
    textColor_ = source->textColor_;
    colorMirrorDownTo_ = source->colorMirrorDownTo_;
    colorHot_ = source->colorHot_;
    colorMirrorDown_ = source->colorMirrorDown_;
    colorDownTo_ = source->colorDownTo_;
    textColorDown_ = source->textColorDown_;
    colorDown_ = source->colorDown_;
    colorHotTo_ = source->colorHotTo_;
    borderColorDown_ = source->borderColorDown_;
    colorMirrorHot_ = source->colorMirrorHot_;
    borderColorHot_ = source->borderColorHot_;
    colorMirrorHotTo_ = source->colorMirrorHotTo_;
    textColorHot_ = source->textColorHot_;
    SetTextStyle(source->textStyle_);
}

void TVistaBackground::SetTextStyle(TFontStyles Value) {
    textStyle_ = Value;
    Changed();
}

void TVistaBackground::Changed() {
    if (OnChange) {
        OnChange(this);
    }
}

TCustomAdvOfficeStatusBarStyler::TCustomAdvOfficeStatusBarStyler(TComponent* AOwner)
    : TComponent(AOwner),
      light_(std::make_unique<TVistaBackground>()),
      dark_(std::make_unique<TVistaBackground>()) {
    // The styler owns both appearances, so the captured pointer is used by objects that are
    // destroyed along with it.
    const auto appearanceChanged = [this](TObject*) { NotifyBars(1); };
    light_->OnChange = appearanceChanged;
    dark_->OnChange = appearanceChanged;
}

TCustomAdvOfficeStatusBarStyler::~TCustomAdvOfficeStatusBarStyler() = default;

// Registered bars stay with their own styler. Each is notified once per appearance and once more
// if the border colour differs. The theme flag is copied first, so it is already current when
// those notices arrive.
void TCustomAdvOfficeStatusBarStyler::Assign(TPersistent* Source) {
    const auto* const source = dynamic_cast<const TCustomAdvOfficeStatusBarStyler*>(Source);
    if (source == nullptr) {
        TComponent::Assign(Source);
        return;
    }
    autoThemeAdapt_ = source->autoThemeAdapt_;
    light_->Assign(source->light_.get());
    dark_->Assign(source->dark_.get());
    SetBorderColor(source->borderColor_);
}

// The list holds the bars as components, so a removal notice finds them by the same pointer.
void TCustomAdvOfficeStatusBarStyler::RegisterBar(TAdvOfficeStatusBar* Bar) {
    controlList_.Add(static_cast<TComponent*>(Bar));
}

void TCustomAdvOfficeStatusBarStyler::UnregisterBar(TAdvOfficeStatusBar* Bar) {
    controlList_.Remove(static_cast<TComponent*>(Bar));
}

void TCustomAdvOfficeStatusBarStyler::NotifyBars(int Code) {
    for (int i = 0; i < controlList_.Count(); ++i) {
        auto* const entry = static_cast<TComponent*>(controlList_.GetItemsEx(i));
        // Entries that are not status bars are skipped; a removed component must already be off
        // the list, since the cast reads the object.
        if (auto* const bar = dynamic_cast<TAdvOfficeStatusBar*>(entry)) {
            bar->StylerChanged(Code);
        }
    }
}

void TCustomAdvOfficeStatusBarStyler::SetBorderColor(TColor Value) {
    if (borderColor_ != Value) {
        borderColor_ = Value;
        NotifyBars(1);
    }
}

void TCustomAdvOfficeStatusBarStyler::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    // Once the styler itself is being destroyed, the list is left alone.
    if (Operation == TOperation::opRemove && !HasState(csDestroying)) {
        controlList_.Remove(AComponent);
    }
}

}  // namespace AdvOfficeStatusBar
