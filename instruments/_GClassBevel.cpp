/*
 * Holds the look of a configurable frame and draws it from the outside in. Setters store a value
 * and, if it differs, go through Change, which renews the total inset before the owner hears of
 * it. The margins and the surface gradient are sub-objects whose notifications are routed into the
 * same Change. Painting narrows the caller's rectangle step by step, so that the caller can go on
 * drawing its content in what is left.
 */
#include "instruments/_GClassBevel.h"

#include "instruments/AbBtnBevel.h"
#include "platform/graphics/Canvas.h"

namespace {

int LineCount(TBevelLine line) {
    return line == blBoth ? 2 : line == blNone ? 0 : 1;
}

bool HasOuterLine(TBevelLine line) {
    return line == blOuter || line == blBoth;
}

bool HasInnerLine(TBevelLine line) {
    return line == blInner || line == blBoth;
}

}  // namespace

TAbSBevel::TAbSBevel()
    : offset_(std::make_unique<TAbOffset>()), surfaceGrad_(std::make_unique<TAbGradSettings>()) {
    // An edit made directly on the margins or the gradient thus reaches the bevel's owner too,
    // with the bevel as the sender.
    offset_->OnChange = [this](TObject* Sender) { ParamChange(Sender); };
    surfaceGrad_->OnChange = [this](TObject* Sender) { ParamChange(Sender); };
    // No Change has run yet, so the inset is worked out here; the defaults give 5 + 2 + 0 = 7.
    totalWidth_ = spacing_ + width_ + LineCount(bevelLine_);
}

TAbSBevel::~TAbSBevel() = default;

void TAbSBevel::SetStyle(TBevelStyle Value) {
    Store(style_, Value);
}
void TAbSBevel::SetSpacing(int Value) {
    Store(spacing_, Value);
}
void TAbSBevel::SetBevelLine(TBevelLine Value) {
    Store(bevelLine_, Value);
}
void TAbSBevel::SetWidth(int Value) {
    if (Value >= 0) {
        Store(width_, Value);
    }
}
void TAbSBevel::SetColor(TColor Value) {
    Store(color_, Value);
}
void TAbSBevel::SetColorShadowFrom(TColor Value) {
    Store(colorShadowFrom_, Value);
}
void TAbSBevel::SetColorShadowTo(TColor Value) {
    Store(colorShadowTo_, Value);
}
void TAbSBevel::SetColorHighLightFrom(TColor Value) {
    Store(colorHighLightFrom_, Value);
}
void TAbSBevel::SetColorHighLightTo(TColor Value) {
    Store(colorHighLightTo_, Value);
}
void TAbSBevel::SetPenColor(TColor Value) {
    Store(penColor_, Value);
}

void TAbSBevel::Change() {
    // This comes before the notification, because a listener may read TotalWidth at once to lay
    // out its content. With spacing 5, width 2 and both lines it is 9.
    totalWidth_ = spacing_ + width_ + LineCount(bevelLine_);
    TAbPersistent::Change();
}

void TAbSBevel::Assign(TPersistent* Source) {
    if (auto* other = dynamic_cast<TAbSBevel*>(Source)) {
        // The fields are written directly rather than through the setters, so that listeners get
        // one notification at the end and never see a half-copied bevel.
        style_ = other->style_;
        spacing_ = other->spacing_;
        bevelLine_ = other->bevelLine_;
        width_ = other->width_;
        color_ = other->color_;
        offset_->Write(other->offset_->Top(), other->offset_->Left(), other->offset_->Bottom(),
                       other->offset_->Right());
        colorShadowFrom_ = other->colorShadowFrom_;
        colorShadowTo_ = other->colorShadowTo_;
        colorHighLightFrom_ = other->colorHighLightFrom_;
        colorHighLightTo_ = other->colorHighLightTo_;
        penColor_ = other->penColor_;
        // The gradient's own notification would reach us as a second change.
        const TNotifyEvent gradientChange = surfaceGrad_->OnChange;
        surfaceGrad_->OnChange = nullptr;
        surfaceGrad_->Assign(other->surfaceGrad_.get());
        surfaceGrad_->OnChange = gradientChange;
        Change();
        return;
    }
    TAbPersistent::Assign(Source);
}

void TAbSBevel::PaintFilledBevel(TCanvas* Canvas, TRect& R) const {
    Paint(Canvas, R, true);
}

void TAbSBevel::PaintBevel(TCanvas* Canvas, TRect& R) const {
    Paint(Canvas, R, false);
}

void TAbSBevel::Paint(TCanvas* Canvas, TRect& R, bool Filled) const {
    Canvas->Pen()->SetWidth(1);
    Canvas->Brush()->SetStyle(Filled ? bsSolid : bsClear);
    const int outer = HasOuterLine(bevelLine_) ? 1 : 0;
    const TRect whole = R;
    if (Filled) {
        Canvas->Pen()->SetColor(color_);
        Canvas->Brush()->SetColor(color_);
        Canvas->FillRect(R);
    }
    TRect surface = R;
    // The gradient area leaves out the frame and its lines but includes the spacing: with an inset
    // of 9 and a spacing of 5 it starts 4 pixels in.
    ShrinkRect(surface, totalWidth_ - spacing_);
    ShrinkRect(R, outer);
    const TRingFrame frame{colorHighLightFrom_, colorHighLightTo_, colorShadowFrom_, colorShadowTo_,
                           width_};
    PaintRingFrame(Canvas, R, frame, color_, Filled, style_ != bsLowered);
    if (Filled && surfaceGrad_->Visible()) {
        surfaceGrad_->Paint(Canvas, surface);
    }
    Canvas->Pen()->SetColor(penColor_);
    Canvas->Brush()->SetStyle(bsClear);
    if (HasInnerLine(bevelLine_)) {
        Canvas->Rectangle(R);
        ShrinkRect(R, 1);
    }
    if (outer != 0) {
        // The outer line uses the rectangle saved at the start, since R has been narrowed by now.
        Canvas->Rectangle(whole);
    }
    ShrinkRect(R, spacing_);
    R = offset_->SetOffset(R);
}
