// TAdvEdit's own paste, copy and cut: the platform edit never pastes into the field by itself,
// so that every pasted text passes the edit type's rules.
#include "edits/AdvEdit.h"

#include "edits/AdvEditNumbers.h"
#include "platform/core/FormatSettings.h"
#include "platform/system/Clipboard.h"

#include <algorithm>

namespace {

// A single-line field takes the clipboard text up to its first line break. Clipboard texts
// here end their lines with LF alone, so both CR and LF end the line.
String PasteLineOf(const String& Value) {
    // A text that begins with a line break gives an empty line; one without a break comes back
    // whole.
    for (qsizetype i = 0; i < Value.size(); ++i) {
        if (Value[i] == u'\r' || Value[i] == u'\n') {
            return Value.left(i);
        }
    }
    return Value;
}

// Only ASCII letters and digits count, so one accented letter makes an etAlphaNumeric field refuse
// the whole paste.
bool IsAlphaNumeric(QChar C) {
    return (C >= u'0' && C <= u'9') || (C >= u'A' && C <= u'Z') || (C >= u'a' && C <= u'z');
}

// An empty value passes, as there is no character to object to.
bool AllOf(const String& Value, const auto& Allowed) {
    return std::all_of(Value.begin(), Value.end(), Allowed);
}

}  // namespace

// SelStart counts the prefix and the value does not, so the prefix length comes off. In "$123" a
// selection of two characters from 2 starts at 1 in the value and gives "23".
String TAdvEdit::SelectedValue() {
    const int start = std::max(SelStart() - int(prefix_.size()), 0);
    return Text().mid(start, SelLength());
}

// Builds the whole value as it would stand after the paste and has that judged, first by the
// events and then by TakePasted. Checking the inserted piece alone would miss a second minus or
// decimal separator.
void TAdvEdit::HandlePaste() {
    if (ReadOnly()) {
        return;
    }
    const String clipboard = Clipboard()->AsText();
    if (!clipboard.isEmpty()) {
        const String line = PasteLineOf(clipboard);
        const int prefixLength = int(prefix_.size());
        const String value = Text();
        // Start and length are held inside the value, so a selection reaching into prefix or
        // suffix replaces only value text. In "$123%" selecting "23%" gives start 1 and length 2,
        // and pasting 9 makes "19".
        const int start = std::clamp(SelStart() - prefixLength, 0, int(value.size()));
        const int length = std::min(SelLength(), int(value.size()) - start);
        String pasted = value.left(start) + line + value.mid(start + length);
        bool allow = true;
        if (OnClipboardPaste) {
            OnClipboardPaste(this, pasted, allow);
        }
        // Both events run, even if the first one has already refused.
        if (OnClipboardCanPaste) {
            OnClipboardCanPaste(this, pasted, allow);
        }
        if (!allow) {
            return;
        }
        // Cut after the events, and from the end of the whole result, so the old text behind the
        // caret is lost before the pasted part.
        if (MaxLength() > 0) {
            pasted = pasted.left(MaxLength());
        }
        if (TakePasted(pasted, clipboard)) {
            // TakePasted has written a money value back through SetFloatValue, so positions worked
            // out from the raw paste may no longer fit it.
            if (editType_ == etMoney && ControlText().size() > 3) {
                SelectAll();
            } else if (length > 0) {
                // The pasted part stays selected.
                Perform(EM_SETSEL, WPARAM(start + prefixLength),
                        LPARAM(start + prefixLength + line.size()));
            } else {
                const int caret = start + prefixLength + int(line.size());
                Perform(EM_SETSEL, WPARAM(caret), LPARAM(caret));
            }
        }
    }
    UpdateLookup();
    // Reached also when the clipboard was empty or TakePasted refused. Unlike Tail, this compares
    // the length of the whole value, not of its integer part.
    if (tabOnFullLength_ && lengthLimit_ > 0 && Text().size() == lengthLimit_) {
        FocusNextControl();
    }
}

// Value is the complete new text, not just the pasted piece. Each refusal comes before the first
// SetText, so false means the field is unchanged.
bool TAdvEdit::TakePasted(const String& Value, const String& Clipboard) {
    const bool unsignedOk = signed_ || !Value.contains(u'-');
    switch (editType_) {
        case etString:
        case etPassword:
            SetText(Value);
            SetModified(true);
            return true;
        case etUppercase:
        case etLowerCase:
        case etMixedCase:
            SetText(editType_ == etUppercase   ? Value.toUpper()
                    : editType_ == etLowerCase ? Value.toLower()
                                               : MixedCaseText(Value));
            SetModified(true);
            return true;
        case etNumeric:
            if (ClassifyNumber(Value) != ncInteger || !unsignedOk) {
                return false;
            }
            break;
        case etFloat:
        case etMoney: {
            const String trimmed = Value.trimmed();
            const TNumberClass kind = ClassifyNumber(trimmed);
            // Looks at the whole clipboard text, so with precision 0 a decimal separator on a
            // later line also refuses the paste.
            const bool decimalsRefused =
                precision_ == 0 && Clipboard.contains(FormatSettings().DecimalSeparator);
            if (kind == ncInvalid || kind == ncHex || decimalsRefused ||
                !(signed_ || !trimmed.contains(u'-'))) {
                return false;
            }
            SetText(trimmed);
            // Reading the number and writing it back puts it in the field's own format. The flag
            // is set last, as rewriting the text clears it.
            SetFloatValue(FloatValue());
            SetModified(true);
            return true;
        }
        case etHex: {
            const TNumberClass kind = ClassifyNumber(Value);
            // Text made of digits alone is classed as an integer, yet is a valid hex value too.
            if (kind != ncInteger && kind != ncHex) {
                return false;
            }
            SetText(Value);
            return true;
        }
        case etAlphaNumeric:
            if (!AllOf(Value, IsAlphaNumeric)) {
                return false;
            }
            break;
        case etValidChars:
            if (!AllOf(Value, [this](QChar C) { return validChars_.contains(C); })) {
                return false;
            }
            break;
        case etInvalidChars:
            if (!AllOf(Value, [this](QChar C) { return !invalidChars_.contains(C); })) {
                return false;
            }
            break;
        case etRange:
            // A range field takes no paste at all; its text is typed through FilterRange.
            return false;
    }
    SetText(Value);
    SetModified(true);
    return true;
}

void TAdvEdit::HandleCopy(TMessage& Message) {
    // During a cut blockCopy_ is set, so a copy made on its behalf does not raise OnClipboardCopy
    // as well.
    if (OnClipboardCopy && !blockCopy_) {
        bool allow = true;
        OnClipboardCopy(this, SelectedValue(), allow);
        if (!allow) {
            return;
        }
    }
    TCustomEdit::WndProc(Message);
}

void TAdvEdit::HandleCut(TMessage& Message) {
    blockCopy_ = true;
    bool allow = true;
    if (OnClipboardCut) {
        OnClipboardCut(this, SelectedValue(), allow);
    }
    if (allow) {
        TCustomEdit::WndProc(Message);
    }
    // Left set, it would silence OnClipboardCopy for every later copy.
    blockCopy_ = false;
    // Raised also when the cut was refused.
    Change();
}
