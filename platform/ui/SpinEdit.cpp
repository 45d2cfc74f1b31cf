/*
 * Keeps a number in value_ and mirrors it, with its range and step, to a QSpinBox. The program's
 * calls and the user's input both end in SetValue, which limits, stores, updates the window and
 * reports through Change. What is set before the window exists waits in the fields until CreateWnd
 * applies it.
 */
#include "platform/ui/SpinEdit.h"

#include "platform/ui/Application.h"
#include "platform/ui/ControlHost.h"
#include "platform/ui/Edit.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QSpinBox>

#include <algorithm>
#include <limits>

namespace {

using SpinHost = ControlHostT<QSpinBox>;

}  // namespace

TSpinEdit::TSpinEdit(TComponent* AOwner) : TWinControl(AOwner) {
    SetControlStyle(csSetCaption | csDoubleClicks);
    SetBounds(0, 0, 121, 22);
    SetTabStop(true);
    SetParentColor(false);
    SetColor(clWindow);
}

TSpinEdit::~TSpinEdit() {
    Destroying();
    // The signal connected in CreateWindowHandle captures this, so the window must not outlive the
    // object.
    DestroyHandle();
}

int TSpinEdit::CheckValue(int Value) const {
    // std::clamp needs its low bound no higher than its high one: with a minimum of 10 and a
    // maximum of 0, both bounds become 10.
    return Limited() ? std::clamp(Value, minValue_, std::max(minValue_, maxValue_)) : Value;
}

void TSpinEdit::SetValue(int Value) {
    const int checked = CheckValue(Value);
    if (checked == value_) {
        return;
    }
    value_ = checked;
    ApplyToWindow();
    // While loading, the value is stored without an event.
    if (!HasState(csLoading)) {
        Change();
    }
}

void TSpinEdit::SetMinValue(int Value) {
    minValue_ = Value;
    ApplyToWindow();
    // Limits the current value anew: a value of 5 under a new minimum of 10 becomes 10 and fires
    // OnChange.
    SetValue(value_);
}

void TSpinEdit::SetMaxValue(int Value) {
    maxValue_ = Value;
    ApplyToWindow();
    SetValue(value_);
}

void TSpinEdit::SetIncrement(int Value) {
    increment_ = Value;
    ApplyToWindow();
}

void TSpinEdit::Change() {
    if (OnChange) {
        OnChange(this);
    }
}

ControlHost* TSpinEdit::CreateWindowHandle(const TCreateParams& Params) {
    auto* const host = new SpinHost(this, Params.WndParent);
    QObject::connect(host, &QSpinBox::valueChanged, host,
                     [this](int value) { GuardedCall([&] { SetValue(value); }, this); });
    return host;
}

void TSpinEdit::CreateWnd() {
    TWinControl::CreateWnd();
    ApplyToWindow();
}

void TSpinEdit::ApplyToWindow() {
    if (!HandleAllocated()) {
        return;
    }
    auto* const spin = static_cast<SpinHost*>(Host());
    // Otherwise setRange and setValue would come back through valueChanged as if the user had
    // typed.
    const QSignalBlocker blocker(spin);
    if (Limited()) {
        spin->setRange(minValue_, std::max(minValue_, maxValue_));
    } else {
        // QSpinBox's own default range is 0 to 99.
        spin->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    }
    spin->setSingleStep(increment_);
    // After the range, since QSpinBox clamps the value to the range in force.
    spin->setValue(value_);
}

void TSpinEdit::WndProc(TMessage& Message) {
    if (Message.Msg == WM_GETDLGCODE) {
        Message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS;  // the arrows step the value
        return;
    }
    TWinControl::WndProc(Message);
}

void TSpinEdit::DefaultHandler(TMessage& Message) {
    if (IsNativeEventMessage(Message.Msg)) {
        TWinControl::DefaultHandler(Message);
    }
}
