// TCustomForm: popups and the form they were opened from.
#include "platform/ui/Forms.h"

#include "platform/ui/Screen.h"
#include "platform/ui/ServerFocus.h"
#include "platform/ui/ServerFocusFollowUp.h"

#include <QtWidgets/QWidget>

namespace {

// What a popup was opened from: a control's parent, else its owner.
TComponent* OpenerOf(const TComponent* Component) {
    if (const auto* const control = dynamic_cast<const TControl*>(Component);
        control != nullptr && control->Parent() != nullptr) {
        return control->Parent();
    }
    return Component->Owner();
}

// The next step up from an opener. A form of its own window that is no popup ends the chain: the
// form that owns it (a launcher's list) opened none of the popups opened from it.
TComponent* NextOpener(const TComponent* Opener) {
    if (const auto* const form = dynamic_cast<const TCustomForm*>(Opener);
        form != nullptr && form->Parent() == nullptr && !form->HidesWithOpener()) {
        return nullptr;
    }
    return OpenerOf(Opener);
}

}  // namespace

bool TCustomForm::OpenedFrom(const TCustomForm& Form) const {
    for (const TComponent* opener = OpenerOf(this); opener != nullptr;
         opener = NextOpener(opener)) {
        if (opener == &Form) {
            return true;
        }
    }
    return false;
}

TCustomForm* TCustomForm::OpenerForm() const {
    for (TComponent* opener = NextOpener(this); opener != nullptr; opener = NextOpener(opener)) {
        if (auto* const form = dynamic_cast<TCustomForm*>(opener)) {
            return form;
        }
    }
    return nullptr;
}

void TCustomForm::HidePopupsOpenedHere() {
    // Hiding one runs handlers that may hide or free others: the list is read anew each time.
    for (bool hid = true; hid;) {
        hid = false;
        for (int i = 0; i < Screen->FormCount() && !hid; ++i) {
            TCustomForm* const form = Screen->Forms(i);
            if (form != this && form->HidesWithOpener() && form->Visible() &&
                !form->HasState(csDestroying) && form->OpenedFrom(*this)) {
                form->Hide();  // and its own popups with it
                hid = true;
            }
        }
    }
}

void TCustomForm::GiveActivationToOpener() {
    if (HasState(csDestroying) || Screen->ActiveForm() != nullptr) {
        return;  // going, or another form took the activation meanwhile
    }
    TCustomForm* opener = OpenerForm();
    while (opener != nullptr &&
           (!opener->Showing() || opener->HasState(csDestroying) || opener->NoActivate())) {
        opener = opener->OpenerForm();
    }
    if (opener == nullptr) {
        return;
    }
    MarkTheHandOverSpot();
    opener->Activate();
    if (Screen->ActiveForm() != opener) {
        return;
    }
    // The window manager's own focus change for the popup that went can still override the
    // program's request (see ServerFocusFollowUp.h). An opener that takes no focus (a drop-down)
    // gets its keys through the form that keeps the focus for it: that form's focus is followed
    // up, else a window manager that parks the focus on a window of its own as the popup goes
    // (awesome) leaves the drop-down deaf to the keys.
    TCustomForm* keeper = opener;
    while (keeper != nullptr &&
           (!keeper->HandleAllocated() || !keeper->Showing() ||
            keeper->Widget()->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus))) {
        keeper = keeper->OpenerForm();
    }
    if (keeper != nullptr) {
        FollowUpTheActivationRequest(keeper->Widget(), [opener] {
            const TCustomForm* const active = Screen->ActiveForm();
            return active == nullptr || active == opener;
        });
    }
}
