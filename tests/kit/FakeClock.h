// A clock that stands still until a test advances it. Installing it makes Now, GetTickCount
// and Sleep use it; Sleep advances it at once, so code that waits does not make tests wait.
#pragma once

#include "platform/core/Clock.h"

#include <atomic>
#include <cstdint>

class FakeClock final : public Clock {
public:
    // Installs itself as the current clock, starting at `start` (a TDateTime).
    explicit FakeClock(TDateTime start = 45000.5);
    ~FakeClock() override;
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    TDateTime Now() const override;
    std::uint64_t TickCount() const override { return ticks_.load(); }
    void Sleep(std::uint32_t ms) override { Advance(ms); }
    bool IsFake() const override { return true; }

    // Moves time forward by `ms`, stopping at every observer deadline on the way so that
    // timers fire in due order, each seeing the time it was due.
    void Advance(std::uint64_t ms);
    void SetNow(TDateTime now);

private:
    void NotifyObservers();

    std::atomic<std::uint64_t> ticks_{1000000};
    std::atomic<std::uint64_t> startTicks_;
    std::atomic<TDateTime> start_;
};
