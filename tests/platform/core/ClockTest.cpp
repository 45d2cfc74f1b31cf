/*
 * Tests a fake clock that becomes the current clock for its lifetime and is moved by Sleep or
 * Advance, and checks that the system clock does not run backwards. A recorder registers itself as
 * an observer, offers its next deadline and notes the deadlines it meets. Advance is expected to
 * stop at each one in turn.
 */
#include "platform/core/Clock.h"
#include "tests/kit/FakeClock.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Records each tick it is woken at; wants to run every `period` ms.
class PeriodicRecorder final : public ClockObserver {
public:
    PeriodicRecorder(std::uint64_t first, std::uint64_t period) : due_(first), period_(period) {
        AddClockObserver(this);
    }
    ~PeriodicRecorder() override { RemoveClockObserver(this); }
    std::optional<std::uint64_t> NextDeadline() const override { return due_; }
    void TimeReached(std::uint64_t tick) override {
        // Catches up period by period if woken late, and stores the deadline, not the tick of
        // waking. It ends with due_ beyond tick.
        while (tick >= due_) {
            fired.push_back(due_);
            due_ += period_;
        }
    }
    std::vector<std::uint64_t> fired;

private:
    std::uint64_t due_;
    std::uint64_t period_;
};

TEST(FakeClock, ReplacesTheCurrentClockAndRestoresIt) {
    {
        FakeClock fake(100.25);
        EXPECT_EQ(&CurrentClock(), &fake);
        EXPECT_DOUBLE_EQ(Now(), 100.25);
        const std::uint64_t before = GetTickCount();
        Sleep(300);  // advances, never blocks
        EXPECT_EQ(GetTickCount(), before + 300);
        fake.Advance(43200000);
        // 43200000 ms is half a day, which takes 100.25 to 100.75; the 300 ms slept are added as a
        // fraction of a day.
        EXPECT_DOUBLE_EQ(Now(), 100.75 + 300.0 / 86400000.0);
    }
    EXPECT_EQ(&CurrentClock(), &SystemClock());
}

TEST(FakeClock, AdvanceStopsAtEveryDeadlineInOrder) {
    FakeClock fake;
    const std::uint64_t start = fake.TickCount();
    PeriodicRecorder every30(start + 30, 30);
    PeriodicRecorder every50(start + 50, 50);
    fake.Advance(100);
    EXPECT_EQ(every30.fired, (std::vector<std::uint64_t>{start + 30, start + 60, start + 90}));
    EXPECT_EQ(every50.fired, (std::vector<std::uint64_t>{start + 50, start + 100}));
    EXPECT_EQ(fake.TickCount(), start + 100);
}

TEST(SystemClock, TickCountIsMonotonic) {
    const std::uint64_t first = SystemClock().TickCount();
    EXPECT_GE(SystemClock().TickCount(), first);
}

}  // namespace
