// TAdvEdit: the character filter. A key is dropped (the platform edit never sees it) or passed
// to the inherited handling, which types it at once, so the steps after a pass see the result.
#include "edits/AdvEdit.h"

#include "edits/AdvEditNumbers.h"
#include "platform/core/FormatSettings.h"
#include "platform/ui/KeyMapping.h"

#include <cstdlib>

namespace {

// A Ctrl+letter chord arrives as the letter's place in the alphabet, so Ctrl+A is 1 and Ctrl+V is
// 22. HandleChar has to sort these codes out before the type filters see a key.
constexpr char16_t kCtrlA = 1, kCtrlC = 3, kBackspace = 8, kTab = 9, kLineFeed = 10, kReturn = 13,
                   kCtrlV = 22, kCtrlX = 24, kEscape = 27;
// Bit 22 of the key data, bit 0x40 of the scan code: set for the keypad's decimal key.
constexpr LPARAM kKeypadDecimalKeyData = LPARAM(1) << 22;

bool IsDigitKey(Char Key) {
    return Key >= u'0' && Key <= u'9';
}

bool IsLetterKey(Char Key) {
    return (Key >= u'A' && Key <= u'Z') || (Key >= u'a' && Key <= u'z');
}

bool IsHexKey(Char Key) {
    return IsDigitKey(Key) || (Key >= u'A' && Key <= u'F') || (Key >= u'a' && Key <= u'f');
}

// Backspace, Tab and Return: the editing keys most types let through.
bool IsEditingKey(Char Key) {
    return Key == kBackspace || Key == kTab || Key == kReturn;
}

bool IsRangeSeparator(Char Key) {
    return Key == u',' || Key == u'-' || Key == u';';
}

// A negative GetKeyState means the key is held. The state goes with the message being handled, so
// it fits the character in hand.
bool CtrlKeyDown() {
    return GetKeyState(VK_LCONTROL) < 0 || GetKeyState(VK_RCONTROL) < 0;
}

Char DecimalSeparator() {
    return FormatSettings().DecimalSeparator;
}

Char ThousandSeparator() {
    return FormatSettings().ThousandSeparator;
}

}  // namespace

// ---- auxiliary rules ----

bool TAdvEdit::IsSignKey(Char Key) const {
    return signed_ && IsNumericType() && Key == u'-';
}

// Counts one more than the characters before the decimal separator, leaving out thousand
// separators and, in a signed numeric field, the minus. "1,234.5" with a decimal point becomes
// "1234.5" and gives 5, so a result above lengthLimit_ means that a limit of 4 is already used up.
int TAdvEdit::IntegerPartLength(const String& Value) const {
    String text = Value;
    text.remove(ThousandSeparator());
    const qsizetype separator = text.indexOf(DecimalSeparator());
    int length = separator < 0 ? int(text.size()) + 1 : int(separator) + 1;
    if (signed_ && IsNumericType() && text.contains(u'-')) {
        --length;
    }
    return length;
}

// One-based and counted over the control text, prefix included. With prefix "$" and value "12.5"
// it gives 4: caret 3 still stands before the separator, caret 4 after it. Without a separator the
// result lies past the end, so every caret counts as being in the integer part.
int TAdvEdit::DecimalSeparatorPosition() {
    const String value = Text();
    const qsizetype separator = value.indexOf(DecimalSeparator());
    if (separator < 0) {
        return int(prefix_.size() + value.size() + suffix_.size()) + 1;
    }
    return int(prefix_.size() + separator) + 1;
}

// True when the caret stands among the decimals and they already number precision_. For "1.25"
// with precision 2, carets 2 to 4 qualify; caret 1, before the separator, does not.
bool TAdvEdit::DecimalsFull(const String& Value, int Caret) const {
    const int p = Caret - int(prefix_.size());
    const qsizetype separator = Value.indexOf(DecimalSeparator());
    if (precision_ <= 0 || Value.size() - p > precision_ || separator < 0) {
        return false;
    }
    return p >= separator + 1 && Value.size() - (separator + 1) >= precision_;
}

