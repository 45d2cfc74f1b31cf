#include "platform/core/BoundedWait.h"

#include "platform/core/Clock.h"

#include <algorithm>

bool WaitWithinTheLimit(std::uint32_t LimitMs, const std::function<bool()>& Done) {
    Clock& clock = CurrentClock();
    const std::uint64_t start = clock.TickCount();
    std::uint32_t pause = 1;
    for (;;) {
        if (Done()) {
            return true;
        }
        const std::uint64_t waited = clock.TickCount() - start;
        if (waited >= LimitMs) {
            return false;
        }
        // Soon after a short wait, and seldom during a long one.
        constexpr std::uint32_t kLongestPause = 50;
        pause = std::min({pause * 2, kLongestPause, std::uint32_t(LimitMs - waited)});
        clock.Sleep(pause);
    }
}
