/*
 * Fills the handler table with the link's event handlers, keyed by the names under which the
 * form's events look them up. Plain notify events go through AddFormHandler, which finds the form
 * from the sender and calls a body that takes only the form. Handlers that need a further
 * argument, or that serve another event type, are added with their own lambda. The SMS launchers
 * and the modem commands add their entries through their own functions.
 */
#include "comms/CommsHandlers.h"

#include "app/QV61umM.h"
#include "comms/DirectCommands.h"
#include "comms/FormHandlers.h"
#include "comms/ModemCommands.h"
#include "comms/PageChains.h"
#include "comms/PortControl.h"
#include "comms/ReplyDispatcher.h"
#include "comms/SdLogDownload.h"
#include "comms/SmsLaunchers.h"
#include "comms/SmsSender.h"
#include "comms/StatusPoll.h"
#include "serial/VaCapture.h"
#include "serial/VaTypes.h"

void RegisterCommsHandlers(HandlerTable& Table) {
    AddFormHandler(Table, "FormCreate", &FormCreate);
    AddFormHandler(Table, "FormDestroy", &FormDestroy);
    AddFormHandler(Table, "CommsOpenCloseButtonClick", &CommsOpenCloseButtonClick);
    AddFormHandler(Table, "CommsSetupButtonClick", &CommsSetupButtonClick);
    AddFormHandler(Table, "Read_ButtonClick", &Read_ButtonClick);
    AddFormHandler(Table, "Program_ButtonClick", &Program_ButtonClick);
    AddFormHandler(Table, "StatusRequestButtonStatusChanged", &StatusRequestButtonStatusChanged);
    AddFormHandler(Table, "Timer1Timer", &Timer1Timer);
    AddFormHandler(Table, "SetDateTimeButtonClick", &SetDateTimeButtonClick);
    AddFormHandler(Table, "GetCountersButtonClick", &GetCountersButtonClick);
    AddFormHandler(Table, "GetHourmetersButtonClick", &GetHourmetersButtonClick);
    AddFormHandler(Table, "AdvSmoothButton1Click", &AdvSmoothButton1Click);
    AddFormHandler(Table, "SetSerialButtonClick", &SetSerialButtonClick);
    AddFormHandler(Table, "SigbarDblClick", &SigbarDblClick);
    AddFormHandler(Table, "Button1Click", &Button1Click);
    AddFormHandler(Table, "AdvSmoothButton5Click", &AdvSmoothButton5Click);
    AddFormHandler(Table, "SendSMSTimerTimer", &SendSMSTimerTimer);
    RegisterSmsLaunchers(Table);
    RegisterModemCommands(Table);
    // One body serves the eight switches: the names run from Out1SwitchClick to Out8SwitchClick.
    // Each lambda keeps its own copy of the number, because the loop variable is gone by the time
    // a click comes.
    for (int output = 1; output <= 8; ++output) {
        Table.Add<TNotifyEvent>(
            QStringLiteral("Out%1SwitchClick").arg(output),
            [output](TObject* Sender) { OutputSwitchClick(OwningForm<TQV61umM>(Sender), output); });
    }
    // This event also carries the captured line, so it cannot use AddFormHandler, whose bodies get
    // the form alone.
    Table.Add<TVaCaptureMsgEvent>(
        QStringLiteral("MessageCaptureModuleMessage"), [](TObject* Sender, const AnsiString& Line) {
            MessageCaptureModuleMessage(OwningForm<TQV61umM>(Sender), Line);
        });
    // The error number is dropped; the body learns only that an error occurred.
    Table.Add<TVaCommErrorEvent>(QStringLiteral("ModemComPortError"), [](TObject* Sender, int) {
        ModemComPortError(OwningForm<TQV61umM>(Sender));
    });
}