// Accepts a new separator only where the nearest thousand separator leaves exactly three
// characters between. In "1,234" the comma has q = 2: caret 5 is 3 away and gives false, caret 4
// is 2 away and gives true. A text without thousand separators sets no such condition.
bool TAdvEdit::SeparatorTooClose(const String& Value, int Caret) const {
    const Char thousand = ThousandSeparator();
    String text = Value;
    int p = Caret - int(prefix_.size());
    auto d = int(text.size());
    if (!text.contains(thousand)) {
        return false;
    }
    for (qsizetype found = text.indexOf(thousand); found >= 0; found = text.indexOf(thousand)) {
        const int q = int(found) + 1;
        d = std::min(d, std::abs(q - p));
        if (std::abs(q - p) < 3) {
            return true;
        }
        if (p > q) {
            p -= q;
        }
        // The text is cut after each separator found, so the next search starts at the following
        // group; p was moved by the same amount when the caret lies beyond it.
        text.remove(0, q);
    }
    return d > 3;
}

// ---- the filter ----

void TAdvEdit::PassChar(TMessage& Message, Char Key) {
    // The key is written back into the message because it may differ from the one that arrived, as
    // with a changed case or the keypad's decimal key.
    Message.WParam = Key.unicode();
    TCustomEdit::WndProc(Message);
}

// Control keys and shortcuts are settled first, then the prefix and length limits, then Backspace,
// and only what remains reaches FilterByType. Moving the limits up would block copying or leaving
// a full field.
void TAdvEdit::HandleChar(TMessage& Message) {
    Char key(char16_t(Message.WParam));
    Message.Result = 1;  // dropped unless passed on
    if (!editorEnabled_) {
        return;
    }
    const bool ctrl = CtrlKeyDown();
    if (key == kReturn && ctrl) {
        return;
    }
    if (key == kReturn) {
        // Return never reaches the platform edit: a single-line field.
        Char pressed = key;
        KeyPress(pressed);
        if (!defaultHandling_ && Parent() != nullptr) {
            PostKeyToParent(VK_RETURN, true, false);
            if (ParentFormPreviewsKeys()) {
                // A null character stands in for Return, so the inherited handling runs without
                // the key itself.
                PassChar(Message, Char());
            } else {
                PostKeyToParent(VK_RETURN, false, true);
            }
        }
        Message.Result = 1;
        return;
    }
    if (key == kEscape && !defaultHandling_ && Parent() != nullptr) {
        // The return keeps Escape from being passed twice. Without key preview the parent gets its
        // copy first, and the code below then passes the key on.
        if (ParentFormPreviewsKeys()) {
            PassChar(Message, key);
            return;
        }
        PostKeyToParent(VK_ESCAPE, true, true);
    }
    if (key == kEscape) {
        PassChar(Message, key);
        return;
    }
    if (key == kCtrlA) {
        SelectAll();
        return;
    }
    // Passed ahead of the length limit, so a full field can still be copied, cut or pasted over.
    // Pasted text is checked in TakePasted instead.
    if (key == kCtrlC || key == kCtrlV || key == kCtrlX) {
        PassChar(Message, key);
        return;
    }
    if (excelStyleDecimalSeparator_ && (key == u'.' || key == u',') &&
        (Message.LParam & kKeypadDecimalKeyData) != 0) {
        // Must come before the limits and filters, which compare the key with DecimalSeparator().
        // Where that is a comma, the keypad's point goes on as a comma; the point on the main keys
        // stays as it is.
        key = DecimalSeparator();
    }
    const auto prefixLength = int(prefix_.size());
    const int caret = SelStart();
    const bool selection = SelLength() > 0;
    // With prefix "$" and the caret at 1, Backspace would delete the prefix itself.
    if (key == kBackspace && prefixLength > 0 && caret <= prefixLength && !selection) {
        return;
    }
    // Only the integer part is limited: with a limit of 4, "1234" takes no fifth digit, but
    // decimals can still be typed after the separator. A selection lifts the limit because the key
    // replaces it, and the separator and the sign use up no digit.
    if (lengthLimit_ > 0 && IntegerPartLength(Text()) > lengthLimit_ && !selection &&
        caret < DecimalSeparatorPosition() && key != kBackspace && key != DecimalSeparator() &&
        !IsSignKey(key)) {
        return;
    }
    if (key == kBackspace) {
        String after = ControlText();
        if (selection) {
            after.remove(caret, SelLength());
        } else if (caret > 0) {
            after.remove(caret - 1, 1);
        }
        // Worked out from the text as it will be, before the key is passed. The flag is set ahead
        // of the pass and again afterwards, since rewriting the text in between can clear it.
        const bool modified = ValueOf(after) != Text() || isModified_;
        SetModified(modified);
        PassChar(Message, key);
        if (editType_ == etMoney) {
            ApplyMoneyFormat();
        }
        SetModified(modified);
        UpdateLookup();
        return;
    }
    if (key == kLineFeed && ctrl) {
        return;
    }
    // The numeric filters and ToggleSign do not look at signed_ themselves, so an unsigned field
    // has to lose the minus here.
    if (key == u'-' && IsNumericType() && !signed_) {
        return;
    }
    if (FilterByType(Message, key)) {
        Tail();
    }
}

