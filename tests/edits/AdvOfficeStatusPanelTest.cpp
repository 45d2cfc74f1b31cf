/*
 * Checks the panels of a status bar without drawing anything: a subclass of the bar swaps its
 * repaint and sizing calls for counters, and the tests change panels through their setters and
 * then read what the bar was asked to do. The fixture builds two 500-px panels and clears the
 * counters last, so that a test starts from zero. Counts add up across calls, so a test with
 * several stages resets them between stages or expects running totals. Other tests cover start
 * values, range errors, copying between panels, and the layout and hit testing, which use the real
 * bar code.
 */
#include "edits/AdvOfficeStatusBar.h"

#include "platform/core/Exception.h"
#include "platform/core/FormatSettings.h"
#include "tests/kit/ApplicationFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace AdvOfficeStatusBar;

// A bar that counts what it is asked to repaint instead of painting.
class CountingBar : public TAdvOfficeStatusBar {
public:
    using TAdvOfficeStatusBar::TAdvOfficeStatusBar;
    void Invalidate() override { ++wholeBar; }
    void Update() override { ++synchronousPaints; }
    // Both lists grow together, so areas[i] and erases[i] describe the same call as long as
    // neither is cleared alone.
    void InvalidateArea(const TRect& Area, bool Erase) override {
        areas.push_back(Area);
        erases.push_back(Erase);
    }
    // Only the request is counted; no panel is resized, so widths stay as the tests set them.
    void AutoSizePanels() override { ++autoSizes; }
    void Reset() {
        wholeBar = synchronousPaints = autoSizes = 0;
        areas.clear();
        erases.clear();
    }

    int wholeBar = 0;
    int synchronousPaints = 0;
    int autoSizes = 0;
    std::vector<TRect> areas;
    std::vector<bool> erases;
};

// The main window's bar: 1008 x 26 with two 500-px panels.
class StatusPanelTest : public ApplicationFixture {
protected:
    void SetUp() override {
        ApplicationFixture::SetUp();
        bar_ = std::make_unique<CountingBar>(nullptr);
        bar_->SetBounds(0, 0, 1008, 26);
        for (const char* text : {"SMS Command", "Command Status"}) {
            TAdvOfficeStatusPanel* const panel = bar_->Panels()->Add();
            panel->SetWidth(500);
            panel->SetAlignment(taCenter);
            panel->SetText(QString::fromLatin1(text));
        }
        // Adding and filling the panels may already have moved the counters, so this has to come
        // last.
        bar_->Reset();
    }
    void TearDown() override {
        // The bar has no owner and belongs to the pointer alone; it must go before the application
        // state that the base fixture takes down.
        bar_.reset();
        ApplicationFixture::TearDown();
    }
    TAdvOfficeStatusPanel* Panel(int Index) const { return bar_->Panels()->GetItem(Index); }

    std::unique_ptr<CountingBar> bar_;
};

TEST_F(StatusPanelTest, NewPanelStartValues) {
    const TAdvOfficeStatusPanel* const panel = bar_->Panels()->Add();
    EXPECT_EQ(panel->Width(), 50);
    EXPECT_EQ(panel->Style(), psHTML);
    EXPECT_EQ(panel->Alignment(), taLeftJustify);
    EXPECT_EQ(panel->ImageIndex(), -1);
    EXPECT_EQ(panel->HTMLOffsetX(), 1);
    EXPECT_EQ(panel->HTMLOffsetY(), 1);
    EXPECT_EQ(panel->MinWidth(), 20);
    EXPECT_TRUE(panel->Enabled());
    EXPECT_TRUE(panel->ParentBiDiMode());
    EXPECT_EQ(panel->AppearanceStyle(), psLight);
    EXPECT_EQ(panel->Progress()->Max(), 100);
    EXPECT_EQ(panel->Progress()->Level0Color(), clLime);
    EXPECT_EQ(panel->Progress()->Level2Color(), TColor(0x53A9FF));
    EXPECT_EQ(panel->Progress()->Level1Perc(), 70);
    EXPECT_TRUE(panel->Progress()->ShowPercentage());
}

TEST_F(StatusPanelTest, TextWriteRepaintsTheWholeBarOnlyWhenChanged) {
    Panel(0)->SetText("Output 1 & 2 Received");
    Panel(0)->SetText("Output 1 & 2 Received");
    EXPECT_EQ(bar_->wholeBar, 1) << "the same text twice repaints once";
    // The counter is not reset, so the 2 expected below is the one repaint from before plus one
    // for this write.
    Panel(0)->SetText("");
    EXPECT_EQ(bar_->wholeBar, 2) << "an empty text clears the panel";
    EXPECT_EQ(bar_->synchronousPaints, 0) << "a text write waits for the next paint";
    EXPECT_EQ(bar_->autoSizes, 0) << "no sizing without AutoSize";
    EXPECT_EQ(Panel(0)->Width(), 500);
    EXPECT_EQ(Panel(1)->Width(), 500);

    // Switching AutoSize on asks for a sizing at once, and each changed text after that asks
    // again: 1 here, 2 after the next write.
    Panel(1)->SetAutoSize(true);
    EXPECT_EQ(bar_->autoSizes, 1);
    Panel(1)->SetText("Command Sent");
    EXPECT_EQ(bar_->autoSizes, 2);
}

