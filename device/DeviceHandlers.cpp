#include "device/DeviceHandlers.h"

#include "app/QV61umM.h"
#include "device/ConfigFileDialogs.h"
#include "platform/core/Classes.h"

namespace {

// The main form a sender belongs to, through its owners.
TQV61umM& FormOf(TObject* Sender) {
    return OwningForm<TQV61umM>(Sender, "device");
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
