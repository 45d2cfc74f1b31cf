#include "instruments/_AbTickWait.h"

#include "platform/ui/MessageQueue.h"

#include <chrono>

namespace {
// How long a fake-clock step waits for a tick before giving it up (a thread that cannot run).
constexpr auto kTickHandOverLimit = std::chrono::seconds(10);
constexpr auto kServeSlice = std::chrono::milliseconds(1);
}  // namespace

TTickWait::TTickWait() {
    AddClockObserver(this);
}

TTickWait::~TTickWait() {
    RemoveClockObserver(this);
}

void TTickWait::Arm(std::uint32_t Interval) {
    const std::lock_guard lock(mutex_);
    interval_ = Interval;
    deadline_ = GetTickCount() + Interval;
    armed_ = true;
    due_ = false;
    changed_.notify_all();
}

void TTickWait::Disarm() {
    const std::lock_guard lock(mutex_);
    armed_ = false;
    due_ = false;
    changed_.notify_all();
}

void TTickWait::Stop() {
    const std::lock_guard lock(mutex_);
    stopped_ = true;
    changed_.notify_all();
}

bool TTickWait::DueLocked() const {
    if (!armed_) {
        return false;
    }
    if (CurrentClock().IsFake()) {
        return due_;
    }
    return GetTickCount() >= deadline_;
}

bool TTickWait::WaitDue() {
    std::unique_lock lock(mutex_);
    for (;;) {
        if (stopped_) {
            return false;
        }
        if (DueLocked()) {
            due_ = false;
            inTick_ = true;
            return true;
        }
        if (armed_ && !CurrentClock().IsFake()) {
            const std::uint64_t now = GetTickCount();
            changed_.wait_for(lock,
                              std::chrono::milliseconds(deadline_ > now ? deadline_ - now : 0));
        } else {
            changed_.wait(lock);
        }
    }
}

void TTickWait::TickDone() {
    {
        const std::lock_guard lock(mutex_);
        inTick_ = false;
        deadline_ = GetTickCount() + interval_;
        changed_.notify_all();
    }
    MessageQueue::Wake();
}

std::optional<std::uint64_t> TTickWait::NextDeadline() const {
    const std::lock_guard lock(mutex_);
    if (!armed_ || due_ || inTick_ || stopped_) {
        return std::nullopt;
    }
    return deadline_;
}

void TTickWait::TimeReached(std::uint64_t tick) {
    std::unique_lock lock(mutex_);
    if (!armed_ || stopped_ || inTick_ || due_ || deadline_ > tick) {
        return;
    }
    due_ = true;
    changed_.notify_all();
    // A worker that sleeps on the fake clock advances it too: only the GUI thread, which
    // runs the tick, waits for it.
    if (MessageQueue::InMainThread()) {
        WaitForTickHandled(lock);
    }
}

// GUI thread: serves the tick the thread hands over until it is done. A tick whose handler
// disarms the wait is still waited for to its end, so that the thread's TickDone cannot land
// after a later Arm and hide that deadline from the clock.
void TTickWait::WaitForTickHandled(std::unique_lock<std::mutex>& lock) {
    const auto limit = std::chrono::steady_clock::now() + kTickHandOverLimit;
    while ((due_ || inTick_) && !stopped_) {
        lock.unlock();
        if (!MessageQueue::Serve()) {
            MessageQueue::WaitForWork(kServeSlice);
        }
        lock.lock();
        if (std::chrono::steady_clock::now() > limit) {
            due_ = false;
            return;
        }
    }
}
