// TAdvSpinEdit's keys, wheel, clipboard and the rules of entering and leaving the field.
#include "edits/AdvSpinEdit.h"

#include "platform/core/NumberParse.h"
#include "platform/system/Beep.h"
#include "platform/system/Clipboard.h"
#include "platform/ui/Forms.h"
#include "platform/ui/KeyMapping.h"

#include <QtGui/QGuiApplication>

namespace {

constexpr char16_t kSpinBackspace = 8;
constexpr char16_t kSpinReturn = 13;
constexpr char16_t kSpinEscape = 27;
// The hexadecimal prefix "0x" that the caret may not enter.
constexpr int kHexPrefixLength = 2;

// A character of the number categories, the vulgar fractions aside.
bool IsSpinDigit(Char Key) {
    const char16_t code = Key.unicode();
    // ¼, ½ and ¾ belong to Number_Other, which the switch below accepts, so they have to be turned
    // away before it.
    if (code == u'\u00BC' || code == u'\u00BD' || code == u'\u00BE') {
        return false;
    }
    switch (Key.category()) {
        case QChar::Number_DecimalDigit:
        case QChar::Number_Letter:
        case QChar::Number_Other:
            return true;
        default:
            return false;
    }
}

// Return is left out on purpose: IsValidSpinChar therefore refuses it, and HandleChar deals with
// it before KeyPress is reached.
bool IsSpinControlKey(Char Key) {
    return Key.unicode() < 32 && Key.unicode() != kSpinReturn;
}

}  // namespace

// Starts from a verdict that suits several kinds and lets each kind narrow or replace it, so the
// order of the blocks matters. Key is a reference because the float and time kinds may swap the
// typed character for the locale's separator, and KeyPress hands the swapped one on.
bool TAdvSpinEdit::IsValidSpinChar(Char& Key) {
    const TFormatSettings& settings = FormatSettings();
    const bool separator = Key == settings.DecimalSeparator || Key == settings.ThousandSeparator ||
                           Key == settings.TimeSeparator || Key == settings.DateSeparator;
    bool valid =
        separator || IsSpinDigit(Key) || Key == u'+' || Key == u'-' || IsSpinControlKey(Key);
    if (spinType_ == AdvSpin::sptNormal && separator) {
        valid = false;
    }
    // A time or date separator that doubles as a number's character keeps its verdict.
    const auto numberCharacter = [&](Char Separator) {
        // With "," for decimals and "." for both thousands and dates, a "." typed into a float
        // field is a date separator outside a date field. It is shared with the thousands, so it
        // is not refused here and becomes "," further down.
        const bool shared = Separator == settings.DecimalSeparator ||
                            Separator == settings.ThousandSeparator || Separator == u'-' ||
                            Separator == u'+';
        return shared && (spinType_ == AdvSpin::sptNormal || spinType_ == AdvSpin::sptFloat);
    };
    if (Key == settings.TimeSeparator && spinType_ != AdvSpin::sptTime) {
        valid = valid && numberCharacter(settings.TimeSeparator);
    }
    if (Key == settings.DateSeparator && spinType_ != AdvSpin::sptDate) {
        valid = valid && numberCharacter(settings.DateSeparator);
    }
    const String text = Text();
    // Taken before Key can be swapped, so the later tests on code see the character that was
    // really typed.
    const char16_t code = Key.unicode();
    if (spinType_ == AdvSpin::sptFloat && code != kSpinEscape && code != kSpinReturn &&
        code != kSpinBackspace) {
        // Either separator key serves as the decimal one; grouping characters are not typed into a
        // float.
        if (Key == settings.ThousandSeparator) {
            Key = settings.DecimalSeparator;
        }
        if (Key == settings.DecimalSeparator) {
            // A selection over the whole text is replaced by the key, so a separator inside it
            // does not count as a second one. An empty field meets this test too, as both lengths
            // are 0.
            if (SelLength() == text.size()) {
                valid = true;
            } else if (text.contains(settings.DecimalSeparator) || precision_ == 0) {
                valid = false;
            }
        }
        // One-based, so 0 means that there is no separator. With "12.34" and a precision of 2 it
        // is 3: at caret 4 the text has its 3 + 2 characters and another decimal is refused, while
        // at caret 2 a digit still goes into the whole part.
        const int separatorAt = int(text.indexOf(settings.DecimalSeparator)) + 1;
        if (precision_ > 0 && separatorAt > 0 && SelStart() >= separatorAt && SelLength() == 0 &&
            text.size() >= separatorAt + precision_) {
            valid = false;
        }
    }
    if (spinType_ == AdvSpin::sptTime) {
        // Comma and full stop stand in for the time separator. Only the character changes here: a
        // key that was refused above stays refused.
        if ((Key == u',' || Key == u'.') && Key != settings.TimeSeparator) {
            Key = settings.TimeSeparator;
        }
        // One separator at most can be typed, the one between hours and minutes.
        if (Key == settings.TimeSeparator && text.contains(settings.TimeSeparator)) {
            valid = false;
        }
    }
    if (spinType_ == AdvSpin::sptHex) {
        const bool hexDigit = (Key >= u'0' && Key <= u'9') || (Key >= u'A' && Key <= u'F') ||
                              (Key >= u'a' && Key <= u'f') || IsSpinControlKey(Key);
        // Replaces the verdict reached so far instead of narrowing it, so signs and separators
        // that passed above are refused here.
        valid = hexDigit && SelStart() >= kHexPrefixLength;
        // Backspace at caret 2 would delete the "x" of the prefix, although the caret itself
        // stands at an allowed place.
        if (code == kSpinBackspace && SelStart() == kHexPrefixLength) {
            valid = false;
        }
    }
    // With the editor off, characters and Backspace are refused, but other control codes keep
    // their verdict, such as the 3 that Ctrl+C sends.
    if (!editorEnabled_ && valid && (code >= 32 || code == kSpinBackspace)) {
        valid = false;
    }
    return valid;
}

