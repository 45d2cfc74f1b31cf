/*
 * Adds the link's buttons, memo, status displays and command controls to the main form. One
 * CommsBuilder makes them all and binds their handlers while the form is loading; only after
 * EndLoading does OnCreate run, if it is set, so it finds the components in place.
 */
#include "tests/kit/CommsControls.h"

#include "tests/kit/CommsBuilder.h"
#include "tests/kit/TestPageControls.h"

#include "app/QV61umM.h"
#include "instruments/AbCBitBt.h"
#include "platform/ui/Button.h"
#include "platform/ui/Memo.h"

namespace {

void AddButtons(CommsBuilder& b) {
    b.Button("SetDateTimeButton", "Set Date/Time", false);
    b.Button("GetCountersButton", "Get Counters", false);
    b.Button("GetHourmetersButton", "Get Hour Meters", false);

    auto* const status = b.Make<TAbColBitBtn>("StatusRequestButton");
    status->SetMode(mSwitch);
    status->SetTextOn(QStringLiteral("Status Request"));
    status->SetTextOff(QStringLiteral("Status Request"));
    status->SetChecked(false);
    status->SetEnabled(false);
    // Bound after the settings above, so giving the button its initial state cannot call the
    // handler.
    b.Bind(status, &TAbBinGControl::OnStatusChanged, "StatusRequestButtonStatusChanged");
}

void AddDisplays(CommsBuilder& b) {
    auto* const memo = b.Make<TMemo>("DatacallMemo");
    memo->SetScrollBars(ssVertical);
    memo->Lines()->Add(String());
}

}  // namespace

void AddCommsControls(TQV61umM& Form, const std::vector<HandlerRegistration>& Registrations) {
    Form.BeginLoading();
    CommsBuilder b(Form, Registrations);
    AddButtons(b);
    AddDisplays(b);
    AddStatusDisplays(b);
    AddCommandControls(b);
    Form.EndLoading();
    if (Form.OnCreate) {
        Form.OnCreate(&Form);
    }
}
