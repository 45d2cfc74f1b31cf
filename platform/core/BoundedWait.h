// A bounded poll on the program's clock, for conditions another process brings about without
// telling the program (a lock let go, a window withdrawn).
#pragma once

#include <cstdint>
#include <functional>

// Asks Done until it holds or LimitMs have passed on the program's clock (a test's fake one
// passes the wait without waiting), often at first and seldom during a long wait. Whether Done
// held.
bool WaitWithinTheLimit(std::uint32_t LimitMs, const std::function<bool()>& Done);
