// A bounded poll on the program's clock, for conditions another process brings about without
// telling the program (a lock let go, a window withdrawn).
#pragma once

#include <cstdint>
#include <functional>

// The end of a wait on the program's clock, which several waits of one action share: each waits
// for what is left of it, so that the action as a whole waits no longer than the bound, however
// many waits it runs one after another.
class WaitBound {
public:
    // LimitMs from now; 0 for one look and no wait.
    explicit WaitBound(std::uint32_t LimitMs);
    std::uint32_t LeftMs() const;

private:
    std::uint64_t end_;
};

// Asks Done until it holds or the bound has passed on the program's clock (a test's fake one
// passes the wait without waiting), often at first and seldom during a long wait; at least once,
// even where nothing is left of the bound. Whether Done held.
bool WaitWithinTheLimit(const WaitBound& Bound, const std::function<bool()>& Done);
// The same, LimitMs from now.
bool WaitWithinTheLimit(std::uint32_t LimitMs, const std::function<bool()>& Done);
