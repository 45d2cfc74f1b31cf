// TAdvSmoothProgressBar: value model, animation and marquee timers, glow painting.
#include "smooth/AdvSmoothProgressBar.h"

#include "gdiplus/AdvGDIPBrushes.h"
#include "gdiplus/AdvGDIPGraphics.h"
#include "gdiplus/AdvGDIPPath.h"
#include "platform/graphics/Canvas.h"
#include "platform/ui/Timer.h"
#include "smooth/SmoothParentPaint.h"

#include <cmath>

namespace {

// Keeps a position, a target and a sweeping light, and moves them on two timers. SetPosition
// clamps and stores the target; AnimationTick then brings the shown position closer step by step,
// raising the position event, and advances the glow, while MarqueeTick moves the stripe of the
// marquee style. Both ticks share one light position, which DrawGlow paints over the bar.
// UpdateTimers decides which timer runs, so code that changes the style, the visibility or the
// target has to call it afterwards.
constexpr std::uint32_t kAnimationIntervalMs = 10;
// Serves both as the distance at which a move snaps to its target and as the smallest step, so a
// step cannot overshoot: any distance still being stepped is at least this large.
constexpr double kSettled = 0.000001;
// Compared with a counter that grows by 10 a tick, so a pause lasts 150 ticks, about 1.5 seconds
// at the 10 ms interval.
constexpr int kGlowPause = 1500;
constexpr int kGlowBand = 30;
constexpr BYTE kGlowAlpha = 120;

void FillBand(TGPGraphics& g, const TGPRectF& band, TColor color, BYTE from, BYTE to,
              bool horizontal) {
    // A GDI+ linear gradient repeats beyond its rectangle, so the brush is made one unit larger on
    // each side; otherwise the opposite end's colour could show as a line at the band's edge.
    const TGPRectF span = MakeGPRectF(band.X - 1, band.Y - 1, band.Width + 2, band.Height + 2);
    TGPLinearGradientBrush brush(
        span, AlphaColorToARGB(from, color), AlphaColorToARGB(to, color),
        horizontal ? LinearGradientModeHorizontal : LinearGradientModeVertical);
    g.FillRectangle(&brush, band);
}

}  // namespace

TAdvSmoothProgressBar::TAdvSmoothProgressBar(TComponent* AOwner)
    : TCustomControl(AOwner),
      animationTimer_(new TTimer(this)),
      marqueeTimer_(new TTimer(this)),
      appearance_(std::make_unique<TGDIPProgress>()) {
    SetBounds(Left(), Top(), 150, 17);
    SetTabStop(true);
    appearance_->OnChange = [this](TObject*) { Invalidate(); };
    // The handler is looked up at each call, so OnDrawValue may be assigned or cleared at any time
    // after construction.
    appearance_->OnDrawValue = [this](TObject* Sender, const String& Format, String& Text) {
        if (OnDrawValue)
            OnDrawValue(Sender, Format, Text);
    };
    animationTimer_->SetInterval(kAnimationIntervalMs);
    animationTimer_->OnTimer = [this](TObject*) { AnimationTick(); };
    marqueeTimer_->SetInterval(std::uint32_t(marqueeInterval_));
    marqueeTimer_->OnTimer = [this](TObject*) { MarqueeTick(); };
    UpdateTimers();
}

TAdvSmoothProgressBar::~TAdvSmoothProgressBar() {
    // The timers stop before the appearance goes; the owner frees them afterwards.
    animationTimer_->SetEnabled(false);
    marqueeTimer_->SetEnabled(false);
}

void TAdvSmoothProgressBar::Assign(TPersistent* Source) {
    const auto* other = dynamic_cast<TAdvSmoothProgressBar*>(Source);
    // A null Source also gives null here, so it goes to the base class just like an object of
    // another type.
    if (other == nullptr) {
        TCustomControl::Assign(Source);
        return;
    }
    step_ = other->step_;
    minimum_ = other->minimum_;
    maximum_ = other->maximum_;
    position_ = other->position_;
    glowAnimation_ = other->glowAnimation_;
    progressAnimation_ = other->progressAnimation_;
    appearance_->Assign(other->appearance_.get());
    style_ = other->style_;
    marqueeInterval_ = other->marqueeInterval_;
    marqueeColor_ = other->marqueeColor_;
    marqueeSize_ = other->marqueeSize_;
    UpdateTimers();
    Invalidate();
}

void TAdvSmoothProgressBar::WndProc(TMessage& Message) {
    if (ShowsParent() && PaintOverParent(*this, Message))
        return;
    if (Message.Msg == WM_ERASEBKGND) {
        // Drawn over the parent: the window is not opaque and erases nothing.
        Message.Result = 1;
        return;
    }
    TCustomControl::WndProc(Message);
    // Checked after the base class has handled the message, so that UpdateTimers works from the
    // new visibility.
    if (Message.Msg == CM_VISIBLECHANGED)
        UpdateTimers();
}

void TAdvSmoothProgressBar::Loaded() {
    TCustomControl::Loaded();
    // While loading, both animation and glow are refused, so the timers are decided again once the
    // base class has ended that state.
    UpdateTimers();
}

