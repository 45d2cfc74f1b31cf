#include "instruments/AbFlashT.h"
#include "platform/ui/GraphicControl.h"
#include "platform/ui/MessageBox.h"
#include "tests/instruments/TestLamp.h"
#include "tests/kit/ApplicationFixture.h"
#include "tests/kit/FakeClock.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

constexpr std::uint64_t kTick = 16;

// A client that records the timer's messages.
class Recorder : public TGraphicControl {
public:
    struct Message {
        std::uint32_t tick;
        LPARAM param;
    };
    Recorder() : TGraphicControl(nullptr) {}
    ~Recorder() override { RemoveFlashClient(this); }

    void WndProc(TMessage& message) override {
        if (message.Msg == WM_FLASHTIMER) {
            got.push_back({std::uint32_t(message.WParam), message.LParam});
            if (onMessage) {
                onMessage();
            }
            return;
        }
        TGraphicControl::WndProc(message);
    }

    std::vector<Message> got;
    std::function<void()> onMessage;
};

class FlashTimerTest : public ApplicationFixture {
protected:
    // Steps the timer thread through N ticks of the fake clock.
    void Ticks(int n) { clock_.Advance(kTick * std::uint64_t(n)); }
    // Keeps the thread from ticking, so a test calls FlashTick at the times it chooses.
    void TickByHand() { FlashTimer()->SetEnabled(false); }

    FakeClock clock_;
};

TEST_F(FlashTimerTest, ClientsOfOneRateSwitchInTheSameTick) {
    Recorder a;
    Recorder b;
    AddFlashClient(&a, 2);
    Ticks(13);
    AddFlashClient(&b, 2);
    Ticks(40);
    ASSERT_GE(b.got.size(), 8u);
    // Every phase change b sees, a sees in the same tick with the same phase.
    for (const auto& mb : b.got) {
        const bool inStep = std::any_of(a.got.begin(), a.got.end(), [&](const auto& ma) {
            return ma.tick == mb.tick && ma.param == mb.param;
        });
        EXPECT_TRUE(inStep) << mb.tick;
    }
}

TEST_F(FlashTimerTest, BlinkCodeFiveAlternatesEvery32Ticks) {
    Recorder r;
    AddFlashClient(&r, 5);
    Ticks(32 * 6 + 5);
    ASSERT_GE(r.got.size(), 6u);
    for (std::size_t i = 1; i < r.got.size(); ++i) {
        EXPECT_EQ(r.got[i].tick - r.got[i - 1].tick, 32u);
        EXPECT_NE(r.got[i].param, r.got[i - 1].param);
        EXPECT_TRUE(r.got[i].param == 0 || r.got[i].param == 1);
    }
    // The phase is bit 5 of the tick counter.
    for (const auto& m : r.got) {
        EXPECT_EQ(m.param, LPARAM((m.tick >> 5) & 1u));
    }
}

TEST_F(FlashTimerTest, LampBlinksOnlyWhileCheckedAndFlashing) {
    TestLamp lamp(nullptr);
    lamp.SetFrequency(ff8Hz);
    lamp.SetFlashing(true);
    Ticks(20);
    EXPECT_TRUE(lamp.flashes.isEmpty());
    lamp.SetChecked(true);
    Ticks(20);
    ASSERT_GE(lamp.flashes.size(), 4);
    for (qsizetype i = 1; i < lamp.flashes.size(); ++i) {
        EXPECT_NE(lamp.flashes[i], lamp.flashes[i - 1]);
    }
    lamp.SetChecked(false);
    const auto seen = lamp.flashes.size();
    Ticks(20);
    EXPECT_EQ(lamp.flashes.size(), seen);
}

TEST_F(FlashTimerTest, IntervalClientCorrectsForLateness) {
    Recorder r;
    AddFlashClient(&r, 100);
    TickByHand();
    const struct {
        std::uint64_t advance;
        bool served;
        LPARAM correction;
    } steps[] = {
        {120, true, 20},  // 20 ms late: the next one is due 80 ms later
        {79, false, 0},  {1, true, 0},
        {1600, true, 0},  // 1500 ms late: the schedule restarts, next due 100 ms later
        {99, false, 0},  {1, true, 0},
    };
    for (const auto& step : steps) {
        r.got.clear();
        clock_.Advance(step.advance);
        FlashTick();
        ASSERT_EQ(r.got.size(), step.served ? 1u : 0u) << step.advance;
        if (step.served) {
            EXPECT_EQ(r.got[0].param, step.correction) << step.advance;
        }
    }
}

