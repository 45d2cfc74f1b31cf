// The one clock of the program. Now, GetTickCount and Sleep go through it so that tests can
// replace it with a fake they advance, and timers (which observe it) fire without waiting.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

using TDateTime = double;  // days since 1899-12-30, time of day as the fraction

// Something that runs at given ticks (a timer service). A fake clock steps through the
// observers' deadlines in order when it is advanced.
class ClockObserver {
public:
    virtual ~ClockObserver() = default;
    // The earliest tick at which this observer wants to run, if any.
    virtual std::optional<std::uint64_t> NextDeadline() const = 0;
    // Called (on the advancing thread) after the clock reached `tick`.
    virtual void TimeReached(std::uint64_t tick) = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual TDateTime Now() const = 0;            // local wall-clock time
    virtual std::uint64_t TickCount() const = 0;  // milliseconds, monotonic
    virtual void Sleep(std::uint32_t ms) = 0;     // blocks (real) or advances (fake)
    virtual bool IsFake() const { return false; }
};

// Observers are kept apart from any one clock so that a timer service registered before a
// test installs its fake clock is still stepped by it. Observers are not owned.
void AddClockObserver(ClockObserver* observer);
void RemoveClockObserver(ClockObserver* observer);
std::vector<ClockObserver*> ClockObservers();

// The clock in use; the system clock unless a test installed another.
Clock& CurrentClock();
// Installs `clock` (not owned) as the current clock; nullptr restores the system clock.
void SetCurrentClock(Clock* clock);
// The real clock, whatever is installed.
Clock& SystemClock();

// The platform's free functions, through the current clock.
TDateTime Now();
std::uint64_t GetTickCount();
void Sleep(std::uint32_t ms);
