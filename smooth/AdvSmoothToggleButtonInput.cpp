// TAdvSmoothToggleButton's input: press and release with the toggle, leaving while pressed,
// the repeat timer, keys and accelerators, focus.
#include "platform/ui/Timer.h"
#include "smooth/AdvSmoothToggleButton.h"

void TAdvSmoothToggleButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    // A handler run by the inherited call may free the button. This local copy keeps the shared
    // flag readable afterwards, when no member may be touched.
    const std::shared_ptr<bool> alive = alive_;
    TCustomControl::MouseDown(Button, Shift, X, Y);
    if (!*alive || doubleClickPress_)
        return;
    // Taken before SetFocus and SetDown run, so the last step acts on what the user saw at the
    // press: an open list closes, a closed one opens.
    const bool wasOpen = dropDownForm_ != nullptr && dropDownForm_->Visible();
    pauseClick_ = false;
    clickTimer_->SetEnabled(false);
    // The first repeat waits initPause_; ClickTimerTick then shortens or lengthens the wait to
    // repeatInterval_.
    clickTimer_->SetInterval(std::uint32_t(initPause_));
    mouseDown_ = true;
    if (TabStop() && CanFocus())
        SetFocus();
    // A button that may not go up by itself stays down and leaves its drop-down alone. mouseDown_
    // is already set, so the release still clicks.
    if (down_ && !allowAllUp_)
        return;
    if (!Enabled()) {
        SetDown(false);
    } else if (!autoToggle_) {
        // A momentary press keeps the state: the leave rule relies on it.
        const AdvSmoothToggleButton::TAdvSmoothToggleButtonState state = state_;
        SetDown(true);
        state_ = state;
        clickTimer_->SetEnabled(allowTimer_);
    } else {
        // The new look follows from the state before the press: up goes down, down goes up.
        SetDown(state_ == AdvSmoothToggleButton::bsUp);
    }
    Invalidate();
    if (Button != mbLeft || !ClientRect().Contains(TPoint(X, Y)))
        return;
    if (wasOpen)
        CloseDropDown();
    else
        DoDropDown();
}

void TAdvSmoothToggleButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    const std::shared_ptr<bool> alive = alive_;
    TCustomControl::MouseUp(Button, Shift, X, Y);
    if (!*alive)
        return;
    clickTimer_->SetEnabled(false);
    // The exchange comes first so that the double click mark is used up by this release even when
    // no press is pending. mouseDown_ is false after MouseLeft, which has already ended the press.
    if (std::exchange(doubleClickPress_, false) || !mouseDown_)
        return;
    mouseDown_ = false;
    if (Enabled() && ClientRect().Contains(TPoint(X, Y))) {
        // With autoToggle_ the press has already chosen the state, so the button is raised only if
        // that state is up; a momentary button is always raised.
        if (!autoToggle_ || state_ == AdvSmoothToggleButton::bsUp)
            SetDown(false);
        UpdateExclusive();
    } else {
        SetDown(false);
        state_ = AdvSmoothToggleButton::bsUp;
    }
    Invalidate();
    // Once a repeat tick has clicked, the release adds no further click.
    if (!pauseClick_)
        DoClick();
}

void TAdvSmoothToggleButton::MouseLeft() {
    if (mouseDown_) {
        // The press is undone: the state flips back once more.
        state_ = state_ == AdvSmoothToggleButton::bsDown ? AdvSmoothToggleButton::bsUp
                                                         : AdvSmoothToggleButton::bsDown;
        down_ = state_ == AdvSmoothToggleButton::bsDown;
        mouseInside_ = false;
        mouseDown_ = false;
    }
    Invalidate();
}

void TAdvSmoothToggleButton::ClickTimerTick() {
    if (!allowTimer_)
        return;
    if (!pauseClick_) {
        pauseClick_ = true;
        clickTimer_->SetInterval(std::uint32_t(repeatInterval_));
    }
    DoClick();
}

void TAdvSmoothToggleButton::KeyDown(std::uint16_t& Key, TShiftState Shift) {
    const std::shared_ptr<bool> alive = alive_;
    TCustomControl::KeyDown(Key, Shift);
    if (!*alive || !TabStop() || (Key != VK_RETURN && Key != VK_SPACE))
        return;
    mouseInside_ = true;
    // A button that is down and may not go up still clicks, but keeps its state.
    if (allowAllUp_ || !down_) {
        Toggle();
        UpdateExclusive();
        Invalidate();
        DoClick();
    } else {
        Click();
    }
}

bool TAdvSmoothToggleButton::DialogChar(Char Key) {
    if (!IsAccel(Key, Caption()) || !CanFocus())
        return false;
    // Returning false leaves the accelerator to the inherited handling in WndProc.
    if (!allowAllUp_ && down_)
        return false;
    Toggle();
    Invalidate();
    DoClick();
    return true;
}

void TAdvSmoothToggleButton::DoEnter() {
    TCustomControl::DoEnter();
    focused_ = true;
    Invalidate();
}

void TAdvSmoothToggleButton::DoExit() {
    TCustomControl::DoExit();
    focused_ = false;
    Invalidate();
}
