// A form the program hides is mapped again only once the window manager has withdrawn it: one
// still withdrawing it as it is mapped drops the map, and the form stays off the screen.
#include "platform/core/Clock.h"
#include "platform/ui/Forms.h"
#include "platform/ui/XTopLevelProperties.h"
#include "tests/kit/FakeClock.h"
#include "tests/kit/XServerInput.h"
#include "tests/kit/XWindowView.h"
#include "tests/platform/ui/WindowManagerFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

namespace {

class WindowManagerWithdrawal : public WindowManagerFixture {};

// Runs its task once the program's clock reaches the tick.
class AtTick final : public ClockObserver {
public:
    AtTick(std::uint64_t Tick, std::function<void()> Task) : tick_(Tick), task_(std::move(Task)) {
        AddClockObserver(this);
    }
    AtTick(const AtTick&) = delete;
    AtTick& operator=(const AtTick&) = delete;
    ~AtTick() override { RemoveClockObserver(this); }

    std::optional<std::uint64_t> NextDeadline() const override {
        return done_ ? std::nullopt : std::optional<std::uint64_t>(tick_);
    }
    void TimeReached(std::uint64_t Tick) override {
        if (!done_ && Tick >= tick_) {
            done_ = true;
            task_();
        }
    }

private:
    std::uint64_t tick_;
    std::function<void()> task_;
    bool done_ = false;
};

// As a border change does, many times over: under icewm one show in a few dozen was lost.
TEST_F(WindowManagerWithdrawal, AFormHiddenAndShownAgainAtOnceComesBackEveryTime) {
    QV_REQUIRE_X_SERVER(server);
    TForm form(nullptr);
    ASSERT_TRUE(Shown(form, 100, 100, 300, 200));
    for (int round = 0; round < 30; ++round) {
        form.Hide();
        form.Show();
        ASSERT_TRUE(view.ShownToTheUser(form.Widget(), server)) << "lost in round " << round;
    }
}

// With no window manager the test plays one that withdraws the hidden form late, or never (one
// that has gone and left its word on the form).
TEST_F(WindowManagerWithdrawal, AShowWaitsForTheWithdrawalWithinTheBound) {
    QV_REQUIRE_X_SERVER(server);
    if (view.WindowManagerRunning()) {
        GTEST_SKIP() << "the test plays the window manager";
    }
    struct Case {
        const char* name;
        std::optional<std::uint64_t> withdrawnAfterMs;
        std::uint64_t leastWaitMs;
        std::uint64_t mostWaitMs;
    };
    constexpr std::uint64_t kLongestPause = 50;
    const Case cases[] = {
        {"withdrawn already", 0, 0, 0},
        {"withdrawn after 40 ms", 40, 40, 40 + kLongestPause},
        {"never withdrawn", std::nullopt, kWithdrawalWaitLimitMs, kWithdrawalWaitLimitMs},
    };
    TForm form(nullptr);
    ASSERT_TRUE(Shown(form, 100, 100, 300, 200));
    const std::uint32_t window = XId(form.Widget());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form.Hide();
        ASSERT_TRUE(view.GoneFromTheUser(form.Widget(), server));
        constexpr std::uint32_t kNormal = 1;
        constexpr std::uint32_t kWithdrawn = 0;
        view.WriteWmState(window, c.withdrawnAfterMs == 0u ? kWithdrawn : kNormal);
        FakeClock clock;
        const std::uint64_t start = clock.TickCount();
        std::optional<AtTick> withdrawal;
        if (c.withdrawnAfterMs) {
            withdrawal.emplace(start + *c.withdrawnAfterMs,
                               [&] { view.WriteWmState(window, kWithdrawn); });
        }
        form.Show();
        const std::uint64_t waited = clock.TickCount() - start;
        EXPECT_GE(waited, c.leastWaitMs);
        EXPECT_LE(waited, c.mostWaitMs);
        EXPECT_TRUE(view.ShownToTheUser(form.Widget(), server)) << "the form stayed hidden";
    }
}

}  // namespace
