/*
 * Carries key presses and input method text into the native line edit on the control's terms.
 * While a control is attached, clipboard keys go to it as messages instead of reaching QLineEdit,
 * and other keys run inside its RunNative. Committed text passes the control's FilterTyped first.
 * With no control, both event handlers fall back to plain QLineEdit behaviour.
 */
#include "platform/ui/EditHost.h"

#include "platform/ui/Edit.h"
#include "platform/ui/KeyMapping.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QInputMethodEvent>
#include <QtGui/QKeyEvent>

EditHost::EditHost(TCustomEdit* Edit, QWidget* Parent) : QLineEdit(Parent), ControlHost(Edit) {
    Setup();
    // Dropped text would bypass the control's rules; a derived control does its own drag and
    // drop.
    setAcceptDrops(false);
    setDragEnabled(false);
}

QPoint EditHost::CharPosition(int Index) const {
    // The caret's own rectangle reaches 5 pixels to the left of the caret; the characters
    // between the caret and Index are measured as the field shows them (masked or not).
    constexpr int kCaretRectLead = 5;
    const QRect caret = cursorRect();
    const String shown = displayText();
    const QFontMetrics metrics(font());
    const int caretAt = cursorPosition();
    // With the caret at 2 and Index 5, this is the width of the first five shown characters less
    // that of the first two; an Index before the caret gives a negative offset. Past the end,
    // left() returns the whole text, so the result is where the text ends.
    const int offset = metrics.horizontalAdvance(shown.left(Index)) -
                       metrics.horizontalAdvance(shown.left(caretAt));
    return QPoint(caret.left() + kCaretRectLead + offset, caret.top());
}

TCustomEdit* EditHost::Edit() const {
    return static_cast<TCustomEdit*>(Control());
}

UINT EditHost::ClipboardMessageOf(const QKeyEvent* Event) {
    // The mask drops the keypad flag, so Insert and Delete on the keypad match too.
    const Qt::KeyboardModifiers mods =
        Event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (Event->matches(QKeySequence::Paste) ||
        (Event->key() == Qt::Key_Insert && mods == Qt::ShiftModifier)) {
        return WM_PASTE;
    }
    if (Event->matches(QKeySequence::Copy) ||
        (Event->key() == Qt::Key_Insert && mods == Qt::ControlModifier)) {
        return WM_COPY;
    }
    if (Event->matches(QKeySequence::Cut) ||
        (Event->key() == Qt::Key_Delete && mods == Qt::ShiftModifier)) {
        return WM_CUT;
    }
    return 0;
}

void EditHost::KeyDownAction(std::uint16_t Key, TShiftState Shift) {
    switch (Key) {
        case VK_LEFT:
        case VK_RIGHT:
        case VK_UP:
        case VK_DOWN:
        case VK_HOME:
        case VK_END:
        case VK_PRIOR:
        case VK_NEXT:
        case VK_DELETE:
        case VK_INSERT: {
            QKeyEvent event(QEvent::KeyPress, QtKeyFromVirtualKey(Key),
                            QtModifiersFromShiftState(Shift));
            // Called directly, so the key does not go through event() and Dispatch again. The
            // event carries no text and so types nothing.
            keyPressEvent(&event);
            return;
        }
        default:
            return;
    }
}

void EditHost::keyPressEvent(QKeyEvent* Event) {
    TCustomEdit* const edit = Edit();
    if (edit == nullptr) {
        QLineEdit::keyPressEvent(Event);
        return;
    }
    if (const UINT message = ClipboardMessageOf(Event)) {
        edit->Perform(message);
        Event->accept();
        return;
    }
    edit->RunNative([&] { QLineEdit::keyPressEvent(Event); });
}

void EditHost::inputMethodEvent(QInputMethodEvent* Event) {
    TCustomEdit* const edit = Edit();
    // Preedit text alone is not yet part of the field's text, so it needs no filtering.
    if (edit == nullptr || Event->commitString().isEmpty() || isReadOnly()) {
        QLineEdit::inputMethodEvent(Event);
        return;
    }
    // Preedit and attributes pass on unchanged, so composition stays in step even when the filter
    // leaves nothing to commit.
    QInputMethodEvent passed(Event->preeditString(), Event->attributes());
    passed.setCommitString(edit->FilterTyped(Event->commitString()), Event->replacementStart(),
                           Event->replacementLength());
    edit->RunNative([&] { QLineEdit::inputMethodEvent(&passed); });
}
