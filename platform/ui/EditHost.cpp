#include "platform/ui/EditHost.h"

#include "platform/ui/Edit.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QInputMethodEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>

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
    const int offset = metrics.horizontalAdvance(shown.left(Index)) -
                       metrics.horizontalAdvance(shown.left(caretAt));
    return QPoint(caret.left() + kCaretRectLead + offset, caret.top());
}

TCustomEdit* EditHost::Edit() const {
    return static_cast<TCustomEdit*>(Control());
}

UINT EditHost::ClipboardMessageOf(const QKeyEvent* Event) {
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
    const String text = Event->text();
    const bool typing = !text.isEmpty() && text[0].isPrint() &&
                        (Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0;
    if (!typing || isReadOnly()) {
        edit->RunNative([&] { QLineEdit::keyPressEvent(Event); });
        return;
    }
    const String typed = edit->FilterTyped(text);
    if (typed.isEmpty()) {
        QApplication::beep();
        Event->accept();
        return;
    }
    QKeyEvent passed(Event->type(), Event->key(), Event->modifiers(), typed, Event->isAutoRepeat(),
                     ushort(Event->count()));
    edit->RunNative([&] { QLineEdit::keyPressEvent(&passed); });
}

void EditHost::inputMethodEvent(QInputMethodEvent* Event) {
    TCustomEdit* const edit = Edit();
    if (edit == nullptr || Event->commitString().isEmpty() || isReadOnly()) {
        QLineEdit::inputMethodEvent(Event);
        return;
    }
    QInputMethodEvent passed(Event->preeditString(), Event->attributes());
    passed.setCommitString(edit->FilterTyped(Event->commitString()), Event->replacementStart(),
                           Event->replacementLength());
    edit->RunNative([&] { QLineEdit::inputMethodEvent(&passed); });
}
