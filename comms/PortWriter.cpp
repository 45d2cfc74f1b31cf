#include "comms/PortWriter.h"

#include "app/QV61umM.h"
#include "comms/LinkControls.h"
#include "comms/LinkIndicators.h"
#include "comms/LinkState.h"
#include "platform/core/Clock.h"
#include "platform/core/CodePages.h"
#include "serial/VaComm.h"

String DirectCommand(const String& Command, const String& Arguments) {
    return Command + Arguments + kDirectPasswordField + QStringLiteral("\r\n");
}

void WriteToPort(TQV61umM& Form, const String& Text) {
    TVaComm* const port = ModemComPort(Form);
    if (!port->Active()) {
        return;
    }
    // A write the stalled line did not take within the port's time-out is dropped whole: what
    // it left queued would go out later glued in front of the next command.
    if (!port->WriteText(EncodeWindows1252(Text))) {
        port->PurgeWrite();
    }
    Link(Form).LastWriteTick = GetTickCount();
}

void SendDirectCommand(TQV61umM& Form, const String& Command, const String& Arguments) {
    WriteToPort(Form, DirectCommand(Command, Arguments));
}

void SendUserCommand(TQV61umM& Form, const String& What, const String& Command,
                     const String& Arguments) {
    if (!ModemComPort(Form)->Active()) {
        ShowLinkStatus(Form, What + kPortClosedSuffix);
        return;
    }
    SendDirectCommand(Form, Command, Arguments);
}
