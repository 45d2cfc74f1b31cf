#include "device/DeviceHandlers.h"

#include "app/QV61umM.h"
#include "device/ConfigFileDialogs.h"
#include "platform/core/Classes.h"

namespace {

// The main form a sender belongs to, through its owners.
TQV61umM& FormOf(TObject* Sender) {
    for (auto* component = dynamic_cast<TComponent*>(Sender); component != nullptr;
         component = component->Owner()) {
        if (auto* const form = dynamic_cast<TQV61umM*>(component)) {
            return *form;
        }
    }
    throw EComponentError(QStringLiteral("The sender of a device handler is not on the main form"));
}

}  // namespace

void RegisterDeviceHandlers(HandlerTable& Table) {
    // The page codecs are called by the transports and the configuration file, not bound to
    // events; the configuration file's two buttons are.
    Table.Add<TNotifyEvent>(QStringLiteral("AdvSmoothButton3Click"),
                            [](TObject* Sender) { SaveConfigFileThroughDialog(FormOf(Sender)); });
    Table.Add<TNotifyEvent>(QStringLiteral("AdvSmoothButton2Click"),
                            [](TObject* Sender) { LoadConfigFileThroughDialog(FormOf(Sender)); });
}
