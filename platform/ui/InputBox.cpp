/*
 * Asks the user for one line of text, through the installed hook if there is one and through a
 * modal Qt dialog otherwise. InputBox runs on InputQuery, so a hook answers both.
 */
#include "platform/ui/InputBox.h"

#include "platform/ui/ModalQtDialog.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QInputDialog>

#include <utility>

namespace {

TInputQueryHook& InputQueryHook() {
    static TInputQueryHook hook;
    return hook;
}

bool ShowQtInput(const String& caption, const String& prompt, String& value) {
    TModalQtDialog<QInputDialog> dialog(QApplication::activeWindow());
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setTextValue(value);
    if (dialog.Run() != QDialog::Accepted) {
        return false;
    }
    value = dialog.textValue();
    return true;
}

}  // namespace

bool InputQuery(const String& ACaption, const String& APrompt, String& Value) {
    // Calls a copy, so a hook that installs another one while it runs does not destroy itself.
    const TInputQueryHook hook = InputQueryHook();
    // The hook works on a copy: a cancelled box leaves Value as it was, whatever it did.
    String typed = Value;
    const bool ok = hook ? hook(ACaption, APrompt, typed) : ShowQtInput(ACaption, APrompt, typed);
    if (ok) {
        Value = typed;
    }
    return ok;
}

String InputBox(const String& ACaption, const String& APrompt, const String& ADefault) {
    String value = ADefault;
    // The result is not needed: after a cancel, value still holds ADefault.
    InputQuery(ACaption, APrompt, value);
    return value;
}

TInputQueryHook SetInputQueryHook(TInputQueryHook Hook) {
    // Hands back the hook that was installed before, so the caller can restore it.
    return std::exchange(::InputQueryHook(), std::move(Hook));
}
