// The shown main window with the program's handlers on the fake clock: idle with the port closed
// no timer runs once the text cursor rests, so nothing wakes the program; each animation starts its
// timer again when it has something to show (a blinking lamp, the progress bar's move and glow, the
// status poll with the port open) and stops it when that is over.
#include "app/handlers/MainWindowHandlers.h"
#include "comms/CommsHandlers.h"
#include "device/DeviceHandlers.h"
#include "instruments/AbCBitBt.h"
#include "instruments/AbFlashT.h"
#include "instruments/AbLED.h"
#include "platform/ui/TextCursorRest.h"
#include "platform/ui/TimerService.h"
#include "serial/VaComm.h"
#include "smooth/AdvSmoothProgressBar.h"
#include "tests/kit/FakeClock.h"
#include "tests/kit/MainFormFixture.h"
#include "tests/kit/PtyPeer.h"
#include "tests/kit/PtyPortMap.h"
#include "tests/kit/UiInput.h"

#include <gtest/gtest.h>

#include <QtCore/QAbstractEventDispatcher>

#include <string>
#include <utility>
#include <vector>

namespace {

// "Owner.Name" of a timer component (a control's own timer has no name of its own).
std::string TimerName(const TComponent* Timer) {
    if (Timer == nullptr) {
        return "?";
    }
    const TComponent* const owner = Timer->Owner();
    const String name = Timer->Name().isEmpty() ? QStringLiteral("timer") : Timer->Name();
    return ((owner != nullptr ? owner->Name() + u'.' : String()) + name).toStdString();
}

class IdleTimersTest : public MainFormFixture {
protected:
    void SetUp() override {
        MainFormFixture::SetUp();
        BuildForm(
            {handlers::RegisterMainWindowHandlers, RegisterDeviceHandlers, RegisterCommsHandlers},
            true);
        // Whatever the start-up set going has had time to end, and the text cursor (blinking
        // in the field focused at start) has come to rest, its timer with it: what is left
        // running would wake an idle program.
        clock_.Advance(TextCursorRest::RestAfterMs + 2000);
    }

    // What would wake the program now: the running timers, the blink timer when it ticks and
    // Qt's own timers in the window (a field's caret blink runs in its text control).
    std::vector<std::string> Wakers() const {
        std::vector<std::string> wakers;
        for (const TComponent* timer : TimerService::Instance().RunningTimers()) {
            wakers.push_back(TimerName(timer));
        }
        if (FlashTimer() != nullptr && FlashTimer()->Ticking()) {
            wakers.push_back("FlashTimer");
        }
        QObject* const window = form_->Widget();
        QList<QObject*> objects = window->findChildren<QObject*>();
        objects.prepend(window);
        for (QObject* object : objects) {
            if (!QAbstractEventDispatcher::instance()->registeredTimers(object).isEmpty()) {
                wakers.push_back(std::string("Qt ") + object->metaObject()->className());
            }
        }
        return wakers;
    }

    template <class T>
    T* Named(const char* Name) {
        return form_->Control<T>(QString::fromLatin1(Name));
    }

    PtyPortMap ports_;  // the form reads the port map of its own folder
    FakeClock clock_;   // before the form: its timers run on it
};

using Names = std::vector<std::string>;

TEST_F(IdleTimersTest, AnIdleWindowWithThePortClosedRunsNoTimer) {
    EXPECT_EQ(Wakers(), Names{});
    const std::uint32_t ticks = FlashTickCounter();
    clock_.Advance(5000);
    EXPECT_EQ(Wakers(), Names{});
    EXPECT_EQ(FlashTickCounter(), ticks);
}

TEST_F(IdleTimersTest, AKeyWakesTheCaretTimerUntilTheCursorRestsAgain) {
    UiInput::PressKey(form_.get(), VK_SHIFT);
    EXPECT_EQ(Wakers(), (Names{"TextCursorRest", "Qt QWidgetLineControl"})) << "the caret blinks";
    clock_.Advance(TextCursorRest::RestAfterMs);
    EXPECT_EQ(Wakers(), Names{});
}

TEST_F(IdleTimersTest, ABlinkingLampWakesTheBlinkTimerUntilItStops) {
    auto* const lamp = Named<TAbLED>("HSM_Radio");
    lamp->SetChecked(true);
    lamp->SetFlashing(true);
    EXPECT_EQ(Wakers(), Names{"FlashTimer"});
    const std::uint32_t ticks = FlashTickCounter();
    clock_.Advance(1000);
    EXPECT_GE(FlashTickCounter() - ticks, 50u) << "a tick every 16 ms";
    lamp->SetFlashing(false);
    EXPECT_EQ(Wakers(), Names{});
    // Flashing while off blinks nothing.
    lamp->SetFlashing(true);
    lamp->SetChecked(false);
    EXPECT_EQ(Wakers(), Names{});
}

TEST_F(IdleTimersTest, TheProgressBarAnimatesWhileItMovesOrGlowsInView) {
    auto* const bar = Named<TAdvSmoothProgressBar>("ConfigProgressBar");
    bar->SetPosition(40);  // hidden: the move runs on, the glow does not
    EXPECT_EQ(Wakers(), Names{"ConfigProgressBar.timer"});
    clock_.Advance(5000);
    EXPECT_EQ(bar->Position(), 40);
    EXPECT_EQ(Wakers(), Names{});
    bar->SetVisible(true);
    EXPECT_EQ(Wakers(), Names{"ConfigProgressBar.timer"}) << "the glow sweeps a shown bar";
    const auto glow = std::pair(bar->GlowCount(), bar->GlowPos());
    clock_.Advance(100);
    EXPECT_NE(std::pair(bar->GlowCount(), bar->GlowPos()), glow);
    bar->SetVisible(false);
    EXPECT_EQ(Wakers(), Names{});
    bar->SetPosition(0);
    bar->SetVisible(true);
    clock_.Advance(5000);
    EXPECT_EQ(Wakers(), Names{}) << "an empty bar has no glow";
}

TEST_F(IdleTimersTest, TheStatusPollRunsOnlyWhileAskedForOnAnOpenPort) {
    PtyPeer peer;
    ports_.Map(1, peer.DevicePath());
    auto* const openClose = Named<TControl>("CommsOpenCloseButton");
    Application->Guard([openClose] { openClose->OnClick(openClose); }, openClose);
    ASSERT_TRUE(Named<TVaComm>("ModemComPort")->Active()) << shown_.join(u'|').toStdString();
    EXPECT_EQ(Wakers(), Names{}) << "an open port alone polls nothing";
    auto* const status = Named<TAbColBitBtn>("StatusRequestButton");
    status->SetEnabled(true);  // as the first page of a read leaves it
    status->SetChecked(true);
    EXPECT_EQ(Wakers(), Names{"QV61umM.Timer1"});
    status->SetChecked(false);
    EXPECT_EQ(Wakers(), Names{});
    Application->Guard([openClose] { openClose->OnClick(openClose); }, openClose);
    EXPECT_FALSE(Named<TVaComm>("ModemComPort")->Active());
    EXPECT_EQ(Wakers(), Names{});
}

}  // namespace
