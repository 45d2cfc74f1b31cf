// Program entry. The program links every library whose handlers the main form binds and
// hands their registration functions to the entry.
#include "app/ProgramEntry.h"
#include "device/DeviceHandlers.h"

int main(int argc, char** argv) {
    ProgramSetup setup;
    setup.registrations = {RegisterDeviceHandlers};
    return RunProgram(argc, argv, setup);
}
