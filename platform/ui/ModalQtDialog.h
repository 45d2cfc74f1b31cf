// A Qt dialog the program runs modally (file dialogs, message boxes, input boxes): while it is
// up the program's other windows take no focus from the window manager (TModalFocusScope), they
// take it again before the dialog hides, and the window the user had gets the activation back.
#pragma once

#include "platform/ui/ModalFocusScope.h"

#include <optional>

template <typename Dialog>
class TModalQtDialog : public Dialog {
public:
    using Dialog::Dialog;

    // QDialog::exec with the other windows blocked.
    int Run() {
        blocked_.emplace(this);
        const int result = this->exec();
        blocked_.reset();
        return result;
    }

protected:
    // Every way the dialog ends hides it here: done, and a message box's button, which hides
    // the box before it finishes without done. The blocked windows must take the focus before
    // the window manager, seeing the dialog go, looks for a window to give it to.
    void setVisible(bool Visible) override {
        if (!Visible && blocked_) {
            blocked_->Release();
        }
        Dialog::setVisible(Visible);
    }

private:
    std::optional<TModalFocusScope> blocked_;
};
