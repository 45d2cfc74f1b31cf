// TAdvSpinEdit's value views: the text read and written as an integer, a float, a date, a time
// or a hexadecimal integer, and the range limits.
#include "edits/AdvSpinEdit.h"

#include "platform/core/DateTime.h"
#include "platform/core/DateTimeFormat.h"
#include "platform/core/DateTimeParse.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/NumberParse.h"
#include "platform/core/StringUtils.h"

#include <cmath>

namespace {

// The digits of a general number with few significant digits, and the least exponent digits.
constexpr int kShortPrecision = 4;
constexpr int kShortExponentDigits = 4;

// A hexadecimal digit's value by its code, letters upper-cased; other characters give what
// the code gives.
std::uint32_t SpinHexDigitValue(Char Digit) {
    // "7" has the code 55 and gives 7, "A" has 65 and gives 10; 59 lies between the two groups.
    const std::uint32_t code = Digit.toUpper().unicode();
    return code < 59 ? code - 48 : code - 55;
}

}  // namespace

// ---- limits ----

int TAdvSpinEdit::ClampValue(int Value) const {
    // While loading, the limits may not have been read yet, so a value is not measured against
    // them.
    if (Loading()) {
        return Value;
    }
    if (checkMinValue_ && Value < minValue_) {
        return minValue_;
    }
    if (checkMaxValue_ && Value > maxValue_) {
        return maxValue_;
    }
    return Value;
}

bool TAdvSpinEdit::FloatRangeApplies() const {
    // Equal limits with equal check flags, such as 0 and 0 with both on, mean that no range was
    // set. A single checked side is enough to make one.
    return minFloatValue_ != maxFloatValue_ || checkMinValue_ != checkMaxValue_;
}

bool TAdvSpinEdit::DateRangeApplies() const {
    return minDateValue_ != maxDateValue_ || checkMinValue_ != checkMaxValue_;
}

double TAdvSpinEdit::ClampFloatValue(double Value) const {
    if (Loading() || !FloatRangeApplies()) {
        return Value;
    }
    // The float range holds whatever the check flags say.
    if (Value < minFloatValue_) {
        return minFloatValue_;
    }
    if (Value > maxFloatValue_) {
        return maxFloatValue_;
    }
    return Value;
}

TDateTime TAdvSpinEdit::ClampDateValue(TDateTime Value) const {
    if (Loading() || !DateRangeApplies()) {
        return Value;
    }
    // Unlike the float range, each side of the date range needs its own check flag.
    if (checkMinValue_ && Value < minDateValue_) {
        return minDateValue_;
    }
    if (checkMaxValue_ && Value > maxDateValue_) {
        return maxDateValue_;
    }
    return Value;
}

// ---- texts ----

String TAdvSpinEdit::FloatText(double Value) const {
    const TFormatSettings& settings = FormatSettings();
    // The sign of precision_ chooses the format: negative gives a short general number, 0 a
    // general one with no fixed decimals, and positive a fixed count, so 1.5 at a precision of 2
    // reads "1.50".
    if (precision_ < 0) {
        return FloatToStrF(Value, ffGeneral, kShortPrecision, kShortExponentDigits, settings);
    }
    if (precision_ == 0) {
        return FloatToStr(Value, settings);
    }
    return FloatToStrF(Value, ffFixed, 15, precision_, settings);
}

String TAdvSpinEdit::TimeText(TDateTime Value) const {
    // ":" stands for the locale's time separator.
    return FormatDateTime(showSeconds_ ? QStringLiteral("h:nn:ss") : QStringLiteral("h:nn"), Value);
}

String TAdvSpinEdit::HexText(int Value) const {
    // The cast writes negative numbers as their 32-bit pattern, so -1 becomes "0xFFFFFFFF". Only
    // the digits are upper-cased; the "x" stays small.
    return QStringLiteral("0x") + QString::number(std::uint32_t(Value), 16).toUpper();
}

void TAdvSpinEdit::WriteKeepingCaret(const String& Value) {
    // Date and time steps choose their part by the caret, so it must survive the new text for
    // repeated steps to stay on the same part.
    const int caret = SelStart();
    SetText(Value);
    SetSelStart(caret);
}

// ---- views ----

int TAdvSpinEdit::Value() {
    const String text = Trim(Text());
    if (text.isEmpty()) {
        return 0;
    }
    int value = 0;
    // Text that is no integer reads as the least value, whereas an empty field reads as 0.
    return TryStrToInt(text, value) ? value : minValue_;
}

void TAdvSpinEdit::SetValue(int Value) {
    SetText(IntToStr(ClampValue(Value)));
    if (!editorEnabled_ && AutoSelect()) {
        SelectAll();
    }
}

double TAdvSpinEdit::FloatValue() {
    if (Trim(Text()).isEmpty()) {
        return 0;
    }
    double value = 0;
    return TryStrToFloat(Text(), value, FormatSettings()) ? value : double(minValue_);
}