// The result says whether Tail should run, not whether the key was typed: FilterFloat returns true
// for some dropped keys, and false after toggling the sign itself.
bool TAdvEdit::FilterByType(TMessage& Message, Char& Key) {
    const auto accept = [&] {
        SetModified(true);
        PassChar(Message, Key);
        return true;
    };
    switch (editType_) {
        case etString:
        case etPassword:
            return accept();
        case etAlphaNumeric:
            return IsEditingKey(Key) || IsDigitKey(Key) || IsLetterKey(Key) ? accept() : false;
        case etValidChars:
            return validChars_.contains(Key) || Key == kBackspace ? accept() : false;
        case etInvalidChars:
            return !invalidChars_.contains(Key) || Key == kBackspace ? accept() : false;
        case etHex:
            return IsEditingKey(Key) || Key == u'-' || IsHexKey(Key) ? accept() : false;
        case etUppercase:
            // The flag is not set here; Tail takes it over from the platform edit.
            PassChar(Message, Key.toUpper());
            return true;
        case etLowerCase:
            PassChar(Message, Key.toLower());
            return true;
        case etMixedCase: {
            // Taken before the key is typed, because SetText replaces the whole text. The caret
            // then goes one past its old place, behind the new character.
            const int caret = SelStart();
            PassChar(Message, Key);
            SetText(MixedCaseText(Text()));
            SetSelStart(caret + 1);
            // Re-casing rewrites the text, which clears the flag; the user did type.
            SetModified(true);
            return true;
        }
        case etRange:
            return FilterRange(Message, Key);
        case etNumeric:
            return FilterNumeric(Message, Key);
        case etFloat:
            return FilterFloat(Message, Key);
        case etMoney:
            return FilterMoney(Message, Key);
    }
    return false;
}

bool TAdvEdit::FilterRange(TMessage& Message, Char Key) {
    if (!IsEditingKey(Key) && !IsDigitKey(Key) && !IsRangeSeparator(Key)) {
        return false;
    }
    SetModified(true);
    if (IsRangeSeparator(Key)) {
        // The caret counts the prefix, so its neighbours are looked up in the control text and not
        // in the value.
        const String text = ControlText();
        const int caret = SelStart();
        const bool beforeIsSeparator = caret > 0 && IsRangeSeparator(text[caret - 1]);
        const bool afterIsSeparator = caret < text.size() && IsRangeSeparator(text[caret]);
        // A separator may neither open the value nor touch another one: "1-5" takes a comma at its
        // end, but "1-5," takes no second.
        if (caret <= prefix_.size() || beforeIsSeparator || afterIsSeparator) {
            return false;
        }
    }
    PassChar(Message, Key);
    return true;
}

bool TAdvEdit::FilterNumeric(TMessage& Message, Char Key) {
    if (Key == u'-') {
        // With the whole value selected, the minus replaces it. An empty field meets the test too,
        // as 0 equals 0, and so starts with a lone minus.
        if (SelLength() == Text().size()) {
            SetControlText(prefix_ + u'-' + suffix_);
            SetSelStart(int(prefix_.size()) + 1);
            return false;
        }
        ToggleSign();
        return true;
    }
    if (IsEditingKey(Key) || IsDigitKey(Key) || CtrlKeyDown()) {
        PassChar(Message, Key);
        return true;
    }
    return false;
}

void TAdvEdit::ToggleSign() {
    const String value = Text();
    const int caret = SelStart();
    const auto prefixLength = int(prefix_.size());
    if (value.contains(u'-')) {
        // Dropping the first character relies on the minus leading the value. The caret moves back
        // with the text but never into the prefix.
        SetControlText(prefix_ + value.mid(1) + suffix_);
        SetSelStart(caret > prefixLength ? caret - 1 : prefixLength);
        return;
    }
    SetControlText(prefix_ + u'-' + value + suffix_);
    SetSelStart(caret + 1);
    SetModified(true);
}

