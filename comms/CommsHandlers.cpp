#include "comms/CommsHandlers.h"

#include "app/QV61umM.h"
#include "comms/DirectCommands.h"
#include "comms/PageChains.h"
#include "comms/PortControl.h"
#include "comms/ReplyDispatcher.h"
#include "comms/SdLogDownload.h"
#include "comms/StatusPoll.h"
#include "serial/VaCapture.h"
#include "serial/VaTypes.h"

namespace {

constexpr const char* kHandlersLibrary = "link";

template <class Form>
void AddFormHandler(HandlerTable& Table, const char* Name, void (*Body)(Form&)) {
    Table.Add<TNotifyEvent>(QString::fromLatin1(Name), [Body](TObject* Sender) {
        Body(OwningForm<Form>(Sender, kHandlersLibrary));
    });
}

}  // namespace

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
    for (int output = 1; output <= 8; ++output) {
        Table.Add<TNotifyEvent>(
            QStringLiteral("Out%1SwitchClick").arg(output), [output](TObject* Sender) {
                OutputSwitchClick(OwningForm<TQV61umM>(Sender, kHandlersLibrary), output);
            });
    }
    Table.Add<TVaCaptureMsgEvent>(
        QStringLiteral("MessageCaptureModuleMessage"), [](TObject* Sender, const AnsiString& Line) {
            MessageCaptureModuleMessage(OwningForm<TQV61umM>(Sender, kHandlersLibrary), Line);
        });
    Table.Add<TVaCommErrorEvent>(QStringLiteral("ModemComPortError"), [](TObject* Sender, int) {
        ModemComPortError(OwningForm<TQV61umM>(Sender, kHandlersLibrary));
    });
}
