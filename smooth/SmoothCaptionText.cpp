// TSmoothCaptionText: change notification, the picture and font setters and Assign.
#include "smooth/SmoothCaptionText.h"

#include "gdiplus/AdvGDIPPicture.h"

TSmoothCaptionText::TSmoothCaptionText(TAdvSmoothPanelLocation Location, TColor StartColor,
                                       TColor EndColor)
    : location_(Location),
      picture_(std::make_unique<TAdvGDIPPicture>()),
      endColor_(EndColor),
      font_(std::make_unique<TFont>()),
      startColor_(StartColor) {
    // Both objects can be edited in place through their getters, so they report through their own
    // handlers; the setters alone would miss such edits.
    font_->OnChange = [this](TObject*) { Changed(); };
    picture_->OnChange = [this](TObject*) { Changed(); };
}

TSmoothCaptionText::~TSmoothCaptionText() = default;

void TSmoothCaptionText::Changed() {
    if (OnChange)
        OnChange(this);
}

void TSmoothCaptionText::SetPicture(TAdvGDIPPicture* Value) {
    // Assigning the object to itself changes nothing and reports nothing.
    if (AssignDistinct(*picture_, Value))
        Changed();
}

void TSmoothCaptionText::SetFont(TFont* Value) {
    if (AssignDistinct(*font_, Value))
        Changed();
}

// Stores the fields directly instead of through Set, so they raise no notification one by one.
void TSmoothCaptionText::AssignText(const TSmoothCaptionText& Source) {
    text_ = Source.text_;
    location_ = Source.location_;
    left_ = Source.left_;
    top_ = Source.top_;
    startColor_ = Source.startColor_;
    endColor_ = Source.endColor_;
    gradientType_ = Source.gradientType_;
    hatchStyle_ = Source.hatchStyle_;
    startOpacity_ = Source.startOpacity_;
    endOpacity_ = Source.endOpacity_;
    // The picture has a change handler of its own, so it is copied last: a listener it wakes finds
    // the other fields already new.
    picture_->Assign(Source.picture_.get());
}
