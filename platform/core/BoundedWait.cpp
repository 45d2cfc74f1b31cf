/*
 * Polls a condition with growing pauses until it holds or a deadline on the program's clock has
 * passed.
 */
#include "platform/core/BoundedWait.h"

#include "platform/core/Clock.h"

#include <algorithm>

WaitBound::WaitBound(std::uint32_t LimitMs) : end_(CurrentClock().TickCount() + LimitMs) {}

std::uint32_t WaitBound::LeftMs() const {
    const std::uint64_t now = CurrentClock().TickCount();
    // Compared first, because the unsigned difference would wrap to a huge wait once now is past
    // end_.
    return now >= end_ ? 0 : std::uint32_t(end_ - now);
}

bool WaitWithinTheLimit(const WaitBound& Bound, const std::function<bool()>& Done) {
    Clock& clock = CurrentClock();
    std::uint32_t pause = 1;
    for (;;) {
        if (Done()) {
            return true;
        }
        const std::uint32_t left = Bound.LeftMs();
        if (left == 0) {
            return false;
        }
        // Soon after a short wait, and seldom during a long one.
        constexpr std::uint32_t kLongestPause = 50;
        // Pauses run 2, 4, 8, 16, 32, then 50 ms, and left trims the last: a 10 ms bound sleeps 2,
        // 4, 4.
        pause = std::min({pause * 2, kLongestPause, left});
        clock.Sleep(pause);
    }
}

bool WaitWithinTheLimit(std::uint32_t LimitMs, const std::function<bool()>& Done) {
    return WaitWithinTheLimit(WaitBound(LimitMs), Done);
}
