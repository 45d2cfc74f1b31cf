/*
 * Implements waitable events with one shared mutex and a condition variable per blocked wait. A
 * wait turns its handles into event objects, then loops: it tries to take each event in array
 * order, checks its deadline and, failing both, enters itself in the events' lists and blocks.
 * Setting an event marks it under the same mutex and notifies the listed waits, which go round the
 * loop again and decide for themselves. Under a fake clock a timed wait has no real time-out and
 * depends on a clock observer to notify it.
 */
#include "platform/comm/Events.h"

#include "platform/comm/KernelObjects.h"
#include "platform/comm/LastError.h"
#include "platform/core/Clock.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <vector>

namespace comm {

namespace {

// One lock guards the state of every event: waits on several events at once stay simple, and
// the critical sections are a few instructions long.
std::mutex& WaitMutex() {
    static std::mutex mutex;
    return mutex;
}

// Lives on the waiting thread's stack while events and the fake-clock waker hold bare pointers to
// it, so it must be out of all their lists before WaitAny returns.
struct Waiter {
    std::condition_variable wake;
    std::uint64_t deadline = 0;  // clock ticks; meaningful while timed
    bool timed = false;
};

class EventObject final : public KernelObject {
public:
    EventObject(bool manualReset, bool signalled)
        : manualReset_(manualReset), signalled_(signalled) {}

    // All members are used under WaitMutex().
    bool TryConsume() {
        if (!signalled_) {
            return false;
        }
        // An auto-reset event satisfies one wait per signal: the first to get here clears the
        // flag, and the others find it off and block again.
        if (!manualReset_) {
            signalled_ = false;
        }
        return true;
    }
    void Set() {
        signalled_ = true;
        // Notifying just one wait could strand the signal: that wait may take another event
        // earlier in its array and leave this one set while others sleep on.
        for (Waiter* waiter : waiters_) {
            waiter->wake.notify_one();
        }
    }
    void Reset() { signalled_ = false; }
    void AddWaiter(Waiter* waiter) { waiters_.push_back(waiter); }
    // Erases every entry of the waiter, so an event passed twice in one array is cleaned up by the
    // first call and the second finds nothing.
    void RemoveWaiter(Waiter* waiter) { std::erase(waiters_, waiter); }

private:
    const bool manualReset_;
    bool signalled_;
    std::vector<Waiter*> waiters_;
};

// Wakes timed waits when a fake clock is advanced past their deadline. Registered once and
// never removed, so the clock never calls an observer that has gone.
class FakeDeadlineWaker final : public ClockObserver {
public:
    static FakeDeadlineWaker& Instance() {
        static FakeDeadlineWaker* const waker = [] {
            auto* created = new FakeDeadlineWaker;  // lives for the whole run
            AddClockObserver(created);
            return created;
        }();
        return *waker;
    }

    // Under WaitMutex().
    void Add(Waiter* waiter) { waiters_.push_back(waiter); }
    void Remove(Waiter* waiter) { std::erase(waiters_, waiter); }

