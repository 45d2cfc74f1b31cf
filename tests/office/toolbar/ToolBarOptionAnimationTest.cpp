// The caption option indicator's animation under the fake clock: the hover phase in and out,
// the push phase after a press and a release, none with colour tones, and none when the glow
// interval is 0 (the looks switch at once).
#include "office/glow/GlowAppearance.h"
#include "tests/kit/FakeClock.h"
#include "tests/kit/UiInput.h"
#include "tests/office/toolbar/ToolBarPaintForm.h"

#include <gtest/gtest.h>

namespace {

// Follows the fade of the caption's option indicator through its step counters, its glow state and
// whether its timer runs. The fixture sets the glow interval to 20, builds a captioned toolbar on
// a pager page and picks a point inside the indicator. The fade tests send mouse input there and
// then let Steps advance the fake clock, comparing the counter after each tick. The last two tests
// expect no timer at all, once because of colour tones and once because the interval is 0.
class ToolBarOptionAnimation : public ToolBarPaintForm {
protected:
    void SetUp() override {
        ToolBarPaintForm::SetUp();
        savedInterval = ::GlowTimerInterval;
        ::GlowTimerInterval = 20;
        pager = New<AdvToolBar::ToolBarDoubles::TRibbonPagerDouble>();
        auto* const page = New<AdvToolBar::ToolBarDoubles::TRibbonPageDouble>(pager);
        toolBar = Sized(NewToolBar(page), 20, 10, 120, 42);
        toolBar->SetShowCaption(true);
        toolBar->SetShowRightHandle(false);
        UiInput::ShowForm(form_.get());
        const TRect o = toolBar->GetOptionIndicatorRect();
        inside = TPoint(o.Left + 5, o.Top + 5);
    }
    void TearDown() override {
        ::GlowTimerInterval = savedInterval;
        ToolBarPaintForm::TearDown();
    }
    // The steps seen after each of Ticks ticks.
    std::vector<int> Steps(int Ticks, bool Push) {
        std::vector<int> steps;
        for (int i = 0; i < Ticks; ++i) {
            // The clock moves by 20, the interval set in SetUp, so each round lets one tick pass.
            clock.Advance(20);
            steps.push_back(Push ? toolBar->OptionStepPush() : toolBar->OptionStepHover());
        }
        return steps;
    }

