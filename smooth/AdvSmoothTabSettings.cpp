/*
 * Copies the strip's measures and a tab's look, and passes changes inside a tab's look on to its
 * listener. The button, the picture and the badge all report to the same Changed, which raises
 * OnChange unless a copy is running. Setters for these parts copy into the owned objects instead
 * of replacing them, so pointers handed out earlier and the callbacks set at construction stay
 * good.
 */
#include "smooth/AdvSmoothTabSettings.h"

void TAdvSmoothTabSettings::Assign(TPersistent* Source) {
    const auto* other = dynamic_cast<TAdvSmoothTabSettings*>(Source);
    if (other == nullptr) {
        TPersistent::Assign(Source);
        return;
    }
    // Each setter that finds a different value notifies on its own, so one copy can raise OnChange
    // up to six times.
    SetLeftMargin(other->leftMargin_);
    SetRightMargin(other->rightMargin_);
    SetHeight(other->height_);
    SetStartMargin(other->startMargin_);
    SetEndMargin(other->endMargin_);
    SetWidth(other->width_);
}

TAdvSmoothTabStatus::TAdvSmoothTabStatus(TAdvSmoothTabAppearance* AOwner)
    : TSmoothBadge([AOwner] { AOwner->Changed(); }, QStringLiteral("0")) {}

TAdvSmoothTabAppearance::TAdvSmoothTabAppearance()
    : picture_(std::make_unique<TAdvGDIPPicture>()),
      appearance_(std::make_unique<TGDIPButton>()),
      status_(std::make_unique<TAdvSmoothTabStatus>(this)) {
    picture_->OnChange = [this](TObject*) { Changed(); };
    appearance_->OnChange = [this](TObject*) { Changed(); };
}

TAdvSmoothTabAppearance::~TAdvSmoothTabAppearance() = default;

void TAdvSmoothTabAppearance::Changed() {
    if (OnChange && !assigning_)
        OnChange(this);
}

void TAdvSmoothTabAppearance::SetAppearance(TGDIPButton* v) {
    // Assigning the part to itself does nothing and notifies nobody.
    if (v != appearance_.get())
        appearance_->Assign(v);
}

void TAdvSmoothTabAppearance::SetStatus(TAdvSmoothTabStatus* v) {
    if (v != status_.get())
        status_->Assign(v);
}

void TAdvSmoothTabAppearance::SetPicture(TAdvGDIPPicture* v) {
    if (v != picture_.get())
        picture_->Assign(v);
}

void TAdvSmoothTabAppearance::Assign(TPersistent* Source) {
    const auto* other = dynamic_cast<TAdvSmoothTabAppearance*>(Source);
    // A source of another kind is ignored here, unlike in TAdvSmoothTabSettings, which passes it
    // to the base class.
    if (other == nullptr)
        return;
    assigning_ = true;  // one notification for the whole copy
    appearance_->Assign(other->appearance_.get());
    status_->Assign(other->status_.get());
    bevel_ = other->bevel_;
    bevelColor_ = other->bevelColor_;
    color_ = other->color_;
    picture_->Assign(other->picture_.get());
    shadow_ = other->shadow_;
    verticalSpacing_ = other->verticalSpacing_;
    horizontalSpacing_ = other->horizontalSpacing_;
    colorSelected_ = other->colorSelected_;
    colorDown_ = other->colorDown_;
    colorDisabled_ = other->colorDisabled_;
    colorHot_ = other->colorHot_;
    bevelColorDisabled_ = other->bevelColorDisabled_;
    bevelColorSelected_ = other->bevelColorSelected_;
    bevelColorDown_ = other->bevelColorDown_;
    bevelColorHot_ = other->bevelColorHot_;
    // Has to be cleared before Changed, which stays silent while it is set.
    assigning_ = false;
    Changed();
}
