// The arrow pair of the numeric spin field: two flat speed buttons that repeat while held
// (after a start delay, at a fixed interval, on the shared blink timer).
#pragma once

#include "instruments/_GClassSettings.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/WinControl.h"

#include <cstdint>

class TAbTimerSpeedBtn : public TSpeedButton {
public:
    explicit TAbTimerSpeedBtn(TComponent* AOwner);
    ~TAbTimerSpeedBtn() override;

    TAbInfo* AbInfo() const { return abInfo_; }
    std::uint32_t Interval() const { return interval_; }
    // Values below 50 ms are ignored.
    void SetInterval(std::uint32_t Value);
    std::uint32_t StartDelay() const { return startDelay_; }
    void SetStartDelay(std::uint32_t Value) { startDelay_ = Value; }
    bool TimerEnabled() const { return timerEnabled_; }
    void SetTimerEnabled(bool Value) { timerEnabled_ = Value; }

    void WndProc(TMessage& Message) override;
    // One click, as a release over the arrow gives (the arrow keys of the spin button).
    using TSpeedButton::Click;

protected:
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

private:
    TAbInfo* abInfo_;
    std::uint32_t interval_ = 100;
    std::uint32_t startDelay_ = 500;
    bool timerEnabled_ = true;
    std::uint64_t startTime_ = 0;  // tick count from which holding repeats
};

class TAbSpinButton : public TWinControl {
public:
    explicit TAbSpinButton(TComponent* AOwner);
    ~TAbSpinButton() override;

    TAbInfo* AbInfo() const { return abInfo_; }
    TAbTimerSpeedBtn* UpButton() const { return upButton_; }
    TAbTimerSpeedBtn* DownButton() const { return downButton_; }
    TWinControl* FocusControl() const { return focusControl_; }
    void SetFocusControl(TWinControl* Value);

    // An empty glyph brings the default arrow back.
    void SetUpGlyph(TBitmap* Value);
    void SetDownGlyph(TBitmap* Value);
    void SetUpNumGlyphs(int Value) { upButton_->SetNumGlyphs(Value); }
    void SetDownNumGlyphs(int Value) { downButton_->SetNumGlyphs(Value); }
    std::uint32_t Interval() const { return upButton_->Interval(); }
    void SetInterval(std::uint32_t Value);
    std::uint32_t StartDelay() const { return upButton_->StartDelay(); }
    void SetStartDelay(std::uint32_t Value);

    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    void SetEnabled(bool Value) override;
    void WndProc(TMessage& Message) override;

    TNotifyEvent OnUpClick;
    TNotifyEvent OnDownClick;

protected:
    void KeyDown(std::uint16_t& Key, TShiftState Shift) override;
    void Loaded() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    TAbTimerSpeedBtn* CreateArrow(bool Up);
    static void SetArrowGlyph(TAbTimerSpeedBtn* Arrow, TBitmap* Value, bool Up);
    void ArrowPressed(TObject* Sender);
    void AdjustArrows();

    TAbInfo* abInfo_;
    TAbTimerSpeedBtn* upButton_ = nullptr;
    TAbTimerSpeedBtn* downButton_ = nullptr;
    TAbTimerSpeedBtn* focusedButton_ = nullptr;
    TWinControl* focusControl_ = nullptr;
};

// The default arrow glyphs: a strip of two 9 x 6 images, enabled and disabled.
void LoadDefaultArrowGlyph(TBitmap* Glyph, bool Up);
