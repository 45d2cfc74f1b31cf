/*
 * Keeps the check state in the control itself and lets the Qt widget only show it. A user's click
 * and calls from code meet in SetState, which stores the value, brings the widget into line and,
 * outside loading, raises Click. A mnemonic arrives as CM_DIALOGCHAR and takes the same way. A
 * widget created later starts from the stored caption and state.
 */
#include "platform/ui/CheckBox.h"

#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/ControlHost.h"
#include "platform/ui/Edit.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QCheckBox>

namespace {

using CheckBoxHost = ControlHostT<QCheckBox>;

TCheckBoxState FromQt(Qt::CheckState state) {
    switch (state) {
        case Qt::Checked:
            return cbChecked;
        case Qt::PartiallyChecked:
            return cbGrayed;
        default:
            return cbUnchecked;
    }
}

Qt::CheckState ToQt(TCheckBoxState state) {
    // Indexed by TCheckBoxState (0 unchecked, 1 checked, 2 grayed). Qt numbers its states
    // differently, with PartiallyChecked as 1, so a plain cast would show cbChecked as grayed.
    static constexpr Qt::CheckState kQt[] = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
    return kQt[state];
}

}  // namespace

TCheckBox::TCheckBox(TComponent* AOwner) : TWinControl(AOwner) {
    SetControlStyle(csSetCaption | csDoubleClicks);
    SetBounds(0, 0, 97, 17);
    SetTabStop(true);
}

TCheckBox::~TCheckBox() {
    Destroying();
    DestroyHandle();
}

ControlHost* TCheckBox::CreateWindowHandle(const TCreateParams& Params) {
    auto* const host = new CheckBoxHost(this, Params.WndParent);
    ShowCaption(host, Caption());
    host->setTristate(allowGrayed_);
    host->setCheckState(ToQt(state_));
    QObject::connect(host, &QCheckBox::clicked, host, [this, host] {
        GuardedCall([&] { SetState(FromQt(host->checkState())); }, this);
    });
    return host;
}

void TCheckBox::SetState(TCheckBoxState Value) {
    // An equal value raises no Click, but the widget is still set again, since it may show
    // something else.
    if (state_ == Value) {
        ShowState();
        return;
    }
    state_ = Value;
    ShowState();
    if (!HasState(csLoading)) {
        Click();
    }
}

void TCheckBox::SetAllowGrayed(bool Value) {
    allowGrayed_ = Value;
    if (HandleAllocated()) {
        static_cast<CheckBoxHost*>(Host())->setTristate(Value);
    }
}

void TCheckBox::ShowState() {
    if (!HandleAllocated()) {
        return;
    }
    auto* const box = static_cast<CheckBoxHost*>(Host());
    const QSignalBlocker blocker(box);
    box->setCheckState(ToQt(state_));
}

void TCheckBox::WndProc(TMessage& Message) {
    if (Message.Msg == CM_DIALOGCHAR) {
        if (IsAccel(Char(char16_t(Message.WParam)), Caption()) && CanFocus()) {
            SetFocus();
            // The step from each state, in the order a click takes in Qt: with AllowGrayed
            // unchecked, grayed, checked, unchecked; without it unchecked goes straight to
            // checked.
            static constexpr TCheckBoxState kNext[] = {cbChecked, cbUnchecked, cbChecked};
            SetState(state_ == cbUnchecked && allowGrayed_ ? cbGrayed : kNext[state_]);
            Message.Result = 1;
        }
        return;
    }
    if (Message.Msg == CM_TEXTCHANGED && HandleAllocated()) {
        ShowCaption(static_cast<CheckBoxHost*>(Host()), Caption());
    }
    TWinControl::WndProc(Message);
}

void TCheckBox::DefaultHandler(TMessage& Message) {
    if (IsNativeEventMessage(Message.Msg)) {
        TWinControl::DefaultHandler(Message);
    }
}
