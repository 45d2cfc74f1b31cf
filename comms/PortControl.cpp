#include "comms/PortControl.h"

#include "comms/ChainRun.h"
#include "comms/LinkControls.h"
#include "comms/LinkIndicators.h"
#include "comms/SdLogDownload.h"
#include "instruments/AbCBitBt.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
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

// The port's name as it was opened: "COM1".
String PortName(TQV61umM& Form) {
    const TVaComm* const port = ModemComPort(Form);
    return Format(port->DeviceName(), {port->PortNum()});
}

}  // namespace

String PortLostText(TQV61umM& Form) {
    return QStringLiteral("Port %1 lost").arg(PortName(Form));
}

String PortOpenText(TQV61umM& Form) {
    return QStringLiteral("Port %1 open").arg(PortName(Form));
}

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

void ShowPortClosed(TQV61umM& Form, const String& Cause) {
    StopPageChain(Form, Cause);
    ShowPortState(Form, false);
    SetSetupEnabled(Form, true);
    SetPortButtonsEnabled(Form, false);
    TAbColBitBtn* const status = StatusRequestButton(Form);
    status->SetChecked(false);
    status->SetEnabled(false);
    // Last: closing its file may fail, after every control has followed the port.
    StopSdDownload(Form, Cause);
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
    // Replaces what the status bar said before, the port's loss among it.
    ShowLinkStatus(Form, PortOpenText(Form));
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
    // Said at once, also when nothing runs: the port closed without the user's click. A
    // running chain or SD-card download ends here, with its count. Nothing can be sent now,
    // so the window says so, as when the status poll gives up.
    const String lost = PortLostText(Form);
    ShowLinkStatus(Form, lost);
    ShowPortClosed(Form, lost);
}

void RunPortStep(TQV61umM& Form, const std::function<void()>& Step) {
    try {
        Step();
    } catch (const EVaCommError&) {
        ModemComPortError(Form);
    }
}
