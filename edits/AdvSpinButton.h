// TAdvSpinButton: the pair of arrow buttons at the right edge of a spin edit, stacked (up above
// down) or side by side (down left, up right). Each is a TAdvTimerSpeedButton that repeats its
// click while held: a first repeat 400 ms after the press, then one every 100 ms, and one click
// on release over the button. Pressing a button focuses the pair's FocusControl. The buttons
// paint in the high-contrast look, in the pair's custom colour, through the visual-styles
// library (when it is loaded and active) or in the classic look.
#pragma once

#include "edits/AdvSpinTypes.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/WinControl.h"

class TAdvSpinButton;
class TTimer;

class TAdvTimerSpeedButton : public TSpeedButton {
public:
    explicit TAdvTimerSpeedButton(TComponent* AOwner);

    void WndProc(TMessage& Message) override;
    // The pair clicks its buttons from the keyboard.
    using TSpeedButton::Click;

    AdvSpin::TTimeBtnState TimeBtnState() const { return timeBtnState_; }
    void SetTimeBtnState(AdvSpin::TTimeBtnState Value);
    AdvSpin::TButtonDirection ButtonDirection() const { return direction_; }
    void SetButtonDirection(AdvSpin::TButtonDirection Value);
    // Windows 5.1 or later, as the version profile says at creation.
    bool IsWinXP() const { return isWinXP_; }
    // The repeat timer, once a press created it.
    TTimer* RepeatTimer() const { return repeatTimer_; }

protected:
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

private:
    TAdvSpinButton* Pair() const;
    void TimerExpired();
    void InvalidateParent();
    bool Pressed() const { return State() == bsDown || State() == bsExclusive; }
    void PaintHighContrast();
    void PaintCustomColor(TColor Face);
    // False when the visual styles are not usable.
    bool PaintThemed();
    void PaintClassic();

    TTimer* repeatTimer_ = nullptr;  // owned as a component
    AdvSpin::TTimeBtnState timeBtnState_ = 0;
    AdvSpin::TButtonDirection direction_ = AdvSpin::bdUp;
    bool isWinXP_ = false;
    bool mouseOver_ = false;
};

class TAdvSpinButton : public TWinControl {
public:
    explicit TAdvSpinButton(TComponent* AOwner);

    void WndProc(TMessage& Message) override;
    // Adjusts the size and lays the buttons out before the bounds apply.
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;

    AdvSpin::TSpinDirection Direction() const { return direction_; }
    void SetDirection(AdvSpin::TSpinDirection Value);
    TBitmap* UpGlyph() const;
    // nullptr loads the default arrow (one image).
    void SetUpGlyph(TBitmap* Value);
    TBitmap* DownGlyph() const;
    void SetDownGlyph(TBitmap* Value);
    int UpNumGlyphs() const;
    void SetUpNumGlyphs(int Value);
    int DownNumGlyphs() const;
    void SetDownNumGlyphs(int Value);
    TWinControl* FocusControl() const { return focusControl_; }
    void SetFocusControl(TWinControl* Value);

    // Face colours of the custom look; clNone: not set.
    TColor ButtonColor() const { return buttonColor_; }
    void SetButtonColor(TColor Value);
    TColor ButtonColorHot() const { return buttonColorHot_; }
    void SetButtonColorHot(TColor Value) { buttonColorHot_ = Value; }
    TColor ButtonColorDown() const { return buttonColorDown_; }
    void SetButtonColorDown(TColor Value) { buttonColorDown_ = Value; }
    // Stored only: no look uses them.
    TColor ButtonTextColor() const { return buttonTextColor_; }
    void SetButtonTextColor(TColor Value) { buttonTextColor_ = Value; }
    TColor ButtonTextColorHot() const { return buttonTextColorHot_; }
    void SetButtonTextColorHot(TColor Value) { buttonTextColorHot_ = Value; }
    TColor ButtonTextColorDown() const { return buttonTextColorDown_; }
    void SetButtonTextColorDown(TColor Value) { buttonTextColorDown_ = Value; }
    TColor ButtonBorderColor() const { return buttonBorderColor_; }
    void SetButtonBorderColor(TColor Value) { buttonBorderColor_ = Value; }

    TAdvTimerSpeedButton* UpButton() const { return upButton_; }
    TAdvTimerSpeedButton* DownButton() const { return downButton_; }

    TNotifyEvent OnUpClick;
    TNotifyEvent OnDownClick;

protected:
    void Loaded() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void KeyDown(std::uint16_t& Key, TShiftState Shift) override;
    void DoEnter() override;
    void DoExit() override;

private:
    TAdvTimerSpeedButton* CreateButton(AdvSpin::TButtonDirection Direction);
    void ButtonClick(TObject* Sender);
    void ButtonMouseDown(TObject* Sender, TMouseButton Button);
    void SetFocusedButton(TAdvTimerSpeedButton* Button);
    // The width raised to the direction's least, the buttons placed for the size.
    void AdjustSize(int& W, int& H);

    TAdvTimerSpeedButton* upButton_ = nullptr;
    TAdvTimerSpeedButton* downButton_ = nullptr;
    TAdvTimerSpeedButton* focusedButton_ = nullptr;
    TWinControl* focusControl_ = nullptr;
    AdvSpin::TSpinDirection direction_ = AdvSpin::spVertical;
    TColor buttonColor_ = clNone;
    TColor buttonColorHot_ = clNone;
    TColor buttonColorDown_ = clNone;
    TColor buttonTextColor_ = clNone;
    TColor buttonTextColorHot_ = clNone;
    TColor buttonTextColorDown_ = clNone;
    TColor buttonBorderColor_ = clNone;
};

// Loads the default arrow glyph of a direction ("AdvSpinUp" or "AdvSpinDown").
void LoadSpinGlyph(TBitmap* Glyph, AdvSpin::TButtonDirection Direction);