TEST_F(FlashTimerTest, IntervalClientsKeepWorkingBeyond32BitTickCounts) {
    // A 32-bit millisecond count wraps after 49.7 days; the 64-bit one does not.
    clock_.Advance((std::uint64_t(1) << 32) - 1000000 - 50);
    Recorder r;
    AddFlashClient(&r, 100);
    TickByHand();
    clock_.Advance(100);
    FlashTick();
    EXPECT_EQ(r.got.size(), 1u);
    clock_.Advance(100);
    FlashTick();
    EXPECT_EQ(r.got.size(), 2u);
}

TEST_F(FlashTimerTest, ClockJumpOfAMinuteCatchesUpOneSecondPerTick) {
    Recorder r;
    AddFlashClient(&r, FlashCodeOncePerSecond);
    TickByHand();
    clock_.SetNow(clock_.Now() + 60.5 / 86400.0);
    for (int i = 0; i < 100; ++i) {
        FlashTick();
    }
    EXPECT_EQ(r.got.size(), 60u);
    for (const auto& m : r.got) {
        EXPECT_EQ(m.param, 0);
    }
}

TEST_F(FlashTimerTest, ClientRemovedInItsOwnHandlerLeavesTheWalkWhole) {
    Recorder a;
    Recorder b;
    Recorder c;
    for (Recorder* r : {&a, &b, &c}) {
        AddFlashClient(r, 2);
    }
    a.onMessage = [&] { RemoveFlashClient(&a); };
    Ticks(4);  // bit 2 of the counter changes: all three are due in the same tick
    ASSERT_EQ(a.got.size(), 1u);
    ASSERT_EQ(b.got.size(), 1u);
    ASSERT_EQ(c.got.size(), 1u);
    EXPECT_EQ(b.got[0].tick, a.got[0].tick);
    EXPECT_EQ(FlashClientCount(), 2);
    Ticks(8);
    EXPECT_EQ(a.got.size(), 1u);
    EXPECT_EQ(c.got.size(), 3u);
}

TEST_F(FlashTimerTest, FailingClientIsReportedAndTheTimerGoesOn) {
    Recorder r;
    bool fail = true;
    r.onMessage = [&] {
        if (std::exchange(fail, false)) {
            throw std::runtime_error("lamp failed");
        }
    };
    AddFlashClient(&r, 2);
    Ticks(12);
    EXPECT_EQ(shown_, QStringList({"lamp failed"}));
    EXPECT_EQ(r.got.size(), 3u);
}

TEST_F(FlashTimerTest, SecondTimerIsInertAndSaysSo) {
    Recorder r;
    AddFlashClient(&r, 2);
    QStringList boxes;
    const TMessageBoxHookScope hook([&](const String& text, const String& caption, std::uint32_t) {
        boxes << text << caption;
        return IDOK;
    });
    TAbFlashTimer second(nullptr);
    EXPECT_FALSE(second.OnTimer());
    EXPECT_EQ(boxes, QStringList({"Only one TAbFlashTimer per Application!\rRemove it...",
                                  "Error Message"}));
    Ticks(8);
    EXPECT_FALSE(r.got.empty());
}

TEST_F(FlashTimerTest, TimerGoesWithTheApplication) {
    Recorder r;
    AddFlashClient(&r, 3);
    ASSERT_NE(FlashTimer(), nullptr);
    RemoveFlashClient(&r);
    EXPECT_NE(FlashTimer(), nullptr);  // stays while the application lives
    app_.reset();
    EXPECT_EQ(FlashTimer(), nullptr);
}

TEST_F(FlashTimerTest, TimerSleepsWithoutClientsAndWakesForTheNext) {
    Recorder r;
    AddFlashClient(&r, 2);
    Ticks(8);
    ASSERT_TRUE(FlashTimer()->Ticking());
    // Removed in its own handler: the tick that ends the list ends the ticking.
    r.onMessage = [&] { RemoveFlashClient(&r); };
    Ticks(8);
    r.onMessage = nullptr;
    EXPECT_FALSE(FlashTimer()->Ticking());
    const std::uint32_t asleep = FlashTickCounter();
    Ticks(100);
    EXPECT_EQ(FlashTickCounter(), asleep) << "no tick while no client wants one";
    // A once-per-second client after a long sleep: one message a second, no catching up.
    clock_.SetNow(clock_.Now() + 3600.0 / 86400.0);
    Recorder second;
    AddFlashClient(&second, FlashCodeOncePerSecond);
    EXPECT_TRUE(FlashTimer()->Ticking());
    clock_.Advance(2500);
    EXPECT_EQ(second.got.size(), 2u);
    // A held spin arrow is a client only while it is held.
    RemoveFlashClient(&second);
    EXPECT_FALSE(FlashTimer()->Ticking());
    Recorder arrow;
    AddFlashClient(&arrow, 100);
    Ticks(20);
    EXPECT_EQ(arrow.got.size(), 3u);
    RemoveFlashClient(&arrow);
    EXPECT_FALSE(FlashTimer()->Ticking());
}

}  // namespace
