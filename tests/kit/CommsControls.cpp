#include "tests/kit/CommsControls.h"

#include "tests/kit/CommsBuilder.h"
#include "tests/kit/TestPageControls.h"

#include "app/QV61umM.h"
#include "edits/AdvEdit.h"
#include "instruments/AbCBitBt.h"
#include "platform/ui/Button.h"
#include "platform/ui/DateTimePicker.h"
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
    b.Bind(status, &TAbBinGControl::OnStatusChanged, "StatusRequestButtonStatusChanged");
}

// The data-call page's number and command fields and the modem buttons, where the form has
// none yet. Stand-ins: the smooth buttons are push buttons.
void AddModemControls(CommsBuilder& b) {
    if (!b.Has("RemoteCellphoneNumber")) {
        auto* const number = b.Make<TAdvEdit>("RemoteCellphoneNumber");
        number->SetMaxLength(15);
        number->SetEditType(etValidChars);
        number->SetValidChars(QStringLiteral("+,1,2,3,4,5,6,7,8,9,0"));
        number->SetLabelCaption(QStringLiteral("Remote Quorvan Cellphone Number"));
    }
    if (!b.Has("SMSCommandText")) {
        auto* const command = b.Make<TAdvEdit>("SMSCommandText");
        command->SetMaxLength(32);
        command->SetText(QStringLiteral("Test Message"));
        command->SetLabelCaption(QStringLiteral("SMS Message or Modem Command"));
    }
    const std::pair<const char*, const char*> buttons[] = {
        {"AdvSmoothButton10", "SETUP MODEM"},
        {"AdvSmoothButton4", "Connect to Remote Quorvan"},
        {"AdvSmoothButton9", "Disconnect Remote Quorvan"},
        {"AdvSmoothButton7", "Send SMS"},
        {"AdvSmoothButton8", "Send Command"},
        {"AdvSmoothButton12", "Set Date/Time via SMS"},
        {"AdvSmoothButton6", "Clear"}};
    for (const auto& [name, caption] : buttons) {
        if (!b.Has(name)) {
            b.Button(name, caption, true);
        }
    }
}

void AddDisplays(CommsBuilder& b) {
    auto* const memo = b.Make<TMemo>("DatacallMemo");
    memo->SetScrollBars(ssVertical);
    memo->Lines()->Add(String());

    b.Make<TDateTimePicker>("FromDateTimePicker");
    b.Make<TDateTimePicker>("ToDateTimePicker");
}

}  // namespace

void AddCommsControls(TQV61umM& Form, const std::vector<HandlerRegistration>& Registrations) {
    Form.BeginLoading();
    CommsBuilder b(Form, Registrations);
    AddButtons(b);
    AddDisplays(b);
    AddModemControls(b);
    AddStatusDisplays(b);
    AddCommandControls(b);
    AddSdLoggerControls(b);
    Form.EndLoading();
    if (Form.OnCreate) {
        Form.OnCreate(&Form);
    }
}
