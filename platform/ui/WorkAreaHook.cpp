#include "platform/ui/WorkAreaHook.h"

namespace {

std::optional<TRect> fixedWorkArea;

}  // namespace

TWorkAreaHookScope::TWorkAreaHookScope(const TRect& WorkArea) : previous_(fixedWorkArea) {
    fixedWorkArea = WorkArea;
}

TWorkAreaHookScope::~TWorkAreaHookScope() {
    fixedWorkArea = previous_;
}

std::optional<TRect> WorkAreaOverride() {
    return fixedWorkArea;
}
