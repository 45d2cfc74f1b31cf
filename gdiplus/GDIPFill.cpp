// TGDIPFill's settings: construction, copying and change notification.
#include "gdiplus/GDIPFill.h"

// Each fill owns its two pictures for life and listens to them, so editing a picture in place
// notifies just like a setter. The handlers capture this, which fits a class that cannot be
// copied.
TGDIPFill::TGDIPFill()
    : backGroundPicture_(std::make_unique<TAdvGDIPPicture>()),
      picture_(std::make_unique<TAdvGDIPPicture>()) {
    picture_->OnChange = [this](TObject*) { PictureChanged(); };
    backGroundPicture_->OnChange = [this](TObject*) { PictureChanged(); };
}

TGDIPFill::~TGDIPFill() {
    // The pictures must not call back into a fill being torn down.
    picture_->OnChange = nullptr;
    backGroundPicture_->OnChange = nullptr;
    picture_.reset();
    backGroundPicture_.reset();
}

void TGDIPFill::Changed() {
    // A change inside an update bracket is dropped, not remembered. Since EndUpdate raises
    // nothing, code that uses the bracket has to call Changed afterwards, as Assign does.
    if (OnChange && updateCount_ == 0)
        OnChange(this);
}

void TGDIPFill::TakePicture(TAdvGDIPPicture& own, TAdvGDIPPicture* value) {
    // Handing a fill its own picture skips the copy but still notifies.
    if (value != &own)
        own.Assign(value);
    Changed();
}

void TGDIPFill::Assign(TPersistent* Source) {
    auto* source = dynamic_cast<TGDIPFill*>(Source);
    // The cast also yields null for a null Source, so that case, a foreign type and
    // self-assignment all return without a notification.
    if (source == nullptr || source == this)
        return;
    // One notification for the whole copy, the pictures' own included.
    BeginUpdate();
    // Fields are written directly because the setters would each call Changed.
    color_ = source->color_;
    colorTo_ = source->colorTo_;
    colorMirror_ = source->colorMirror_;
    colorMirrorTo_ = source->colorMirrorTo_;
    gradientType_ = source->gradientType_;
    gradientMirrorType_ = source->gradientMirrorType_;
    hatchStyle_ = source->hatchStyle_;
    hatchStyleMirror_ = source->hatchStyleMirror_;
    opacity_ = source->opacity_;
    opacityTo_ = source->opacityTo_;
    opacityMirror_ = source->opacityMirror_;
    opacityMirrorTo_ = source->opacityMirrorTo_;
    borderColor_ = source->borderColor_;
    borderOpacity_ = source->borderOpacity_;
    borderWidth_ = source->borderWidth_;
    rounding_ = source->rounding_;
    roundingType_ = source->roundingType_;
    shadowColor_ = source->shadowColor_;
    shadowOffset_ = source->shadowOffset_;
    shadowType_ = source->shadowType_;
    angle_ = source->angle_;
    glow_ = source->glow_;
    glowGradientColor_ = source->glowGradientColor_;
    glowRadialColor_ = source->glowRadialColor_;
    // Contents are copied into the fill's own picture object, so its OnChange handler and pointers
    // from BackGroundPicture() stay valid.
    backGroundPicture_->Assign(source->backGroundPicture_.get());
    backGroundPictureMode_ = source->backGroundPictureMode_;
    backGroundPicturePosition_ = source->backGroundPicturePosition_;
    backGroundPictureLeft_ = source->backGroundPictureLeft_;
    backGroundPictureTop_ = source->backGroundPictureTop_;
    backGroundPictureAspectRatio_ = source->backGroundPictureAspectRatio_;
    backGroundPictureAspectMode_ = source->backGroundPictureAspectMode_;
    picture_->Assign(source->picture_.get());
    picturePosition_ = source->picturePosition_;
    pictureLeft_ = source->pictureLeft_;
    pictureTop_ = source->pictureTop_;
    pictureSize_ = source->pictureSize_;
    pictureWidth_ = source->pictureWidth_;
    pictureHeight_ = source->pictureHeight_;
    pictureAspectRatio_ = source->pictureAspectRatio_;
    pictureAspectMode_ = source->pictureAspectMode_;
    // The bracket must close first, or Changed would be suppressed by this method's own count. If
    // the caller has opened an outer bracket, the count is still above 0 and no notification goes
    // out.
    EndUpdate();
    Changed();
}
