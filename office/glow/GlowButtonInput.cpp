// TAdvCustomGlowButton's pointer input: press (with the drop-down part), movement with the
// tracking of the control under the cursor, release, and the repeat timer.
#include "office/glow/AdvGlowButton.h"

#include "office/glow/GlowFacePaint.h"
#include "platform/ui/ActnList.h"
#include "platform/ui/MouseInput.h"
#include "platform/ui/Timer.h"

namespace {

// Releases and drags count the bottom edge as inside, not the right one.
bool InsideForRelease(const TControl& Control, int X, int Y) {
    // For a 100 by 22 client area, (99, 22) counts as inside and (100, 10) does not.
    return X >= 0 && X < Control.ClientWidth() && Y >= 0 && Y <= Control.ClientHeight();
}

// Touch and pen presses have no hover before them.
constexpr std::int32_t kPointerGlowInterval = 20;

}  // namespace

// Measured from the far edge, and strictly: the pixel at Width() - kGlowDropDownPart still belongs
// to the button. The answer means nothing without a drop-down part, and PressOpensMenu ignores it
// then.
bool TAdvCustomGlowButton::PressHitsDropDownPart(int X, int Y) const {
    return dropDownPosition_ == dpRight ? X > Width() - kGlowDropDownPart
                                        : Y > Height() - kGlowDropDownPart;
}

// Keeps inButton_, which is true while the pointer is on the drop-down strip, and asks for a
// repaint only when it changes, so plain movement inside one part costs no paint. The strip has
// its own constant and includes its first pixel, unlike the press test above.
void TAdvCustomGlowButton::TrackDropDownStrip(int X, int Y) {
    if (!dropDownButton_) {
        return;
    }
    const bool inPart = dropDownPosition_ == dpRight ? X >= Width() - kGlowDropDownStrip
                                                     : Y >= Height() - kGlowDropDownStrip;
    if (StoreChanged(inButton_, inPart)) {
        Invalidate();
    }
}

// Without a drop-down part ActsAsDropDown alone decides. A split button opens only from its part.
// An unsplit one opens from anywhere on its face, except in the check style or with a positive
// group index, where the press goes on to the toggle or group handling.
bool TAdvCustomGlowButton::PressOpensMenu(bool PartHit) const {
    if (!dropDownButton_) {
        return ActsAsDropDown();
    }
    return (PartHit && dropDownSplit_) ||
           (!dropDownSplit_ && style_ != bsCheck && groupIndex_ <= 0);
}

void TAdvCustomGlowButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    // The copy keeps the flag readable after the button is gone: handlers run below may destroy
    // it, so each such call is followed by a test before a member is touched.
    const std::shared_ptr<bool> alive = alive_;
    TCustomControl::MouseDown(Button, Shift, X, Y);
    if (!*alive) {
        return;
    }
    const bool pointer = (Shift & (ssTouch | ssPen)) != 0;
    if (pointer) {
        Perform(CM_MOUSEENTER, WPARAM(X), LPARAM(Y));  // a tap shows the hover state
        if (!*alive) {
            return;
        }
    }
    // A press may come with no move before it (a pointer put straight on the button): it tells
    // which part the pointer is on, for the face its menu shows.
    TrackDropDownStrip(X, Y);
    // Other buttons get the inherited handling, the touch hover and the strip tracking, but no
    // press.
    if (Button != mbLeft) {
        return;
    }
    // The timer is made at the first press that needs it and kept. Its interval is set again at
    // each press, because RepeatTimerTick shortens or lengthens it to repeatPause_ after the first
    // tick.
    if (repeatClick_) {
        if (repeatTimer_ == nullptr) {
            repeatTimer_ = new TTimer(this);
            repeatTimer_->OnTimer = [this](TObject*) { RepeatTimerTick(); };
        }
        repeatTimer_->SetInterval(std::uint32_t(initRepeatPause_));
        repeatTimer_->SetEnabled(true);
    }
    down_ = true;
    mouseDown_ = true;
    if (TabStop() && CanFocus()) {
        SetFocus();
    }
    StartGlowTimer(GlowInterval);
    timeInc_ = 20;
    glowState_ = gsPush;
    // The menu runs modally inside DropDownFromPress, so the lines after it run once the menu has
    // closed. This branch does not set dragging_, which keeps the following release from toggling
    // the button.
    if (PressOpensMenu(PressHitsDropDownPart(X, Y))) {
        DropDownFromPress();
        if (!*alive) {
            return;
        }
    } else {
        // The check style toggles at the press, not at the release; LeftButtonUp relies on this
        // when it takes a toggle back.
        if (style_ == bsCheck) {
            SetDown(!downChecked_);
        }
        if (!downChecked_) {
            state_ = absDown;
            Invalidate();
        }
        // A check button looks pressed while held, whichever way it was toggled. Pressing a
        // checked one makes SetDown store absUp, and this puts absDown back until the release.
        if (style_ == bsCheck) {
            state_ = absDown;
            Repaint();
        }
        dragging_ = true;
    }
    // Comes last so that its interval replaces the GlowInterval set above for a touch or pen
    // press.
    if (pointer) {
        StartGlowTimer(kPointerGlowInterval);
    }
}

