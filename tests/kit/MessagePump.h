// Serves the calls that other threads (a port's event thread, say) hand to this, the main,
// thread until a condition holds, with a real-time limit so that a stalled peer fails the test
// instead of hanging it.
#pragma once

#include "platform/ui/MessageQueue.h"
#include "tests/kit/TestLimits.h"

#include <chrono>
#include <functional>

// False when Done does not hold within Limit.
inline bool PumpMessagesUntil(const std::function<bool()>& Done,
                              std::chrono::milliseconds Limit = ConditionLimit()) {
    const auto deadline = std::chrono::steady_clock::now() + Limit;
    while (!Done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        MessageQueue::WaitForWork(std::chrono::milliseconds(5));
        MessageQueue::Serve();
    }
    return true;
}
