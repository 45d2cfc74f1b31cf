/*
 * Holds the screen's dots per inch in one process-wide atomic; a scope swaps in its value and
 * restores the old, so scopes must nest.
 */
#include "platform/graphics/ScreenDpi.h"

#include <atomic>
#include <utility>

namespace {

std::atomic<int> screenPixelsPerInch{kDefaultPixelsPerInch};

}  // namespace

int ScreenPixelsPerInch() {
    return screenPixelsPerInch.load(std::memory_order_relaxed);
}

ScopedScreenDpi::ScopedScreenDpi(int Value)
    : previous_(screenPixelsPerInch.exchange(Value >= 1 ? Value : kDefaultPixelsPerInch)) {}

ScopedScreenDpi::~ScopedScreenDpi() {
    screenPixelsPerInch.store(previous_);
}
