/*
 * Checks when TTimer fires, by moving a fake clock forward instead of waiting in real time.
 * MakeTimer gives a timer a handler that logs its name and the time since start_; advancing the
 * clock runs the handlers as their due times are passed, and the tests compare the log with the
 * expected ticks. Other handlers free, disable or throw, and the texts of their exceptions are
 * collected in shown_.
 */
#include "platform/ui/Timer.h"

#include "platform/core/Exception.h"
#include "platform/ui/Application.h"
#include "tests/kit/FakeClock.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

// A fake clock, an application whose message box records, and a log of the timer ticks seen.
class TimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousBox_ = TApplication::SetMessageBoxProc(
            [this](const String& text, const String&) { shown_.append(text); });
        app_ = std::make_unique<TApplication>();
        start_ = clock_.TickCount();
    }
    void TearDown() override {
        // The application goes while the recording box is still installed; the box is then put
        // back because its lambda captures this fixture.
        app_.reset();
        TApplication::SetMessageBoxProc(previousBox_);
    }

    // A timer owned by the application that logs (name, ms since the test began) when it fires.
    TTimer* MakeTimer(const char* name, std::uint32_t interval) {
        auto* timer = new TTimer(app_.get());
        timer->SetInterval(interval);
        timer->OnTimer = [this, name](TObject*) {
            ticks_.push_back({name, clock_.TickCount() - start_});
        };
        return timer;
    }

    struct Tick {
        QString name;
        std::uint64_t at;
        bool operator==(const Tick&) const = default;
    };

    FakeClock clock_;
    std::unique_ptr<TApplication> app_;
    std::uint64_t start_ = 0;
    std::vector<Tick> ticks_;
    QStringList shown_;

private:
    TMessageBoxProc previousBox_;
};

TEST_F(TimerTest, FiresAtItsEffectivePeriod) {
    struct Case {
        std::uint32_t interval;
        std::uint32_t effective;
        int firesIn100ms;
    };
    // Intervals 1 to 9 are raised to 10, while 0 stays 0 and never fires. A tick due exactly at
    // the end counts: 25 fires at 25, 50, 75 and 100, but 101 not at all.
    const Case cases[] = {
        {0, 0, 0},   {1, 10, 10},   {9, 10, 10},   {10, 10, 10},
        {25, 25, 4}, {100, 100, 1}, {101, 101, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interval);
        ticks_.clear();
        TTimer* timer = MakeTimer("t", c.interval);
        EXPECT_EQ(timer->EffectiveInterval(), c.effective);
        clock_.Advance(100);
        EXPECT_EQ(int(ticks_.size()), c.firesIn100ms);
        delete timer;
    }
}

TEST_F(TimerTest, TwoTimersFireInDueOrderSeeingTheirDueTime) {
    MakeTimer("slow", 300);
    MakeTimer("fast", 200);
    // A single step covers five ticks, yet each handler must read its own due time from the clock,
    // not 600.
    clock_.Advance(600);
    // At 600 both are due: the one started first fires first.
    EXPECT_EQ(ticks_,
              (std::vector<Tick>{
                  {"fast", 200}, {"slow", 300}, {"fast", 400}, {"slow", 600}, {"fast", 600}}));
}

TEST_F(TimerTest, EnablingARunningTimerDoesNotRestartIt) {
    TTimer* timer = MakeTimer("t", 100);
    clock_.Advance(60);
    // A restart at 60 would move the tick to 160, past the end at 100, and leave the log empty.
    timer->SetEnabled(true);
    timer->SetInterval(100);  // unchanged: no restart either
    clock_.Advance(40);
    EXPECT_EQ(ticks_, (std::vector<Tick>{{"t", 100}}));
}

TEST_F(TimerTest, NewIntervalOrDisableAndEnableRestartsTheCount) {
    TTimer* timer = MakeTimer("t", 100);
    clock_.Advance(60);
    timer->SetInterval(50);
    clock_.Advance(60);  // due at 110, not 100
    // At 120 the next tick would be due at 160; disabling drops it, so the following 100 ms pass
    // silently.
    timer->SetEnabled(false);
    clock_.Advance(100);
    timer->SetEnabled(true);  // at 220: due at 270
    clock_.Advance(50);
    EXPECT_EQ(ticks_, (std::vector<Tick>{{"t", 110}, {"t", 270}}));
}

TEST_F(TimerTest, DisabledTimerNeverFires) {
    TTimer* timer = MakeTimer("t", 10);
    timer->SetEnabled(false);
    clock_.Advance(1000);
    EXPECT_TRUE(ticks_.empty());
}

TEST_F(TimerTest, HandlerMayFreeItsOwnTimer) {
    TTimer* timer = MakeTimer("t", 100);
    int fired = 0;
    timer->OnTimer = [&fired](TObject* sender) {
        delete sender;
        ++fired;  // the handler's own captures outlive the timer
    };
    clock_.Advance(1000);
    EXPECT_EQ(fired, 1);
    // The freed timer must also have left its owner's list, or the application would still refer
    // to it.
    EXPECT_EQ(app_->ComponentCount(), 0);
}

TEST_F(TimerTest, HandlerMayDisableItsOwnTimer) {
    TTimer* timer = MakeTimer("t", 100);
    timer->OnTimer = [this](TObject* sender) {
        ticks_.push_back({"t", clock_.TickCount() - start_});
        static_cast<TTimer*>(sender)->SetEnabled(false);
    };
    // Ten periods pass, but only the first tick is seen because the handler switched the timer
    // off.
    clock_.Advance(1000);
    EXPECT_EQ(ticks_, (std::vector<Tick>{{"t", 100}}));
    EXPECT_FALSE(timer->Enabled());
}

TEST_F(TimerTest, TimerFreedByAnotherHandlerInTheSameTickDoesNotFire) {
    MakeTimer("first", 100);
    TTimer* second = MakeTimer("second", 100);
    // The application owns both timers in the order they were made, so index 0 is the first one.
    TTimer* first = static_cast<TTimer*>(app_->Components(0));
    first->OnTimer = [&](TObject*) {
        ticks_.push_back({"first", clock_.TickCount() - start_});
        // Both timers are due at 100, so second is freed when its own tick is already due. Setting
        // the pointer to null makes the delete at 200 harmless.
        delete second;
        second = nullptr;
    };
    clock_.Advance(200);
    EXPECT_EQ(ticks_, (std::vector<Tick>{{"first", 100}, {"first", 200}}));
}

TEST_F(TimerTest, HandlerExceptionIsShownAndTimerGoesOn) {
    TTimer* timer = MakeTimer("t", 100);
    int fired = 0;
    timer->OnTimer = [&fired](TObject*) {
        ++fired;
        throw Exception("poll failed");
    };
    // The exception must not escape from Advance or stop the timer: the ticks at 100 and 200 both
    // throw.
    clock_.Advance(200);
    EXPECT_EQ(fired, 2);
    EXPECT_EQ(shown_, (QStringList{"poll failed", "poll failed"}));
}

TEST_F(TimerTest, TimersOfAFreedOwnerStop) {
    auto owner = std::make_unique<TComponent>(nullptr);
    auto* timer = new TTimer(owner.get());
    int fired = 0;
    timer->SetInterval(50);
    timer->OnTimer = [&fired](TObject*) { ++fired; };
    clock_.Advance(50);
    // Frees the timer along with its owner; ten more periods pass and fired must stay at 1.
    owner.reset();
    clock_.Advance(500);
    EXPECT_EQ(fired, 1);
}

}  // namespace
