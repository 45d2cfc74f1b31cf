// TAdvCustomGlowButton's Down: the check style and the exclusive groups, whose buttons tell
// each other through their parent with CM_BUTTONPRESSED.
#include "office/glow/AdvGlowButton.h"

void TAdvCustomGlowButton::SetDown(bool Value) {
    if (HasState(csLoading) || !HandleAllocated()) {
        initialDown_ = Value;
    }
    if (groupIndex_ == 0 && style_ == bsButton) {
        downChecked_ = false;  // a plain button can't be down
        return;
    }
    if (style_ == bsCheck) {
        downChecked_ = Value;
        state_ = Value ? absDown : absUp;
        Repaint();
        return;
    }
    // A grouped button can't be raised by itself unless all may be up.
    if (Value == downChecked_ || (downChecked_ && !allowAllUp_)) {
        return;
    }
    downChecked_ = Value;
    if (Value) {
        if (state_ == absUp) {
            Invalidate();
        }
        state_ = absExclusive;
        UpdateExclusive();
    } else {
        state_ = absUp;
        Repaint();
    }
}

void TAdvCustomGlowButton::UpdateExclusive() {
    if (groupIndex_ == 0 || Parent() == nullptr) {
        return;
    }
    TMessage message{CM_BUTTONPRESSED, WPARAM(groupIndex_), LPARAM(static_cast<TObject*>(this)), 0};
    Parent()->Broadcast(message);
}

void TAdvCustomGlowButton::ButtonPressed(int Group, TAdvCustomGlowButton* Sender) {
    if (Group != groupIndex_ || Sender == nullptr || Sender == this || !Sender->downChecked_ ||
        !downChecked_) {
        return;
    }
    downChecked_ = false;
    state_ = absUp;
    Invalidate();
}
