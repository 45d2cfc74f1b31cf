// The program's own entry, with the handlers the program registers, up to the first paint of
// the main form, then a normal close.
#include "app/ProgramEntry.h"
#include "app/QV61umM.h"
#include "app/handlers/MainWindowHandlers.h"
#include "bench/app/PaintProbe.h"
#include "comms/CommsHandlers.h"
#include "device/DeviceHandlers.h"

#include <memory>

int main(int argc, char** argv) {
    std::unique_ptr<FirstPaintProbe> probe;
    ProgramSetup setup;
    setup.registrations = {handlers::RegisterMainWindowHandlers, RegisterDeviceHandlers,
                           RegisterCommsHandlers};
    setup.missingHandler = [](const EventBinding&) {};
    setup.formReady = [&probe](TQV61umM& form) {
        probe = std::make_unique<FirstPaintProbe>([&form] { form.Close(); });
    };
    return RunProgram(argc, argv, setup);
}
