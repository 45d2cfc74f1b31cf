// The timer thread's sleep between ticks. On the real clock it waits in real time; under a
// fake clock it waits until the test advances the clock past the deadline, and the advancing
// (GUI) thread then serves the tick the thread hands it before going on, so every tick a
// test steps over has run when Advance returns.
#pragma once

#include "platform/core/Clock.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>

class TTickWait final : public ClockObserver {
public:
    TTickWait();
    ~TTickWait() override;
    TTickWait(const TTickWait&) = delete;
    TTickWait& operator=(const TTickWait&) = delete;

    // GUI thread: the next tick is due Interval ms from now, and each later one Interval ms
    // after the previous tick was handled.
    void Arm(std::uint32_t Interval);
    // GUI thread: no tick is due until armed again.
    void Disarm();
    // Ends every wait for good.
    void Stop();

    // Timer thread: blocks until a tick is due (true) or the wait was stopped (false).
    bool WaitDue();
    // Timer thread: the tick has been handled; the next one is due an interval from now.
    void TickDone();

    std::optional<std::uint64_t> NextDeadline() const override;
    void TimeReached(std::uint64_t tick) override;

private:
    bool DueLocked() const;
    void WaitForTickHandled(std::unique_lock<std::mutex>& lock);

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::uint32_t interval_ = 0;
    std::uint64_t deadline_ = 0;
    bool armed_ = false;
    bool due_ = false;     // a fake clock reached the deadline
    bool inTick_ = false;  // the thread is handing a tick to the GUI thread
    bool stopped_ = false;
};
