// TAbNumSpin: the numeric field with an up/down arrow pair at its right edge; the typed text
// is kept clear of the arrows.
#pragma once

#include "instruments/AbNumEdit.h"
#include "instruments/AbSpinButton.h"

class TAbNumSpin : public TAbNumEdit {
public:
    explicit TAbNumSpin(TComponent* AOwner);
    ~TAbNumSpin() override;

    TAbSpinButton* Button() const { return button_; }
    std::uint32_t Interval() const { return button_->Interval(); }
    void SetInterval(std::uint32_t Value) { button_->SetInterval(Value); }
    std::uint32_t StartDelay() const { return button_->StartDelay(); }
    void SetStartDelay(std::uint32_t Value) { button_->SetStartDelay(Value); }

    void SetEnabled(bool Value) override;
    void WndProc(TMessage& Message) override;

    // The height below which the field's text would not fit.
    int MinHeight();

protected:
    void SetState(TNumEditState Value) override;
    void LimitChanged() override;
    void CreateWnd() override;
    void DoExit() override;
    void Loaded() override;

private:
    void UpdateArrows();
    void PlaceButton();
    void SetEditRect();

    TAbSpinButton* button_;
};
