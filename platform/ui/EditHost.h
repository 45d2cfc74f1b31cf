// The window of a TCustomEdit: a QLineEdit whose own clipboard keys are turned into the
// control's clipboard messages and whose typing keeps to the control's rules (MaxLength,
// NumbersOnly, CharCase). Keys reach it only through the control's key messages.
#pragma once

#include "platform/ui/ControlHost.h"
#include "platform/ui/ControlTypes.h"
#include "platform/ui/Messages.h"

#include <QtWidgets/QLineEdit>

class TCustomEdit;

class EditHost final : public QLineEdit, public ControlHost {
public:
    EditHost(TCustomEdit* Edit, QWidget* Parent);

    QWidget* Widget() override { return this; }
    bool IsNative() const override { return true; }
    bool HandlesKeysInMessages() const override { return true; }

    // The widget's own handling of a key-down that types nothing: moves, Delete, Insert and the
    // clipboard keys. Keys that type characters act through their characters instead.
    void KeyDownAction(std::uint16_t Key, TShiftState Shift);

    // Where character Index is drawn (the left of its cell, client coordinates).
    QPoint CharPosition(int Index) const;

protected:
    bool event(QEvent* Event) override { return Dispatch(Event) || QLineEdit::event(Event); }
    bool BaseEvent(QEvent* Event) override { return QLineEdit::event(Event); }
    bool focusNextPrevChild(bool) override { return false; }
    void keyPressEvent(QKeyEvent* Event) override;
    void inputMethodEvent(QInputMethodEvent* Event) override;

private:
    TCustomEdit* Edit() const;
    // The message a clipboard key stands for, or 0.
    static UINT ClipboardMessageOf(const QKeyEvent* Event);
};
