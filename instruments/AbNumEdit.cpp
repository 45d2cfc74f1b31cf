/*
 * Keeps one number as double, single, integer, hexadecimal and binary text, and shows the view
 * that fits the present base. StoreValue writes these views together; SetValue and the steps reach
 * it through ApplyLimits, while text goes through CheckText. Setting the text can come back
 * through Change, so ignoreChange_ marks a change that is not to be checked. SetState keeps the
 * field's colour in step with normal, editing and error.
 */
#include "instruments/AbNumEdit.h"

#include "instruments/_AbProc.h"
#include "platform/core/FormatFloat.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/system/Beep.h"
#include "platform/ui/Application.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace {

constexpr long double kIntLimit = 2147483647.0L;
constexpr long double kSingleLow = -1.5E45L;
constexpr long double kSingleHigh = 3.4E38L;

// The two ends differ: 1E39 becomes 3.4E38, but -1E39 becomes minus infinity.
float SingleView(long double x) {
    if (x <= kSingleLow || x < -static_cast<long double>(FLT_MAX)) {
        // Down to -1.5E45 the single view is minus infinity, also where a plain conversion
        // would overflow.
        return -std::numeric_limits<float>::infinity();
    }
    if (x >= kSingleHigh) {
        return float(kSingleHigh);
    }
    return float(x);
}

// Clamps before rounding, so the cast cannot overflow. The lowest result is -2147483647, so
// -2147483648 comes out one higher.
std::int32_t IntegerView(long double x) {
    if (x >= kIntLimit) {
        return 2147483647;
    }
    if (x <= -kIntLimit) {
        return -2147483647;
    }
    return std::int32_t(Round(double(x)));
}

}  // namespace

TAbNumEdit::TAbNumEdit(TComponent* AOwner) : TCustomEdit(AOwner), abInfo_(SharedAbInfo()) {
    SetControlStyle(ControlStyle() & ~csSetCaption);
    SetBounds(Left(), Top(), 65, Height());
    SetText(QStringLiteral("0"));
    SetColor(colorDefault_);
}

TAbNumEdit::~TAbNumEdit() = default;

// ---- value ----

void TAbNumEdit::SetValue(double X) {
    if (std::isnan(X) || X == value_) {
        return;
    }
    StoreValue(ApplyLimits(X));
}

void TAbNumEdit::SetValueAsInt(std::int32_t N) {
    if (Text() == IntToStr(N)) {
        return;
    }
    StoreValue(N);
}

void TAbNumEdit::SetValueAsSingle(float X) {
    if (Text() == FormatFloat(formatStr_, X)) {
        return;
    }
    StoreValue(X);
}

void TAbNumEdit::SetValueAsHex(const String& S) {
    ApplyTextInBase(S, ebHex, u'$');
}

void TAbNumEdit::SetValueAsBool(const String& S) {
    ApplyTextInBase(S, ebBin, u'&');
}

// S is a number in Base: shown as it stands in that base, else after the base's prefix.
void TAbNumEdit::ApplyTextInBase(const String& S, TEditBase Base, Char Prefix) {
    if (S == Text()) {
        return;
    }
    // Setting "1F" as hexadecimal shows 1F in a hexadecimal field and $1F in any other, where the
    // prefix names the base.
    SetText(editBase_ == Base ? S : Prefix + S);
    CheckText(true);
}

// Sets the limit flags as well as clamping, so OnLimit can fire before the new value is stored.
// Reaching a limit exactly counts: with both options on and limits 0 and 100, 120 clears limitLo_,
// sets limitUp_ and returns 100. The upper limit comes last and wins if the two cross.
long double TAbNumEdit::ApplyLimits(long double X) {
    if (options_ & eoLimitMin) {
        SetLimitLo(X <= minValue_);
        if (X <= minValue_) {
            X = minValue_;
        }
    }
    if (options_ & eoLimitMax) {
        SetLimitUp(X >= maxValue_);
        if (X >= maxValue_) {
            X = maxValue_;
        }
    }
    return X;
}

void TAbNumEdit::StoreValue(long double X) {
    const TBaseProperties& range = BaseProperties()[editBase_];
    // This is the range of the base, not the user limits; NaN ends at its maximum.
    if (std::isnan(X) || X > range.MaxValue) {
        X = range.MaxValue;
    } else if (X < range.MinValue) {
        X = range.MinValue;
    }
    valueAsSingle_ = SingleView(X);
    valueAsInt_ = IntegerView(X);
    value_ = double(X);
    valueAsHex_ = IntToHex(valueAsInt_, digitsHex_);
    valueAsBool_ = IntToBin(valueAsInt_, digitsBool_);
    SetText(StoredView());
    // Comes after SetText, so a state set while the text changed still ends as normal.
    SetState(esNormal);
    const String shown = Text();
    // Shown texts are compared, not numbers, so a change too small for the format raises no event.
    if (!firstDraw_ && OnValueChanged && shown != oldText_) {
        OnValueChanged(this);
    }
    oldText_ = shown;
}

String TAbNumEdit::StoredView() const {
    switch (editBase_) {
        case ebBin:
            return valueAsBool_;
        case ebHex:
            return valueAsHex_;
        case ebFloat:
            return FormatFloat(formatStr_, value_);
        case ebInt:
            return IntToStr(valueAsInt_);
    }
    return String();
}

// ---- settings ----

void TAbNumEdit::SetMinValue(double Value) {
    if (Value != minValue_) {
        minValue_ = Value;
        CheckText(true);
    }
}

void TAbNumEdit::SetMaxValue(double Value) {
    if (Value != maxValue_) {
        maxValue_ = Value;
        CheckText(true);
    }
}

