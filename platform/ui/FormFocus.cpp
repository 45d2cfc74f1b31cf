// TCustomForm: which control is active, and moving the focus with CM_EXIT and CM_ENTER.
#include "platform/core/Exception.h"
#include "platform/ui/ControlHost.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Mdi.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ServerFocus.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

namespace {

// The window the program last asked the window system to activate, and whether it asked again
// for it once the window manager settled elsewhere.
struct LastActivationRequest {
    QPointer<QWidget> window;
    bool askedAgain = false;
};

LastActivationRequest& ProgramsLastActivationRequest() {
    static LastActivationRequest request;
    return request;
}

// The window system activated Opener while the program's active form is a popup opened from it,
// the window the program asked for last. A report of an activation the server has already moved
// on from (the popups of a chain each reported in turn) leaves the popup active. The window
// manager settling on the opener after the popup had it (the two shown a few ms apart on a
// loaded desktop) would close the popup, and the chain with it: the program asks for the popup
// once more, so that a window manager that insists (or a user's click on the opener) has its way
// after that. A form that is no popup, activated so, is the user's turn to it, unless the popup
// was handed the activation by one opened from it that went and the pointer has not moved since:
// then the window manager only fell back on the form it focused before (see MarkTheHandOverSpot).
bool KeptThePopupOpenedFrom(TCustomForm& Opener) {
    TCustomForm* const active = Screen->ActiveForm();
    LastActivationRequest& last = ProgramsLastActivationRequest();
    if (active == nullptr || active == &Opener || !active->HidesWithOpener() ||
        !active->OpenedFrom(Opener) || !active->HandleAllocated() ||
        last.window != active->Widget() ||
        (!Opener.HidesWithOpener() && !PointerStaysOnTheHandOverSpot())) {
        return false;
    }
    if (HasFocusOnTheServer(active->Widget()).value_or(false)) {
        return true;
    }
    // Asked again only while the server has the opener itself: a late report that comes once the
    // user turned to another program must not take the focus back from it.
    if (last.askedAgain || !HasFocusOnTheServer(Opener.Widget()).value_or(true)) {
        return false;
    }
    last.askedAgain = true;
    active->Widget()->activateWindow();
    return true;
}

[[noreturn]] void CannotFocus() {
    throw EInvalidOperation(QStringLiteral("Cannot focus a disabled or invisible window"));
}

}  // namespace

void TCustomForm::SetActiveControl(TWinControl* Control) {
    if (Control != nullptr && (Control == this || GetParentForm(Control) != this ||
                               (!HasState(csLoading) && !Control->CanFocus()))) {
        CannotFocus();
    }
    activeControl_ = Control;
    if (!HasState(csLoading) && active_) {
        SetWindowFocus();
    }
}

void TCustomForm::FocusControl(TWinControl* Control) {
    const bool wasActive = active_;
    SetActiveControl(Control);
    if (!wasActive) {
        SetFocus();
    }
}

void TCustomForm::SetFocus() {
    if (active_) {
        return;
    }
    if (!Visible() || !Enabled()) {
        CannotFocus();
    }
    Activate();
}

void TCustomForm::SelectFirst() {
    if (TWinControl* const first = FindNextControl(nullptr, true, true, false)) {
        first->SetFocus();
    }
}

void TCustomForm::Activate(WPARAM How) {
    ActivateForm(How, true);
}

void TCustomForm::WindowActivated() {
    if (KeptThePopupOpenedFrom(*this)) {
        return;
    }
    if (!refusesActivation_ && !noActivate_) {
        ActivateForm(WA_ACTIVE, false);
        return;
    }
    TCustomForm* const active = Screen->ActiveForm();
    if (active != nullptr && active != this && active->HandleAllocated()) {
        active->Widget()->activateWindow();
    }
}