    // Takes the wait lock itself, so a caller that already holds it would deadlock.
    std::optional<std::uint64_t> NextDeadline() const override {
        const std::lock_guard lock(WaitMutex());
        std::optional<std::uint64_t> next;
        for (const Waiter* waiter : waiters_) {
            if (!next || waiter->deadline < *next) {
                next = waiter->deadline;
            }
        }
        return next;
    }
    // Only notifies; the woken wait reads the clock again in WaitAny and reports the time-out
    // itself.
    void TimeReached(std::uint64_t tick) override {
        const std::lock_guard lock(WaitMutex());
        for (Waiter* waiter : waiters_) {
            if (waiter->deadline <= tick) {
                waiter->wake.notify_one();
            }
        }
    }

private:
    FakeDeadlineWaker() = default;
    std::vector<Waiter*> waiters_;
};

// Blocks on `waiter` once: until notified, or until the deadline on the current clock.
void BlockOnce(std::unique_lock<std::mutex>& lock, Waiter& waiter) {
    if (!waiter.timed) {
        waiter.wake.wait(lock);
        return;
    }
    Clock& clock = CurrentClock();
    if (clock.IsFake()) {
        // Real time says nothing about a fake clock, so this wait has no time-out of its own. The
        // lock is held from WaitAny's deadline check until the wait releases it, so TimeReached
        // cannot run in between and miss this waiter.
        auto& waker = FakeDeadlineWaker::Instance();
        waker.Add(&waiter);
        waiter.wake.wait(lock);
        waker.Remove(&waiter);
        return;
    }
    const std::uint64_t now = clock.TickCount();
    // The subtraction is unsigned: a deadline that passed since the check in WaitAny would wrap to
    // a huge wait without this clamp to 0.
    const std::uint64_t left = waiter.deadline > now ? waiter.deadline - now : 0;
    waiter.wake.wait_for(lock, std::chrono::milliseconds(left));
}

DWORD WaitAny(const std::vector<std::shared_ptr<EventObject>>& events, DWORD milliseconds) {
    Waiter waiter;
    waiter.timed = milliseconds != INFINITE;
    // The deadline is fixed once, so wake-ups do not lengthen the wait: 500 ms from tick 1000 ends
    // at 1500, and a wake at 1200 leaves 300.
    if (waiter.timed) {
        waiter.deadline = GetTickCount() + milliseconds;
    }
    std::unique_lock lock(WaitMutex());
    for (;;) {
        // Events come before the deadline, so a time-out of 0 polls: a signalled event is still
        // taken, and otherwise the call returns at once.
        for (std::size_t i = 0; i < events.size(); ++i) {
            if (events[i]->TryConsume()) {
                return WAIT_OBJECT_0 + DWORD(i);
            }
        }
        if (waiter.timed && GetTickCount() >= waiter.deadline) {
            return WAIT_TIMEOUT;
        }
        for (const auto& event : events) {
            event->AddWaiter(&waiter);
        }
        BlockOnce(lock, waiter);
        for (const auto& event : events) {
            event->RemoveWaiter(&waiter);
        }
    }
}

std::shared_ptr<EventObject> LookupEvent(HANDLE handle) {
    return LookupHandleAs<EventObject>(handle);
}

}  // namespace

HANDLE CreateEventW(const void* /*attributes*/, bool manualReset, bool initialState,
                    const char16_t* /*name*/) {
    return RegisterHandle(std::make_shared<EventObject>(manualReset, initialState));
}

// Runs `change` on the event behind `event` under the wait lock; false for a bad handle.
template <class Change>
static bool ChangeEvent(HANDLE event, Change&& change) {
    const auto object = LookupEvent(event);
    if (!object) {
        return false;
    }
    // The handle table's lock is already released here, so the two locks are not nested; the
    // shared pointer keeps the event alive if its handle is closed meanwhile.
    const std::lock_guard lock(WaitMutex());
    change(*object);
    return true;
}

bool SetEvent(HANDLE event) {
    return ChangeEvent(event, [](EventObject& object) { object.Set(); });
}

bool ResetEvent(HANDLE event) {
    return ChangeEvent(event, [](EventObject& object) { object.Reset(); });
}

std::optional<std::uint64_t> EarliestFakeWaitDeadline() {
    return FakeDeadlineWaker::Instance().NextDeadline();
}

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds) {
    return WaitForMultipleObjects(1, &handle, false, milliseconds);
}

DWORD WaitForMultipleObjects(DWORD count, const HANDLE* handles, bool waitAll, DWORD milliseconds) {
    // An empty list has no event that could end the wait, so it is refused, as is waitAll even for
    // a single handle.
    if (count == 0 || waitAll) {
        SetLastError(EINVAL);
        return WAIT_FAILED;
    }
    std::vector<std::shared_ptr<EventObject>> events;
    for (DWORD i = 0; i < count; ++i) {
        auto event = LookupEvent(handles[i]);
        if (!event) {
            return WAIT_FAILED;
        }
        events.push_back(std::move(event));
    }
    return WaitAny(events, milliseconds);
}

}  // namespace comm
