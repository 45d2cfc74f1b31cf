// TDateTimePicker: a date (or time) field over QDateTimeEdit that holds a whole date-time
// value. In date kind, a date the user picks keeps the time of day the picker holds; in time
// kind, a time keeps the date. Digits typed over a part replace it, a month shown by name too
// ("7" or "07" gives July).
#pragma once

#include "platform/core/Clock.h"
#include "platform/ui/WinControl.h"

#include <optional>

class QDateTimeEdit;

enum TDateTimeKind { dtkDate, dtkTime };

class TDateTimePicker : public TWinControl {
public:
    explicit TDateTimePicker(TComponent* AOwner);
    ~TDateTimePicker() override;

    void WndProc(TMessage& Message) override;

    TDateTime DateTime() const { return dateTime_; }
    void SetDateTime(TDateTime Value);
    // The date part; writing it keeps the time of day.
    TDateTime Date() const;
    void SetDate(TDateTime Value);
    // The time of day; writing it keeps the date.
    TDateTime Time() const;
    void SetTime(TDateTime Value);
    TDateTimeKind Kind() const { return kind_; }
    void SetKind(TDateTimeKind Value);

    // Fires when the user changes the value (not when code writes it).
    TNotifyEvent OnChange;

protected:
    virtual void Change();
    ControlHost* CreateWindowHandle(const TCreateParams& Params) override;
    void CreateWnd() override;
    void DefaultHandler(TMessage& Message) override;

private:
    QDateTimeEdit* Editor() const;
    void ShowValue();
    void UserEdited();
    // A digit typed while a month name is the current part; false when no name is current.
    bool TypeMonthDigit(int Digit);

    // The first digit of a month typed over a month name, while a second may follow.
    std::optional<int> monthDigit_;

    TDateTime dateTime_ = 0;
    TDateTimeKind kind_ = dtkDate;
};
