#include "tests/kit/CommsControls.h"

#include "tests/kit/CommsBuilder.h"
#include "tests/kit/TestPageControls.h"

#include "app/QV61umM.h"
#include "instruments/AbCBitBt.h"
#include "platform/ui/Button.h"
#include "platform/ui/DateTimePicker.h"
#include "platform/ui/Label.h"
#include "platform/ui/Memo.h"
#include "platform/ui/SpeedButton.h"
#include "smooth/AdvSmoothProgressBar.h"

namespace {

void AddButtons(CommsBuilder& b) {
    auto* const toggle = b.Make<TSpeedButton>("CommsOpenCloseButton");
    toggle->SetGroupIndex(1);
    toggle->SetAllowAllUp(true);
    toggle->SetCaption(QStringLiteral("Open Port"));
    toggle->SetBounds(700, 8, 120, 32);  // clear of the other controls, for mouse clicks
    b.Bind(toggle, &TControl::OnClick, "CommsOpenCloseButtonClick");

    b.Button("CommsSetupButton", "Setup", true);
    b.Button("Read_Button", "Read from Quorvan", false);
    b.Button("Program_Button", "Write to Quorvan", false);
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

void AddDisplays(CommsBuilder& b) {
    auto* const memo = b.Make<TMemo>("DatacallMemo");
    memo->SetScrollBars(ssVertical);
    memo->Lines()->Add(String());

    auto* const progress = b.Make<TAdvSmoothProgressBar>("ConfigProgressBar");
    progress->SetMinimum(0);
    progress->SetMaximum(100);
    progress->Appearance()->SetValueFormat(QStringLiteral("%.0f%%"));
    progress->SetVisible(false);

    b.Make<TLabel>("StatusBar")->SetCaption(QStringLiteral("Command Status"));
    b.Make<TDateTimePicker>("FromDateTimePicker");
    b.Make<TDateTimePicker>("ToDateTimePicker");
}

}  // namespace

void AddCommsControls(TQV61umM& Form, const std::vector<HandlerRegistration>& Registrations) {
    Form.BeginLoading();
    CommsBuilder b(Form, Registrations);
    AddButtons(b);
    AddDisplays(b);
    AddStatusDisplays(b);
    AddCommandControls(b);
    AddSdLoggerControls(b);
    Form.EndLoading();
    if (Form.OnCreate) {
        Form.OnCreate(&Form);
    }
}