bool TAdvSmoothProgressBar::MovePending() const {
    // The second test catches moves started by SetMinimum or SetMaximum, which change the target
    // without setting animate_. Exact comparison works because a finished move copies the target
    // into positionTemp_.
    return (AnimationAllowed() && animate_) || positionTo_ != positionTemp_;
}

// A bar that moves nothing and shows no glow has no use for its 10 ms timer: stopped, it lets
// an idle window sleep. A hidden bar sweeps no glow, but still finishes a move, since its
// position events are part of what it promises.
void TAdvSmoothProgressBar::UpdateTimers() {
    const bool animating = MovePending() || (Visible() && position_ > minimum_ && GlowAllowed());
    // In the marquee style a pending move waits, since its timer is off; it goes on when the style
    // returns to normal.
    animationTimer_->SetEnabled(style_ == pbstNormal && animating);
    marqueeTimer_->SetEnabled(style_ == pbstMarquee && Visible());
}

bool TAdvSmoothProgressBar::ShowsParent() const {
    const TGDIPFill* const back = appearance_->BackGroundFill();
    return appearance_->Transparent() || back->Opacity() != 255 || back->OpacityTo() != 255 ||
           back->OpacityMirror() != 255 || back->OpacityMirrorTo() != 255;
}

bool TAdvSmoothProgressBar::AnimationAllowed() const {
    return progressAnimation_ && !HasState(csDesigning | csLoading);
}

bool TAdvSmoothProgressBar::GlowAllowed() const {
    return glowAnimation_ && !HasState(csDesigning | csLoading);
}

bool TAdvSmoothProgressBar::AnimationInProgress() const {
    // Coarser than kSettled: with 0.0005 left to go this already says false, although the timer is
    // still closing the gap.
    return AnimationAllowed() && std::abs(positionTemp_ - positionTo_) >= 0.001;
}

void TAdvSmoothProgressBar::DoPositionChanged() {
    if (OnPositionChanged)
        OnPositionChanged(this, position_);
}

// Sets the shown value and the animation's starting point together, leaving the target alone. It
// raises no event and does not repaint; callers do that where needed.
void TAdvSmoothProgressBar::ShowPosition(double Value) {
    position_ = Value;
    positionTemp_ = Value;
}

void TAdvSmoothProgressBar::SetPosition(double Value) {
    // Must be read before the target changes, because it compares the shown position with the old
    // target.
    const bool animating = AnimationInProgress();
    if (minimum_ > Value)
        Value = minimum_;
    // The upper limit is tested last, so it wins if the limits are crossed. With a maximum of 100,
    // Next() from 95 with a step of 10 gives 105 and ends at 100.
    if (Value >= maximum_)
        Value = maximum_;
    positionTo_ = Value;
    // A new target during a move is shown at once instead of being eased to: a bar at 40 on its
    // way to 100 that is given 60 jumps to 60. The next tick then finds no distance left and
    // raises the event.
    if (animating) {
        ShowPosition(positionTo_);
        Invalidate();
    }
    if (AnimationAllowed()) {
        // Set even when the target equals the shown position, so the next tick still runs once and
        // raises the position event.
        animate_ = true;
        UpdateTimers();
        return;
    }
    ShowPosition(positionTo_);
    UpdateTimers();
    DoPositionChanged();
    Invalidate();
}

void TAdvSmoothProgressBar::SetMinimum(double Value) {
    if (minimum_ == Value)
        return;
    minimum_ = Value;
    if (position_ < minimum_) {
        // With animation allowed only the target moves, and the timer brings the bar up to the new
        // minimum; otherwise the bar is placed there directly, without a position event.
        positionTo_ = minimum_;
        if (!AnimationAllowed())
            ShowPosition(minimum_);
    }
    UpdateTimers();
    Invalidate();
}

void TAdvSmoothProgressBar::SetMaximum(double Value) {
    if (maximum_ == Value)
        return;
    maximum_ = Value;
    if (position_ > maximum_) {
        positionTo_ = maximum_;
        if (!AnimationAllowed())
            ShowPosition(maximum_);
    }
    UpdateTimers();
    Invalidate();
}

void TAdvSmoothProgressBar::SetProgressAnimation(bool Value) {
    if (progressAnimation_ == Value)
        return;
    progressAnimation_ = Value;
    Invalidate();
    // The flag is already off, so SetPosition takes its direct path: a move cut short here lands
    // on its target at once and raises the event.
    if (!progressAnimation_)
        SetPosition(positionTo_);
}

void TAdvSmoothProgressBar::SetAppearance(TGDIPProgress* Value) {
    // The settings are copied into the bar's own object, so the caller keeps ownership of Value.
    if (Value != appearance_.get())
        appearance_->Assign(Value);
    Invalidate();
}

void TAdvSmoothProgressBar::SetStyle(TProgressBarStyle Value) {
    style_ = Value;
    UpdateTimers();
    Invalidate();
}

void TAdvSmoothProgressBar::SetGlowAnimation(bool Value) {
    if (StoreChanged(glowAnimation_, Value)) {
        UpdateTimers();
        Invalidate();
    }
}

