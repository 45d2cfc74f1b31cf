// The command line of qv61-sim.
#pragma once

#include "tools/sim/Simulator.h"

#include <optional>
#include <string>
#include <vector>

struct SimOptions {
    SimulatorSettings settings;  // its log stream is left for the program to set
    std::optional<std::string> imagePath;
    std::optional<std::string> linkPath;
    bool log = false;
    bool help = false;
};

// Reads the arguments after the program name; raises ESimError with a message for the user.
SimOptions ParseSimOptions(const std::vector<std::string>& arguments);

// The text --help prints.
std::string SimUsage();
