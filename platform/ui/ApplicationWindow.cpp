// TApplication::Restore, Minimize and BringToFront: what the application does to its windows
// when the user or another start of the program asks for it. Kept apart from Application.cpp,
// which knows no form.
#include "platform/ui/Application.h"

#include "platform/ui/Forms.h"
#include "platform/ui/Screen.h"

#include <QtWidgets/QWidget>

namespace {

bool IsMinimized(TCustomForm* Form) {
    return Form->HandleAllocated() &&
           (Form->WindowState() == wsMinimized || Form->Widget()->isMinimized());
}

}  // namespace

void TApplication::Restore() {
    // The main form first, then every other minimised form: the window manager may have
    // brought back any one of them alone.
    TCustomForm* const main = MainForm();
    if (main != nullptr && IsMinimized(main)) {
        main->SetWindowState(wsNormal);
    }
    for (int i = 0; i < Screen->FormCount(); ++i) {
        TCustomForm* const form = Screen->Forms(i);
        if (form != main && form->Visible() && IsMinimized(form)) {
            form->SetWindowState(wsNormal);
        }
    }
}

void TApplication::Minimize() {
    for (int i = 0; i < Screen->FormCount(); ++i) {
        TCustomForm* const form = Screen->Forms(i);
        if (form->Visible() && form->HandleAllocated()) {
            form->SetWindowState(wsMinimized);
        }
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
    form->Widget()->raise();
    form->Widget()->activateWindow();
}
