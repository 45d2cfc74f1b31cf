// The spin button pair: layout, focus, keys and the dispatch of the two buttons' clicks.
#include "edits/AdvSpinButton.h"

#include "platform/graphics/Bitmap.h"

#include <algorithm>

namespace {

// AdjustSize raises the width to one of these, by direction, and SetDirection goes back to them.
// There is no least height: kCreatedHeight is just the starting value.
constexpr int kVerticalWidth = 15;
constexpr int kHorizontalWidth = 20;
constexpr int kCreatedHeight = 25;

}  // namespace

// Every direction other than bdDown gets the up arrow, bdLeft and bdRight included.
void LoadSpinGlyph(TBitmap* Glyph, AdvSpin::TButtonDirection Direction) {
    Glyph->LoadFromResourceName(Direction == AdvSpin::bdDown ? QStringLiteral("AdvSpinDown")
                                                             : QStringLiteral("AdvSpinUp"));
}

// Both buttons must exist before SetBounds, because AdjustSize places nothing while either pointer
// is null. focusedButton_ is set here and is not null afterwards, so the key and focus handlers
// use it without a check.
TAdvSpinButton::TAdvSpinButton(TComponent* AOwner) : TWinControl(AOwner) {
    SetControlStyle(ControlStyle() & ~(csSetCaption | csAcceptsControls));
    upButton_ = CreateButton(AdvSpin::bdUp);
    downButton_ = CreateButton(AdvSpin::bdDown);
    focusedButton_ = upButton_;
    SetBounds(0, 0, kVerticalWidth, kCreatedHeight);
}

// The pair is both owner and parent of the button, so the button does not outlive the object its
// two handlers capture.
TAdvTimerSpeedButton* TAdvSpinButton::CreateButton(AdvSpin::TButtonDirection Direction) {
    auto* const button = new TAdvTimerSpeedButton(this);
    button->SetParent(this);
    button->SetTimeBtnState(AdvSpin::tbAllowTimer);
    button->SetButtonDirection(Direction);
    LoadSpinGlyph(button->Glyph(), Direction);
    button->OnClick = [this](TObject* Sender) { ButtonClick(Sender); };
    button->OnMouseDown = [this](TObject* Sender, TMouseButton Button, TShiftState, int, int) {
        ButtonMouseDown(Sender, Button);
    };
    return button;
}

void TAdvSpinButton::WndProc(TMessage& Message) {
    if (Message.Msg == WM_SIZE || Message.Msg == CM_ENABLEDCHANGED) {
        Invalidate();
    }
    TWinControl::WndProc(Message);
}

// Changes W in place, leaves H as it is and places both buttons as a side effect. Nothing happens
// while the pair is loading.
void TAdvSpinButton::AdjustSize(int& W, int& H) {
    if (HasState(csLoading) || upButton_ == nullptr || downButton_ == nullptr) {
        return;
    }
    if (direction_ == AdvSpin::spVertical) {
        W = std::max(W, kVerticalWidth);
        // The down button comes out one pixel taller than the up button. H = 25 gives half = 13,
        // so the up button takes rows 0 to 11 and the down button rows 12 to 24.
        const int half = (H + 2) / 2;
        upButton_->SetBounds(0, 0, W, half - 1);
        downButton_->SetBounds(0, upButton_->Height(), W, half);
    } else {
        W = std::max(W, kHorizontalWidth);
        // W = 21 gives two buttons 10 wide, at 0 and 11, with column 10 left free between them.
        downButton_->SetBounds(0, 0, W / 2, H);
        upButton_->SetBounds(W / 2 + 1, 0, W / 2, H);
    }
}

void TAdvSpinButton::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    // The parameters go in by reference, so the base class receives the raised width: a vertical
    // pair asked to be 10 wide becomes 15.
    AdjustSize(AWidth, AHeight);
    TWinControl::SetBounds(ALeft, ATop, AWidth, AHeight);
}

void TAdvSpinButton::Loaded() {
    TWinControl::Loaded();
    // AdjustSize skipped the layout during loading; setting the same bounds again makes up for it.
    SetBounds(Left(), Top(), Width(), Height());
}

void TAdvSpinButton::SetDirection(AdvSpin::TSpinDirection Value) {
    if (Value == direction_) {
        return;
    }
    // The new direction must be stored before the width is set, since AdjustSize lays the buttons
    // out by direction_.
    direction_ = Value;
    RecreateWnd();
    const bool horizontal = Value == AdvSpin::spHorizontal;
    upButton_->SetButtonDirection(horizontal ? AdvSpin::bdRight : AdvSpin::bdUp);
    downButton_->SetButtonDirection(horizontal ? AdvSpin::bdLeft : AdvSpin::bdDown);
    // A width larger than the least is not kept across a change of direction.
    SetWidth(horizontal ? kHorizontalWidth : kVerticalWidth);
}

TBitmap* TAdvSpinButton::UpGlyph() const {
    return upButton_->Glyph();
}

TBitmap* TAdvSpinButton::DownGlyph() const {
    return downButton_->Glyph();
}

