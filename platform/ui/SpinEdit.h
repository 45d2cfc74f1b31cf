// TSpinEdit: a whole-number field with up and down arrows, over QSpinBox. With MinValue and
// MaxValue both 0 the value is not limited; otherwise it is kept between them.
#pragma once

#include "platform/ui/WinControl.h"

class TSpinEdit : public TWinControl {
public:
    explicit TSpinEdit(TComponent* AOwner);
    ~TSpinEdit() override;

    void WndProc(TMessage& Message) override;

    int Value() const { return value_; }
    void SetValue(int Value);
    int MinValue() const { return minValue_; }
    void SetMinValue(int Value);
    int MaxValue() const { return maxValue_; }
    void SetMaxValue(int Value);
    int Increment() const { return increment_; }
    void SetIncrement(int Value);

    TNotifyEvent OnChange;

protected:
    virtual void Change();
    ControlHost* CreateWindowHandle(const TCreateParams& Params) override;
    void CreateWnd() override;
    void DefaultHandler(TMessage& Message) override;

private:
    int CheckValue(int Value) const;
    bool Limited() const { return minValue_ != 0 || maxValue_ != 0; }
    void ApplyToWindow();

    int value_ = 0;
    int minValue_ = 0;
    int maxValue_ = 0;
    int increment_ = 1;
};
