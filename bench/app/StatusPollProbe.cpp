// The program's own entry with the status poll running: once the form is built it opens COM1
// (which the port map of the benchmark points at a simulator) and switches the status
// request on, as the user does, then waits in the loop like the program until it is ended.
// Prints "polling" when the poll runs, or "port closed" when the port would not open.
#include "app/ProgramEntry.h"
#include "app/QV61umM.h"
#include "app/handlers/MainWindowHandlers.h"
#include "comms/CommsHandlers.h"
#include "device/DeviceHandlers.h"
#include "instruments/AbCBitBt.h"
#include "platform/ui/Application.h"
#include "serial/VaComm.h"

#include <cstdio>

namespace {

void StartPolling(TQV61umM& form) {
    auto* const openClose = form.Control<TControl>(QStringLiteral("CommsOpenCloseButton"));
    Application->Guard([openClose] { openClose->OnClick(openClose); }, openClose);
    if (!form.Control<TVaComm>(QStringLiteral("ModemComPort"))->Active()) {
        std::puts("port closed");
        std::fflush(stdout);
        return;
    }
    auto* const status = form.Control<TAbColBitBtn>(QStringLiteral("StatusRequestButton"));
    status->SetEnabled(true);  // as the first page of a read leaves it
    status->SetChecked(true);
    std::puts("polling");
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    ProgramSetup setup;
    setup.registrations = {handlers::RegisterMainWindowHandlers, RegisterDeviceHandlers,
                           RegisterCommsHandlers};
    setup.formReady = StartPolling;
    return RunProgram(argc, argv, setup);
}
