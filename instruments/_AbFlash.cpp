/*
 * Runs a thread that waits for each tick and calls the owner's DoTimer through Synchronize.
 * UpdateTimer disarms the wait and arms it again only with a non-zero interval, an assigned
 * handler and a timer that is enabled and not idle; the first such call also starts the thread.
 * Later changes only pause or resume the ticks, until Stop ends the thread.
 */
#include "instruments/_AbFlash.h"

#include "platform/ui/Application.h"

TTimerThread::TTimerThread(TAbFlash* Owner) : TAbThread(true), owner_(Owner) {
    AfterConstruction();
}

TTimerThread::~TTimerThread() {
    Stop();
}

void TTimerThread::Stop() {
    // The flag is set first and the wait ended next, so that WaitFor does not sit out an interval.
    Terminate();
    ticks_.Stop();
    WaitFor();
}

void TTimerThread::Execute() {
    while (!Terminated()) {
        if (!ticks_.WaitDue()) {
            break;
        }
        if (!Terminated()) {
            Synchronize([this] { owner_->DoTimer(); });
        }
        ticks_.TickDone();
    }
}

TAbFlash::TAbFlash(TComponent* AOwner)
    : TComponent(AOwner), timerThread_(std::make_unique<TTimerThread>(this)) {}

TAbFlash::~TAbFlash() {
    // Cleared before the thread stops, so that a tick still delivered finds nothing to call.
    enabled_ = false;
    onTimer_ = nullptr;
    timerThread_->Stop();
    timerThread_.reset();
}

void TAbFlash::SetEnabled(bool Value) {
    if (Value != enabled_) {
        enabled_ = Value;
        UpdateTimer();
    }
}

void TAbFlash::SetThreadPriority(TThreadPriority Value) {
    if (Value != threadPriority_) {
        threadPriority_ = Value;
        UpdateTimer();
    }
}

void TAbFlash::SetOnTimer(TNotifyEvent Value) {
    const bool wasAssigned = bool(onTimer_);
    onTimer_ = std::move(Value);
    // Swapping one handler for another leaves the running interval alone.
    if (wasAssigned != bool(onTimer_)) {
        UpdateTimer();
    }
}

void TAbFlash::SetIdle(bool Value) {
    if (Value != idle_) {
        idle_ = Value;
        UpdateTimer();
    }
}

// Sleeping is paused rather than the thread suspended: a thread paused between ticks costs
// nothing and resumes with a fresh interval.
void TAbFlash::UpdateTimer() {
    TTickWait& ticks = timerThread_->Ticks();
    ticks.Disarm();
    timerThread_->SetInterval(interval_);
    if (interval_ != 0 && enabled_ && onTimer_ && !idle_) {
        timerThread_->SetPriority(threadPriority_);
        ticks.Arm(interval_);
        if (timerThread_->Suspended()) {
            timerThread_->Start();
        }
    }
}

void TAbFlash::DoTimer() {
    if (enabled_ && !HasState(csDestroying) && onTimer_) {
        // A failing tick is reported like any event handler's failure; the timer goes on.
        GuardedCall([this] { onTimer_(this); }, this);
    }
}
