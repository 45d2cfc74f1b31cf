// TCheckBox: a check box over QCheckBox. OnClick fires whenever its state changes, by the user
// or by code.
#pragma once

#include "platform/ui/WinControl.h"

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

class TCheckBox : public TWinControl {
public:
    explicit TCheckBox(TComponent* AOwner);
    ~TCheckBox() override;

    void WndProc(TMessage& Message) override;

    bool Checked() const { return state_ == cbChecked; }
    void SetChecked(bool Value) { SetState(Value ? cbChecked : cbUnchecked); }
    TCheckBoxState State() const { return state_; }
    void SetState(TCheckBoxState Value);
    // A click steps through the grayed state too.
    bool AllowGrayed() const { return allowGrayed_; }
    void SetAllowGrayed(bool Value);

protected:
    ControlHost* CreateWindowHandle(const TCreateParams& Params) override;
    void DefaultHandler(TMessage& Message) override;

private:
    void ShowState();

    TCheckBoxState state_ = cbUnchecked;
    bool allowGrayed_ = false;
};
