/*
 * Adds up the live GDI objects from the counters of the code that owns them, along with a window
 * context count kept here, and decides whether an allocating call may go ahead. The failure
 * settings sit in one table behind a mutex, one slot per GdiAllocation. ScopedGdiFailure swaps its
 * setting into a slot and later restores what it found, while GdiAllocationAllowed reads the same
 * slot and counts it down. Scopes on the same kind must therefore end in the reverse order of
 * their making.
 */
#include "platform/graphics/GdiAccounting.h"

#include "platform/graphics/Gdi.h"
#include "platform/graphics/IconHandles.h"

#include <array>
#include <atomic>
#include <mutex>
#include <utility>

namespace {

std::atomic<int> windowDcsTaken{0};

struct FailureHook {
    bool armed = false;
    int succeedingLeft = 0;
};

struct FailureHooks {
    std::mutex mutex;
    // Indexed by the enum's value, so the size has to grow with GdiAllocation.
    std::array<FailureHook, 3> hooks;
    FailureHook& Of(GdiAllocation call) { return hooks[std::size_t(call)]; }
};

FailureHooks& Hooks() {
    static FailureHooks hooks;
    return hooks;
}

}  // namespace

GdiObjectCounts LiveGdiObjects() {
    GdiObjectCounts counts;
    counts.memoryDcs = LiveMemoryDcCount();
    counts.windowDcs = windowDcsTaken.load();
    counts.pens = LiveGdiObjectCount(GdiObjectKind::Pen);
    counts.brushes = LiveGdiObjectCount(GdiObjectKind::Brush);
    counts.fonts = LiveGdiObjectCount(GdiObjectKind::Font);
    counts.bitmaps = LiveGdiObjectCount(GdiObjectKind::Bitmap);
    counts.regions = LiveGdiObjectCount(GdiObjectKind::Region);
    counts.icons = LiveIconCount();
    return counts;
}

void CountWindowDcTaken() {
    ++windowDcsTaken;
}

void CountWindowDcReleased() {
    --windowDcsTaken;
}

ScopedGdiFailure::ScopedGdiFailure(GdiAllocation call, int succeeding) : call_(call) {
    FailureHooks& hooks = Hooks();
    const std::lock_guard lock(hooks.mutex);
    FailureHook& hook = hooks.Of(call);
    previousArmed_ = std::exchange(hook.armed, true);
    previousSucceeding_ = std::exchange(hook.succeedingLeft, succeeding);
}

ScopedGdiFailure::~ScopedGdiFailure() {
    FailureHooks& hooks = Hooks();
    const std::lock_guard lock(hooks.mutex);
    FailureHook& hook = hooks.Of(call_);
    hook.armed = previousArmed_;
    hook.succeedingLeft = previousSucceeding_;
}

bool GdiAllocationAllowed(GdiAllocation call) {
    FailureHooks& hooks = Hooks();
    const std::lock_guard lock(hooks.mutex);
    FailureHook& hook = hooks.Of(call);
    if (!hook.armed) {
        return true;
    }
    // With `succeeding` at 2, two calls pass and bring this to 0; the third and later ones are
    // refused.
    if (hook.succeedingLeft > 0) {
        --hook.succeedingLeft;
        return true;
    }
    return false;
}
