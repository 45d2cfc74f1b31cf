/*
 * Stacks two arrow buttons and turns presses, holds and arrow keys into up and down events. A
 * press stores the time from which repeating may start and registers the arrow with the shared
 * timer; timer messages after that time become clicks, until the release unregisters it. Clicks
 * run through the arrow's OnClick to OnUpClick or OnDownClick. The pair also hands the focus to a
 * linked control, which it watches through free notification.
 */
#include "instruments/AbSpinButton.h"

#include "instruments/AbFlashT.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"

namespace {

constexpr int kGlyphWidth = 9;
constexpr int kGlyphHeight = 6;
constexpr int kMinWidth = 15;
constexpr TColor kDisabledArrow = TColor(0x808080);
constexpr TColor kGlyphBackground = clOlive;  // the strip's transparent colour

// Draws the two-cell strip (enabled, disabled) of one arrow.
QImage DrawArrowStrip(bool Up) {
    TBitmap strip(2 * kGlyphWidth, kGlyphHeight);
    TCanvas* canvas = strip.Canvas();
    canvas->Brush()->SetColor(kGlyphBackground);
    canvas->FillRect(TRect(0, 0, 2 * kGlyphWidth, kGlyphHeight));
    // A triangle of rows 1, 3, 5 and 7 pixels wide, pointing up or down.
    for (int cell = 0; cell < 2; ++cell) {
        canvas->Brush()->SetColor(cell == 0 ? clBlack : kDisabledArrow);
        // Both directions share the widths and differ only in y. Up, row 0 is one pixel at x 4, y
        // 1, and row 3 covers x 1 to 7 at y 4; down runs from y 4 back to y 1. The disabled cell
        // lies 9 pixels further right.
        for (int row = 0; row < 4; ++row) {
            const int y = Up ? 1 + row : 4 - row;
            const int x = cell * kGlyphWidth + 4 - row;
            canvas->FillRect(TRect(x, y, x + 2 * row + 1, y + 1));
        }
    }
    return strip.ToImage();
}

}  // namespace

// The strips are drawn once and shared (the image is copied on write), since a form holds
// hundreds of spin fields.
void LoadDefaultArrowGlyph(TBitmap* Glyph, bool Up) {
    static const QImage up = DrawArrowStrip(true);
    static const QImage down = DrawArrowStrip(false);
    Glyph->SetImage(Up ? up : down);
}

// ---- TAbTimerSpeedBtn ----

TAbTimerSpeedBtn::TAbTimerSpeedBtn(TComponent* AOwner)
    : TSpeedButton(AOwner), abInfo_(SharedAbInfo()) {}

TAbTimerSpeedBtn::~TAbTimerSpeedBtn() {
    // An arrow destroyed while held is still registered, and the timer would go on sending to a
    // freed object.
    RemoveFlashClient(this);
}

void TAbTimerSpeedBtn::SetInterval(std::uint32_t Value) {
    if (Value >= 50) {
        interval_ = Value;
    }
}

void TAbTimerSpeedBtn::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TSpeedButton::MouseDown(Button, Shift, X, Y);
    if (timerEnabled_) {
        // The timer starts at once, but its messages count only from startTime_. With the defaults
        // of 500 and 100 ms, the messages of the first 500 ms are swallowed in WndProc, then each
        // one clicks.
        startTime_ = GetTickCount() + startDelay_;
        AddFlashClient(this, interval_);
    }
}

void TAbTimerSpeedBtn::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TSpeedButton::MouseUp(Button, Shift, X, Y);
    RemoveFlashClient(this);
}

void TAbTimerSpeedBtn::WndProc(TMessage& Message) {
    if (Message.Msg == WM_FLASHTIMER) {
        if (GetTickCount() >= startTime_) {
            Click();
        }
        return;
    }
    TSpeedButton::WndProc(Message);
}

// ---- TAbSpinButton ----

TAbSpinButton::TAbSpinButton(TComponent* AOwner) : TWinControl(AOwner), abInfo_(SharedAbInfo()) {
    SetControlStyle((ControlStyle() & ~(csAcceptsControls | csSetCaption)) | csFramed | csOpaque);
    upButton_ = CreateArrow(true);
    downButton_ = CreateArrow(false);
    focusedButton_ = upButton_;
    SetBounds(Left(), Top(), kMinWidth, 24);
}

TAbSpinButton::~TAbSpinButton() {
    if (focusControl_ != nullptr) {
        focusControl_->RemoveFreeNotification(this);
    }
    DestroyControls();
}

