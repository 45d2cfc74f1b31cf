// TAdvSmoothButton's input: press, release with click and flash, repeat timer, badge clicks,
// keys and accelerators, focus.
#include "platform/core/Clock.h"
#include "platform/ui/Application.h"
#include "platform/ui/Timer.h"
#include "smooth/AdvSmoothButton.h"

namespace {

// Turns mouse, key and timer events into calls of DoClick and keeps the pressed and focused state
// that painting reads. A press sets down_ and starts the repeat timer; the release clicks once
// unless the timer has already clicked, then may run Flash. Handlers can free the button while a
// method is still running, so MouseDown, MouseMove, MouseUp, Flash, KeyPress and DialogChar hold
// their own copy of alive_ and test it before they touch a member again.
constexpr std::uint64_t kFlashPhaseMs = 100;
constexpr std::uint32_t kAcceleratorPauseMs = 150;

// Handles the application's messages until more than Ms have passed on the program clock;
// false as soon as the button is gone.
bool ProcessMessagesFor(std::uint64_t Ms, const std::shared_ptr<bool>& alive) {
    const std::uint64_t start = GetTickCount();
    // The test is "<=", so with Ms 100 a reading of exactly 100 goes round once more and the wait
    // ends at 101 or later.
    while (GetTickCount() - start <= Ms) {
        if (Application != nullptr)
            Application->ProcessMessages();
        if (!*alive)
            return false;
        Sleep(1);
        if (!*alive)
            return false;
    }
    return true;
}

}  // namespace

void TAdvSmoothButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    const std::shared_ptr<bool> alive = alive_;
    TCustomControl::MouseDown(Button, Shift, X, Y);
    if (!*alive || flashing_ || doubleClickPress_)
        return;  // presses during the flash are not presses of this button
    pauseClick_ = false;
    if (clickTimer_ != nullptr) {
        // The timer is stopped and put back to initPause_, because an earlier hold may have left
        // it at repeatInterval_.
        clickTimer_->SetEnabled(false);
        clickTimer_->SetInterval(std::uint32_t(initPause_));
    }
    if (!Enabled() || XYToIndicator(X, Y))
        return;
    down_ = true;
    if (clickTimer_ != nullptr)
        clickTimer_->SetEnabled(allowTimer_);
    if (TabStop() && CanFocus())
        SetFocus();
    ChangedNow();
}

void TAdvSmoothButton::MouseMove(TShiftState Shift, int X, int Y) {
    const std::shared_ptr<bool> alive = alive_;
    TCustomControl::MouseMove(Shift, X, Y);
    if (*alive)
        SetCursor(XYToIndicator(X, Y) ? crHandPoint : defCursor_);
}

void TAdvSmoothButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    const std::shared_ptr<bool> alive = alive_;
    TCustomControl::MouseUp(Button, Shift, X, Y);
    if (!*alive || flashing_)
        return;
    // The release that ends a double-click press only clears the mark: MouseDown ignored that
    // press, so there is nothing to click or flash.
    if (std::exchange(doubleClickPress_, false))
        return;
    if (clickTimer_ != nullptr)
        clickTimer_->SetEnabled(false);
    if (XYToIndicator(X, Y)) {
        if (OnStatusClick)
            OnStatusClick(this);
        return;
    }
    // pauseClick_ is set by the first timer tick, so a hold that has already repeated gets no
    // extra click on release.
    if (down_ && !pauseClick_) {
        DoClick();
        if (!*alive)
            return;
    }
    if (Enabled() && clickDelay_)
        Flash();
}

// Shows the button pressed, then released, for a little over 100 ms each, while messages go on
// being handled. flashing_ keeps mouse presses and releases arriving meanwhile from starting a
// second click or flash. Returns false, with no member touched, if the button was freed during a
// wait.
bool TAdvSmoothButton::Flash() {
    const std::shared_ptr<bool> alive = alive_;
    flashing_ = true;
    down_ = true;
    // DrawCache shows the pressed face only with both down_ and mouseInside_ set.
    mouseInside_ = true;
    Changed();
    if (!ProcessMessagesFor(kFlashPhaseMs, alive))
        return false;
    down_ = false;
    Changed();
    if (!ProcessMessagesFor(kFlashPhaseMs, alive))
        return false;
    flashing_ = false;
    return true;
}

// With initPause_ 400 and repeatInterval_ 100, a held button clicks after about 400 ms and then
// about every 100 ms. DoClick comes last because its handler may free the button.
void TAdvSmoothButton::ClickTimerTick() {
    if (!allowTimer_ || clickTimer_ == nullptr)
        return;
    if (!pauseClick_) {
        pauseClick_ = true;
        clickTimer_->SetInterval(std::uint32_t(repeatInterval_));
    }
    DoClick();
}

void TAdvSmoothButton::KeyPress(Char& Key) {
    const std::shared_ptr<bool> alive = alive_;
    TCustomControl::KeyPress(Key);
    // Tested after the inherited call, which takes Key by reference and may have changed it.
    if (*alive && (Key == u' ' || Key == u'\r'))
        DoClick();
}

bool TAdvSmoothButton::DialogChar(Char Key) {
    if (!IsAccel(Key, Caption()) || !CanFocus())
        return false;
    const std::shared_ptr<bool> alive = alive_;
    down_ = true;
    ChangedNow();
    DoClick();
    // The key was used even if the click freed the button, so the answer is still true.
    if (!*alive)
        return true;
    if (clickDelay_)
        Sleep(kAcceleratorPauseMs);
    down_ = false;
    ChangedNow();
    return true;
}

void TAdvSmoothButton::DoEnter() {
    TCustomControl::DoEnter();
    focused_ = true;
    Changed();
}

void TAdvSmoothButton::DoExit() {
    TCustomControl::DoExit();
    focused_ = false;
    Changed();
}
