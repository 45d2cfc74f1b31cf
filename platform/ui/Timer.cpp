#include "platform/ui/Timer.h"

#include "platform/core/Clock.h"
#include "platform/ui/Application.h"
#include "platform/ui/TimerService.h"

#include <QtCore/QTimer>

namespace {
// The shortest period a timer runs at, as on the platform the components were written for.
constexpr std::uint32_t kMinimumPeriod = 10;
}  // namespace

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner), alive_(std::make_shared<bool>(true)) {
    UpdateTimer();
}

TTimer::~TTimer() {
    *alive_ = false;
    StopTimer();
    if (systemTimer_ && firing_) {
        // Freed from its own handler: the QTimer is still emitting, so it goes after that.
        systemTimer_->disconnect();
        systemTimer_.release()->deleteLater();
    }
}

void TTimer::SetEnabled(bool Value) {
    if (Value != enabled_) {
        enabled_ = Value;
        UpdateTimer();
    }
}

void TTimer::SetInterval(std::uint32_t Value) {
    if (Value != interval_) {
        interval_ = Value;
        UpdateTimer();
    }
}

std::uint32_t TTimer::EffectiveInterval() const {
    return interval_ == 0 ? 0 : std::max(interval_, kMinimumPeriod);
}

void TTimer::Timer() {
    if (OnTimer) {
        // A copy: a handler that frees its timer would otherwise free the closure it runs in.
        const TNotifyEvent handler = OnTimer;
        handler(this);
    }
}

void TTimer::StopTimer() {
    if (serviceId_ != 0) {
        TimerService::Instance().Stop(serviceId_);
        serviceId_ = 0;
    }
    if (systemTimer_) {
        systemTimer_->stop();
    }
}

void TTimer::UpdateTimer() {
    StopTimer();
    const std::uint32_t period = EffectiveInterval();
    if (!enabled_ || period == 0 || HasState(csDesigning)) {
        return;
    }
    if (CurrentClock().IsFake()) {
        serviceId_ = TimerService::Instance().Start(
            period, [this] { Fire(); }, this);
        return;
    }
    if (!systemTimer_) {
        systemTimer_ = std::make_unique<QTimer>();
        QObject::connect(systemTimer_.get(), &QTimer::timeout, [this] { Fire(); });
    }
    systemTimer_->start(int(period));
}

void TTimer::Fire() {
    const std::shared_ptr<bool> alive = alive_;
    firing_ = true;
    GuardedCall([this] { Timer(); }, this);
    if (*alive) {
        firing_ = false;
    }
}
