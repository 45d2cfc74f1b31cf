// The caption option indicator's animation: the hover phase fades its hot face in and out,
// the push phase its pressed face, one step of 20 per tick of the glow buttons' interval.
#include "office/toolbar/AdvToolBar.h"

#include "platform/ui/Timer.h"

#include <algorithm>
#include <utility>

namespace AdvToolBar {

namespace {

// The ends of both phases: past these a phase is over.
constexpr int kOptionStepTop = 120;
constexpr int kOptionStepBottom = -20;

}  // namespace

// Without a usable interval (colour tones set it to 0 for every glow button) a timer would
// never fire and the face would never change: the phase then ends at once.
void TAdvCustomToolBar::StartOptionAnimation(int Increment, TGlowState State) {
    optionTimeInc_ = Increment;
    optionGlowState_ = State;
    if (GlowTimerInterval <= 0) {
        int& step = State == gsPush ? optionStepPush_ : optionStepHover_;
        step = Increment > 0 ? kOptionStepTop : kOptionStepBottom;
        EndOptionPhase();
        return;
    }
    if (optionTimer_ == nullptr) {
        optionTimer_ = new TTimer(this);
        optionTimer_->SetInterval(std::uint32_t(GlowTimerInterval));
        optionTimer_->OnTimer = [this](TObject*) { OptionTimerTick(); };
    }
}

void TAdvCustomToolBar::EndOptionPhase() {
    delete std::exchange(optionTimer_, nullptr);
    const TGlowState phase = std::exchange(optionGlowState_, gsNone);
    if (phase == gsHover) {
        if (optionStepHover_ < 0) {
            capOptIndicatorHot_ = false;
            InvalidateCaptionOptionIndicator();
        }
        InvalidateCaption();
        optionStepPush_ = 0;
        optionStepHover_ = std::clamp(optionStepHover_, kOptionStepBottom, kOptionStepTop);
    } else if (phase == gsPush && optionStepPush_ < 0) {
        capOptIndicatorDown_ = false;
        InvalidateCaption();
    }
}

void TAdvCustomToolBar::OptionTimerTick() {
    if (optionGlowState_ == gsNone) {
        return;
    }
    int& step = optionGlowState_ == gsPush ? optionStepPush_ : optionStepHover_;
    step += optionTimeInc_;
    if ((step > 100 && optionTimeInc_ > 0) || (step < 0 && optionTimeInc_ < 0)) {
        EndOptionPhase();
    } else {
        InvalidateCaptionOptionIndicator();
    }
}

void TAdvCustomToolBar::InvalidateCaptionOptionIndicator() {
    InvalidatePart(GetOptionIndicatorRect(), true);
}

void TAdvCustomToolBar::InvalidateCaption() {
    InvalidatePart(GetCaptionRect(), true);
}

}  // namespace AdvToolBar