void TAdvSmoothProgressBar::SetMarqueeInterval(int Value) {
    marqueeInterval_ = Value;
    marqueeTimer_->SetInterval(std::uint32_t(std::max(Value, 0)));
    Invalidate();
}

double TAdvSmoothProgressBar::FilledExtent() const {
    const TGPRectF filled =
        appearance_->CalculateProgressRectangle(rect_, minimum_, maximum_, position_, direction_);
    return direction_ == pbdHorizontal ? filled.Width : filled.Height;
}

void TAdvSmoothProgressBar::AnimationTick() {
    if (MovePending()) {
        const double distance = std::abs(positionTo_ - positionTemp_);
        if (distance < kSettled) {
            animate_ = false;
            ShowPosition(positionTo_);
        } else {
            // Each step covers a fifteenth of what is left, so the bar slows as it arrives: from 0
            // to 100 the first steps are about 6.67 and 6.22. The lower limit keeps the last
            // stretch from shrinking forever.
            const double step = std::max(distance / 15, kSettled);
            ShowPosition(positionTemp_ < positionTo_ ? positionTemp_ + step : positionTemp_ - step);
        }
        // Raised on every tick of a move, with the intermediate position.
        DoPositionChanged();
        Invalidate();
    }
    // The glow runs over what is filled: above the minimum (the drawing agrees, see
    // GlowShown), also when the minimum is negative.
    if (position_ > minimum_ && GlowAllowed()) {
        if (glowCount_ >= kGlowPause)
            glowPos_ += 3;
        // With 75 pixels filled, the light starts at -60 and moves 3 a tick; the 46th step reaches
        // 78, past the end, so it goes back to -60 and the pause starts again.
        if (FilledExtent() >= glowPos_) {
            glowCount_ += 10;
        } else {
            glowCount_ = 0;
            glowPos_ = -60;
        }
        Invalidate();
    }
    // Comes last so that a move started by an event handler during this tick keeps the timer
    // running, while a finished one lets it stop.
    UpdateTimers();
}

void TAdvSmoothProgressBar::MarqueeTick() {
    if (HasState(csDesigning | csDestroying))
        return;
    glowPos_ += 8;
    const int length = direction_ == pbdHorizontal ? Width() : Height();
    // The stripe leaves the bar completely before it returns. At size 60 and width 150 it starts
    // at -120, and the 49th step of 8 reaches 272, above the limit of 270.
    if (glowPos_ > 2 * marqueeSize_ + length) {
        glowCount_ = 0;
        glowPos_ = -2 * marqueeSize_;
    }
    Invalidate();
}

bool TAdvSmoothProgressBar::GlowShown() const {
    return style_ == pbstMarquee || (GlowAllowed() && position_ > minimum_);
}

void TAdvSmoothProgressBar::DrawGlow(TGPGraphics& g, const TRect& r) {
    const bool marquee = style_ == pbstMarquee;
    const TColor color = marquee ? marqueeColor_ : clWhite;
    const REAL z = REAL(marquee ? marqueeSize_ : kGlowBand);
    // The glow is clipped to the filled part, while the marquee stripe may cross the whole inside
    // of the bar.
    if (!marquee) {
        const TGPRegion filled(
            appearance_->CalculateProgressRectangle(r, minimum_, maximum_, position_, direction_));
        g.SetClip(&filled);
    }
    const TGPRectF I = appearance_->GetInsideRectF(r);
    const REAL pos = REAL(glowPos_);
    const bool horizontal = direction_ == pbdHorizontal;
    // Two bands meet at pos, one fading in and one fading out, so the light is brightest at the
    // seam: pos 50 and z 30 cover 20 to 50 and 50 to 80. In a vertical bar pos is subtracted from
    // the height, so the light climbs.
    const TGPRectF A = horizontal ? MakeGPRectF(pos - z, I.Y, z, I.Height)
                                  : MakeGPRectF(I.X, I.Height - pos - z, I.Width, z);
    const TGPRectF B = horizontal ? MakeGPRectF(pos, I.Y, z, I.Height)
                                  : MakeGPRectF(I.X, I.Height - pos, I.Width, z);
    FillBand(g, A, color, 0, kGlowAlpha, horizontal);
    FillBand(g, B, color, kGlowAlpha, 0, horizontal);
    g.ResetClip();
}

void TAdvSmoothProgressBar::Paint() {
    TGPGraphics g(Canvas()->Handle());
    g.SetSmoothingMode(4);
    g.SetTextRenderingHint(TextRenderingHintClearTypeGridFit);
    const TRect r(0, 0, Width(), Height());
    // Kept for FilledExtent, which the timer calls between paints to find where the glow must turn
    // back.
    rect_ = r;
    appearance_->Draw(&g, r, minimum_, maximum_, style_ == pbstMarquee ? 0 : position_, direction_);
    if (GlowShown())
        DrawGlow(g, r);
}

void TAdvSmoothProgressBar::Resize() {
    TCustomControl::Resize();
    Invalidate();
}
