// The hover glow of a toolbar on a ribbon page under the fake clock: the fade in and out, its
// end when the styler has no hot colour, what it repaints, what it renders, and the glow
// interval of 0 that colour tones set (the hot look then shows at once).
#include "office/glow/GlowFaceColors.h"
#include "office/glow/GlowTypes.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/ToolBarContainer.h"
#include "platform/ui/Messages.h"
#include "tests/kit/FakeClock.h"
#include "tests/kit/UiInput.h"
#include "tests/office/toolbar/ToolBarDoubles.h"
#include "tests/office/toolbar/ToolBarPaintForm.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Counts its paints.
class TPaintCounter : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
    int paints = 0;

protected:
    void Paint() override { ++paints; }
};

class ToolBarHover : public ToolBarPaintForm {
protected:
    static constexpr TColor kHot = TColor(0x0000CCFF);

    void SetUp() override {
        ToolBarPaintForm::SetUp();
        savedInterval = ::GlowTimerInterval;
        ::GlowTimerInterval = 20;
        pager = New<AdvToolBar::ToolBarDoubles::TRibbonPagerDouble>();
        page = New<AdvToolBar::ToolBarDoubles::TRibbonPageDouble>(pager);
        toolBar = Sized(NewToolBar(page), 20, 10, 160, 60);
        toolBar->SetShowRightHandle(false);
        // One solid colour in every part of the normal and the hot look (a ribbon toolbar
        // paints with the mirror's upper and lower colours).
        SolidLook(*CurrentStyler(toolBar).Color(), kFill);
        SolidLook(*CurrentStyler(toolBar).ColorHot(), kHot);
        UiInput::ShowForm(form_.get());
    }
    static void SolidLook(AdvToolBar::TVistaGradientBackground& Look, TColor Color) {
        Look.SetColor(Color);
        Look.SetColorTo(Color);
        Look.Mirror()->SetColor(Color);
        Look.Mirror()->SetColorTo(Color);
        Look.Mirror()->SetColorMirror(Color);
        Look.Mirror()->SetColorMirrorTo(Color);
    }
    void TearDown() override {
        ::GlowTimerInterval = savedInterval;
        ToolBarPaintForm::TearDown();
    }
    // The steps seen after each of Ticks ticks.
    std::vector<int> Steps(int Ticks) {
        std::vector<int> steps;
        for (int i = 0; i < Ticks; ++i) {
            clock.Advance(20);
            steps.push_back(toolBar->StepHover());
        }
        return steps;
    }
    void Enter() { toolBar->Perform(CM_MOUSEENTER); }
    void Leave() { toolBar->Perform(CM_MOUSELEAVE); }
    TColor Background() { return At(PaintOver(toolBar), 80, 30); }

    FakeClock clock;
    std::int32_t savedInterval = 0;
    AdvToolBar::ToolBarDoubles::TRibbonPagerDouble* pager = nullptr;
    AdvToolBar::ToolBarDoubles::TRibbonPageDouble* page = nullptr;
    ToolBar* toolBar = nullptr;
};

TEST_F(ToolBarHover, FadesInThenOut) {
    Enter();
    EXPECT_TRUE(toolBar->Hot());
    EXPECT_TRUE(toolBar->HoverTimerRunning());
    EXPECT_EQ(toolBar->GlowState(), gsHover);
    EXPECT_EQ(Steps(6), (std::vector<int>{20, 40, 60, 80, 100, 120}));
    EXPECT_FALSE(toolBar->HoverTimerRunning()) << "freed past 100";
    EXPECT_EQ(toolBar->GlowState(), gsHover);

    Leave();
    EXPECT_FALSE(toolBar->Hot());
    EXPECT_TRUE(toolBar->HoverTimerRunning());
    EXPECT_EQ(Steps(7), (std::vector<int>{100, 80, 60, 40, 20, 0, -20}));
    EXPECT_FALSE(toolBar->HoverTimerRunning());
    EXPECT_EQ(toolBar->GlowState(), gsNone);
}

TEST_F(ToolBarHover, NoHotColourEndsTheFadeAtTheFirstTick) {
    CurrentStyler(toolBar).ColorHot()->SetColor(clNone);
    Enter();
    EXPECT_EQ(Steps(2), (std::vector<int>{20, 20}));
    EXPECT_FALSE(toolBar->HoverTimerRunning());
}

TEST_F(ToolBarHover, NoFadeOffARibbonPage) {
    toolBar->SetParent(form_.get());
    Enter();
    EXPECT_FALSE(toolBar->HoverTimerRunning());
    EXPECT_FALSE(toolBar->Hot());
}

// Containers' controls paint over the changing background: each step above 0 repaints them.
TEST_F(ToolBarHover, RepaintsTheControlsInsideContainersWhileTheStepIsAboveZero) {
    auto* const container = new AdvToolBar::TAdvToolBarContainer(form_.get());
    container->SetBounds(4, 4, 60, 40);
    container->SetParent(toolBar);
    auto* const inner = new TPaintCounter(form_.get());
    inner->SetBounds(2, 2, 20, 20);
    inner->SetParent(container);
    UiInput::ProcessEvents();

    Enter();
    int before = inner->paints;
    Steps(1);
    EXPECT_GT(inner->paints, before);

    Steps(5);
    Leave();
    Steps(6);  // down to 0
    before = inner->paints;
    Steps(1);  // -20
    EXPECT_EQ(inner->paints, before);
}

TEST_F(ToolBarHover, TheRenderedBackgroundBlendsByTheStep) {
    const TColor normal = Background();
    EXPECT_EQ(normal, Solid(kFill));
    Enter();
    Steps(2);
    ASSERT_EQ(toolBar->StepHover(), 40);
    EXPECT_EQ(Background(), Solid(BlendColor(kHot, kFill, 40)));
    Steps(4);
    EXPECT_EQ(Background(), Solid(kHot)) << "the hot look once the fade ended";
}

// Colour tones set the glow interval to 0 for every glow button: a timer would never fire.
TEST_F(ToolBarHover, WithoutAGlowIntervalTheLookChangesAtOnce) {
    ::GlowTimerInterval = 0;
    Enter();
    EXPECT_FALSE(toolBar->HoverTimerRunning());
    EXPECT_EQ(toolBar->StepHover(), 100);
    EXPECT_EQ(Background(), Solid(kHot));

    Leave();
    EXPECT_FALSE(toolBar->HoverTimerRunning());
    EXPECT_EQ(toolBar->StepHover(), 0);
    EXPECT_EQ(toolBar->GlowState(), gsNone);
    EXPECT_EQ(Background(), Solid(kFill));
}

}  // namespace
