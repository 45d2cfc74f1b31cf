#include "app/ProgramModules.h"

#include "platform/ui/HintManager.h"

const ProgramModuleList& ProgramModules() {
    // One line per library, in the order the libraries depend on each other.
    static const ProgramModuleList modules{
        {QStringLiteral("platform/ui"), nullptr, &HintManager::Shutdown},
    };
    return modules;
}
