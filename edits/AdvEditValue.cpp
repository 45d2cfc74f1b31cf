// TAdvEdit: the value model (Text with its affixes, the typed views, the edit type and the
// formats, the modified and error flags, validation and money formatting).
#include "edits/AdvEdit.h"

#include "edits/AdvEditNumbers.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/NumberParse.h"
#include "platform/core/StringUtils.h"

#include <algorithm>
#include <cmath>

namespace {

// Removes every separator, not just the first: with a comma, "1,234,567" becomes "1234567".
String WithoutThousandSeparators(const String& Value) {
    String text = Value;
    text.remove(FormatSettings().ThousandSeparator);
    return text;
}

// Clears a flag when the scope ends, also by an exception from an event handler.
class FlagScope {
public:
    explicit FlagScope(bool& Flag) : flag_(Flag) { flag_ = true; }
    // Writes false rather than the earlier value, so scopes on the same flag must not nest;
    // ValidateValue returns before making a second one.
    ~FlagScope() { flag_ = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
};

}  // namespace

// Hex is not included; SetText names etHex beside this test where both are meant.
bool TAdvEdit::IsNumericType() const {
    return editType_ == etNumeric || editType_ == etFloat || editType_ == etMoney;
}

// ---- Text ----

String TAdvEdit::ValueOf(const String& ControlText) const {
    // Turns the control's text into the bare value: with prefix "$" and suffix " kg", "$12 kg"
    // gives "12". The prefix is compared without regard to case, while the suffix is cut by its
    // length.
    String value = ControlText;
    if (!prefix_.isEmpty() && UpperCase(value).startsWith(UpperCase(prefix_))) {
        value.remove(0, prefix_.size());
    }
    if (!suffix_.isEmpty()) {
        value.chop(std::min(suffix_.size(), value.size()));
    }
    return value;
}

String TAdvEdit::Text() {
    return ValueOf(ControlText());
}

void TAdvEdit::SetText(const String& Value) {
    String value = Value;
    // An empty number becomes "0" unless null values are allowed; the formatting below then treats
    // it like typed input.
    if (value.isEmpty() && !allowNumericNullValue_ && (IsNumericType() || editType_ == etHex)) {
        value = QStringLiteral("0");
    }
    const bool floatType = editType_ == etFloat || editType_ == etMoney;
    // The shortest display takes precedence over the precision: with a precision of 2, "1.50" is
    // shown as "1.5" here and as "1.50" by the branch below.
    if (precisionDisplay_ == pdShortest && floatType) {
        value = GeneralFormat(EditTextToFloat(value));
    } else if (!value.isEmpty() && (precision_ > 0 || editType_ == etMoney)) {
        // A negative precision leaves money text as it was given. A float gets here only with a
        // precision above 0, so at 0 its text stays unchanged too.
        if (editType_ == etMoney && precision_ >= 0) {
            value = NumberFormat(EditTextToFloat(value), precision_);
        } else if (editType_ == etFloat) {
            value = FixedFormat(EditTextToFloat(value), precision_);
        }
    }
    if (editType_ == etHex) {
        value = value.toUpper();
    }
    SetControlText(prefix_ + value + suffix_);
    // Text set by code counts as unmodified. The typed setters call SetText first and raise the
    // flag afterwards; in the other order it would be lost here.
    SetModified(false);
}

void TAdvEdit::SetEditText(const String& Value) {
    origText_ = Value;
    SetText(Value);
}

void TAdvEdit::SetPrefix(const String& Value) {
    // The value must be read while the old prefix is still in force, or ValueOf would leave that
    // prefix in the value. SetText then formats it and adds the new one.
    const String value = Text();
    prefix_ = Value;
    SetControlText(value);
    SetText(value);
}

void TAdvEdit::SetSuffix(const String& Value) {
    const String value = Text();
    // As in SetPrefix, the old suffix has to be cut off before this assignment replaces it.
    suffix_ = Value;
    SetControlText(value);
    SetText(value);
}

// ---- typed views ----

int TAdvEdit::IntValue() {
    const String text = Text();
    switch (editType_) {
        case etNumeric:
        case etFloat:
            return ValInt(text);
        case etMoney:
            // Money text may carry thousand separators, which are not part of the number: "1,234"
            // is read as 1234.
            return ValInt(WithoutThousandSeparators(text));
        case etHex:
            return text.isEmpty() ? 0 : HexTextToInt(text);
        default:
            return 0;
    }
}

void TAdvEdit::SetIntValue(int Value) {
    switch (editType_) {
        case etNumeric:
        case etFloat:
            SetText(IntToStr(Value));
            break;
        case etMoney:
            SetText(IntToStr(Value));
            // SetText writes the number without grouping the way autoThousandSeparator_ asks; this
            // pass rewrites the integer part accordingly.
            ApplyMoneyFormat();
            break;
        case etHex:
            SetText(IntToHex(Value, 1));
            break;
        default:
            break;
    }
    SetModified(true);
}

double TAdvEdit::FloatValue() {
    const String text = Text();
    switch (editType_) {
        case etString:
            return EditTextToFloat(text);
        case etNumeric:
        case etFloat:
            // A lone minus sign is a number just begun and counts as 0 instead of going to the
            // parser.
            return text.isEmpty() || text == QStringLiteral("-") ? 0 : EditTextToFloat(text);
        case etMoney: {
            String plain = WithoutThousandSeparators(text);
            const qsizetype separator = plain.indexOf(FormatSettings().DecimalSeparator);
            // A decimal separator at the very end, as in "12.", is dropped before parsing, so a
            // half-typed amount reads as 12.
            if (separator >= 0 && separator == plain.size() - 1) {
                plain.chop(1);
            }
            return plain.isEmpty() || plain == QStringLiteral("-") ? 0 : EditTextToFloat(plain);
        }
        case etHex:
            return text.isEmpty() ? 0 : HexTextToInt(text);
        default:
            return 0;
    }
}

void TAdvEdit::SetFloatValue(double Value) {
    // A negative precision means no fixed number of decimals, so the general format is used.
    const bool general = precision_ < 0;
    switch (editType_) {
        case etString:
        case etFloat:
        case etNumeric:
            // A count is written without thousand separators, so that IntValue reads it back.
            SetText(general ? GeneralFormat(Value) : FixedFormat(Value, precision_));
            break;
        case etMoney:
            SetText(general ? GeneralFormat(Value) : FixedFormat(Value, precision_));
            ApplyMoneyFormat();
            break;
        case etHex:
            // Beyond the 64-bit range the value saturates; NaN writes 0.
            SetText(IntToHex(TruncSaturated(Value), 1));
            break;
        default:
            break;
    }
    SetModified(true);
}

// ---- type and format ----

void TAdvEdit::SetEditType(TAdvEditType Value) {
    if (editType_ == Value) {
        return;
    }
    const bool passwordChanges = editType_ == etPassword || Value == etPassword;
    // The new type must be in place before the conversion below, since Text-setting calls such as
    // SetIntValue choose their format by editType_.
    editType_ = Value;
    SetPasswordChar(Value == etPassword ? Char(u'*') : Char());
    if (Value == etPassword) {
        canUndo_ = false;
    }
    // The window style follows (a password field is not multi-line).
    if (passwordChanges) {
        RecreateWnd();
    }
    const String text = Text();
    // An allowed empty value stays empty instead of turning into 0.
    if (text.isEmpty() && allowNumericNullValue_) {
        return;
    }
    const TNumberClass kind = ClassifyNumber(text);
    // Text that does not fit the new type is replaced by 0; text that fits is kept as it stands.
    // An integer kept for etHex is from then on read as hex digits, so "10" counts as 16.
    switch (Value) {
        case etNumeric:
            if (kind != ncInteger) {
                SetIntValue(0);
            }
            break;
        case etFloat:
        case etMoney:
            if (kind == ncInvalid || kind == ncHex) {
                SetFloatValue(0);
            }
            break;
        case etHex:
            if (kind == ncDecimal || kind == ncInvalid) {
                SetIntValue(0);
            }
            break;
        default:
            break;
    }
}

void TAdvEdit::SetPrecision(std::int16_t Value) {
    if (precision_ == Value) {
        return;
    }
    if (editType_ == etString || editType_ == etFloat || editType_ == etMoney) {
        precision_ = Value;
    }
    const String text = Text();
    if (text.isEmpty() && allowNumericNullValue_) {
        return;
    }
    const TNumberClass kind = ClassifyNumber(text);
    // Reading the number and writing it back applies the new precision: 1.5 becomes "1.50" at a
    // precision of 2.
    SetFloatValue(kind == ncInvalid || kind == ncHex ? 0 : FloatValue());
}

void TAdvEdit::SetPrecisionDisplay(TPrecisionDisplay Value) {
    if (precisionDisplay_ != Value) {
        precisionDisplay_ = Value;
        SetFloatValue(FloatValue());
    }
}

void TAdvEdit::SetAutoThousandSeparator(bool Value) {
    autoThousandSeparator_ = Value;
    if (editType_ == etFloat || editType_ == etMoney) {
        ApplyMoneyFormat();
    }
}

// Regroups the integer part and keeps sign and decimals as typed, so that editing can go on. With
// autoThousandSeparator_ set, "-1234.5" splits into "-", 1234 and ".5" and is written back as
// "-1,234.5".
void TAdvEdit::ApplyMoneyFormat() {
    const String value = Text();
    const auto length = int(value.size());
    const bool window = HandleAllocated();
    // Taken before the text is replaced, because setting new text moves the caret.
    const int caret = window ? SelStart() : 0;
    if (value.isEmpty()) {
        return;
    }
    const Char decimalSeparator = FormatSettings().DecimalSeparator;
    String digits = value;
    String sign;
    if (digits.startsWith(u'-')) {
        digits.remove(0, 1);
        // The sign is carried separately: the whole part of "-0.5" is 0 and would lose it.
        sign = QStringLiteral("-");
    }
    constexpr qsizetype kMaxDecimalPart = 255;
    const qsizetype separator = digits.indexOf(decimalSeparator);
    // The part starts at the separator itself, so "12." keeps its trailing point.
    const String decimals = separator < 0 ? String() : digits.mid(separator, kMaxDecimalPart);
    // Truncated before formatting, so that decimals cannot round the integer part up: 9.9 gives 9.
    const double whole = std::trunc(std::fabs(FloatValue()));
    String integer = autoThousandSeparator_ ? NumberFormat(whole, 0) : FixedFormat(whole, 0);
    if (const qsizetype cut = integer.indexOf(decimalSeparator); cut >= 0) {
        integer.truncate(cut);
    }
    SetControlText(prefix_ + sign + integer + decimals + suffix_);
    if (window) {
        // Keeps the caret at the same distance from the end of the text. When "1234" grows to
        // "1,234", a caret at 4 moves to 5; the lower bound of 0 covers text that shrank.
        const int moved = caret + int(Text().size()) - length;
        SetSelStart(std::max(moved, 0));
    }
}

// ---- flags ----

void TAdvEdit::SetModified(bool Value) {
    // Loading and read-only fields keep their flag and font colour, whichever value is passed.
    if (HasState(csLoading) || ReadOnly()) {
        return;
    }
    if (showModified_) {
        ShowFontColor(Value ? modifiedColor_ : fontColor_);
    }
    TCustomEdit::SetModified(Value);
    isModified_ = Value;
}

void TAdvEdit::SetIsError(bool Value) {
    if (HasState(csDesigning) || HasState(csLoading) || Value == error_) {
        return;
    }
    error_ = Value;
    ApplyErrorColors();
}

void TAdvEdit::SetShowError(bool Value) {
    if (showError_ != Value) {
        showError_ = Value;
        ApplyErrorColors();
    }
}

void TAdvEdit::Change() {
    UpdateLinkLook();
    if (transparent_) {
        Invalidate();
    }
    TCustomEdit::Change();
    // Validation comes after the inherited Change and reads the text again, so it judges what any
    // handler has left there.
    if (!HasState(csLoading) && showError_) {
        SetIsError(!ValidateValue(Text()));
    }
}

bool TAdvEdit::ValidateValue(const String& Value) {
    // A handler of OnValueValidate that changes the text comes back here through Change. The
    // nested call answers true without running the handler again, which ends the recursion.
    if (isValidating_) {
        return true;
    }
    const FlagScope validating(isValidating_);
    bool valid = true;
    // Two limits of 0 mean no range. Otherwise both ends are allowed, and text that is no integer
    // counts as 0: with limits 5 and 10 an empty field is invalid.
    if (editType_ == etNumeric && (minValue_ != 0 || maxValue_ != 0)) {
        int n = 0;
        if (!TryStrToInt(Value, n)) {
            n = 0;
        }
        valid = minValue_ <= n && n <= maxValue_;
    }
    if ((editType_ == etFloat || editType_ == etMoney) &&
        (minFloatValue_ != 0 || maxFloatValue_ != 0)) {
        const double x = EditTextToFloat(Value);
        valid = minFloatValue_ <= x && x <= maxFloatValue_;
    }
    // The handler receives the range result and may overturn it either way.
    DoValueValidate(Value, valid);
    return valid;
}

void TAdvEdit::DoValueValidate(const String& Value, bool& IsValid) {
    if (HandleAllocated() && OnValueValidate) {
        OnValueValidate(this, Value, IsValid);
    }
}

// ---- ranges ----

bool TAdvEdit::RangeStrToList(TRangeList* List) {
    return List->StrToList(Text());
}

void TAdvEdit::ListToRangeStr(TRangeList* List) {
    SetControlText(List->ListToRangeStr());
}
