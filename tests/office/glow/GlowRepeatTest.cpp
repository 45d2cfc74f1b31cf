// Auto-repeat of a held glow button under the fake clock.
#include "platform/core/Exception.h"
#include "tests/office/glow/GlowForm.h"

#include <gtest/gtest.h>

namespace {

// Each test gets a fresh form with one repeating button, and clicks counts its OnClick calls from
// zero.
class GlowRepeat : public GlowForm {
protected:
    void SetUp() override {
        GlowForm::SetUp();
        button = Place(20, 20);
        button->SetRepeatClick(true);
        button->OnClick = [this](TObject*) { ++clicks; };
        Show();
    }
    RecordingGlowButton* button = nullptr;
    int clicks = 0;
};

TEST_F(GlowRepeat, ClicksAfterTheInitialPauseThenEveryRepeatPauseWhileHeld) {
    // The press itself clicks nothing. Counted from the press, the clicks fall at 400, 500, 600
    // and 700, so the advances 399, 1, 100 and 200 leave the counter at 0, 1, 2 and 4.
    UiInput::MousePress(button, mbLeft, 30, 10);
    clock_.Advance(399);
    EXPECT_EQ(clicks, 0);
    clock_.Advance(1);
    EXPECT_EQ(clicks, 1);
    clock_.Advance(100);
    EXPECT_EQ(clicks, 2);
    clock_.Advance(200);
    EXPECT_EQ(clicks, 4);
    UiInput::MouseRelease(button, mbLeft, 30, 10);
    EXPECT_EQ(clicks, 5) << "the release's own click";
    clock_.Advance(1000);
    EXPECT_EQ(clicks, 5) << "none after the release";
}

TEST_F(GlowRepeat, NoRepeatsWhileThePointerIsOffTheButton) {
    UiInput::MouseMove(button, 30, 10);
    UiInput::MousePress(button, mbLeft, 30, 10);
    clock_.Advance(400);
    ASSERT_EQ(clicks, 1);
    // The button stays held while the pointer is away. The 300 that pass would hold three repeats,
    // and none of them clicks.
    UiInput::MouseMove(button, 30, 200, ssLeft);
    clock_.Advance(300);
    EXPECT_EQ(clicks, 1);
    UiInput::MouseMove(button, 30, 10, ssLeft);
    // One repeat pause after the return is enough for a click; the initial 400 is not waited for
    // again.
    clock_.Advance(100);
    EXPECT_EQ(clicks, 2);
    UiInput::MouseRelease(button, mbLeft, 30, 10);
}

TEST_F(GlowRepeat, AnExceptionStopsTheTimerAndReachesTheCaller) {
    button->OnClick = [this](TObject*) {
        ++clicks;
        throw Exception(QStringLiteral("no more"));
    };
    UiInput::MousePress(button, mbLeft, 30, 10);
    // The tick is called directly here, so the exception comes out of this call and not out of the
    // clock.
    EXPECT_THROW(button->RepeatTimerTick(), Exception);
    clock_.Advance(1000);
    EXPECT_EQ(clicks, 1) << "the timer stopped";

    // From the timer itself the exception reaches the application's handler.
    UiInput::MouseRelease(button, mbLeft, 30, 200);
    shown_.clear();
    clicks = 0;
    UiInput::MousePress(button, mbLeft, 30, 10);
    clock_.Advance(400);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(shown_, QStringList{QStringLiteral("no more")});
    clock_.Advance(1000);
    EXPECT_EQ(clicks, 1);
    // The release lies off the button, because a release on it would click once more and throw out
    // of the test.
    UiInput::MouseRelease(button, mbLeft, 30, 200);
}

}  // namespace
