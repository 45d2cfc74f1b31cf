#include "smooth/AdvSmoothPanel.h"

TAdvSmoothPanelCaption::TAdvSmoothPanelCaption(TAdvSmoothPanel* AOwner)
    : TSmoothCaptionText(plTopLeft, 0xB0721C, 0x9F661A),
      owner_(AOwner),
      htmlFont_(std::make_unique<TFont>()) {
    Font()->SetName(QStringLiteral("Tahoma"));
    Font()->SetSize(12);
    htmlFont_->SetName(QStringLiteral("Tahoma"));
    htmlFont_->OnChange = [this](TObject*) { Changed(); };
    OnChange = [this](TObject*) { owner_->PanelChanged(); };
}

TAdvSmoothPanelCaption::~TAdvSmoothPanelCaption() = default;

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
    AssignText(*source);
    htmlText_ = source->htmlText_;
    htmlLocation_ = source->htmlLocation_;
    htmlLeft_ = source->htmlLeft_;
    htmlTop_ = source->htmlTop_;
    htmlURLColor_ = source->htmlURLColor_;
    htmlShadowColor_ = source->htmlShadowColor_;
    htmlShadowOffset_ = source->htmlShadowOffset_;
    htmlFont_->Assign(source->htmlFont_.get());
    Font()->Assign(source->Font());
    line_ = source->line_;
    owner_->PanelChanged();
}
