/*
 * Stores a menu button's colours and caption font and reports changes through OnChange, which may
 * be left empty.
 */
#include "office/menus/ButtonAppearance.h"

#include "gdiplus/AdvStyleIF.h"
#include "platform/graphics/Font.h"

TButtonAppearance::TButtonAppearance() : captionFont_(std::make_unique<TFont>()) {
    NameCaptionFont();
}

// Defined here because the header only forward-declares TFont, and unique_ptr needs the full type
// to delete it.
TButtonAppearance::~TButtonAppearance() = default;

void TButtonAppearance::Changed() {
    if (OnChange) {
        OnChange(this);
    }
}

void TButtonAppearance::NameCaptionFont() {
    String name;
    DefaultUIFontName(name);
    captionFont_->SetName(name);
}

void TButtonAppearance::SetCaptionFont(TFont* Value) {
    captionFont_->Assign(Value);
    Changed();
}

void TButtonAppearance::SetUseSystemFont(bool Value) {
    if (Value == useSystemFont_) {
        return;
    }
    useSystemFont_ = Value;
    // Switching off leaves the caption font as it is; switching on replaces its name, even one set
    // through SetCaptionFont.
    if (Value) {
        NameCaptionFont();
    }
}

void TButtonAppearance::Assign(TPersistent* Source) {
    auto* appearance = dynamic_cast<TButtonAppearance*>(Source);
    if (appearance == nullptr) {
        TPersistent::Assign(Source);
        return;
    }
    // The caption font, UseSystemFont and GlyphPosition keep this object's own values.
    color_ = appearance->color_;
    colorTo_ = appearance->colorTo_;
    hoverColor_ = appearance->hoverColor_;
    hoverColorTo_ = appearance->hoverColorTo_;
    downColor_ = appearance->downColor_;
    downColorTo_ = appearance->downColorTo_;
    gradientDirection_ = appearance->gradientDirection_;
    borderColor_ = appearance->borderColor_;
    hoverBorderColor_ = appearance->hoverBorderColor_;
    downBorderColor_ = appearance->downBorderColor_;
}
