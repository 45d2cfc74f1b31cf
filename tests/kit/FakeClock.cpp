/*
 * Keeps test time as a millisecond tick count and derives the date from it, so Advance moves both
 * and then tells the observers.
 */
#include "tests/kit/FakeClock.h"

#include <algorithm>

namespace {
constexpr double kMsPerDay = 86400000.0;
}

FakeClock::FakeClock(TDateTime start) : startTicks_(ticks_.load()), start_(start) {
    SetCurrentClock(this);
}

FakeClock::~FakeClock() {
    SetCurrentClock(nullptr);
}

TDateTime FakeClock::Now() const {
    // With a start of 45000.5, advancing 43200000 ms adds half a day and gives 45001.0.
    return start_.load() + double(ticks_.load() - startTicks_.load()) / kMsPerDay;
}

void FakeClock::SetNow(TDateTime now) {
    start_.store(now);
    startTicks_.store(ticks_.load());
}

void FakeClock::Advance(std::uint64_t ms) {
    const std::uint64_t target = ticks_.load() + ms;
    for (;;) {
        std::optional<std::uint64_t> next;
        // Asked afresh each round, since a notified observer may have a new deadline before
        // target.
        for (const ClockObserver* observer : ClockObservers()) {
            const auto deadline = observer->NextDeadline();
            if (deadline && (!next || *deadline < *next)) {
                next = deadline;
            }
        }
        if (!next || *next > target) {
            break;
        }
        // An overdue deadline must not turn the ticks back.
        ticks_.store(std::max(ticks_.load(), *next));
        NotifyObservers();
    }
    ticks_.store(target);
    NotifyObservers();
}

void FakeClock::NotifyObservers() {
    const std::uint64_t now = ticks_.load();
    for (ClockObserver* observer : ClockObservers()) {
        observer->TimeReached(now);
    }
}
