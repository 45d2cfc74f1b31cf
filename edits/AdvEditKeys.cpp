// TAdvEdit: key down, key up, the special-key query, the mouse and the selection commands. The
// caret and selection stay within the value: never inside the prefix or the suffix.
#include "edits/AdvEdit.h"

#include "platform/core/FormatSettings.h"
#include "platform/graphics/Font.h"
#include "platform/ui/ControlEvents.h"
#include "platform/ui/Forms.h"
#include "platform/ui/KeyMapping.h"

#include <QtGui/QFontMetrics>

#include <algorithm>

namespace {

bool CtrlHeld() {
    return IsShiftKeyDown(VK_CONTROL);
}

}  // namespace

// ---- helpers ----

TCustomForm* TAdvEdit::ParentFormOf() const {
    return GetParentForm(this);
}

// False when the field stands on no form, so callers need no null test of their own.
bool TAdvEdit::ParentFormPreviewsKeys() const {
    const TCustomForm* const form = ParentFormOf();
    return form != nullptr && form->KeyPreview();
}

// The messages are queued, not sent, so the parent handles them only after the current handler has
// returned. Asked for both, it queues the press before the release. The last argument is 0, so the
// messages carry no repeat count or scan code.
void TAdvEdit::PostKeyToParent(std::uint16_t Key, bool Down, bool Up) {
    if (Down) {
        PostMessage(Parent(), WM_KEYDOWN, Key, 0);
    }
    if (Up) {
        PostMessage(Parent(), WM_KEYUP, Key, 0);
    }
}

void TAdvEdit::FocusNextControl() {
    if (TCustomForm* const form = ParentFormOf()) {
        // Both parameters 0 ask the form for the next control in tab order.
        form->Perform(WM_NEXTDLGCTL, 0, 0);
    }
}

// Position just after the value, counted in the shown text, where the prefix comes first: prefix
// "$" and value "150" give 1 + 3 = 4. The suffix begins there, so the key and mouse handlers use
// it as their right limit.
int TAdvEdit::ValueEnd() {
    return int(prefix_.size() + Text().size());
}

// Raises the key event for keys that skip the inherited handling. The key is a local copy, so a
// handler that changes it does not change Message, and Alt is taken out of the shift state.
void TAdvEdit::RaiseKeyDown(const TMessage& Message) {
    auto key = std::uint16_t(Message.WParam);
    KeyDown(key, CurrentShiftState() & ~ssAlt);
}

// ---- selection commands ----

void TAdvEdit::SelectAll() {
    const String value = Text();
    const auto prefixLength = int(prefix_.size());
    int start = 0;
    auto length = int(value.size());
    if (!prefix_.isEmpty() || !suffix_.isEmpty()) {
        start = prefixLength;
    }
    if (showURL_) {
        for (const String& marker : {QStringLiteral("://"), QStringLiteral("mailto:")}) {
            if (const qsizetype at = value.indexOf(marker); at >= 0) {
                const auto after = int(at + marker.size());
                start = prefixLength + after;
                length = int(value.size()) - after;
                break;
            }
        }
    }
    Perform(EM_SETSEL, WPARAM(start), LPARAM(start + length));
}

void TAdvEdit::SelectBeforeDecimal() {
    const qsizetype separator = Text().indexOf(FormatSettings().DecimalSeparator);
    // Puts the caret just before the separator, or at the value's start when there is none. With
    // "." as separator, prefix "$" and value "12.5" give 1 + 2 = 3.
    SetSelStart(int(prefix_.size()) + (separator < 0 ? 0 : int(separator)));
}

void TAdvEdit::SelectAfterDecimal() {
    const qsizetype separator = Text().indexOf(FormatSettings().DecimalSeparator);
    // One further than SelectBeforeDecimal, past the separator itself: "$" and "12.5" give 1 + 2 +
    // 1 = 4. Without a separator the extra step is left out and the caret goes to the value's
    // start.
    SetSelStart(int(prefix_.size()) + (separator < 0 ? 0 : int(separator) + 1));
}

// ---- key down ----

