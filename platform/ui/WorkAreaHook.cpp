/*
 * Holds one override for the whole program; a scope saves the previous value and restores it, so
 * nested scopes must end in reverse order.
 */
#include "platform/ui/WorkAreaHook.h"

#include <utility>

namespace {

std::optional<TWorkAreaHookScope::Fixed> fixedDesktop;

}  // namespace

TWorkAreaHookScope::TWorkAreaHookScope(const TRect& WorkArea)
    : previous_(std::exchange(fixedDesktop, Fixed{WorkArea, {}})) {}

TWorkAreaHookScope::TWorkAreaHookScope(std::vector<TMonitorLayout> Monitors)
    : previous_(fixedDesktop) {
    // With an empty list, an outer scope's override stays in force.
    if (!Monitors.empty())
        fixedDesktop = Fixed{std::nullopt, std::move(Monitors)};
}

TWorkAreaHookScope::~TWorkAreaHookScope() {
    fixedDesktop = std::move(previous_);
}

const std::optional<TWorkAreaHookScope::Fixed>& WorkAreaOverride() {
    return fixedDesktop;
}
