// TAdvSpinEdit's stepping: the buttons, arrow and page keys and the wheel change the value by
// its kind's rule.
#include "edits/AdvSpinEdit.h"

#include "platform/core/DateTime.h"
#include "platform/core/FormatSettings.h"
#include "platform/system/Beep.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace {

// Integer steps stop at the 32-bit limits instead of wrapping around.
int SaturatedAdd(int Value, std::int64_t Step) {
    // Widened before adding, so the sum cannot wrap: 2147483640 + 100 is cut to 2147483647.
    const std::int64_t sum = std::int64_t(Value) + Step;
    return int(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                        std::numeric_limits<int>::max()));
}

// 10 to the power Exponent, cut where an int64 ends (the sum saturates anyway).
std::int64_t PowerOfTen(int Exponent) {
    std::int64_t result = 1;
    // 10^18 is the last power an int64 holds. An exponent of 0 or less gives 1.
    for (int i = 0; i < std::min(Exponent, 18); ++i) {
        result *= 10;
    }
    return result;
}

}  // namespace

void TAdvSpinEdit::StepUp() {
    Step(1);
}

void TAdvSpinEdit::StepDown() {
    Step(-1);
}

void TAdvSpinEdit::Step(int Direction) {
    // Taken before the value changes, since writing the text can move the caret. The click event
    // comes last, when text, selection and modified flag are settled, and it also fires when the
    // step changed nothing.
    const int start = SelStart();
    const int length = SelLength();
    const String before = Text();
    if (ReadOnly()) {
        winapi::MessageBeep(winapi::MB_OK);
    } else {
        StepValue(Direction);
    }
    const String after = Text();
    int caret = start;
    // A sign that came or went shifts the digits by one, and the caret follows: "1" stepped down
    // by 2 becomes "-1" and caret 1 becomes 2.
    if (before.contains(u'-') && !after.contains(u'-')) {
        --caret;
    } else if (!before.contains(u'-') && after.contains(u'-')) {
        ++caret;
    }
    SetSelStart(caret);
    const bool dateOrTime = spinType_ == AdvSpin::sptDate || spinType_ == AdvSpin::sptTime;
    // After an upward step that changes the text's length, as from "9" to "10", everything from
    // the caret on is selected. Dates and times are left out because their caret chooses the part
    // to step.
    const bool grown = Direction > 0 && after.size() != before.size() && !dateOrTime;
    SetSelLength(grown ? int(after.size()) : length);
    if (after != before) {
        SetModified(true);
    }
    const TNotifyEvent& event = Direction > 0 ? OnUpClick : OnDownClick;
    if (event) {
        event(this);
    }
}

void TAdvSpinEdit::AddToValue(std::int64_t Amount) {
    SetValue(SaturatedAdd(Value(), Amount));
}

void TAdvSpinEdit::StepValue(int Direction) {
    switch (spinType_) {
        case AdvSpin::sptNormal:
            if (incrementSmart_) {
                SmartStep(Direction);
            } else {
                AddToValue(std::int64_t(Direction) * increment_);
            }
            break;
        case AdvSpin::sptFloat:
            if (incrementSmart_) {
                SmartStep(Direction);
            } else {
                SetFloatValue(FloatValue() + Direction * incrementFloat_);
            }
            break;
        case AdvSpin::sptDate:
            StepDate(Direction);
            break;
        case AdvSpin::sptTime:
            StepTime(Direction);
            break;
        case AdvSpin::sptHex:
            // The number is treated as signed: "0xFFFFFFFF" reads as -1 and one step of 1 up gives
            // "0x0", while "0x7FFFFFFF" stops there. The range limits are not applied until the
            // field is left.
            SetHexValue(SaturatedAdd(HexValue(), std::int64_t(Direction) * increment_));
            break;
    }
}