void TAdvEdit::HandleKeyDown(TMessage& Message) {
    const auto key = std::uint16_t(Message.WParam);
    const bool shift = IsShiftKeyDown(VK_SHIFT);
    const auto prefixLength = int(prefix_.size());
    const bool hasPrefix = !prefix_.isEmpty();
    const bool hasSuffix = !suffix_.isEmpty();
    // A swallowed key never reaches the inherited handling; its characters still follow, as
    // the platform's own keyboard sends them.
    Message.Result = 0;
    // Tested before anything else, so a field with its editor disabled raises no key event and
    // does not drive the lookup list either.
    if (!editorEnabled_) {
        Message.Result = 1;
        return;
    }
    const bool lookupShown = LookupVisible();
    if (!lookupShown && (key == VK_UP || key == VK_DOWN)) {
        // Without a lookup list shown, the arrows only raise the event.
        RaiseKeyDown(Message);
        return;
    }
    // Comes before the Ctrl test, so Enter picks the entry even with Ctrl held. HandleLookupKey
    // does not know Enter, so the choice has to be made here.
    if (lookupShown && key == VK_RETURN) {
        SelectLookupItem();
        Message.Result = 1;
        return;
    }
    // Ctrl+Tab and Ctrl+Enter go straight to the inherited handling, past the list keys and the
    // caret limits below.
    if ((key == VK_TAB || key == VK_RETURN) && CtrlHeld()) {
        TCustomEdit::WndProc(Message);
        return;
    }
    // While the list shows, Home, End, the page keys and the arrows up and down move in it. They
    // must be taken here, before the switch below gives Home and End to the caret.
    if (lookupShown && HandleLookupKey(key)) {
        Message.Result = 1;
        return;
    }
    // These positions count the prefix, unlike indexes into Text(). They are read before the
    // inherited handling, which may move the caret.
    const int start = SelStart();
    const int length = SelLength();
    const int selectionEnd = start + length;
    switch (key) {
        case VK_RIGHT:
            // One more step right would enter the suffix.
            if (hasSuffix && selectionEnd >= ValueEnd()) {
                return;
            }
            break;
        case VK_DELETE:
            // With nothing selected at the value's end, Delete would remove the first character of
            // the suffix. With a selection it goes on.
            if (hasSuffix && selectionEnd >= ValueEnd() && length == 0) {
                return;
            }
            if (hasSuffix) {
                SetModified(true);
            }
            break;
        case VK_LEFT:
            if (hasPrefix && selectionEnd <= prefixLength) {
                return;
            }
            break;
        case VK_END:
            if (hasSuffix) {
                const int end = ValueEnd();
                // With Shift the start stays as the anchor; without it both ends coincide and only
                // the caret moves. For "$150 kg" and a start of 2 that gives 2 to 4 or 4 to 4.
                Perform(EM_SETSEL, WPARAM(shift ? start : end), LPARAM(end));
                return;
            }
            break;
        case VK_HOME:
            if (hasPrefix) {
                if (shift) {
                    Perform(EM_SETSEL, WPARAM(prefixLength), LPARAM(ValueEnd()));
                } else {
                    SetSelStart(prefixLength);
                }
                return;
            }
            break;
        case VK_BACK:
            // At a start up to one past the prefix only the event is raised, and the modified flag
            // is not set here. With a one-character prefix that covers starts 0 to 2.
            if (hasPrefix && start <= prefixLength + 1) {
                RaiseKeyDown(Message);
                return;
            }
            SetModified(true);
            break;
        default:
            break;
    }
    if (key == VK_DELETE && start >= prefixLength) {
        if (lengthLimit_ > 0) {
            // Tries the deletion on a copy first. Subtracting the prefix length turns the caret
            // position into an index of the value: prefix 2 and caret 4 give index 2. With nothing
            // selected, one character goes.
            String after = Text();
            after.remove(start - prefixLength, length > 0 ? length : 1);
            if (IntegerPartLength(after) - 1 > lengthLimit_) {
                return;  // deleting a decimal separator may not make the integer part too long
            }
        }
        SetModified(true);
    }
    TCustomEdit::WndProc(Message);
    // Runs after the inherited call, because the format has to be applied to the text left by the
    // deletion.
    if (key == VK_DELETE && editType_ == etMoney) {
        ApplyMoneyFormat();
    }
    // Last guard for keys without a case above: a caret that ended up inside the prefix is brought
    // back to the value's start.
    if (hasPrefix && SelStart() < prefixLength) {
        SetSelStart(prefixLength);
    }
}

// ---- key up ----

void TAdvEdit::HandleKeyUp(TMessage& Message) {
    const auto key = std::uint16_t(Message.WParam);
    TCustomEdit::WndProc(Message);
    // Focus moves on the release of Enter and not on the press. Showing() is asked after the
    // inherited handling, so a field hidden by then moves no focus.
    if (key == VK_RETURN && returnIsTab_ && Showing()) {
        FocusNextControl();
    }
}

