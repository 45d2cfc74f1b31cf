// The hover glow of the ribbon's tabs: it rises while the cursor is on a tab and holds there,
// fades once the cursor has gone, ends with its timer freed, and never outlives its page.
#include "office/glow/GlowTypes.h"
#include "office/ribbon/AdvPage.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "platform/ui/Messages.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"
#include "tests/office/ribbon/PagerMouseFixture.h"
#include "tests/office/ribbon/ToneRecords.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Adds a way to read the glow as a series, one hover level per timer tick, so a whole rise or fade
// can be compared in one line.
class PageGlow : public PagerMouseFixture {
protected:
    std::vector<int> HoverSteps(int Index, int Ticks) {
        std::vector<int> steps;
        for (int i = 0; i < Ticks; ++i) {
            steps.push_back(HoverAfterTick(Index));
        }
        return steps;
    }
};

// The level climbs by 20 a tick to 120 and holds there with its timer still running. Off the tab
// it falls by 20 a tick. Zero is not yet the end: the seventh tick reaches -20, and there the
// timer is freed and the state returns to gsNone.
TEST_F(PageGlow, RisesAndHoldsWhileTheCursorStaysThenFadesOut) {
    const AdvToolBar::TAdvPage* const insert = pager->AdvPages(kInsert);
    MoveTo(TabCenter(kInsert));
    EXPECT_EQ(pager->HotPageIndex(), kInsert);
    ASSERT_NE(insert->GlowTimer(), nullptr);
    EXPECT_EQ(insert->GlowState(), gsHover);
    EXPECT_EQ(HoverSteps(kInsert, 8), (std::vector<int>{20, 40, 60, 80, 100, 120, 120, 120}));
    EXPECT_NE(insert->GlowTimer(), nullptr) << "held while the cursor stays";

    // The gap lies on the strip but on no tab, so the pager itself sees the cursor leave the tab.
    MoveTo(StripGap());
    EXPECT_EQ(pager->HotPageIndex(), -1);
    EXPECT_EQ(HoverSteps(kInsert, 7), (std::vector<int>{100, 80, 60, 40, 20, 0, -20}));
    EXPECT_EQ(insert->GlowTimer(), nullptr);
    EXPECT_EQ(insert->GlowState(), gsNone);
}

TEST_F(PageGlow, AtItsTopItFadesWhenTheCursorHasLeftTheTabUnseen) {
    const AdvToolBar::TAdvPage* const insert = pager->AdvPages(kInsert);
    MoveTo(TabCenter(kInsert));
    // Moves the cursor without telling the pager. The glow therefore goes on rising for six ticks,
    // and the cursor's place makes a difference when the level reaches 120: the tab stops being
    // hot and the next tick already gives 100.
    PlaceCursor(TPoint(TabCenter(kInsert).X, 300));
    EXPECT_EQ(HoverSteps(kInsert, 6), (std::vector<int>{20, 40, 60, 80, 100, 120}));
    EXPECT_EQ(pager->HotPageIndex(), -1) << "the tab let go at the top";
    EXPECT_EQ(HoverSteps(kInsert, 7), (std::vector<int>{100, 80, 60, 40, 20, 0, -20}));
    EXPECT_EQ(insert->GlowTimer(), nullptr);
}

TEST_F(PageGlow, MovingToAnotherTabFadesTheFirstAndLightsTheSecond) {
    MoveTo(TabCenter(kInsert));
    // Three ticks bring the first tab to 60, part of the way up, so the fade has to start from
    // there.
    HoverSteps(kInsert, 3);
    MoveTo(TabCenter(kView));
    EXPECT_EQ(pager->HotPageIndex(), kView);
    // One advance drives both timers: the first tab goes from 60 to 40 while the second rises from
    // 0 to 20. The levels are read directly, since HoverAfterTick would let another tick pass.
    clock.Advance(20);
    EXPECT_EQ(pager->AdvPages(kInsert)->StepHover(), 40);
    EXPECT_EQ(pager->AdvPages(kView)->StepHover(), 20);

    pager->AdvPages(kInsert)->SetTabEnabled(false);
    MoveTo(TabCenter(kInsert));
    EXPECT_EQ(pager->HotPageIndex(), -1) << "a disabled tab never becomes hot";
}

