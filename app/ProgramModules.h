// The modules the program starts before anything else and ends after everything else: each
// library's start-up and shut-down pair, in dependency order. The entry starts them in this
// order and ends the started ones in reverse.
#pragma once

#include "platform/core/String.h"

#include <functional>
#include <vector>

struct ProgramModule {
    String name;
    std::function<void()> start;  // may be empty
    std::function<void()> end;    // may be empty
};

using ProgramModuleList = std::vector<ProgramModule>;

const ProgramModuleList& ProgramModules();
