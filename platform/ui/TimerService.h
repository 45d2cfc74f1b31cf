// Schedules the TTimers of the program while a fake clock is installed: it watches the clock,
// and when a test advances it, fires every timer that came due, in due order (ties in the
// order the timers were started), each when the clock shows its due time.
#pragma once

#include "platform/core/Clock.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class TComponent;

class TimerService final : public ClockObserver {
public:
    using TimerId = std::uint64_t;
    using FireProc = std::function<void()>;

    static TimerService& Instance();

    // GUI thread: starts or restarts a timer; Fire runs every Period ms from now. Timer (not
    // owned) is the component the entry runs for, kept so tests can tell which timers run.
    TimerId Start(std::uint32_t Period, FireProc Fire, const TComponent* Timer = nullptr);
    void Stop(TimerId Id);
    // The components of the running timers, in start order: what would wake the program.
    std::vector<const TComponent*> RunningTimers() const;

    std::optional<std::uint64_t> NextDeadline() const override;
    void TimeReached(std::uint64_t tick) override;

private:
    TimerService() = default;
    ~TimerService() override;
    void FireDue(std::uint64_t tick);

    struct Entry {
        std::uint64_t due;
        std::uint32_t period;
        FireProc fire;
        const TComponent* timer;
    };
    std::map<TimerId, Entry> timers_;  // ids grow, so map order is start order
    TimerId nextId_ = 1;
    bool observing_ = false;
};
