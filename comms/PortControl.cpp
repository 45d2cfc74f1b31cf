#include "comms/PortControl.h"

#include "comms/ChainRun.h"
#include "comms/LinkControls.h"
#include "comms/LinkIndicators.h"
#include "instruments/AbCBitBt.h"
#include "platform/core/Clock.h"
#include "platform/ui/DateTimePicker.h"
#include "platform/ui/Timer.h"
#include "serial/VaCapture.h"
#include "serial/VaComm.h"
#include "serial/VaConfigDialog.h"

#include <initializer_list>

namespace {

// The buttons that need an open port (StatusRequestButton aside: a read chain enables it).
void SetPortButtonsEnabled(TQV61umM& Form, bool Enabled) {
    for (const char* name : {"Program_Button", "Read_Button", "GetCountersButton",
                             "SetDateTimeButton", "GetHourmetersButton"}) {
        LinkControl(Form, QString::fromLatin1(name))->SetEnabled(Enabled);
    }
}

void SetSetupEnabled(TQV61umM& Form, bool Enabled) {
    LinkControl(Form, QStringLiteral("CommsSetupButton"))->SetEnabled(Enabled);
}

}  // namespace

void FormCreate(TQV61umM& Form) {
    if (!HasLinkComponents(Form)) {
        return;
    }
    MessageCaptureModule(Form)->SetDataFinish("\r\n");
    // Two readings of the clock, one per picker; the pickers stand on the SD-card logger page,
    // which a form built without its pages does not hold.
    for (const char* name : {"FromDateTimePicker", "ToDateTimePicker"}) {
        if (auto* const picker =
                dynamic_cast<TDateTimePicker*>(Form.FindComponent(QLatin1String(name)))) {
            picker->SetDateTime(Now());
        }
    }
}

void FormDestroy(TBuiltForm& Form) {
    auto* const port = dynamic_cast<TVaComm*>(Form.FindComponent(kPortName));
    if (port != nullptr && port->Active()) {
        port->Close();
    }
}

void ShowPortOpened(TQV61umM& Form) {
    ShowPortState(Form, true);
    SetSetupEnabled(Form, false);
    LinkControl(Form, QStringLiteral("SetDateTimeButton"))->SetVisible(true);
    SetPortButtonsEnabled(Form, true);
}

void ShowPortClosed(TQV61umM& Form) {
    StopPageChain(Form, kPortClosedCause);
    ShowPortState(Form, false);
    SetSetupEnabled(Form, true);
    SetPortButtonsEnabled(Form, false);
    TAbColBitBtn* const status = StatusRequestButton(Form);
    status->SetChecked(false);
    status->SetEnabled(false);
}

void CommsOpenCloseButtonClick(TQV61umM& Form) {
    TVaComm* const port = ModemComPort(Form);
    if (port->Active()) {
        port->Close();
        ShowPortClosed(Form);
        return;
    }
    // A half line left from the last session must not head the first answer of this one.
    MessageCaptureModule(Form)->Reset();
    try {
        port->Open();
    } catch (...) {
        // A click has already put the toggle down.
        ShowPortState(Form, false);
        throw;
    }
    ShowPortOpened(Form);
}

void CommsSetupButtonClick(TQV61umM& Form) {
    ModemComPortConfigDialog(Form)->Execute();
}

void ModemComPortError(TQV61umM& Form) {
    // A port already closed is lost no more: its loss was said (a write that failed under a
    // chain step says it before the port's own report, which may still follow).
    if (!ModemComPort(Form)->Active()) {
        return;
    }
    StatusPollTimer(Form)->SetEnabled(false);
    // Inside the port's dispatch: the port counts as closed at once and finishes closing
    // once the dispatch returns.
    ModemComPort(Form)->Close();
    // Said at once, also when no chain runs: the port closed without the user's click. A
    // running chain ends here, with its count.
    const String lost = PortLostText(Form);
    ShowLinkStatus(Form, lost);
    StopPageChain(Form, lost);
    // Nothing can be sent now, so the window says so, as when the status poll gives up.
    ShowPortClosed(Form);
}
