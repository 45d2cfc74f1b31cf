// TApplication::Restore and BringToFront: what the application does to its main window when
// another start of the program asks for it. Kept apart from Application.cpp, which knows no
// form.
#include "platform/ui/Application.h"

#include "platform/ui/Forms.h"
#include "platform/ui/Screen.h"

#include <QtWidgets/QWidget>

void TApplication::Restore() {
    TCustomForm* const form = MainForm();
    if (form == nullptr || !form->HandleAllocated()) {
        return;
    }
    if (form->WindowState() == wsMinimized || form->Handle()->isMinimized()) {
        form->SetWindowState(wsNormal);
    }
}

void TApplication::BringToFront() {
    TCustomForm* form = Screen->ActiveForm();
    if (form == nullptr) {
        form = MainForm();
    }
    if (form == nullptr || !form->HandleAllocated() || !form->Visible()) {
        return;
    }
    form->Handle()->raise();
    form->Handle()->activateWindow();
}