TAbTimerSpeedBtn* TAbSpinButton::CreateArrow(bool Up) {
    auto* arrow = new TAbTimerSpeedBtn(this);
    arrow->SetParent(this);
    LoadDefaultArrowGlyph(arrow->Glyph(), Up);
    arrow->SetNumGlyphs(2);
    // The handler is looked up at each click, so it can be assigned after construction, as
    // TAbNumSpin does. It receives the spin button as sender, not the arrow.
    arrow->OnClick = [this, Up](TObject*) {
        const TNotifyEvent& handler = Up ? OnUpClick : OnDownClick;
        if (handler) {
            handler(this);
        }
    };
    arrow->OnMouseDown = [this](TObject* Sender, TMouseButton Button, TShiftState, int, int) {
        if (Button == mbLeft) {
            ArrowPressed(Sender);
        }
    };
    return arrow;
}

// The press takes the focus to the field the arrows serve, else to the arrows themselves.
void TAbSpinButton::ArrowPressed(TObject* Sender) {
    focusedButton_ = static_cast<TAbTimerSpeedBtn*>(Sender);
    if (focusControl_ != nullptr && focusControl_->TabStop() && focusControl_->CanFocus() &&
        !focusControl_->Focused()) {
        focusControl_->SetFocus();
    } else if (TabStop() && CanFocus() && !Focused()) {
        SetFocus();
    }
}

void TAbSpinButton::SetFocusControl(TWinControl* Value) {
    if (focusControl_ != nullptr) {
        // Withdrawn before the new registration, so setting the same control again leaves it
        // registered.
        focusControl_->RemoveFreeNotification(this);
    }
    focusControl_ = Value;
    if (Value != nullptr) {
        Value->FreeNotification(this);
    }
}

void TAbSpinButton::Notification(TComponent* AComponent, TOperation Operation) {
    TWinControl::Notification(AComponent, Operation);
    if (Operation == TOperation::opRemove && AComponent == focusControl_) {
        // Without this, the next press would use a pointer to a destroyed control.
        focusControl_ = nullptr;
    }
}

void TAbSpinButton::SetUpGlyph(TBitmap* Value) {
    SetArrowGlyph(upButton_, Value, true);
}

void TAbSpinButton::SetDownGlyph(TBitmap* Value) {
    SetArrowGlyph(downButton_, Value, false);
}

void TAbSpinButton::SetArrowGlyph(TAbTimerSpeedBtn* Arrow, TBitmap* Value, bool Up) {
    if (Value == nullptr || Value->Empty()) {
        LoadDefaultArrowGlyph(Arrow->Glyph(), Up);
        // The default strip has two cells, so a count set for an earlier custom glyph must not
        // survive.
        Arrow->SetNumGlyphs(2);
    } else {
        Arrow->SetGlyph(Value);
    }
}

// Both arrows get the same value, so the getter can ask the up arrow alone.
void TAbSpinButton::SetInterval(std::uint32_t Value) {
    upButton_->SetInterval(Value);
    downButton_->SetInterval(Value);
}

void TAbSpinButton::SetStartDelay(std::uint32_t Value) {
    upButton_->SetStartDelay(Value);
    downButton_->SetStartDelay(Value);
}

void TAbSpinButton::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    // The minimum also stops TAbNumSpin::PlaceButton from narrowing the arrows further: it asks
    // for one pixel less than the present width each time, so 16 becomes 15, and a request for 14
    // stays at 15.
    TWinControl::SetBounds(ALeft, ATop, std::max(AWidth, kMinWidth), AHeight);
    AdjustArrows();
}

void TAbSpinButton::AdjustArrows() {
    // Bounds set before both arrows exist or during loading are not laid out here; Loaded catches
    // up.
    if (upButton_ == nullptr || downButton_ == nullptr || HasState(csLoading)) {
        return;
    }
    const int half = Height() / 2;
    upButton_->SetBounds(0, 0, Width(), half);
    // The lower arrow takes the odd pixel: a height of 25 gives 12 and 13.
    downButton_->SetBounds(0, half, Width(), Height() - half);
}

void TAbSpinButton::Loaded() {
    TWinControl::Loaded();
    AdjustArrows();
}

void TAbSpinButton::SetEnabled(bool Value) {
    TWinControl::SetEnabled(Value);
    // Both arrows follow the pair, so an owner that keeps one disabled at a limit must set it
    // again afterwards, as TAbNumSpin::SetEnabled does.
    upButton_->SetEnabled(Value);
    downButton_->SetEnabled(Value);
}

void TAbSpinButton::KeyDown(std::uint16_t& Key, TShiftState Shift) {
    if (Key == VK_UP) {
        upButton_->Click();
    } else if (Key == VK_DOWN) {
        downButton_->Click();
    }
    TWinControl::KeyDown(Key, Shift);
}

void TAbSpinButton::WndProc(TMessage& Message) {
    if (Message.Msg == WM_GETDLGCODE) {
        // Without this answer, dialog navigation would take the arrow keys to move the focus, and
        // KeyDown would not see them.
        Message.Result = DLGC_WANTARROWS;
        return;
    }
    TWinControl::WndProc(Message);
    if (Message.Msg == WM_SIZE) {
        AdjustArrows();
    }
}