void TAdvSpinEdit::KeyPress(Char& Key) {
    if (!IsValidSpinChar(Key)) {
        // A null Key marks the character as used up; the test below then keeps it from the
        // inherited KeyPress.
        Key = Char();
        winapi::MessageBeep(winapi::MB_OK);
    }
    if (!Key.isNull()) {
        TCustomEdit::KeyPress(Key);
    }
}

void TAdvSpinEdit::ToggleSign() {
    // Text, caret and selection are read first because SetText can move the caret. The caret then
    // shifts with the sign: "12" with the caret at 1 becomes "-12" with the caret at 2, still
    // between the same digits.
    String text = Text();
    int caret = SelStart();
    const int length = SelLength();
    if (text.startsWith(u'-')) {
        text.remove(0, 1);
        caret = std::max(0, caret - 1);
    } else {
        text.prepend(u'-');
        ++caret;
    }
    SetText(text);
    SetSelStart(caret);
    SetSelLength(length);
}

void TAdvSpinEdit::HandleChar(TMessage& Message) {
    const Char key(char16_t(Message.WParam));
    // A plus is swallowed silently: the message counts as handled and neither KeyPress nor the
    // inherited procedure sees it.
    if (key == u'+') {
        Message.Result = 1;
        return;
    }
    // Minus flips the sign of the whole text wherever the caret stands. In a date field whose
    // separator is "-" it is ordinary text and goes the normal way.
    if (key == u'-' && !(spinType_ == AdvSpin::sptDate && FormatSettings().DateSeparator == u'-')) {
        if (signed_) {
            ToggleSign();
        }
        // KeyPress still runs, on a copy, so the key is checked and reported like others. The
        // message itself is not passed on, so no second "-" is inserted at the caret.
        Char pressed = key;
        KeyPress(pressed);
        Message.Result = 1;
        return;
    }
    if (key == kSpinReturn) {
        Char pressed = key;
        // Called directly, since KeyPress would refuse Return and beep.
        if (OnKeyPress) {
            OnKeyPress(this, pressed);
        }
        // Return is posted to the parent as a key down and up, so that it can react to it although
        // this field has used the character.
        if (!defaultHandling_ && Parent() != nullptr) {
            PostMessage(Parent(), WM_KEYDOWN, VK_RETURN);
            PostMessage(Parent(), WM_KEYUP, VK_RETURN);
        }
        Message.Result = 1;
        return;
    }
    TCustomEdit::WndProc(Message);
}

void TAdvSpinEdit::RestoreSelection(int Start, int Length) {
    SetSelStart(Start);
    SetSelLength(Length);
}

