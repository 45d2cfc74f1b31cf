// Program entry. The program links every library whose handlers the main form binds and
// hands their registration functions to the entry.
#include "app/ProgramEntry.h"
#include "app/handlers/MainWindowHandlers.h"
#include "comms/CommsHandlers.h"
#include "device/DeviceHandlers.h"

int main(int argc, char** argv) {
    ProgramSetup setup;
    setup.registrations = {handlers::RegisterMainWindowHandlers, RegisterDeviceHandlers,
                           RegisterCommsHandlers};
    return RunProgram(argc, argv, setup);
}