namespace {

// A null Value restores the default arrow. The count goes back to 1 because that arrow is a single
// image, and the explicit repaint is needed because the bitmap is reloaded in place.
void SetButtonGlyph(TAdvTimerSpeedButton* Button, TBitmap* Value,
                    AdvSpin::TButtonDirection Default) {
    if (Value != nullptr) {
        Button->SetGlyph(Value);
        return;
    }
    LoadSpinGlyph(Button->Glyph(), Default);
    Button->SetNumGlyphs(1);
    Button->Invalidate();
}

}  // namespace

void TAdvSpinButton::SetUpGlyph(TBitmap* Value) {
    SetButtonGlyph(upButton_, Value, AdvSpin::bdUp);
}

void TAdvSpinButton::SetDownGlyph(TBitmap* Value) {
    SetButtonGlyph(downButton_, Value, AdvSpin::bdDown);
}

int TAdvSpinButton::UpNumGlyphs() const {
    return upButton_->NumGlyphs();
}

void TAdvSpinButton::SetUpNumGlyphs(int Value) {
    upButton_->SetNumGlyphs(Value);
}

int TAdvSpinButton::DownNumGlyphs() const {
    return downButton_->NumGlyphs();
}

void TAdvSpinButton::SetDownNumGlyphs(int Value) {
    downButton_->SetNumGlyphs(Value);
}

void TAdvSpinButton::SetFocusControl(TWinControl* Value) {
    focusControl_ = Value;
    if (Value != nullptr) {
        // Asks for a call to Notification when the control is destroyed; without it focusControl_
        // would dangle. A notice from an earlier control does not match there and changes nothing.
        Value->FreeNotification(this);
    }
}

void TAdvSpinButton::SetButtonColor(TColor Value) {
    buttonColor_ = Value;
    upButton_->Invalidate();
    downButton_->Invalidate();
}

void TAdvSpinButton::Notification(TComponent* AComponent, TOperation Operation) {
    TWinControl::Notification(AComponent, Operation);
    if (Operation == TOperation::opRemove && AComponent == focusControl_) {
        focusControl_ = nullptr;
    }
}

// Handlers get the pair as sender, not the button that was clicked. Any sender but upButton_
// counts as down.
void TAdvSpinButton::ButtonClick(TObject* Sender) {
    const TNotifyEvent& event = Sender == upButton_ ? OnUpClick : OnDownClick;
    if (event) {
        event(this);
    }
}

// Moves the focus rectangle between the buttons so that at most one carries tbFocusRect. The masks
// touch just that bit, which leaves tbAllowTimer and so the click repeat as they were.
void TAdvSpinButton::SetFocusedButton(TAdvTimerSpeedButton* Button) {
    if (Button == focusedButton_ || !TabStop() || !CanFocus()) {
        return;
    }
    focusedButton_->SetTimeBtnState(focusedButton_->TimeBtnState() & ~AdvSpin::tbFocusRect);
    focusedButton_ = Button;
    // Without the focus the new button is just remembered; DoEnter marks it later.
    if (Focused()) {
        focusedButton_->SetTimeBtnState(focusedButton_->TimeBtnState() | AdvSpin::tbFocusRect);
        Invalidate();
    }
}

void TAdvSpinButton::ButtonMouseDown(TObject* Sender, TMouseButton Button) {
    if (Button != mbLeft) {
        return;
    }
    // Choosing the button comes before any focus change, so that if the pair takes the focus,
    // DoEnter marks the pressed button. The cast holds because CreateButton connects this handler
    // to nothing else.
    SetFocusedButton(static_cast<TAdvTimerSpeedButton*>(Sender));
    if (focusControl_ != nullptr && focusControl_->TabStop() && focusControl_->CanFocus() &&
        !focusControl_->Focused()) {
        focusControl_->SetFocus();
    } else if (TabStop() && CanFocus() && !Focused()) {
        SetFocus();
    }
}

// Space clicks the remembered button. The arrow keys click their button even when SetFocusedButton
// returns early, and Key still reaches the base class unchanged.
void TAdvSpinButton::KeyDown(std::uint16_t& Key, TShiftState Shift) {
    switch (Key) {
        case VK_SPACE:
            focusedButton_->Click();
            break;
        case VK_UP:
            SetFocusedButton(upButton_);
            upButton_->Click();
            break;
        case VK_DOWN:
            SetFocusedButton(downButton_);
            downButton_->Click();
            break;
        default:
            break;
    }
    TWinControl::KeyDown(Key, Shift);
}

void TAdvSpinButton::DoEnter() {
    focusedButton_->SetTimeBtnState(focusedButton_->TimeBtnState() | AdvSpin::tbFocusRect);
    focusedButton_->Invalidate();
    TWinControl::DoEnter();
}

// focusedButton_ keeps its value, so the next DoEnter marks the same button again.
void TAdvSpinButton::DoExit() {
    focusedButton_->SetTimeBtnState(focusedButton_->TimeBtnState() & ~AdvSpin::tbFocusRect);
    focusedButton_->Invalidate();
    TWinControl::DoExit();
}