TEST_F(StatusPanelTest, ItemsOutsideTheCollectionRaise) {
    // With two panels the valid indexes are 0 and 1, so 2 is the first one past the end and -1 the
    // one before the start.
    for (const int index : {2, -1}) {
        try {
            bar_->Panels()->GetItem(index);
            FAIL() << index;
        } catch (const EArgumentOutOfRangeException& error) {
            EXPECT_EQ(String(error.what()), "Argument out of range");
        }
        EXPECT_THROW(bar_->Panels()->SetItem(index, Panel(0)), EArgumentOutOfRangeException);
    }
    // The refused writes must leave the collection as it was: same count, and panel 1 still with
    // its own text.
    EXPECT_EQ(bar_->Panels()->Count(), 2);
    EXPECT_EQ(Panel(1)->Text(), "Command Status");
}

TEST_F(StatusPanelTest, PanelChangeInvalidatesItsRectThenTheBar) {
    Panel(1)->SetAlignment(taRightJustify);
    ASSERT_EQ(bar_->areas.size(), 1u);
    // The panel starts at 500, where panel 0 ends. Its own width would end it at 1000, but as the
    // last panel it is extended to 1008 - 1 = 1007; the bottom is 26 - 1 = 25.
    EXPECT_EQ(bar_->areas[0], TRect(500, 1, 1007, 25)) << "the last panel reaches Width - 1";
    EXPECT_TRUE(bar_->erases[0]);
    EXPECT_TRUE(Panel(1)->UpdateNeeded());
    EXPECT_EQ(bar_->synchronousPaints, 1);
    EXPECT_EQ(bar_->wholeBar, 2) << "the collection's notice, then the panel's own";

    bar_->Reset();
    Panel(0)->SetWidth(400);
    EXPECT_TRUE(bar_->areas.empty()) << "a collection-wide change marks no panel";
    EXPECT_EQ(bar_->wholeBar, 2);

    bar_->Reset();
    // Changes between BeginUpdate and EndUpdate are held back: the style write below repaints
    // nothing, and EndUpdate sends a single whole-bar repaint.
    bar_->Panels()->BeginUpdate();
    Panel(0)->SetStyle(psText);
    EXPECT_EQ(bar_->wholeBar, 0);
    EXPECT_TRUE(bar_->areas.empty());
    bar_->Panels()->EndUpdate();
    EXPECT_EQ(bar_->wholeBar, 1);

    bar_->Reset();
    Panel(0)->SetAnimationDelay(3);
    // A negative delay is refused and the 3 stays. Neither the delay nor the minimum width asks
    // for a repaint.
    Panel(0)->SetAnimationDelay(-1);
    Panel(0)->SetMinWidth(30);
    EXPECT_EQ(Panel(0)->AnimationDelay(), 3);
    EXPECT_EQ(bar_->wholeBar + bar_->synchronousPaints, 0);
}

TEST_F(StatusPanelTest, ImageIndexesPadWithMinusOne) {
    // Writing entry 3 of an empty list makes it four long; entries 0 to 2 are filled with -1,
    // which means no image.
    Panel(0)->SetImageIndexes(3, 7);
    EXPECT_EQ(Panel(0)->ImageCount(), 4);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Panel(0)->GetImageIndexes(i), -1);
    }
    EXPECT_EQ(Panel(0)->GetImageIndexes(3), 7);
    // Reading past the end gives -1 and does not raise, unlike GetItem on the collection.
    EXPECT_EQ(Panel(0)->GetImageIndexes(10), -1);
    EXPECT_EQ(bar_->wholeBar + bar_->synchronousPaints, 0);
    Panel(0)->ClearImageIndexes();
    EXPECT_EQ(Panel(0)->ImageCount(), 0);
}

TEST_F(StatusPanelTest, ProgressRepaintsOnlyWhenTheRoundedPercentMoves) {
    TProgressStyle* const progress = Panel(0)->Progress();
    progress->SetMax(200);
    bar_->Reset();
    struct Step {
        int position;
        bool repaints;
    };
    // With Max 200 the positions are 0.5, 1.5 and 2.5 percent. Halves round to the even number,
    // giving 0, 2 and 2, so only the second step changes the shown percentage. Rounding halves up
    // would repaint at every step.
    for (const Step step : {Step{1, false}, Step{3, true}, Step{5, false}}) {
        bar_->areas.clear();
        progress->SetPosition(step.position);
        EXPECT_EQ(bar_->areas.size(), step.repaints ? 1u : 0u) << step.position;
    }
    // The loop clears areas but not erases, so the last entry is still the one from position 3.
    EXPECT_EQ(bar_->erases.back(), false) << "the gauge repaints without erasing";

    progress->SetMax(0);
    // Changing the maximum may itself repaint, so the counters are cleared before the positions
    // are tried.
    bar_->Reset();
    for (const int position : {10, 150, -5}) {
        progress->SetPosition(position);
    }
    EXPECT_TRUE(bar_->areas.empty()) << "an empty range never repaints";

    progress->SetSuffix(" %");
    EXPECT_EQ(bar_->areas.size(), 1u) << "other settings repaint at once";
}

