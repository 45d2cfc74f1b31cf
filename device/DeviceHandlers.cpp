#include "device/DeviceHandlers.h"

void RegisterDeviceHandlers(HandlerTable& Table) {
    // The page codecs are called by the transports and the configuration file, not bound to
    // events; the configuration file's button handlers join here with the file format.
}
