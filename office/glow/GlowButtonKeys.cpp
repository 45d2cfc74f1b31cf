// TAdvCustomGlowButton's keyboard: Enter and Space press and release the face, Space clicks,
// F4 drops down, and the dialog keys and accelerators of the form.
#include "office/glow/AdvGlowButton.h"

#include "platform/ui/ActnList.h"
#include "platform/ui/KeyMapping.h"

namespace {

bool IsPressKey(std::uint16_t Key) {
    return Key == VK_RETURN || Key == VK_SPACE;
}

}  // namespace

void TAdvCustomGlowButton::KeyDown(std::uint16_t& Key, TShiftState Shift) {
    const std::shared_ptr<bool> alive = alive_;
    TCustomControl::KeyDown(Key, Shift);
    if (!*alive) {
        return;
    }
    if (IsPressKey(Key)) {
        down_ = true;
        state_ = absDown;
        Repaint();
    }
    if (Key == VK_F4 && (Shift & (ssShift | ssAlt | ssCtrl)) == 0) {
        DoDropDown();
        if (!*alive) {
            return;
        }
    }
    if (OnInternalKeyDown) {
        OnInternalKeyDown(this, Key, Shift);
    }
}

void TAdvCustomGlowButton::KeyUp(std::uint16_t& Key, TShiftState Shift) {
    const std::shared_ptr<bool> alive = alive_;
    TCustomControl::KeyUp(Key, Shift);
    if (!*alive) {
        return;
    }
    if (IsPressKey(Key)) {
        if (groupIndex_ == 0) {
            down_ = false;
            state_ = absUp;
        } else {
            // Straight to the fields: a grouped button raised from the keyboard ignores
            // AllowAllUp.
            down_ = !down_;
            downChecked_ = !downChecked_;
            if (down_) {
                state_ = absExclusive;
            }
            UpdateExclusive();
        }
    }
    Repaint();
}

void TAdvCustomGlowButton::KeyPress(Char& Key) {
    const std::shared_ptr<bool> alive = alive_;
    TCustomControl::KeyPress(Key);
    if (!*alive || (Key != u' ' && Key != u'\r')) {
        return;
    }
    SetFormModalResult();
    // OnClick itself, not Click; the platform's action link runs from Click, so without an
    // OnClick of its own the button runs its action here.
    if (OnClick) {
        OnClick(this);
    } else if (ActionLink() != nullptr) {
        ActionLink()->Execute();
    }
}

void TAdvCustomGlowButton::DialogKey(TMessage& Message) {
    const auto key = std::uint16_t(Message.WParam);
    const bool plain = (CurrentShiftState() & (ssShift | ssCtrl | ssAlt)) == 0;
    const bool mine = (key == VK_RETURN && active_) || (key == VK_ESCAPE && cancel_);
    if (!mine || !plain || !CanFocus()) {
        TCustomControl::WndProc(Message);
        return;
    }
    const std::shared_ptr<bool> alive = alive_;
    KeyboardClick();
    if (!*alive) {
        Message.Result = 1;
        return;
    }
    if (groupIndex_ == 0) {
        state_ = absUp;
        Invalidate();
    }
    Message.Result = 1;
}

void TAdvCustomGlowButton::DialogChar(TMessage& Message) {
    // A ribbon toolbar matches its buttons' accelerators only with Alt held.
    const bool toolBarParent =
        Parent() != nullptr && Parent()->ClassName() == QStringLiteral("TAdvToolBar");
    if (!IsShiftKeyDown(VK_MENU) && toolBarParent) {
        TCustomControl::WndProc(Message);
        return;
    }
    const String& text = Caption().isEmpty() ? wideCaption_ : Caption();
    if (IsAccel(Char(char16_t(Message.WParam)), text) && CanFocus()) {
        Message.Result = 1;
        if (ActsAsDropDown() || dropDownMenu_ != nullptr) {
            DoDropDown();
        } else {
            Click();
        }
        return;
    }
    TCustomControl::WndProc(Message);
}