// Becoming hot does not depend on the glow: the tab is still the hot one, but no timer is made,
// neither on entering the tab nor on leaving it.
TEST_F(PageGlow, NoTimerUnderTonesOrWithoutGlowSpeed) {
    const struct {
        const char* name;
        bool tones;
        int speed;
    } cases[] = {{"tones", true, 20}, {"glow speed 0", false, 0}};
    for (const auto& c : cases) {
        if (c.tones) {
            pager->SetColorTones(ToneRecords::DistinctTones());
        }
        pager->SetGlowSpeed(c.speed);
        MoveTo(TabCenter(kInsert));
        EXPECT_EQ(pager->HotPageIndex(), kInsert) << c.name;
        EXPECT_EQ(pager->AdvPages(kInsert)->GlowTimer(), nullptr) << c.name;
        MoveTo(StripGap());
        EXPECT_EQ(pager->AdvPages(kInsert)->GlowTimer(), nullptr) << c.name;
    }
}

// One tick lifts the tab to 20 before the cursor leaves. The active tab starts no fade, so its
// next tick still gives 20 + 20 = 40, while another tab falls to 20 - 20 = 0. In both cases the
// hot index is dropped at once.
TEST_F(PageGlow, LeavingTheControlLetsTheHotTabGo) {
    const struct {
        const char* name;
        int tab;
        int nextStep;  // the hover level one tick after leaving
    } cases[] = {{"active tab: at once, no fade", kHome, 40}, {"other tab: fades", kInsert, 0}};
    for (const auto& c : cases) {
        MoveTo(TabCenter(c.tab));
        HoverAfterTick(c.tab);
        LeaveRibbon();
        EXPECT_EQ(pager->HotPageIndex(), -1) << c.name;
        EXPECT_EQ(HoverAfterTick(c.tab), c.nextStep) << c.name;
        // Lets the glow of this case run on before the next tab is tried.
        clock.Advance(1000);
    }
}

// A tab clicked and left straight away is not hot once the keys (a key tip) choose another.
TEST_F(PageGlow, AClickedTabLeftAtOnceStaysPlainWhenTheKeysChooseAnother) {
    ClickTab(kView);
    ASSERT_EQ(pager->ActivePageIndex(), kView);
    LeaveRibbon();
    pager->SetActivePageIndex(kHome);
    EXPECT_EQ(pager->HotPageIndex(), -1);
}

// The pager checks where the cursor really is when it is told of a leave. Five pixels above the
// bottom of the tabs the tab stays hot, four pixels above it is let go. OnMouseLeave fires in both
// cases.
TEST_F(PageGlow, ALeaveOntoTheTabsAboveTheirLowestRowsChangesNothing) {
    const TRect tabs = pager->GetTabsRect();
    const struct {
        int y;
        int hotAfter;
    } cases[] = {{tabs.Bottom - 5, kInsert}, {tabs.Bottom - 4, -1}};
    int left = 0;
    pager->OnMouseLeave = [&left](TObject*) { ++left; };
    for (const auto& c : cases) {
        MoveTo(TabCenter(kInsert));
        PlaceCursor(TPoint(TabCenter(kInsert).X, c.y));
        // Reset after the moves, so just the leave sent below is counted.
        left = 0;
        pager->Perform(CM_MOUSELEAVE);
        EXPECT_EQ(left, 1) << c.y;
        EXPECT_EQ(pager->HotPageIndex(), c.hotAfter) << c.y;
        MoveTo(StripGap());
    }
    // The handler holds a reference to a local of this test, and the pager outlives that local.
    pager->OnMouseLeave = nullptr;
}

TEST_F(PageGlow, APageFreedWhileItsTabGlowsTakesItsTimerAlong) {
    MoveTo(TabCenter(kInsert));
    ASSERT_NE(pager->AdvPages(kInsert)->GlowTimer(), nullptr);
    const int owned = pager->ComponentCount();
    delete pager->AdvPages(kInsert);
    // The timer is a component of the pager, not of the page, so freeing the page must remove
    // exactly that one.
    EXPECT_EQ(pager->ComponentCount(), owned - 1);
    // Enough time for several ticks: a timer left behind would call into the freed page here.
    clock.Advance(200);
    EXPECT_EQ(pager->AdvPageCount(), 2);
}

TEST_F(PageGlow, APageOutlivingItsPagerForgetsTheTimer) {
    MoveTo(TabCenter(kView));
    AdvToolBar::TAdvPage* const view = pager->AdvPages(kView);
    // The page moves to the form first, since the pager would otherwise destroy it along with its
    // other child windows. Removing it from the pager leaves its timer running, still owned by the
    // pager.
    view->SetParent(form_.get());
    pager->RemoveAdvPage(view);
    ASSERT_NE(view->GlowTimer(), nullptr);
    delete pager;
    // The pager freed the timer, so the page must have cleared its pointer or it would later use a
    // freed timer.
    EXPECT_EQ(view->GlowTimer(), nullptr);
    clock.Advance(200);
}

}  // namespace
