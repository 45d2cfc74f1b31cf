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
#include "platform/ui/Timer.h"
#include "serial/VaCapture.h"
#include "serial/VaComm.h"
#include "serial/VaConfigDialog.h"
#include "smooth/AdvSmoothProgressBar.h"

namespace {

TVaComm* AddPort(CommsBuilder& b) {
    auto* const port = b.Make<TVaComm>("ModemComPort");
    port->SetBaudrate(br9600);
    port->SetPortNum(1);
    port->SetDeviceName(QStringLiteral("COM%d"));
    TVaFlowControl* const flow = port->FlowControl();
    flow->SetOutCtsFlow(false);
    flow->SetOutDsrFlow(false);
    flow->SetXonXoffIn(false);
    flow->SetXonXoffOut(false);
    flow->SetDsrSensitivity(false);
    flow->SetTxContinueOnXoff(false);
    flow->SetControlDtr(dtrDisabled);
    flow->SetControlRts(rtsEnabled);
    port->SetMonitorEvents({ceError, ceRxChar, ceTxEmpty, ceRxFlag, ceRx80Full});
    port->Buffers()->SetWriteTimeout(500);
    port->SetDirectWrite(true);
    port->SetAutoOpen(false);
    b.Bind(port, &TVaCustomComm::OnError, "ModemComPortError");

    auto* const capture = b.Make<TVaCapture>("MessageCaptureModule");
    capture->SetComm(port);
    capture->SetActive(true);
    capture->SetMaxMsgLen(999);
    b.Bind(capture, &TVaCapture::OnMessage, "MessageCaptureModuleMessage");

    b.Make<TVaConfigDialog>("ModemComPortConfigDialog")->SetComm(port);
    return port;
}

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
    auto* const poll = b.Make<TTimer>("Timer1");
    poll->SetEnabled(false);
    poll->SetInterval(1000);
    b.Bind(poll, &TTimer::OnTimer, "Timer1Timer");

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
    AddPort(b);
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
