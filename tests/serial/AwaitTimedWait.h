// Waits (in real time, briefly) until some thread is blocked in a wait that the fake clock
// can end, so a test advances the clock only once the wait has begun.
#pragma once

#include "platform/core/Clock.h"
#include "tests/kit/YieldUntil.h"

#include <gtest/gtest.h>

inline void AwaitTimedWait() {
    ASSERT_TRUE(YieldUntil([] {
        for (const ClockObserver* observer : ClockObservers()) {
            if (observer->NextDeadline()) {
                return true;
            }
        }
        return false;
    })) << "no timed wait began";
}
