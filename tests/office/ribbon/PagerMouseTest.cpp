// Clicks on the ribbon's tabs: a press on another tab activates it with the change events and
// a push glow, a press on the active or a disabled tab shows it pressed, and a release over a
// tab group's caption selects the group's first usable page.
#include "office/glow/GlowTypes.h"
#include "office/ribbon/AdvPage.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/TabGroups.h"
#include "office/stylers/OfficeTones.h"
#include "tests/kit/UiInput.h"
#include "tests/office/ribbon/PagerMouseFixture.h"
#include "tests/office/ribbon/RibbonDoubles.h"
#include "tests/office/ribbon/ToneRecords.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Events = std::vector<std::string>;

// The fixture's handlers append "name index" strings to events in call order, so comparing that
// vector checks the sequence as well as which events fired. Tests clear it once their setup is
// done, so that only the step under test counts.
class PagerClicks : public PagerMouseFixture {};

// The rows run in order on one pager and nothing restores the look between them. The styler row
// therefore has to stay first, before a later row changes the glow speed or the tones.
TEST_F(PagerClicks, APressOnAnotherTabActivatesItWithAPushGlow) {
    const struct {
        const char* name;
        std::function<void(AdvToolBar::TAdvToolBarPager*)> look;
        bool glows;
    } cases[] = {
        {"styler", nullptr, true},
        {"glow speed 0", [](AdvToolBar::TAdvToolBarPager* P) { P->SetGlowSpeed(0); }, false},
        {"tones",
         [](AdvToolBar::TAdvToolBarPager* P) {
             P->SetColorTones(ToneRecords::DistinctTones());
             GlowTimerInterval = 20;  // the tones alone keep the tabs from glowing
         },
         false},
    };
    // The child sits in the bottom right corner of the 600 by 149 pager, well off the tabs, so it
    // hears the ribbon's calls without taking the clicks.
    auto* const child = new RibbonDoubles::TRecordingRibbonChild(form_.get());
    child->SetParent(pager);
    child->SetBounds(590, 140, 4, 4);
    for (const auto& c : cases) {
        // Going back to Home makes the click on Insert a real change again in each row.
        pager->SetActivePageIndex(kHome);
        clock.Advance(1000);  // earlier glows run out
        if (c.look) {
            c.look(pager);
        }
        // Cleared only after the reset and the look are in place, so that whatever those record is
        // not taken for the click's doing.
        events.clear();
        child->calls.clear();

        ClickTab(kInsert);
        EXPECT_EQ(pager->ActivePageIndex(), kInsert) << c.name;
        EXPECT_EQ(events, (Events{"click 1", "changing 1", "change 1", "tabChanged 1"})) << c.name;
        EXPECT_EQ(child->calls, (std::vector<String>{QStringLiteral("RibbonActivated")})) << c.name;
        const AdvToolBar::TAdvPage* const insert = pager->AdvPages(kInsert);
        EXPECT_EQ(insert->GlowTimer() != nullptr, c.glows) << c.name;
        // The push state is expected in all three rows; only the timer tells a glowing tab from a
        // still one.
        EXPECT_EQ(insert->GlowState(), gsPush) << c.name;
        if (!c.glows) {
            continue;
        }
        std::vector<int> steps;
        int ended = -1;
        // Ticks 0 to 4 read 20 to 100, then tick 5 reads 0 and finds the timer gone, so ended
        // becomes 5 and the loop stops. The bound of 8 keeps a glow that never ends from looping
        // forever.
        for (int tick = 0; tick < 8 && ended < 0; ++tick) {
            // Taken anew in each tick, so that the last one, which ends the glow, must also ask
            // for a repaint of the strip.
            const int before = pager->stripInvalidations;
            clock.Advance(20);
            steps.push_back(insert->StepPush());
            EXPECT_GT(pager->stripInvalidations, before) << c.name << ": tick " << tick;
            if (insert->GlowTimer() == nullptr) {
                ended = tick;
            }
        }
        EXPECT_EQ(steps, (std::vector<int>{20, 40, 60, 80, 100, 0})) << c.name;
        EXPECT_EQ(insert->GlowState(), gsNone) << c.name;
    }
}

TEST_F(PagerClicks, AVetoedChangeStillReportsTheTabChange) {
    allowChange = false;
    ClickTab(kInsert);
    EXPECT_EQ(pager->ActivePageIndex(), kHome);
    // No "change" follows the refusal, and tabChanged carries 0 because the handler records the
    // active page, not the clicked one.
    EXPECT_EQ(events, (Events{"click 1", "changing 1", "tabChanged 0"}));
}

TEST_F(PagerClicks, APressOnTheActiveOrADisabledTabShowsItPressedUntilReleased) {
    pager->AdvPages(kView)->SetTabEnabled(false);
    for (const int tab : {kHome, kView}) {
        events.clear();
        const TPoint at = TabCenter(tab);
        UiInput::MouseMove(pager, at.X, at.Y);
        UiInput::MousePress(pager, mbLeft, at.X, at.Y);
        EXPECT_EQ(pager->DownPageIndex(), tab);
        EXPECT_EQ(pager->ActivePageIndex(), kHome) << tab;
        // One event only: neither tab gets as far as "changing", Home because it is active and
        // View because it is disabled.
        EXPECT_EQ(events, (Events{"click " + std::to_string(tab)}));
        UiInput::MouseRelease(pager, mbLeft, at.X, at.Y);
        EXPECT_EQ(pager->DownPageIndex(), -1) << tab;
    }
}

