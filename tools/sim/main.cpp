// qv61-sim: the controller simulator as a program. Prints the port's device path first, then
// serves until SIGINT or SIGTERM.
#include "tools/sim/DefaultImage.h"
#include "tools/sim/QxdFile.h"
#include "tools/sim/SimError.h"
#include "tools/sim/SimOptions.h"
#include "tools/sim/SymbolicLink.h"

#include <pthread.h>
#include <csignal>
#include <iostream>
#include <optional>

namespace {

constexpr int kUsageError = 2;
constexpr int kRunError = 1;

int Serve(const SimOptions& options) {
    const PageImage image = options.imagePath ? LoadQxdFile(*options.imagePath) : DefaultImage();
    // Block the stop signals before the serving thread starts, so that it inherits the mask
    // and only sigwait below sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    SimulatorSettings settings = options.settings;
    settings.log = options.log ? &std::cerr : nullptr;
    const Simulator simulator(image, settings);
    std::optional<SymbolicLink> link;
    if (options.linkPath) {
        link.emplace(*options.linkPath, simulator.SlavePath());
    }
    std::cout << simulator.SlavePath() << std::endl;
    int received = 0;
    sigwait(&stopSignals, &received);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    SimOptions options;
    try {
        options = ParseSimOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const Exception& error) {
        std::cerr << "qv61-sim: " << error.what() << '\n';
        return kUsageError;
    }
    if (options.help) {
        std::cout << SimUsage();
        return 0;
    }
    try {
        return Serve(options);
    } catch (const Exception& error) {
        std::cerr << "qv61-sim: " << error.what() << '\n';
        return kRunError;
    }
}