void TAdvSpinEdit::KeyDown(std::uint16_t& Key, TShiftState Shift) {
    const int start = SelStart();
    const int length = SelLength();
    const String before = Text();
    // The inherited handler runs first and may change Key; the switch below acts on what it
    // leaves. Selection and text were noted before it for the same reason.
    TCustomEdit::KeyDown(Key, Shift);
    // With a selection there is no single digit at the caret to choose the step by.
    const bool smart = incrementSmart_ && length == 0;
    const int direction = Key == VK_PRIOR || Key == VK_UP ? 1 : -1;
    switch (Key) {
        case VK_RETURN:
            // Ctrl+Return also steps the value up: the posted VK_UP comes back through this method
            // once the current key is done.
            if (Shift & ssCtrl) {
                PostMessage(this, WM_KEYDOWN, VK_UP);
            }
            if (returnIsTab_) {
                Key = VK_TAB;
                PostMessage(this, WM_KEYDOWN, VK_TAB);
            } else {
                RestoreSelection(start, length);
            }
            break;
        case VK_PRIOR:
        case VK_NEXT:
            // Only the integer and float kinds have a page step, and SmartStep changes nothing for
            // the others. The key is used up all the same, so a page key has no effect on a date,
            // time or hexadecimal field.
            if (smart) {
                SmartStep(direction);
            } else if (spinType_ == AdvSpin::sptNormal) {
                AddToValue(std::int64_t(direction) * incrementPage_);
            } else if (spinType_ == AdvSpin::sptFloat) {
                SetFloatValue(FloatValue() + direction * incrementFloatPage_);
            }
            Key = 0;
            RestoreSelection(start, length);
            break;
        case VK_UP:
        case VK_DOWN:
            if (smart && (spinType_ == AdvSpin::sptNormal || spinType_ == AdvSpin::sptFloat)) {
                SmartStep(direction);
            } else {
                Step(direction);
            }
            // Clearing Key keeps the arrow from moving the caret as well, and the selection noted
            // at the start replaces the one Step left.
            Key = 0;
            RestoreSelection(start, length);
            break;
        case VK_DELETE:
            // Delete removes the character after the caret, so at 0 or 1 it would eat into "0x".
            if (!editorEnabled_ || (spinType_ == AdvSpin::sptHex && start < kHexPrefixLength)) {
                Key = 0;
            }
            break;
        default:
            break;
    }
    if (Text() != before) {
        SetModified(true);
    }
}

bool TAdvSpinEdit::DoMouseWheelUp(TShiftState Shift, TPoint MousePos) {
    // The value steps only when the inherited handler did not take the wheel. Returning true in
    // both cases reports the turn as handled.
    if (!TCustomEdit::DoMouseWheelUp(Shift, MousePos)) {
        StepUp();
    }
    return true;
}

bool TAdvSpinEdit::DoMouseWheelDown(TShiftState Shift, TPoint MousePos) {
    if (!TCustomEdit::DoMouseWheelDown(Shift, MousePos)) {
        StepDown();
    }
    return true;
}

void TAdvSpinEdit::HandlePaste(TMessage& Message) {
    if (!editorEnabled_ || ReadOnly()) {
        return;
    }
    const String pasted = Clipboard()->AsText();
    if (pasted.isEmpty()) {
        return;
    }
    const String text = Text();
    const int start = SelStart();
    // The text as it would read after the paste, with the selection replaced. "12" with the caret
    // at 1 and "5" pasted gives "152", which passes; "a" gives "1a2" and the paste is dropped. The
    // parsed number itself is not used.
    const String result = text.left(start) + pasted + text.mid(start + SelLength());
    double number = 0;
    if (TryStrToFloat(result, number, FormatSettings())) {
        TCustomEdit::WndProc(Message);
    }
}

void TAdvSpinEdit::DoEnter() {
    // A pressed left button means the focus came by a click, which places the caret itself, so
    // selecting all would get in its way. With the editor off the caret is of no use and
    // everything is selected anyway.
    const bool leftDown = QGuiApplication::mouseButtons().testFlag(Qt::LeftButton);
    if (AutoSelect() && (!leftDown || !editorEnabled_)) {
        SelectAll();
    }
    TCustomEdit::DoEnter();
}

void TAdvSpinEdit::DoExit() {
    // An empty field is left alone only where null is allowed; otherwise the value its text reads
    // as is checked like any other.
    if (!allowNullValue_ || !Text().isEmpty()) {
        switch (spinType_) {
            case AdvSpin::sptNormal: {
                const int value = Value();
                // The text is rewritten only when out of range, so "007" stays as typed. SetValue
                // clamps by itself: with a checked maximum of 100, a typed 250 is passed on as 250
                // and written as "100".
                if (ClampValue(value) != value) {
                    SetValue(value);
                }
                break;
            }
            case AdvSpin::sptFloat:
                // Written back even when in range, which brings the typed text into the format of
                // precision_: "1.5" becomes "1.50" at a precision of 2.
                SetFloatValue(ClampFloatValue(FloatValue()));
                break;
            case AdvSpin::sptDate: {
                const TDateTime value = DateValue();
                if (ClampDateValue(value) != value) {
                    SetDateValue(value);
                }
                break;
            }
            case AdvSpin::sptTime: {
                const TDateTime value = TimeValue();
                if (ClampDateValue(value) != value) {
                    SetTimeValue(value);
                }
                break;
            }
            case AdvSpin::sptHex:
                // SetHexValue does not clamp, so the limits have to be applied here.
                SetHexValue(ClampValue(HexValue()));
                break;
        }
    }
    TCustomEdit::DoExit();
}