void TAbNumEdit::SetOptions(TNumEditOptions Value) {
    if (Value != options_) {
        options_ = Value;
        CheckText(true);
    }
}

void TAbNumEdit::SetFormatStr(const String& Value) {
    if (Value == formatStr_) {
        return;
    }
    formatStr_ = Value;
    // The stored value is shown in the new format first, so CheckText applies that text and not
    // one in the old format.
    if (editBase_ == ebFloat) {
        SetText(FormatFloat(formatStr_, value_));
    }
    CheckText(true);
}

void TAbNumEdit::SetEditBase(TEditBase Value) {
    if (Value == editBase_) {
        return;
    }
    editBase_ = Value;
    SetText(StoredView());
    // The same value reads differently in another base. Without this, the next StoreValue could
    // report a change that did not happen.
    oldText_ = Text();
    SetState(esNormal);
}

void TAbNumEdit::SetColorDefault(TColor Value) {
    colorDefault_ = Value;
    SetColor(Value);
}

void TAbNumEdit::SetLimitUp(bool Value) {
    if (Value != limitUp_) {
        limitUp_ = Value;
        LimitChanged();
    }
}

void TAbNumEdit::SetLimitLo(bool Value) {
    if (Value != limitLo_) {
        limitLo_ = Value;
        LimitChanged();
    }
}

void TAbNumEdit::LimitChanged() {
    if (OnLimit) {
        OnLimit(this);
    }
}

void TAbNumEdit::SetState(TNumEditState Value) {
    if (Value == state_) {
        return;
    }
    // Set before messages are processed, so a nested call for the same state returns at once.
    // Staying in the error state does not beep again.
    state_ = Value;
    switch (Value) {
        case esNormal:
            SetColor(colorDefault_);
            break;
        case esEditing:
            SetColor(colorEditing_);
            break;
        case esError:
            SetColor(colorError_);
            if (Application != nullptr) {
                Application->ProcessMessages();  // the error colour shows with the beep
            }
            winapi::MessageBeep(winapi::MB_OK);
            break;
    }
}

// ---- steps ----

void TAbNumEdit::UpClick(TObject* Sender) {
    Step(true);
}

void TAbNumEdit::DownClick(TObject* Sender) {
    Step(false);
}

void TAbNumEdit::Step(bool Up) {
    if (ReadOnly() || (Up ? limitUp_ : limitLo_)) {
        winapi::MessageBeep(winapi::MB_OK);
        return;
    }
    long double next = Up ? (long double)value_ + increment_ : (long double)value_ - increment_;
    // From 10 with an increment of 2, the steps give 12 and 8, or 20 and 5 with eoMultiply. A zero
    // value would never leave zero by multiplying and a zero increment would divide by zero, so
    // both cases keep the sum.
    if ((options_ & eoMultiply) && editBase_ == ebFloat && increment_ != 0 && value_ != 0) {
        next = Up ? (long double)value_ * increment_ : (long double)value_ / increment_;
    }
    // The text the step shows is the stored value's, not an edit to check.
    ignoreChange_ = true;
    SetValue(double(ApplyLimits(next)));
    // Change clears the flag when it runs. This covers a step that changed no text, after which
    // the next typed change would go unchecked.
    ignoreChange_ = false;
    if (OnChange) {
        OnChange(this);
    }
}

// ---- window, text and keys ----

void TAbNumEdit::Loaded() {
    TCustomEdit::Loaded();
    firstDraw_ = false;
    oldText_ = Text();
}

void TAbNumEdit::CreateParams(TCreateParams& Params) {
    TCustomEdit::CreateParams(Params);
    Params.Style |= ES_MULTILINE | WS_CLIPCHILDREN;
    CheckText(true);
    // The construction text is behind us: from here every change of the text is checked.
    ignoreChange_ = false;
}

void TAbNumEdit::Change() {
    if (ignoreChange_) {
        ignoreChange_ = false;
        return;
    }
    // Typed text reaches this from the native field: a failure goes to the application's
    // handler, never back through the window system.
    GuardedCall([this] { CheckText(HasState(csDesigning) || valueAsBool_.isEmpty()); }, this);
}

void TAbNumEdit::KeyDown(std::uint16_t& Key, TShiftState Shift) {
    if (Key == VK_UP && !limitUp_) {
        UpClick(this);
    } else if (Key == VK_DOWN && !limitLo_) {
        DownClick(this);
    } else {
        if (state_ != esNormal && Key == VK_ESCAPE) {
            SetText(StoredView());  // the edit is discarded
        }
        if (OnChange) {
            OnChange(this);
        }
    }
    TCustomEdit::KeyDown(Key, Shift);
}

void TAbNumEdit::KeyPress(Char& Key) {
    if (!editorEnabled_) {
        Key = Char();
        winapi::MessageBeep(winapi::MB_OK);
        return;
    }
    if (Key == Char(u'\r')) {
        // The field is a multiline edit, which would take Enter as a line break, so the key is
        // swallowed.
        Key = Char();
        ApplyShownText();
    }
    TCustomEdit::KeyPress(Key);
}

void TAbNumEdit::ApplyShownText() {
    if (Text().isEmpty()) {
        SetText(QStringLiteral("0"));
    }
    CheckText(true);
}

void TAbNumEdit::DoExit() {
    TCustomEdit::DoExit();
    ApplyShownText();
}

void TAbNumEdit::WndProc(TMessage& Message) {
    TCustomEdit::WndProc(Message);
    // The inherited handling comes first, so Color() is already the new one. Kept as the default,
    // it stops SetState(esNormal) from bringing back the old colour.
    if (Message.Msg == CM_PARENTCOLORCHANGED && ParentColor()) {
        SetColorDefault(Color());
    }
}
