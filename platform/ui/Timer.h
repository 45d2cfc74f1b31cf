// TTimer: a component that raises OnTimer on the GUI thread every Interval milliseconds while
// Enabled. Interval 0 never fires; intervals under 10 ms run at 10 ms. Writing Enabled with its
// present value changes nothing; a new Interval restarts the count. A handler may disable or
// free its own timer. Under a fake clock the timers fire as the test advances it.
#pragma once

#include "platform/core/Classes.h"

#include <cstdint>
#include <memory>

class QTimer;

class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* AOwner);
    ~TTimer() override;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool Value);
    std::uint32_t Interval() const { return interval_; }
    void SetInterval(std::uint32_t Value);

    // Runs under the application's exception handling; the timer goes on after an exception.
    TNotifyEvent OnTimer;

    // The period the timer really runs at (0 when it cannot fire).
    std::uint32_t EffectiveInterval() const;

protected:
    // Raises OnTimer.
    virtual void Timer();

private:
    void UpdateTimer();
    void StopTimer();
    void Fire();

    bool enabled_ = true;
    std::uint32_t interval_ = 1000;
    std::uint64_t serviceId_ = 0;  // scheduled by the fake-clock timer service
    bool firing_ = false;
    std::unique_ptr<QTimer> systemTimer_;
    std::shared_ptr<bool> alive_;  // cleared on destruction, watched across Fire
};