TEST_F(StatusPanelTest, StepItStopsAtMax) {
    TProgressStyle* const progress = Panel(0)->Progress();
    progress->SetMax(2);
    // Twice as many steps as the maximum of 2: the position must stay at the end and neither pass
    // it nor start over.
    for (int i = 0; i < 4; ++i) {
        Panel(0)->StepIt();
    }
    EXPECT_EQ(progress->Position(), 2);
}

TEST_F(StatusPanelTest, AssignKeepsTheTargetsOwnSettings) {
    TAdvOfficeStatusPanel* const source = Panel(0);
    TAdvOfficeStatusPanel* const target = Panel(1);
    // The image index, enabled state and button flag are set to values that differ from the
    // target's, so the checks below would notice if Assign copied them.
    source->SetImageIndex(4);
    source->SetEnabled(false);
    source->SetButton(true);
    source->SetStyle(psProgress);
    source->Progress()->SetPosition(40);
    source->OfficeHint()->Title = "Hint";
    source->SetMinWidth(90);

    target->Assign(source);
    EXPECT_EQ(target->Text(), "SMS Command");
    EXPECT_EQ(target->Style(), psProgress);
    EXPECT_EQ(target->Progress()->Position(), 40);
    EXPECT_EQ(target->OfficeHint()->Title, "Hint");
    EXPECT_EQ(target->MinWidth(), 90);
    EXPECT_EQ(target->ImageIndex(), -1);
    EXPECT_TRUE(target->Enabled());
    EXPECT_FALSE(target->Button());

    // A panel is not a progress style. The cast error must come before anything is copied, so the
    // position is still 40 afterwards.
    EXPECT_THROW(target->Progress()->Assign(source), EInvalidCast);
    EXPECT_EQ(target->Progress()->Position(), 40);
}

TEST_F(StatusPanelTest, FormatsAreReadAtCreation) {
    TFormatSettings& settings = FormatSettings();
    // The settings are a shared object reached by reference, so a copy is kept and written back at
    // the end; otherwise later tests would see the changed time format.
    const TFormatSettings saved = settings;
    settings.LongTimeFormat = "hh:mm:ss";
    TAdvOfficeStatusPanel* const panel = bar_->Panels()->Add();
    // The panel took its format when it was added, so this later change must not reach it.
    settings.LongTimeFormat = "h.mm";
    EXPECT_EQ(panel->TimeFormat(), "hh:mm:ss");
    EXPECT_EQ(panel->DateFormat(), saved.ShortDateFormat);
    settings = saved;
}

TEST_F(StatusPanelTest, LayoutStretchAndHits) {
    EXPECT_EQ(bar_->GetPanelRect(0), TRect(0, 1, 500, 25));
    // The paint rectangle differs from the panel rectangle: it begins at the top line and, for
    // panel 0, one pixel in from the left frame. For the last panel it runs to the full width of
    // 1008, not to 1007.
    EXPECT_EQ(bar_->GetPaintRect(0), TRect(1, 0, 500, 25));
    EXPECT_EQ(bar_->GetPaintRect(1), TRect(500, 0, 1008, 25));
    EXPECT_EQ(bar_->GetPanelRect(2), TRect(-1, -1, -1, -1));
    EXPECT_EQ(bar_->GetPanel(499), 0);
    EXPECT_EQ(bar_->GetPanel(500), 0) << "edges belong to the first panel holding them";
    EXPECT_EQ(bar_->GetPanel(501), 1);
    // Past the last panel there is no hit, which is reported as -1.
    EXPECT_EQ(bar_->GetPanel(1008), -1);

    // There is no panel 5, so the stretch index ends up as -1.
    bar_->SetStretchPanel(5);
    EXPECT_EQ(bar_->StretchPanel(), -1);
    bar_->SetStretchPanel(0);
    Panel(1)->SetWidth(300);
    // The stretched panel takes what the other one leaves: 1008 - 300 = 708, so panel 1 starts
    // there.
    EXPECT_EQ(bar_->GetPanelRect(0), TRect(0, 1, 708, 25));
    EXPECT_EQ(bar_->GetPanelRect(1), TRect(708, 1, 1007, 25));
}

}  // namespace
