/*
 * Puts the program's time behind a replaceable clock: the free functions Now, GetTickCount and
 * Sleep forward to CurrentClock, which picks the installed clock or, with none set, the system
 * one. The observer list is kept apart from both, under its own mutex, and RealClock does not
 * consult it.
 */
#include "platform/core/Clock.h"

#include <QtCore/QDateTime>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

namespace {

constexpr double kMsPerDay = 86400000.0;
// QDate's Julian day of 1899-12-30, day 0 of TDateTime.
constexpr qint64 kJulianDayOfEpoch = 2415019;

class RealClock final : public Clock {
public:
    TDateTime Now() const override {
        const QDateTime now = QDateTime::currentDateTime();
        const qint64 days = now.date().toJulianDay() - kJulianDayOfEpoch;
        // Noon on 1900-01-01 gives 2 + 43200000 / 86400000 = 2.5.
        return double(days) + double(now.time().msecsSinceStartOfDay()) / kMsPerDay;
    }
    std::uint64_t TickCount() const override {
        using namespace std::chrono;
        return std::uint64_t(
            duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
    }
    void Sleep(std::uint32_t ms) override {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
};

std::atomic<Clock*> installedClock{nullptr};

std::mutex& ObserversMutex() {
    static std::mutex mutex;
    return mutex;
}

// Built on first use, so a static object elsewhere may register early. Callers hold ObserversMutex
// while they use the reference.
std::vector<ClockObserver*>& ObserverList() {
    static std::vector<ClockObserver*> observers;
    return observers;
}

}  // namespace

void AddClockObserver(ClockObserver* observer) {
    const std::lock_guard lock(ObserversMutex());
    ObserverList().push_back(observer);
}

void RemoveClockObserver(ClockObserver* observer) {
    const std::lock_guard lock(ObserversMutex());
    auto& list = ObserverList();
    // Drops repeated entries of the observer too; one that is not listed changes nothing.
    list.erase(std::remove(list.begin(), list.end(), observer), list.end());
}

std::vector<ClockObserver*> ClockObservers() {
    // Returns a copy, so a caller can walk it without the mutex while observers come and go.
    const std::lock_guard lock(ObserversMutex());
    return ObserverList();
}

Clock& SystemClock() {
    static RealClock clock;
    return clock;
}

Clock& CurrentClock() {
    Clock* const installed = installedClock.load();
    return installed ? *installed : SystemClock();
}

void SetCurrentClock(Clock* clock) {
    installedClock.store(clock);
}

TDateTime Now() {
    return CurrentClock().Now();
}
std::uint64_t GetTickCount() {
    return CurrentClock().TickCount();
}
void Sleep(std::uint32_t ms) {
    CurrentClock().Sleep(ms);
}
