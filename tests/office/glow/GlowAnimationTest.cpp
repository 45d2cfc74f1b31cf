// The glow animation under the fake clock, driven by pointer input: fade-in, fade-out from full
// hover, the release fade, the timer that exists only while animating, immediate colours
// without an interval, and the mixed face on rendered pixels.
#include "tests/office/glow/GlowForm.h"

#include <gtest/gtest.h>

namespace {

using UiPixels::PixelAt;

// The fixture places and shows one button, and the tests then move it through its fades by pointer
// input and single ticks of the clock. The recording button notes the hover and push step of its
// paints, so a test can compare whole sequences as well as the current step. Those records grow
// with each paint, which is why they are cleared once the input's own paints are done and before
// the ticks that matter. The last two tests read rendered pixels instead of steps.
class GlowAnimation : public GlowForm {
protected:
    void SetUp() override {
        GlowForm::SetUp();
        button = Place(20, 20);
        Show();
    }
    // Enters the button and lets the entering paint happen; the paint records start empty.
    void Enter() {
        UiInput::MouseMove(button, 30, 10);
        UiInput::ProcessEvents();
        button->hoverSteps.clear();
        button->pushSteps.clear();
    }
    // Coordinates are relative to the button, so 150 lies well below it.
    void Leave() { UiInput::MouseMove(button, 30, 150); }

    RecordingGlowButton* button = nullptr;
};

// Five ticks paint 20, 40, 60, 80 and 100. The sixth finds the step at its end and only gives up
// the timer.
TEST_F(GlowAnimation, HoverPaintsFiveStepsAndFreesTheTimerOnTheSixthTick) {
    EXPECT_FALSE(button->GlowTimerRunning()) << "idle buttons hold no timer";
    Enter();
    ASSERT_TRUE(button->GlowTimerRunning());
    for (int tick = 1; tick <= 5; ++tick) {
        Tick();
        ASSERT_EQ(button->hoverSteps.size(), std::size_t(tick));
        EXPECT_EQ(button->hoverSteps.back(), 20 * tick);
        EXPECT_TRUE(button->GlowTimerRunning());
    }
    Tick();
    EXPECT_FALSE(button->GlowTimerRunning());
    EXPECT_EQ(button->hoverSteps.size(), 5u) << "the end tick does not repaint";
    EXPECT_EQ(button->StepHover(), 100);
}

// The step jumps from 40 to 100 on leaving, so the fade-out has the same five paints however early
// the pointer left.
TEST_F(GlowAnimation, LeavingAtStepFortyFadesOutFromFullHover) {
    Enter();
    Tick();
    Tick();
    ASSERT_EQ(button->StepHover(), 40);
    Leave();
    UiInput::ProcessEvents();
    EXPECT_EQ(button->StepHover(), 100);
    button->hoverSteps.clear();
    for (int tick = 0; tick < 6; ++tick) {
        Tick();
    }
    EXPECT_EQ(button->hoverSteps, (std::vector<int>{80, 60, 40, 20, 0}));
    EXPECT_FALSE(button->GlowTimerRunning());
}

TEST_F(GlowAnimation, ReentryContinuesTheFadeFromWhereItStopped) {
    Enter();
    for (int tick = 0; tick < 6; ++tick) {
        Tick();
    }
    Leave();
    Tick();
    Tick();
    // Two ticks after leaving take the step from 100 to 60. Entering again then gives 80 on the
    // next tick, not 20 as from a fresh start.
    ASSERT_EQ(button->StepHover(), 60);
    Enter();
    Tick();
    EXPECT_EQ(button->hoverSteps, std::vector<int>{80});
}

TEST_F(GlowAnimation, ReleaseFadePaintsTenSteps) {
    Enter();
    for (int tick = 0; tick < 6; ++tick) {
        Tick();
    }
    UiInput::MousePress(button, mbLeft, 30, 10);
    UiInput::MouseRelease(button, mbLeft, 30, 10);
    UiInput::ProcessEvents();
    ASSERT_TRUE(button->GlowTimerRunning());
    EXPECT_EQ(button->StepPush(), 100);
    button->pushSteps.clear();
    // The push step falls by 10 a tick, from 100 to 0 in ten ticks; the eleventh ends the fade.
    for (int tick = 0; tick < 11; ++tick) {
        Tick();
    }
    // This must stop the test when paints are missing, because begin() + 10 below would otherwise
    // run past the end of the vector.
    ASSERT_GE(button->pushSteps.size(), 10u);
    EXPECT_EQ(std::vector<int>(button->pushSteps.begin(), button->pushSteps.begin() + 10),
              (std::vector<int>{90, 80, 70, 60, 50, 40, 30, 20, 10, 0}));
    // The end of the fade leaves the button (one more paint, by the leave), and frees the timer.
    EXPECT_EQ(button->pushSteps.size(), 11u);
    EXPECT_FALSE(button->GlowTimerRunning());
    EXPECT_EQ(button->State(), absUp);
    // The pointer has not moved off (30, 10), so it is the end of the fade, not a mouse move, that
    // clears the hot look.
    EXPECT_FALSE(button->FaceInput().Hot);
}

TEST_F(GlowAnimation, WithoutAnIntervalColoursChangeAtOnceAndNoTimerIsMade) {
    GlowInterval = 0;
    // The end colours are clNone and the mirror colours equal the main ones, so the face is one
    // flat colour and a single pixel can stand for it.
    TGlowColorSet flat{0x102030, clNone, 0x102030, clNone, 0x102030, ggVertical, ggVertical};
    button->Appearance()->SetSet(GlowSet::Normal, flat);
    flat.Color = flat.ColorMirror = 0x405060;
    button->Appearance()->SetSet(GlowSet::Hot, flat);
    UiInput::MouseMove(button, 30, 10);
    EXPECT_FALSE(button->GlowTimerRunning());
    EXPECT_EQ(PixelAt(UiPixels::Render(button), 50, 10), 0x405060);
    UiInput::MousePress(button, mbLeft, 30, 10);
    UiInput::MouseRelease(button, mbLeft, 30, 10);
    Leave();
    EXPECT_FALSE(button->GlowTimerRunning());
    EXPECT_EQ(PixelAt(UiPixels::Render(button), 50, 10), 0x102030);
}

TEST_F(GlowAnimation, FaceAtHoverStepFortyMixesHotOverNormal) {
    // Red is the low byte, so red mixes 16 and 128: 6.4 + 76.8 = 83.2, giving 0x53. Green mixes
    // 192 and 64 to 115.2, and blue 240 and 32 to 115.2, both 0x73.
    const TColor normal = 0x204080;
    const TColor hot = 0xF0C010;
    button->Appearance()->SetSet(GlowSet::Normal,
                                 {normal, clNone, normal, clNone, normal, ggVertical, ggVertical});
    button->Appearance()->SetSet(GlowSet::Hot, {hot, clNone, hot, clNone, hot, ggRadial, ggRadial});
    Enter();
    Tick();
    Tick();
    ASSERT_EQ(button->StepHover(), 40);
    const QImage image = UiPixels::Render(button);
    // round(0.4 * hot + 0.6 * normal) per channel
    const TColor mixed = TColor(RGB(0x53, 0x73, 0x73));
    // The hot set is radial and the normal set vertical, but without end colours neither varies
    // over the face, so points far apart must agree.
    for (const TPoint p : {TPoint(50, 8), TPoint(10, 5), TPoint(90, 15)}) {
        EXPECT_EQ(PixelAt(image, p.X, p.Y), mixed) << p.X << "," << p.Y;
    }
}

}  // namespace
