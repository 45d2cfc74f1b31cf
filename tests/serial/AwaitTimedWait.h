// Waits (in real time, briefly) until some thread is blocked in a wait that the fake clock
// can end, so a test advances the clock only once the wait has begun.
#pragma once

#include "platform/core/Clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

inline void AwaitTimedWait() {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (;;) {
        for (const ClockObserver* observer : ClockObservers()) {
            if (observer->NextDeadline()) {
                return;
            }
        }
        ASSERT_LT(std::chrono::steady_clock::now(), limit) << "no timed wait began";
        std::this_thread::yield();
    }
}