void TAdvCustomGlowButton::MouseMove(TShiftState Shift, int X, int Y) {
    const std::shared_ptr<bool> alive = alive_;
    TCustomControl::MouseMove(Shift, X, Y);
    if (!*alive || HasState(csDesigning)) {
        return;
    }
    TrackDropDownStrip(X, Y);
    // During a drag the face follows the pointer: absDown inside and absUp outside for a button
    // that is up, while one that is down keeps absExclusive, or absDown in the check style.
    if (dragging_) {
        TAdvButtonState state = downChecked_ ? absExclusive : absUp;
        if (InsideForRelease(*this, X, Y)) {
            state = downChecked_ ? absExclusive : absDown;
        }
        if (style_ == bsCheck && downChecked_) {
            state = absDown;
        }
        if (StoreChanged(state_, state)) {
            Invalidate();
        }
    } else if (!mouseInControl_) {
        UpdateTracking();
    }
}

// Looks up the control under the cursor on the screen instead of using message coordinates.
// Perform may run handlers that destroy the button, so a caller that goes on afterwards must test
// its alive flag, as LeftButtonUp does.
void TAdvCustomGlowButton::UpdateTracking() {
    if (!Enabled()) {
        return;
    }
    const bool outside = MouseInput::FindControlAtScreen(MouseInput::CursorPos(), true) != this;
    if (outside != mouseInControl_) {
        mouseInControl_ = outside;
        Perform(outside ? CM_MOUSELEAVE : CM_MOUSEENTER);
    }
}

void TAdvCustomGlowButton::LeftButtonUp(TMessage& Message) {
    const std::shared_ptr<bool> alive = alive_;
    const TWMMouse mouse(Message);
    const int x = mouse.XPos();
    const int y = mouse.YPos();
    timeInc_ = -10;
    stepPush_ = 100;
    glowState_ = gsPush;
    mouseDown_ = false;
    leftDown_ = false;
    StartGlowTimer(GlowInterval);
    bool inheritedRan = false;
    // A button that drops down as a whole, or a press that did not start a drag, has nothing to
    // complete here and goes straight to the click handling.
    if ((dropDownButton_ || !ActsAsDropDown()) && dragging_) {
        dragging_ = false;
        const bool inside = InsideForRelease(*this, x, y);
        if (groupIndex_ != 0) {
            // With a linked action the state is left to the inherited handling; a SetDown here
            // would come on top of it. Nothing may follow that call without an alive test.
            if (Action() != nullptr && (checkLinked_ || groupIndexLinked_)) {
                TCustomControl::WndProc(Message);
                return;
            }
            if (inside) {
                SetDown(!downChecked_);
                if (downChecked_) {
                    Repaint();
                }
            } else {
                if (downChecked_) {
                    state_ = absExclusive;
                }
                Invalidate();
            }
        } else {
            state_ = absUp;
            mouseInControl_ = false;
            if (style_ == bsCheck) {
                // The inherited handling runs early here, so that the action has acted before its
                // link is examined. inheritedRan then stops the second call further down, which
                // would handle the same release twice.
                if (Action() != nullptr) {
                    TCustomControl::WndProc(Message);
                    inheritedRan = true;
                    if (!*alive) {
                        return;
                    }
                    // The action is read again because the handlers just run may have changed it;
                    // dynamic_cast turns a null one into null.
                    const auto* const action = dynamic_cast<const TAction*>(Action());
                    if (checkLinked_ || groupIndexLinked_ ||
                        (action != nullptr && action->AutoCheck())) {
                        return;
                    }
                }
                if (!inside && downChecked_) {
                    SetDown(false);  // the press toggled it; a release outside takes it back
                }
                mouseInControl_ = true;
                Repaint();
            }
            if (inside && state_ != absDown && state_ != absExclusive) {
                Invalidate();
            }
        }
        UpdateTracking();
        if (!*alive) {
            return;
        }
    }
    // Must precede the inherited call below, which sees the control state. DropDownFromPress
    // clears gotButtonClick_, so a press that opened the menu does not get csClicked back;
    // exchange uses the mark up for this release.
    if (std::exchange(gotButtonClick_, false)) {
        SetControlState(ControlState() | csClicked);
    }
    // droppedDown_ is set while the menu is up, so a release arriving then is not passed on.
    if (!inheritedRan && !droppedDown_) {
        TCustomControl::WndProc(Message);
        if (!*alive) {
            return;
        }
    }
    if (style_ == bsCheck || groupIndex_ > 0) {
        Repaint();
    }
    Invalidate();
}

// The release of whichever mouse button stops the repeat.
void TAdvCustomGlowButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    const std::shared_ptr<bool> alive = alive_;
    TCustomControl::MouseUp(Button, Shift, X, Y);
    if (*alive && repeatTimer_ != nullptr) {
        repeatTimer_->SetEnabled(false);
    }
}

// The first tick comes after initRepeatPause_, later ones after repeatPause_: with 400 and 100,
// clicks fall at 400, 500 and 600 ms. A tick without the press or the capture clicks nothing but
// leaves the timer running.
void TAdvCustomGlowButton::RepeatTimerTick() {
    repeatTimer_->SetInterval(std::uint32_t(repeatPause_));
    if (!down_ || !MouseCapture()) {
        return;
    }
    const std::shared_ptr<bool> alive = alive_;
    try {
        Click();
    } catch (...) {
        // A click that throws would otherwise throw again at each tick. The timer is touched only
        // if the button outlived the click.
        if (*alive) {
            repeatTimer_->SetEnabled(false);
        }
        throw;
    }
}
