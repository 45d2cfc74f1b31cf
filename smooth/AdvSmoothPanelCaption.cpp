/*
 * Holds the settings of the caption and the HTML block and reports changes to them. Setters, and
 * edits made directly on the fonts or the picture, arrive at Changed, which calls OnChange; the
 * constructor points that at the owner's PanelChanged. Assign is the exception, as it writes the
 * fields directly and notifies the owner itself.
 */
#include "smooth/AdvSmoothPanel.h"

TAdvSmoothPanelCaption::TAdvSmoothPanelCaption(TAdvSmoothPanel* AOwner)
    : owner_(AOwner),
      picture_(std::make_unique<TAdvGDIPPicture>()),
      font_(std::make_unique<TFont>()),
      htmlFont_(std::make_unique<TFont>()) {
    font_->SetName(QStringLiteral("Tahoma"));
    font_->SetSize(12);
    htmlFont_->SetName(QStringLiteral("Tahoma"));
    const TNotifyEvent changed = [this](TObject*) { Changed(); };
    font_->OnChange = changed;
    htmlFont_->OnChange = changed;
    picture_->OnChange = changed;
    // Attached last, so that nothing above can call into the owner, which is still under
    // construction when it creates its caption.
    OnChange = [this](TObject*) { owner_->PanelChanged(); };
}

TAdvSmoothPanelCaption::~TAdvSmoothPanelCaption() = default;

void TAdvSmoothPanelCaption::Changed() {
    if (OnChange) {
        OnChange(this);
    }
}

// Handing the caption its own picture back does nothing, which spares an object from being
// assigned to itself.
void TAdvSmoothPanelCaption::SetPicture(TAdvGDIPPicture* Value) {
    if (AssignDistinct(*picture_, Value)) {
        Changed();
    }
}

void TAdvSmoothPanelCaption::SetFont(TFont* Value) {
    if (AssignDistinct(*font_, Value)) {
        Changed();
    }
}

void TAdvSmoothPanelCaption::SetHTMLFont(TFont* Value) {
    if (AssignDistinct(*htmlFont_, Value)) {
        Changed();
    }
}

void TAdvSmoothPanelCaption::Assign(TPersistent* Source) {
    auto* const source = dynamic_cast<TAdvSmoothPanelCaption*>(Source);
    if (source == nullptr) {
        return;
    }
    text_ = source->text_;
    location_ = source->location_;
    left_ = source->left_;
    top_ = source->top_;
    startColor_ = source->startColor_;
    endColor_ = source->endColor_;
    gradientType_ = source->gradientType_;
    hatchStyle_ = source->hatchStyle_;
    startOpacity_ = source->startOpacity_;
    endOpacity_ = source->endOpacity_;
    picture_->Assign(source->picture_.get());
    htmlText_ = source->htmlText_;
    htmlLocation_ = source->htmlLocation_;
    htmlLeft_ = source->htmlLeft_;
    htmlTop_ = source->htmlTop_;
    htmlURLColor_ = source->htmlURLColor_;
    htmlShadowColor_ = source->htmlShadowColor_;
    htmlShadowOffset_ = source->htmlShadowOffset_;
    htmlFont_->Assign(source->htmlFont_.get());
    font_->Assign(source->font_.get());
    line_ = source->line_;
    // Covers the plain fields above, whose direct writes trigger no notification.
    owner_->PanelChanged();
}
