#include "comms/CommsHandlers.h"

#include "app/QV61umM.h"
#include "comms/PageChains.h"
#include "comms/PortControl.h"
#include "comms/ReplyDispatcher.h"
#include "serial/VaCapture.h"
#include "serial/VaTypes.h"

namespace {

// The form (of class Form) that owns Sender or is it. The form's destroy event comes from the
// base class's destructor, where the form is a TBuiltForm only.
template <class Form>
Form& OwningForm(TObject* Sender) {
    for (auto* component = dynamic_cast<TComponent*>(Sender); component != nullptr;
         component = component->Owner()) {
        if (auto* const form = dynamic_cast<Form*>(component)) {
            return *form;
        }
    }
    throw EComponentError(QStringLiteral("The sender of a link handler is not on the main form"));
}

template <class Form>
void AddFormHandler(HandlerTable& Table, const char* Name, void (*Body)(Form&)) {
    Table.Add<TNotifyEvent>(QString::fromLatin1(Name),
                            [Body](TObject* Sender) { Body(OwningForm<Form>(Sender)); });
}

}  // namespace

void RegisterCommsHandlers(HandlerTable& Table) {
    AddFormHandler(Table, "FormCreate", &FormCreate);
    AddFormHandler(Table, "FormDestroy", &FormDestroy);
    AddFormHandler(Table, "CommsOpenCloseButtonClick", &CommsOpenCloseButtonClick);
    AddFormHandler(Table, "CommsSetupButtonClick", &CommsSetupButtonClick);
    AddFormHandler(Table, "Read_ButtonClick", &Read_ButtonClick);
    AddFormHandler(Table, "Program_ButtonClick", &Program_ButtonClick);
    Table.Add<TVaCaptureMsgEvent>(
        QStringLiteral("MessageCaptureModuleMessage"), [](TObject* Sender, const AnsiString& Line) {
            MessageCaptureModuleMessage(OwningForm<TQV61umM>(Sender), Line);
        });
    Table.Add<TVaCommErrorEvent>(QStringLiteral("ModemComPortError"), [](TObject* Sender, int) {
        ModemComPortError(OwningForm<TQV61umM>(Sender));
    });
}