// ---- special keys ----

void TAdvEdit::HandleWantSpecialKey(TMessage& Message) {
    const TCustomForm* const form = ParentFormOf();
    if (form == nullptr) {
        TCustomEdit::WndProc(Message);
        return;
    }
    // A one-time flag, set below when Escape closes the list. The next query is dropped without
    // the inherited handling, and the flag clears itself.
    if (blockDefaultHandling_) {
        blockDefaultHandling_ = false;
        return;
    }
    if (Message.WParam == VK_ESCAPE && CanUndo() && !form->KeyPreview()) {
        // The first Escape only closes an open list and keeps the typed text. With no list open,
        // Escape brings back origText_ and selects it.
        if (LookupVisible()) {
            HideLookup();
            blockDefaultHandling_ = true;
        } else {
            SetText(origText_);
            SelectAll();
        }
        if (focusFontColor_ != clNone) {
            ShowFontColor(focusFontColor_);
        }
        SetModified(false);
        // Clears the key so that the inherited call below no longer sees an Escape. The parent
        // gets its own copy through the queue when defaultHandling_ is set.
        Message.WParam = 0;
        if (defaultHandling_ && Parent() != nullptr) {
            PostKeyToParent(VK_ESCAPE, true, true);
        }
    }
    TCustomEdit::WndProc(Message);
}

// ---- mouse ----

void TAdvEdit::HandleMouseUp(TMessage& Message) {
    if (buttonDown_) {
        // The press inside the selection did not become a drag: a plain click there.
        const TWMMouse mouse(Message);
        const int at = CharFromPos(TPoint(mouse.XPos(), mouse.YPos()));
        // Equal ends drop the old selection and leave the caret at the clicked character.
        Perform(EM_SETSEL, WPARAM(at), LPARAM(at));
        Click();
        buttonDown_ = false;
    }
    TCustomEdit::WndProc(Message);
    // The handle is tested again because the click handler may have destroyed the window. When
    // ClickLink reports a link click, the selection is left as it is.
    if (!HandleAllocated() || ClickLink()) {
        return;
    }
    const auto prefixLength = int(prefix_.size());
    const int start = SelStart();
    const int end = start + SelLength();
    const int valueEnd = ValueEnd();
    // Brings the selection back into the value after the inherited handling has set it. In "$150
    // kg" the value runs from 1 to 4: a start of 0 selects 1 to 4, a caret at 5 goes to 4, and a
    // selection from 2 to 6 is cut to 2 to 4.
    if (!prefix_.isEmpty() && start < prefixLength) {
        Perform(EM_SETSEL, WPARAM(prefixLength), LPARAM(valueEnd));
    } else if (!suffix_.isEmpty() && start > valueEnd) {
        SetSelStart(valueEnd);
    } else if (!suffix_.isEmpty() && end > valueEnd) {
        Perform(EM_SETSEL, WPARAM(start), LPARAM(valueEnd));
    }
}

void TAdvEdit::HandleMouseEnter(TMessage& Message) {
    mouseInControl_ = Enabled();
    if (autoFocus_ && !HasState(csDesigning)) {
        const TCustomForm* const form = ParentFormOf();
        // Hovering takes the focus only while the form is active, so moving the mouse over a
        // window in the background does not pull the focus there.
        if ((form == nullptr || form->Active()) && CanFocus()) {
            SetFocus();
        }
    }
    TCustomEdit::WndProc(Message);
}

void TAdvEdit::HandleMouseLeave(TMessage& Message) {
    mouseInControl_ = false;
    TCustomEdit::WndProc(Message);
}

void TAdvEdit::HandleHintShow(TMessage& Message) {
    TCustomEdit::WndProc(Message);
    auto* const info = reinterpret_cast<THintInfo*>(Message.LParam);
    if (info == nullptr || !hintShowLargeText_) {
        return;
    }
    const String text = Text();
    // Replaces the hint only when the value, without prefix and suffix, is wider than the field.
    // The inherited handling has run already, so its text and place are overwritten; the hint then
    // stands on the field's top left corner.
    if (QFontMetrics(Font()->ToQFont()).horizontalAdvance(text) > Width()) {
        info->HintStr = text;
        info->HintPos = ClientToScreen(TPoint(0, 0));
    }
}
