// TAdvCustomGlowButton's hover and glow animation: entering and leaving, and the glow timer
// that steps the hover and push positions while it exists.
#include "office/glow/AdvGlowButton.h"

#include "platform/ui/Timer.h"

#include <algorithm>

void TAdvCustomGlowButton::StartGlowTimer(std::int32_t Interval) {
    if (glowTimer_ != nullptr || Interval <= 0) {
        return;
    }
    glowTimer_ = new TTimer(this);
    glowTimer_->SetInterval(std::uint32_t(Interval));
    glowTimer_->OnTimer = [this](TObject*) { GlowTimerTick(); };
}

void TAdvCustomGlowButton::MouseEntered() {
    if (HasState(csDesigning) || mouseEnter_) {
        return;
    }
    hot_ = true;
    if (leftDown_) {
        down_ = true;  // back on the button while it is held
    }
    StartGlowTimer(GlowInterval);
    if (!down_ && glowState_ != gsPush) {
        timeInc_ = 20;
        glowState_ = gsHover;  // continues from where a fade-out stopped
    }
    Invalidate();
    mouseInControl_ = true;
    mouseEnter_ = true;
}

void TAdvCustomGlowButton::MouseLeft() {
    if (HasState(csDesigning) || !mouseEnter_) {
        return;
    }
    mouseEnter_ = mouseInControl_ = hot_ = inButton_ = false;
    const bool held = down_ && mouseDown_;
    down_ = false;
    if (!held) {
        stepHover_ = 100;  // a fade-out always starts from full hover
    }
    timeInc_ = -20;
    glowState_ = gsHover;
    Invalidate();
    if (held) {
        leftDown_ = true;
    }
    StartGlowTimer(GlowInterval);
}

void TAdvCustomGlowButton::GlowTimerTick() {
    int* const step = glowState_ == gsHover  ? &stepHover_
                      : glowState_ == gsPush ? &stepPush_
                                             : nullptr;
    if (step == nullptr) {
        return;
    }
    *step += timeInc_;
    const bool ended = (*step > 100 && timeInc_ > 0) || (*step < 0 && timeInc_ < 0);
    if (!ended) {
        Invalidate();
        return;
    }
    *step = std::clamp(*step, 0, 100);
    if (glowState_ == gsPush && timeInc_ < 0) {
        down_ = false;
        leftDown_ = false;
        const std::shared_ptr<bool> alive = alive_;
        Perform(CM_MOUSELEAVE);
        if (!*alive) {
            return;
        }
    }
    glowState_ = gsNone;
    delete std::exchange(glowTimer_, nullptr);
}