// True means the key is dropped; false lets the caller carry on, perhaps with the next digit now
// selected. In "1.25" with precision 2, typing 7 at caret 3 selects the 5 and gives "1.27", while
// at caret 4 nothing is left to overwrite and the digit is dropped.
bool TAdvEdit::DecimalsFullStep(TMessage& Message, Char Key) {
    const String value = Text();
    const int caret = SelStart();
    const bool digit = IsDigitKey(Key);
    if (!DecimalsFull(value, caret) || !(digit || Key == DecimalSeparator()) || SelLength() > 0) {
        return false;
    }
    const int p = caret - int(prefix_.size());
    const qsizetype separator = value.indexOf(DecimalSeparator());
    if (precision_ > 0 && separator + 1 <= p && digit && value.size() > p) {
        SetSelLength(1);  // the digit overwrites the next one
        return false;
    }
    return true;  // dropped
}

// Turns a separator typed into an empty field into a zero and the separator, with the caret behind
// both. True tells the caller not to pass the key, which would add a second separator.
bool TAdvEdit::LeadingZeroStep(Char Key) {
    if (SelStart() != 0 || !Text().isEmpty() || Key != DecimalSeparator()) {
        return false;
    }
    SetControlText(prefix_ + u'0' + DecimalSeparator() + suffix_);
    SetSelStart(int(prefix_.size()) + 2);
    SetModified(true);
    return true;
}

bool TAdvEdit::FilterFloat(TMessage& Message, Char Key) {
    const Char decimal = DecimalSeparator();
    const Char thousand = ThousandSeparator();
    // A comma or point that is not the decimal separator is refused, even where it is the thousand
    // separator.
    if ((Key == u',' && decimal != u',') || (Key == u'.' && decimal != u'.')) {
        return false;
    }
    const bool known = IsEditingKey(Key) || IsDigitKey(Key) || Key == u',' || Key == u'-' ||
                       Key == u'.' || Key == thousand || Key == decimal;
    if (!known) {
        return true;  // dropped; the tail follows
    }
    const String value = Text();
    const String selected = SelText();
    // A value keeps one decimal separator, so typing another only moves on to the decimals. If the
    // selection holds the old one, the key replaces it and goes on.
    if (Key == decimal && !selected.contains(decimal) &&
        (value.contains(decimal) || precision_ == 0)) {
        if (precision_ > 0) {
            SelectAfterDecimal();
        }
        return false;
    }
    if (Key == u',' && value.contains(u',') && !selected.contains(u',') && thousand != u',') {
        return false;
    }
    if ((Key == thousand || Key == decimal) && SeparatorTooClose(value, SelStart())) {
        return false;
    }
    if (DecimalsFullStep(Message, Key) || LeadingZeroStep(Key)) {
        return false;
    }
    // With a selection the minus is not a toggle: it is passed below and replaces the selected
    // text.
    if (Key == u'-' && SelLength() == 0) {
        ToggleSign();
        SetModified(true);
        return false;
    }
    PassChar(Message, Key);
    return true;
}

bool TAdvEdit::FilterMoney(TMessage& Message, Char Key) {
    const Char decimal = DecimalSeparator();
    if (Key == decimal && (Text().contains(decimal) || precision_ == 0)) {
        if (precision_ > 0) {
            if (SelLength() == Text().size()) {
                SetText(QStringLiteral("0,0"));
            }
            SelectAfterDecimal();
        }
        return false;
    }
    if (!IsEditingKey(Key) && !IsDigitKey(Key) && Key != u'-' && Key != decimal) {
        return true;  // dropped; the tail follows
    }
    if (Key == decimal && SeparatorTooClose(Text(), SelStart())) {
        return false;
    }
    if (DecimalsFullStep(Message, Key) || LeadingZeroStep(Key)) {
        return false;
    }
    if (Key == u'-' && SelLength() == 0) {
        SetModified(true);
        ToggleSign();
        return false;
    }
    PassChar(Message, Key);
    const String value = Text();
    // An empty value, a lone minus or a separator just typed is an entry still under way and is
    // left unformatted. The platform edit's flag is read before ApplyMoneyFormat runs.
    if (!value.isEmpty() && value != QStringLiteral("-") && Key != decimal) {
        if (TCustomEdit::Modified()) {
            SetModified(true);
        }
        ApplyMoneyFormat();
    }
    return true;
}

void TAdvEdit::Tail() {
    // IntegerPartLength exceeds the limit once the field is full. With a limit of 4 and no prefix,
    // "1234" moves the focus on when the caret stands at 4, but not while it is further left.
    if (tabOnFullLength_ && lengthLimit_ > 0 && IntegerPartLength(Text()) > lengthLimit_ &&
        SelLength() == 0 && SelStart() == lengthLimit_) {
        FocusNextControl();
    }
    if (TCustomEdit::Modified()) {
        SetModified(true);
    }
    UpdateLookup();
}
