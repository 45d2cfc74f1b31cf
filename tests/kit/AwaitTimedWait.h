// Waits (in real time, briefly) until some thread is blocked in a wait that the fake clock
// can end at Deadline, so a test advances the clock only once that wait has begun. The deadline
// tells the wait from the program's timers, which watch the same clock.
#pragma once

#include "platform/core/Clock.h"
#include "tests/kit/YieldUntil.h"

#include <gtest/gtest.h>

#include <cstdint>

inline void AwaitTimedWait(std::uint64_t Deadline) {
    ASSERT_TRUE(YieldUntil([Deadline] {
        for (const ClockObserver* observer : ClockObservers()) {
            if (observer->NextDeadline() == Deadline) {
                return true;
            }
        }
        return false;
    })) << "no timed wait began";
}