void TAdvSpinEdit::SmartStep(int Direction) {
    const String text = Text();
    const int caret = SelStart();
    // No digit stands to the left of the caret, so the configured increment is used.
    if (caret == 0 || (caret == 1 && text.contains(u'-'))) {
        if (spinType_ == AdvSpin::sptNormal) {
            AddToValue(std::int64_t(Direction) * increment_);
        } else if (spinType_ == AdvSpin::sptFloat) {
            SetFloatValue(FloatValue() + Direction * incrementFloat_);
        }
        return;
    }
    const int n = int(text.size());
    const int separator = int(text.indexOf(FormatSettings().DecimalSeparator)) + 1;
    // The digit left of the caret sets the step. In "123.45" there are 2 decimals; caret 2 leaves
    // 4 characters to its right, so the exponent is 4 - 2 - 1 = 1 and the step 10. The -1 for a
    // missing separator makes the same sum work: "1234" at caret 2 gives 2 + 1 - 1 = 2, a step of
    // 100.
    const int decimals = separator == 0 ? -1 : n - separator;
    const int right = n - caret;
    if (right < decimals) {
        // The caret stands in the decimals: a hundredth, a thousandth ...
        if (spinType_ == AdvSpin::sptFloat) {
            // In "123.45" at caret 5 one character is left of the 2 decimals, so the loop runs
            // once and the step is 0.1, the place of the "4".
            double step = 1;
            for (int i = 0; i < decimals - right; ++i) {
                step /= 10;
            }
            SetFloatValue(FloatValue() + Direction * step);
        }
        return;
    }
    // Right behind the separator the sum is -1; the lower bound of 0 makes that a step of 1.
    const int exponent = std::max(0, right - decimals - 1);
    if (spinType_ == AdvSpin::sptNormal) {
        AddToValue(Direction * PowerOfTen(exponent));
    } else if (spinType_ == AdvSpin::sptFloat) {
        SetFloatValue(FloatValue() + Direction * double(PowerOfTen(exponent)));
    }
}

TAdvSpinEdit::DatePart TAdvSpinEdit::DatePartAtCaret() {
    // The first D, M and Y of the locale's short format give the order of the parts: "M/d/yyyy"
    // has them at 3, 1 and 5, hence month, day, year. Upper-casing lets one search serve both
    // spellings.
    const String format = FormatSettings().ShortDateFormat.toUpper();
    const int d = int(format.indexOf(u'D')) + 1;
    const int m = int(format.indexOf(u'M')) + 1;
    const int y = int(format.indexOf(u'Y')) + 1;
    // The parts in the order the format writes them.
    std::array<DatePart, 3> order{DatePart::Day, DatePart::Month, DatePart::Year};
    if (m < d && y < m) {
        order = {DatePart::Year, DatePart::Month, DatePart::Day};
    } else if (m < d) {
        order = {DatePart::Month, DatePart::Day, DatePart::Year};
    } else if (d <= m && y < m) {
        order = {DatePart::Year, DatePart::Day, DatePart::Month};
    }
    const String text = Text();
    const Char separator = FormatSettings().DateSeparator;
    // One-based positions, so each is also the caret place just behind its separator. In
    // "12/05/2024" they are 3 and 6: carets 0 to 2 mean the first part, 3 to 5 the second and from
    // 6 on the third. Without separators both are 0 and the last part is chosen.
    const int first = int(text.indexOf(separator)) + 1;
    const int second = int(text.indexOf(separator, first + 1)) + 1;
    const int caret = SelStart();
    if (caret < first) {
        return order[0];
    }
    if (caret >= first && caret < second) {
        return order[1];
    }
    return order[2];
}

void TAdvSpinEdit::StepDate(int Direction) {
    const TDateTime value = DateValue();
    switch (DatePartAtCaret()) {
        case DatePart::Year: {
            int year = 0;
            int month = 0;
            int day = 0;
            DecodeDate(value, year, month, day);
            year += Direction;
            // 29 February steps to the 28th in a year without it, as a month step cuts the day.
            day = std::min(day, DaysInAMonth(year, month));
            // The field shows only the date, so the time of day is carried over from the old
            // value.
            SetDateValue(CombineDateTime(EncodeDate(year, month, day), TimeOf(value)));
            break;
        }
        case DatePart::Month:
            SetDateValue(IncMonth(value, Direction));
            break;
        case DatePart::Day:
            // A TDateTime counts in days, so adding 1 or -1 moves one day.
            SetDateValue(value + Direction);
            break;
    }
}

void TAdvSpinEdit::StepTime(int Direction) {
    const String text = Text();
    const Char separator = FormatSettings().TimeSeparator;
    const int first = int(text.indexOf(separator)) + 1;
    // Stays 0 for a text such as "10:30", so its caret can only be in the hours or the minutes.
    const int second = first > 0 ? int(text.indexOf(separator, first)) + 1 : 0;
    const int caret = SelStart();
    TDateTime amount = 0;
    if (caret < first) {
        // An hour increment of 0 means that the hours are stepped by the minute increment too.
        amount = incrementHours_ != 0 ? EncodeTime(incrementHours_, 0, 0, 0)
                                      : EncodeTime(0, incrementMinutes_, 0, 0);
    } else if (second > 0 && caret >= second && showSeconds_) {
        amount = EncodeTime(0, 0, 1, 0);
    } else {
        amount = EncodeTime(0, incrementMinutes_, 0, 0);
    }
    const TDateTime value = TimeValue();
    if (Direction > 0) {
        SetTimeValue(value + amount);
    } else if (value >= amount) {
        SetTimeValue(value - amount);
    }
}