    // As a member the clock is built before SetUp runs, so it is in place before the toolbar is
    // created.
    FakeClock clock;
    std::int32_t savedInterval = 0;
    AdvToolBar::ToolBarDoubles::TRibbonPagerDouble* pager = nullptr;
    ToolBar* toolBar = nullptr;
    TPoint inside;
};

TEST_F(ToolBarOptionAnimation, HoverFadesInAndOut) {
    UiInput::MouseMove(toolBar, inside.X, inside.Y);
    EXPECT_TRUE(toolBar->OptionTimerRunning());
    EXPECT_EQ(toolBar->OptionGlowState(), gsHover);
    // The step at 100 does not end the fade. The timer stops at the first value beyond it, 120.
    EXPECT_EQ(Steps(6, false), (std::vector<int>{20, 40, 60, 80, 100, 120}));
    EXPECT_FALSE(toolBar->OptionTimerRunning()) << "freed past 100";
    EXPECT_EQ(toolBar->OptionGlowState(), gsNone);

    UiInput::MouseMove(toolBar, 10, 30);
    EXPECT_EQ(toolBar->OptionGlowState(), gsHover);
    // The way out starts from the 120 that was left behind, so the first tick gives 100. It ends
    // at the first value below 0.
    EXPECT_EQ(Steps(7, false), (std::vector<int>{100, 80, 60, 40, 20, 0, -20}));
    EXPECT_FALSE(toolBar->OptionTimerRunning());
    EXPECT_EQ(toolBar->OptionGlowState(), gsNone);

    UiInput::MouseMove(toolBar, inside.X, inside.Y);
    // The counter was left at -20, so the first tick gives 0 and not 20 as on a fresh toolbar.
    EXPECT_EQ(Steps(1, false), (std::vector<int>{0}));
}

TEST_F(ToolBarOptionAnimation, EnteringAgainAfterAFullFadeEndsAtOnce) {
    UiInput::MouseMove(toolBar, inside.X, inside.Y);
    Steps(6, false);
    UiInput::MouseMove(toolBar, 10, 30);
    // Two ticks out take the step from 120 to 100 and then 80, so the first tick back in gives
    // 100.
    Steps(2, false);
    UiInput::MouseMove(toolBar, inside.X, inside.Y);
    EXPECT_EQ(Steps(2, false), (std::vector<int>{100, 120})) << "the fade turns back where it was";
    EXPECT_FALSE(toolBar->OptionTimerRunning());
}

TEST_F(ToolBarOptionAnimation, PushPhaseAfterPressAndRelease) {
    UiInput::MouseMove(toolBar, inside.X, inside.Y);
    // Pressed before any hover tick. The push phase has a step counter of its own, which starts
    // from 0.
    UiInput::MousePress(toolBar, mbLeft, inside.X, inside.Y);
    EXPECT_EQ(toolBar->OptionGlowState(), gsPush);
    EXPECT_EQ(Steps(6, true), (std::vector<int>{20, 40, 60, 80, 100, 120}));
    EXPECT_FALSE(toolBar->OptionTimerRunning());

    UiInput::MouseRelease(toolBar, mbLeft, inside.X, inside.Y);
    EXPECT_EQ(toolBar->OptionGlowState(), gsPush);
    EXPECT_EQ(Steps(7, true), (std::vector<int>{100, 80, 60, 40, 20, 0, -20}));
    EXPECT_FALSE(toolBar->OptionTimerRunning());
    EXPECT_EQ(toolBar->OptionGlowState(), gsNone);
}

TEST_F(ToolBarOptionAnimation, PagerTonesAnimateNothing) {
    pager->colorTones = true;
    UiInput::MouseMove(toolBar, inside.X, inside.Y);
    UiInput::MousePress(toolBar, mbLeft, inside.X, inside.Y);
    EXPECT_FALSE(toolBar->OptionTimerRunning());
    EXPECT_EQ(toolBar->OptionGlowState(), gsNone);
}

// Colour tones set the interval to 0 for every glow button; a timer of interval 0 would never
// fire, so the indicator would stay in its first look.
TEST_F(ToolBarOptionAnimation, WithoutAnIntervalTheLooksSwitchAtOnce) {
    ::GlowTimerInterval = 0;
    TGlowButtonAppearance& look = *CurrentStyler(toolBar).GlowButtonAppearance();
    TGlowColorSet hot;
    // With one colour in all four places the face is solid, so its centre pixel tells which look
    // was painted.
    hot.Color = hot.ColorTo = hot.ColorMirror = hot.ColorMirrorTo = clYellow;
    look.SetSet(GlowSet::Hot, hot);
    TGlowColorSet down = hot;
    down.Color = down.ColorTo = down.ColorMirror = down.ColorMirrorTo = clRed;
    look.SetSet(GlowSet::Down, down);
    const TRect o = toolBar->GetOptionIndicatorRect();
    const auto face = [&] {
        return At(PaintOver(toolBar), o.Left + o.Width() / 2, o.Top + o.Height() / 2);
    };

    UiInput::MouseMove(toolBar, inside.X, inside.Y);
    EXPECT_FALSE(toolBar->OptionTimerRunning());
    // The step jumps straight to 120, the value at which a timed fade in would have ended.
    EXPECT_EQ(toolBar->OptionStepHover(), 120);
    EXPECT_EQ(face(), clYellow) << "the hot face at once";
    UiInput::MousePress(toolBar, mbLeft, inside.X, inside.Y);
    EXPECT_FALSE(toolBar->OptionTimerRunning());
    EXPECT_EQ(face(), clRed);
    UiInput::MouseRelease(toolBar, mbLeft, inside.X, inside.Y);
    EXPECT_EQ(face(), clYellow) << "the push ended";
    UiInput::MouseMove(toolBar, 10, 30);
    EXPECT_FALSE(toolBar->OptionTimerRunning());
    EXPECT_EQ(toolBar->OptionGlowState(), gsNone);
    // Checked only as no longer yellow, since the test does not set the normal look's colours.
    EXPECT_NE(face(), clYellow) << "the normal look at once";
}

}  // namespace