void TAdvSpinEdit::SetFloatValue(double Value) {
    SetText(FloatText(ClampFloatValue(Value)));
}

TDateTime TAdvSpinEdit::DateValue() {
    const String text = Text();
    // An empty field or a lone "0" holds no date, so the last stored one stands.
    if (text.isEmpty() || text == QStringLiteral("0")) {
        return dateValue_;
    }
    TDateTime date = 0;
    if (!TryStrToDate(text, date, FormatSettings())) {
        return minDateValue_;
    }
    // The text has no time of day, so it is taken from the stored value.
    return CombineDateTime(date, TimeOf(dateValue_));
}

void TAdvSpinEdit::SetDateValue(TDateTime Value) {
    // While loading, the value is stored as given and no text is written; afterwards the clamped
    // value replaces it.
    dateValue_ = Value;
    if (Loading()) {
        return;
    }
    dateValue_ = ClampDateValue(Value);
    WriteKeepingCaret(DateToStr(dateValue_));
}

TDateTime TAdvSpinEdit::TimeValue() {
    if (Trim(Text()).isEmpty()) {
        return 0;
    }
    String text = Text();
    if (!showSeconds_) {
        // The text lacks seconds in this mode, so they are added before parsing: "9:30" is read as
        // "9:30:00".
        text += FormatSettings().TimeSeparator + QStringLiteral("00");
    }
    TDateTime time = 0;
    if (!TryStrToTime(text, time, FormatSettings())) {
        return 0;
    }
    // Keeps the whole days of the stored value, since the text holds only the time.
    return std::trunc(timeValue_) + time;
}

void TAdvSpinEdit::SetTimeValue(TDateTime Value) {
    timeValue_ = Value;
    if (Loading()) {
        return;
    }
    timeValue_ = ClampDateValue(Value);
    WriteKeepingCaret(TimeText(timeValue_));
}

int TAdvSpinEdit::HexValue() {
    // Whatever the first two characters are, they stand for the prefix.
    const String digits = Text().mid(2);
    // Digits are taken in pairs, a last single one by itself: "0x1F3" gives 31 for "1F", then 31 *
    // 16 + 3 = 499. The sum is unsigned, so more than eight digits drop the highest ones without
    // undefined overflow.
    std::uint32_t value = 0;
    qsizetype i = 0;
    for (; i + 1 < digits.size(); i += 2) {
        value = value * 256 + SpinHexDigitValue(digits[i]) * 16 + SpinHexDigitValue(digits[i + 1]);
    }
    if (i < digits.size()) {
        value = value * 16 + SpinHexDigitValue(digits[i]);
    }
    return int(value);
}

void TAdvSpinEdit::SetHexValue(int Value) {
    const String text = HexText(Value);
    // A text too long for the field is dropped whole and hexValue_ keeps its old number. The
    // prefix counts: with a MaxLength of 4, 255 fits as "0xFF" but 256 does not.
    if (MaxLength() > 0 && text.size() > MaxLength()) {
        return;
    }
    hexValue_ = Value;
    if (!Loading()) {
        SetText(text);
    }
}

// ---- kind and format ----

void TAdvSpinEdit::SetSpinType(AdvSpin::TAdvSpinType Value) {
    spinType_ = Value;
    if (!Loading()) {
        ReapplySpinType();
    }
}

void TAdvSpinEdit::ReapplySpinType() {
    // Reading and rewriting the text in the new kind is not a change by the user, so the handler
    // is taken off meanwhile. It has to be put back on both ways out, or the field would stay
    // silent after an exception.
    TNotifyEvent detached = std::move(OnChange);
    OnChange = nullptr;
    try {
        switch (spinType_) {
            case AdvSpin::sptNormal:
                SetValue(Value());
                break;
            case AdvSpin::sptFloat:
                SetFloatValue(FloatValue());
                break;
            case AdvSpin::sptDate:
                SetDateValue(DateValue());
                break;
            case AdvSpin::sptTime:
                SetTimeValue(TimeValue());
                break;
            case AdvSpin::sptHex:
                SetHexValue(HexValue());
                break;
        }
    } catch (...) {
        OnChange = std::move(detached);
        throw;
    }
    OnChange = std::move(detached);
}

void TAdvSpinEdit::SetPrecision(int Value) {
    precision_ = Value;
    if (spinType_ == AdvSpin::sptFloat) {
        // The number is read back from the text, so decimals that a lower precision cut off do not
        // return with a higher one.
        SetFloatValue(FloatValue());
    }
}

void TAdvSpinEdit::SetShowSeconds(bool Value) {
    // In other kinds the request is ignored and not kept for a later change to the time kind.
    if (spinType_ != AdvSpin::sptTime) {
        return;
    }
    showSeconds_ = Value;
    // Uses the stored time, not the text: that was written under the old setting, and TimeValue
    // would now read it by the new one.
    SetTimeValue(timeValue_);
}
