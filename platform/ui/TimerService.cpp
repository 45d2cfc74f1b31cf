/*
 * Runs periodic callbacks from clock notifications. Start and Stop edit one table and keep the
 * service observing the clock only while it holds entries. NextDeadline reports the earliest due
 * time, and TimeReached hands the reached tick to FireDue, through the message queue when off the
 * main thread.
 */
#include "platform/ui/TimerService.h"

#include "platform/ui/MessageQueue.h"

TimerService& TimerService::Instance() {
    static TimerService service;
    return service;
}

TimerService::~TimerService() {
    if (observing_) {
        RemoveClockObserver(this);
    }
}

TimerService::TimerId TimerService::Start(std::uint32_t Period, FireProc Fire,
                                          const TComponent* Timer) {
    const TimerId id = nextId_++;
    timers_[id] = Entry{GetTickCount() + Period, Period, std::move(Fire), Timer};
    if (!observing_) {
        AddClockObserver(this);
        observing_ = true;
    }
    return id;
}

void TimerService::Stop(TimerId Id) {
    // An id already gone erases nothing, so a second Stop is harmless.
    timers_.erase(Id);
    if (timers_.empty() && observing_) {
        RemoveClockObserver(this);
        observing_ = false;
    }
}

std::vector<const TComponent*> TimerService::RunningTimers() const {
    std::vector<const TComponent*> running;
    running.reserve(timers_.size());
    for (const auto& [id, entry] : timers_) {
        running.push_back(entry.timer);
    }
    return running;
}

std::optional<std::uint64_t> TimerService::NextDeadline() const {
    // Timers belong to the GUI thread; a clock advanced elsewhere does not stop for them.
    if (!MessageQueue::InMainThread()) {
        return std::nullopt;
    }
    std::optional<std::uint64_t> earliest;
    for (const auto& [id, entry] : timers_) {
        if (!earliest || entry.due < *earliest) {
            earliest = entry.due;
        }
    }
    return earliest;
}

void TimerService::TimeReached(std::uint64_t tick) {
    if (MessageQueue::InMainThread()) {
        FireDue(tick);
    } else {
        // The clock is read when the posted call runs, so later advances count too.
        MessageQueue::Post([] { Instance().FireDue(GetTickCount()); });
    }
}

// Missed periods are not made up: period 10, due 100 and tick 135 give one call, then due 145. A
// period of 0 would stay due and loop forever.
void TimerService::FireDue(std::uint64_t tick) {
    for (;;) {
        auto next = timers_.end();
        for (auto it = timers_.begin(); it != timers_.end(); ++it) {
            if (it->second.due <= tick &&
                (next == timers_.end() || it->second.due < next->second.due)) {
                next = it;
            }
        }
        if (next == timers_.end()) {
            return;
        }
        // Rescheduled before it runs: the handler may stop, restart or free its timer.
        next->second.due = tick + next->second.period;
        // Copied because a handler that stops its timer erases the entry holding the running
        // function.
        const FireProc fire = next->second.fire;
        fire();
    }
}
