// TAbFlash: a timer component driven by a thread of its own that sleeps Interval ms and
// hands each tick to the GUI thread, where OnTimer runs.
#pragma once

#include "instruments/_AbTickWait.h"
#include "platform/core/Classes.h"
#include "platform/ui/Thread.h"

#include <cstdint>
#include <memory>

class TAbFlash;

// The thread base of the library.
class TAbThread : public TThread {
public:
    using TThread::TThread;
};

class TTimerThread : public TAbThread {
public:
    // Created suspended; Owner is told of each tick (not owned).
    explicit TTimerThread(TAbFlash* Owner);
    ~TTimerThread() override;

    TTickWait& Ticks() { return ticks_; }
    std::uint32_t Interval() const { return interval_; }
    void SetInterval(std::uint32_t Value) { interval_ = Value; }
    // Asks the thread to end, also from the middle of a sleep, and waits for it.
    void Stop();

protected:
    void Execute() override;

private:
    TAbFlash* owner_;
    std::uint32_t interval_ = 16;
    TTickWait ticks_;
};

class TAbFlash : public TComponent {
public:
    explicit TAbFlash(TComponent* AOwner);
    ~TAbFlash() override;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool Value);
    TThreadPriority ThreadPriority() const { return threadPriority_; }
    void SetThreadPriority(TThreadPriority Value);
    const TNotifyEvent& OnTimer() const { return onTimer_; }
    // The thread runs only while a handler is assigned.
    void SetOnTimer(TNotifyEvent Value);
    std::uint32_t Interval() const { return interval_; }

    // GUI thread, once per tick.
    void DoTimer();

protected:
    // An idle timer sleeps without ticking, whatever Enabled says, until it is woken again.
    bool Idle() const { return idle_; }
    void SetIdle(bool Value);

private:
    void UpdateTimer();

    bool enabled_ = true;
    bool idle_ = false;
    std::uint32_t interval_ = 16;
    TNotifyEvent onTimer_;
    std::unique_ptr<TTimerThread> timerThread_;
    TThreadPriority threadPriority_ = tpNormal;
};
