// Waits, without serving any queue, for another thread to reach a state: the limit only keeps a
// broken build from hanging.
#pragma once

#include "tests/kit/TestLimits.h"

#include <chrono>
#include <functional>
#include <thread>

// False when Done does not hold within Limit.
inline bool YieldUntil(const std::function<bool()>& Done,
                       std::chrono::milliseconds Limit = ConditionLimit()) {
    const auto deadline = std::chrono::steady_clock::now() + Limit;
    while (!Done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::yield();
    }
    return true;
}