TEST_F(PagerClicks, APressOutsideTheTabsActivatesNothing) {
    auto* const child = new RibbonDoubles::TRecordingRibbonChild(form_.get());
    child->SetParent(pager);
    child->SetBounds(590, 140, 4, 4);
    ClickAt(StripGap());
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(child->calls.empty());
}

TEST_F(PagerClicks, AReleaseOverATabGroupCaptionSelectsItsFirstUsablePage) {
    const TRect groupRect = AddGroupOverInsertAndView(QStringLiteral("Tools"));
    const TPoint over((groupRect.Left + groupRect.Right) / 2, groupRect.Top + 3);
    ASSERT_EQ(pager->TabGroupAtPos(over.X, over.Y), 0);
    // The point must lie above the strip, or the release could count as one on a tab.
    ASSERT_FALSE(pager->GetTabStripRect().Contains(over));

    // Pressed on the Home tab, released over the group.
    const TPoint home = TabCenter(kHome);
    UiInput::MouseMove(pager, home.X, home.Y);
    UiInput::MousePress(pager, mbLeft, home.X, home.Y);
    // Drops what the press on Home recorded; the expected list below belongs to the release alone.
    events.clear();
    // ssLeft tells the pager that the button is still held during the move.
    UiInput::MouseMove(pager, over.X, over.Y, ssLeft);
    UiInput::MouseRelease(pager, mbLeft, over.X, over.Y);
    EXPECT_EQ(pager->ActivePageIndex(), kView);
    EXPECT_EQ(pager->DownPageIndex(), -1);
    // The page changes first and groupClick comes last. Insert (1) is disabled, so the group's
    // first usable page is View (2).
    EXPECT_EQ(events, (Events{"changing 2", "change 2", "tabChanged 2", "groupClick 0"}));

    events.clear();
    ClickAt(over);
    EXPECT_EQ(events, (Events{"groupClick 0"})) << "its page is active already";
}

TEST_F(PagerClicks, DoubleClicksOnTheActiveTabCollapseAndExpandTheRibbon) {
    int collapses = 0;
    int expands = 0;
    pager->OnCollaps = [&collapses](TObject*) { ++collapses; };
    pager->OnExpand = [&expands](TObject*) { ++expands; };
    // Clicks on Home ('H') or Insert ('I'), '.' a pause of 600 ms; Home is active at the start.
    const struct {
        const char* clicks;
        bool hideOnDblClick;
        int collapses;
        int expands;
    } cases[] = {
        {"HH", true, 1, 0},   {"HHHH", true, 1, 1}, {"II", true, 0, 0},    {"III", true, 0, 0},
        {"IIII", true, 1, 0}, {"H.H", true, 0, 0},  {"HH.HH", true, 1, 1}, {"HH", false, 0, 0},
    };
    for (const auto& c : cases) {
        pager->SetHidePagesOnDblClick(c.hideOnDblClick);
        // A row such as "HH" leaves the ribbon collapsed, so each row starts by expanding it. The
        // counters are zeroed after that, which keeps this call out of the result.
        pager->Expand();
        pager->SetActivePageIndex(kHome);
        // The pause keeps the last click of one row from pairing with the first click of the next.
        clock.Advance(1000);
        collapses = 0;
        expands = 0;
        // In "HHHH" the second click collapses and the fourth expands. "II" does nothing since its
        // first click only activates Insert, and it takes "IIII" to collapse once. In "H.H" the
        // pause splits the pair.
        for (const char* step = c.clicks; *step != 0; ++step) {
            if (*step == '.') {
                clock.Advance(600);
            } else {
                ClickTab(*step == 'H' ? kHome : kInsert);
            }
        }
        EXPECT_EQ(collapses, c.collapses) << c.clicks << " " << c.hideOnDblClick;
        EXPECT_EQ(expands, c.expands) << c.clicks << " " << c.hideOnDblClick;
        EXPECT_EQ(pager->Expanded(), c.collapses == c.expands) << c.clicks;
    }
    // Both handlers hold references to locals of this test, and the pager outlives them.
    pager->OnCollaps = nullptr;
    pager->OnExpand = nullptr;
}

TEST_F(PagerClicks, OnACollapsedRibbonAClickOnATabOpensTheFloatingRibbon) {
    pager->Collaps();
    ClickTab(kInsert);
    EXPECT_EQ(pager->ActivePageIndex(), kInsert);
    EXPECT_TRUE(pager->IsFloatingRibbonShowing());
    EXPECT_FALSE(pager->Expanded());

    // Pressed on the active tab, released on another: that one opens.
    pager->HideFloatingRibbon();
    const TPoint insert = TabCenter(kInsert);
    const TPoint view = TabCenter(kView);
    UiInput::MouseMove(pager, insert.X, insert.Y);
    UiInput::MousePress(pager, mbLeft, insert.X, insert.Y);
    // Hidden again after the press, so that the floating ribbon found at the end can only come
    // from the release.
    pager->HideFloatingRibbon();
    events.clear();
    UiInput::MouseMove(pager, view.X, view.Y, ssLeft);
    UiInput::MouseRelease(pager, mbLeft, view.X, view.Y);
    EXPECT_EQ(pager->ActivePageIndex(), kView);
    EXPECT_EQ(events, (Events{"click 2", "changing 2", "change 2", "tabChanged 2"}));
    EXPECT_TRUE(pager->IsFloatingRibbonShowing());
    // Closed before the form frees the pages one by one.
    pager->Expand();
}

}  // namespace
