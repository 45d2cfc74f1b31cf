// TAdvSmoothLabel and its caption: settings, change propagation and Assign.
#include "smooth/AdvSmoothLabel.h"

#include "gdiplus/AdvGDIPPicture.h"
#include "gdiplus/GDIPFill.h"

namespace {

// Holds the label's settings and carries every reported change to one place, LabelChanged. A
// caption setter calls the caption's Changed, which raises its OnChange; the constructor points
// that at the owner's LabelChanged, which re-sizes if AutoSize is on, invalidates and raises the
// label's own OnChange. The label owns both captions, so their plain owner_ pointer stays valid
// for as long as they live.
constexpr int kLabelFontSize = 20;

}  // namespace

TAdvSmoothLabelCaption::TAdvSmoothLabelCaption(TAdvSmoothLabel* AOwner)
    : owner_(AOwner),
      picture_(std::make_unique<TAdvGDIPPicture>()),
      font_(std::make_unique<TFont>()) {
    // Set before the handlers are connected: the owner is still being constructed here and must
    // not get a LabelChanged yet.
    font_->SetSize(kLabelFontSize);
    font_->OnChange = [this](TObject*) { Changed(); };
    picture_->OnChange = [this](TObject*) { Changed(); };
    // This handler is the setters' only link to the label. Code that puts another one in its place
    // must call LabelChanged itself, or the label is no longer repainted.
    OnChange = [this](TObject*) { owner_->LabelChanged(); };
}

TAdvSmoothLabelCaption::~TAdvSmoothLabelCaption() = default;

void TAdvSmoothLabelCaption::Changed() {
    if (OnChange)
        OnChange(this);
}

void TAdvSmoothLabelCaption::SetPicture(TAdvGDIPPicture* v) {
    if (AssignDistinct(*picture_, v))
        Changed();
}

void TAdvSmoothLabelCaption::SetFont(TFont* v) {
    if (AssignDistinct(*font_, v))
        Changed();
}

void TAdvSmoothLabelCaption::SetText(const String& v) {
    if (text_ == v)
        return;
    // Stored before the shadow is updated, because the shadow's SetText already runs LabelChanged,
    // and an automatic size must be measured with the new text.
    text_ = v;
    if (owner_->AutoShadowCaption() && owner_->CaptionShadow() != this)
        owner_->CaptionShadow()->SetText(v);
    Changed();
}

// A null source or one of another type is ignored without a message.
void TAdvSmoothLabelCaption::Assign(TPersistent* Source) {
    const auto* const source = dynamic_cast<const TAdvSmoothLabelCaption*>(Source);
    if (source == nullptr)
        return;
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
    // Written straight to the field, so the step in SetText that passes the text on to the shadow
    // caption is not taken.
    text_ = source->text_;
    owner_->LabelChanged();
}

TAdvSmoothLabel::TAdvSmoothLabel(TComponent* AOwner)
    : TGraphicControl(AOwner),
      caption_(std::make_unique<TAdvSmoothLabelCaption>(this)),
      fill_(std::make_unique<TGDIPFill>()),
      captionShadow_(std::make_unique<TAdvSmoothLabelCaption>(this)) {
    fill_->OnChange = [this](TObject*) { LabelChanged(); };
    SetControlStyle(ControlStyle() | csReplicatable);
    SetBounds(Left(), Top(), 280, 50);
}

TAdvSmoothLabel::~TAdvSmoothLabel() = default;

void TAdvSmoothLabel::AssignPart(TAdvSmoothLabelCaption& Target, TAdvSmoothLabelCaption* Source) {
    if (AssignDistinct(Target, Source))
        LabelChanged();
}

void TAdvSmoothLabel::SetFill(TGDIPFill* v) {
    if (AssignDistinct(*fill_, v))
        LabelChanged();
}

// Calls UpdateSize directly instead of LabelChanged, so the switch itself does not raise the
// label's OnChange.
void TAdvSmoothLabel::SetAutoSize(bool v) {
    if (autoSize_ == v)
        return;
    autoSize_ = v;
    UpdateSize();
}

void TAdvSmoothLabel::LabelChanged() {
    if (autoSize_)
        UpdateSize();
    Invalidate();
    if (OnChange)
        OnChange(this);
}

// Both captions report their own Assign, so OnChange is raised at least three times, the first
// ones with the label only partly copied. The last LabelChanged is needed because wordWrap_ and
// the fields after it are set directly, and word wrap affects the measured size.
void TAdvSmoothLabel::Assign(TPersistent* Source) {
    auto* const source = dynamic_cast<TAdvSmoothLabel*>(Source);
    if (source == nullptr)
        return;
    autoShadowCaption_ = source->autoShadowCaption_;
    autoSize_ = source->autoSize_;
    fill_->Assign(source->fill_.get());
    caption_->Assign(source->caption_.get());
    captionShadow_->Assign(source->captionShadow_.get());
    transparent_ = source->transparent_;
    wordWrap_ = source->wordWrap_;
    textRendering_ = source->textRendering_;
    captionShadowVisible_ = source->captionShadowVisible_;
    captionShadowOffsetTop_ = source->captionShadowOffsetTop_;
    captionShadowOffsetLeft_ = source->captionShadowOffsetLeft_;
    LabelChanged();
}

void TAdvSmoothLabel::WndProc(TMessage& Message) {
    if (Message.Msg == WM_ERASEBKGND) {
        // Painted over the parent: nothing is erased.
        Message.Result = 1;
        return;
    }
    TGraphicControl::WndProc(Message);
}

void TAdvSmoothLabel::Loaded() {
    TGraphicControl::Loaded();
    if (autoSize_)
        UpdateSize();
}

// With AutoSize on, a size given from outside is replaced by the measured one. UpdateSize changes
// the size itself, and its autoSizing_ flag stops the call that comes back through here.
void TAdvSmoothLabel::Resize() {
    TGraphicControl::Resize();
    if (autoSize_)
        UpdateSize();
}

void TAdvSmoothLabel::Paint() {
    DrawLabel(Canvas());
}
