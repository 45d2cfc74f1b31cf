/*
 * Keeps the guard of an admitted start in a function-local static, so that the admission lasts
 * beyond the call until ReleasePreviousInstance destroys it.
 */
#include "app/CheckPrevious.h"

#include "platform/system/InstanceFolder.h"
#include "platform/system/InstanceName.h"
#include "platform/system/SingleInstance.h"
#include "platform/ui/Application.h"

#include <QtCore/QCoreApplication>

#include <memory>

namespace {

std::unique_ptr<SingleInstanceGuard>& Guard() {
    static std::unique_ptr<SingleInstanceGuard> guard;
    return guard;
}

void RaiseThisInstance() {
    if (Application != nullptr) {
        Application->Restore();
        Application->BringToFront();
    }
}

}  // namespace

bool ActivatePreviousInstance(int Limit) {
    return ActivatePreviousInstance(QCoreApplication::applicationFilePath(), Limit);
}

bool ActivatePreviousInstance(const String& exePath, int Limit) {
    auto guard = std::make_unique<SingleInstanceGuard>(
        InstancePaths(InstanceFolder(), InstanceName(exePath)));
    // A refused guard is destroyed on return, and one kept by an earlier call is left as it was.
    if (!guard->Admit(Limit, RaiseThisInstance)) {
        return true;
    }
    Guard() = std::move(guard);
    return false;
}

void ReleasePreviousInstance() {
    Guard().reset();
}
