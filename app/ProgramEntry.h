// The program's one entry, for main, the tests and the start-up benchmark: modules started in
// order, the single-instance guard, the application object, the main form, the message loop;
// then the guard released, the form destroyed and the started modules ended in reverse. An
// error before the loop is shown in a message box and on standard error and ends the program
// with exit code 1 and no window; a refused start ends with 0. An error while ending is
// reported the same way, the rest of the shut-down still runs, and the exit code is 1.
#pragma once

#include "app/EventBinding.h"
#include "app/HandlerTable.h"
#include "app/ProgramModules.h"

#include <functional>
#include <vector>

class TQV61umM;

struct ProgramSetup {
    // Called in this order before the form is built; each fills the handler table.
    std::vector<HandlerRegistration> registrations;
    // The modules to start; the program's own list when null.
    const ProgramModuleList* modules = nullptr;
    // Told each step the entry takes ("start <module>", "guard", "application", "form",
    // "loop", "guard released", "form destroyed", "end <module>").
    std::function<void(const String& step)> trace;
    // Runs once the main form is built, before the loop (tests and probes close it from here).
    std::function<void(TQV61umM& form)> formReady;
    // Told of each binding whose handler nobody registered; standard error when empty.
    std::function<void(const EventBinding& binding)> missingHandler;
};

// The instances of one executable that may run at once.
inline constexpr int kInstanceLimit = 1;

int RunProgram(int argc, char** argv, const ProgramSetup& setup);