void TCustomForm::ActivateForm(WPARAM How, bool RequestWindow) {
    if (!Showing() || noActivate_) {
        return;
    }
    if (mdiClient_ != nullptr) {
        mdiClient_->ActivateChild(*this);  // a child is activated inside its frame
        return;
    }
    refusesActivation_ = false;
    HWND previousWindow = nullptr;
    if (Screen->ActiveForm() != this) {
        if (TCustomForm* const previous = Screen->ActiveForm()) {
            previousWindow = previous->HandleAllocated() ? previous->Handle() : nullptr;
            previous->Deactivate(this);
        }
        Screen->SetActiveForm(this);
    }
    if (!active_) {
        active_ = true;
        // Asking the window system again for a window it has just activated could answer a
        // stale request still queued for another window, and the two would take turns.
        // A window that takes no focus from the window system (a drop-down its form keeps the
        // focus for) is active to the program only.
        if (RequestWindow && !Widget()->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus)) {
            Widget()->activateWindow();
            ProgramsLastActivationRequest() = {Widget(), false};
        }
        Perform(WM_NCACTIVATE, 1);
        Perform(WM_ACTIVATE, How, LPARAM(previousWindow));
        if (!active_) {
            return;  // a handler moved the activation on
        }
        if (OnActivate) {
            OnActivate(this);
        }
        SetWindowFocus();
    }
}

void TCustomForm::Deactivate(TCustomForm* Next) {
    if (mdiClient_ != nullptr) {
        mdiClient_->ChildHidden(*this);
        return;
    }
    if (!active_) {
        return;
    }
    active_ = false;
    if (Screen->ActiveForm() == this) {
        Screen->SetActiveForm(nullptr);
    }
    // As on the platform, the window with the focus leaves any mode it is in (captures,
    // drop-downs).
    if (activeControl_ != nullptr && !HasState(csDestroying)) {
        activeControl_->Perform(WM_CANCELMODE);
    }
    if (!HasState(csDestroying)) {
        Perform(WM_NCACTIVATE, 0);
        const HWND nextWindow =
            Next != nullptr && Next->HandleAllocated() ? Next->Handle() : nullptr;
        Perform(WM_ACTIVATE, WA_INACTIVE, LPARAM(nextWindow));
    }
    if (OnDeactivate && !HasState(csDestroying)) {
        OnDeactivate(this);
    }
}

void TCustomForm::SetWindowFocus() {
    if (TCustomForm* const child = ActiveMDIChild()) {
        child->SetWindowFocus();  // the frame's focus is in its active child
        return;
    }
    if (activeControl_ == nullptr) {
        // A form shown without an active control gives the focus to its first tab stop.
        activeControl_ = FindNextControl(nullptr, true, true, false);
    }
    SetFocusedControl(activeControl_ != nullptr ? activeControl_ : this);
}

bool TCustomForm::SetFocusedControl(TWinControl* Control) {
    if (HasState(csDestroying) || Control == nullptr ||
        (Control->ControlState() & csFocusing) != 0) {
        return false;
    }
    activeControl_ = Control != this ? Control : nullptr;
    if (focusedControl_ == nullptr) {
        focusedControl_ = this;
    }
    if (focusedControl_ == Control) {
        return true;
    }
    const int generation = ++focusGeneration_;
    Control->SetControlState(Control->ControlState() | csFocusing);
    // Exit from the old control up to the first parent that holds the new one ...
    while (focusedControl_ != nullptr && !focusedControl_->ContainsControl(Control)) {
        TWinControl* const leaving = focusedControl_;
        leaving->Perform(CM_EXIT);
        if (generation != focusGeneration_) {
            Control->SetControlState(Control->ControlState() & ~csFocusing);
            return false;  // an exit handler moved the focus elsewhere
        }
        focusedControl_ = leaving->Parent();
    }
    // ... then enter each control from there down to the new one.
    while (focusedControl_ != Control) {
        TWinControl* entering = Control;
        while (entering->Parent() != focusedControl_) {
            entering = entering->Parent();
        }
        focusedControl_ = entering;
        entering->Perform(CM_ENTER);
        if (generation != focusGeneration_) {
            Control->SetControlState(Control->ControlState() & ~csFocusing);
            return false;
        }
    }
    Control->SetControlState(Control->ControlState() & ~csFocusing);
    Perform(CM_FOCUSCHANGED, 0, LPARAM(Control));
    if (generation != focusGeneration_) {
        return false;  // a control told of the change handed the focus on
    }
    if (Control->HandleAllocated()) {
        Control->Widget()->setFocus(Qt::OtherFocusReason);
    }
    return true;
}

void TCustomForm::DefocusControl(TWinControl* Control, bool Removing) {
    if (Removing && Control->ContainsControl(focusedControl_)) {
        focusedControl_ = Control != this ? Control->Parent() : nullptr;
    }
    if (Control->ContainsControl(activeControl_)) {
        activeControl_ = nullptr;
        if (!HasState(csDestroying) && !Removing && active_) {
            SetFocusedControl(this);
        }
    }
}
