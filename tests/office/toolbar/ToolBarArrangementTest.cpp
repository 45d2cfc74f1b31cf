// The recently-used arrangement of a docked toolbar that is too short for its items, and the
// update bracket, on a toolbar docked in the recording dock panel.
#include "platform/ui/SizeConstraints.h"
#include "tests/office/toolbar/ToolBarForm.h"

#include <gtest/gtest.h>

namespace AdvToolBar {
namespace {

using namespace ToolBarDoubles;

// Each test builds a toolbar on a fresh recording panel, and most then fill it with items of known
// width and set its length to the pixel. The toolbar rearranges itself when the length changes,
// and the tests read the outcome from its hidden list, whose order is the order of hiding. Lengths
// are worked out from the positions of items already laid out, so items must be in place, and
// promoted or made invisible, before the length is cut. Later tests cover moving and enabling
// items, and the counted update bracket that suspends layout.
constexpr int kItem = 23;
// Pixels that must stay free after the last item. With the first item at 9, three items of 23 end
// at 78 and need a length of 78 + 14 = 92.
constexpr int kRightHandle = 14;

class ToolBarArrangement : public ToolBarForm {
protected:
    // Every call makes a new panel and points the field at it, so a test that calls this in a loop
    // sees only the latest panel there.
    TAdvToolBar* DockedToolBar() {
        panel = New<TRecordingDockPanel>();
        return NewToolBar(panel);
    }
    // The item list holds the given widths; 0 stands for a separator.
    std::vector<TControl*> Fill(TAdvToolBar* ToolBar, std::initializer_list<int> Widths) {
        // Indices match the width list, separators included, so items[1] of {kItem, 0, kItem} is
        // the separator. A separator keeps its own width, which the tests read from it instead of
        // assuming a number.
        std::vector<TControl*> items;
        for (const int width : Widths) {
            if (width == 0) {
                auto* const separator = new TAdvToolBarSeparator(form_.get());
                separator->SetAdvToolBar(ToolBar);
                items.push_back(separator);
            } else {
                items.push_back(AddItem(ToolBar, 0, width));
            }
        }
        return items;
    }
    // The dock panel's rows give the toolbar a length; the arrangement follows by itself.
    static void GiveLength(TAdvToolBar* ToolBar, int Width) {
        ToolBar->SetAllowBoundChange(true);
        // A minimum width would hold up very short lengths such as 40, so it is cleared first.
        ToolBar->Constraints()->SetMinWidth(0);
        ToolBar->SetWidth(Width);
        ToolBar->SetAllowBoundChange(false);
    }
    // The length that leaves the far edge of Last Over pixels beyond the free end.
    static int LengthShortBy(const TControl* Last, int Over) {
        // Last must be laid out and showing, because a hidden item has been moved away. For a
        // fourth item at 78, Over = 1 gives 78 + 23 + 14 - 1 = 114, one pixel less than it needs;
        // Over = 0 would be an exact fit.
        return Last->Left() + Last->Width() + kRightHandle - Over;
    }
    // The copy keeps the list's order, first hidden first, so comparing it with a vector checks
    // the sequence as well as the set.
    static std::vector<TControl*> Hidden(const TAdvToolBar* ToolBar) {
        std::vector<TControl*> hidden;
        for (int i = 0; i < ToolBar->HiddenControls().Count(); ++i) {
            hidden.push_back(static_cast<TControl*>(ToolBar->HiddenControls().Items(i)));
        }
        return hidden;
    }
    TRecordingDockPanel* panel = nullptr;
};

TEST_F(ToolBarArrangement, LeastRecentlyUsedGoFirstAndComeBackInReverse) {
    TAdvToolBar* const toolBar = DockedToolBar();
    const auto items = Fill(toolBar, {kItem, kItem, kItem, kItem});
    TControl* const a = items[0];
    TControl* const b = items[1];
    TControl* const c = items[2];
    TControl* const d = items[3];
    GiveLength(toolBar, LengthShortBy(d, 1));
    EXPECT_EQ(Hidden(toolBar), (std::vector<TControl*>{d})) << "one item too short";
    EXPECT_EQ(d->Top(), toolBar->Height() + 2) << "a hidden child lies below the visible area";

    // The order of use becomes b, a, c, d, and hiding takes from its end: d, c, a, b.
    toolBar->PromoteControl(b);
    // 78 and 55 are the right edges of the third and second places, so each length is one pixel
    // short of holding three, then two items. At 40 not even one fits, as that takes 9 + 23 + 14 =
    // 46.
    for (const int width : {78 + kRightHandle - 1, 55 + kRightHandle - 1, 40}) {
        GiveLength(toolBar, width);
    }
    EXPECT_EQ(Hidden(toolBar), (std::vector<TControl*>{d, c, a, b}));

    // With everything hidden the hidden list unwinds from its end, as far as it fits.
    GiveLength(toolBar, 7 + kRightHandle + 3 * kItem + 10);
    EXPECT_EQ(Hidden(toolBar), (std::vector<TControl*>{d}));
    EXPECT_EQ(Origins(toolBar)[0], TPoint(9, 2));
}

// A group's separators follow its items: S1 X Y S2, then one more item.
TEST_F(ToolBarArrangement, AnEmptiedGroupGivesUpASeparatorThatCounts) {
    struct Case {
        const char* name;
        bool firstSeparatorVisible;
    };
    for (const Case t : {Case{"S1 shown", true}, Case{"S1 not visible", false}}) {
        SCOPED_TRACE(t.name);
        TAdvToolBar* const toolBar = DockedToolBar();
        const auto items = Fill(toolBar, {0, kItem, kItem, 0, kItem});
        TControl* const s1 = items[0];
        TControl* const x = items[1];
        TControl* const y = items[2];
        TControl* const s2 = items[3];
        // Set before the length is computed, since visibility decides where the last item lies. A
        // separator that is not visible has no length to give, so the second case expects S2 to go
        // instead.
        s1->SetVisible(t.firstSeparatorVisible);
        // X and Y are the least recently used, X the very least.
        for (TControl* const used : {y, items[4]}) {
            toolBar->PromoteControl(used);
        }
        // Hiding X and Y leaves one pixel; the separator's length pays for it, so the last
        // item stays.
        GiveLength(toolBar, LengthShortBy(items[4], 2 * kItem + 1));
        TControl* const separator = t.firstSeparatorVisible ? s1 : s2;
        EXPECT_EQ(Hidden(toolBar), (std::vector<TControl*>{x, y, separator}));
    }
}

TEST_F(ToolBarArrangement, AReturningItemBringsItsSeparatorOnlyWhenBothFit) {
    TAdvToolBar* const toolBar = DockedToolBar();
    const auto items = Fill(toolBar, {kItem, 0, kItem, kItem, 0, kItem});
    TControl* const s1 = items[1];
    TControl* const x = items[2];
    TControl* const y = items[3];
    // Promoting in this order leaves the order of use as first item, last item, Y, X, so X is
    // hidden first and Y is the first to return.
    for (TControl* const used : {y, items[5], items[0]}) {
        toolBar->PromoteControl(used);
    }
    GiveLength(toolBar, LengthShortBy(items[5], 2 * kItem + 1));
    ASSERT_EQ(Hidden(toolBar), (std::vector<TControl*>{x, y, s1}));
    // Taken after the arrangement, so it is the right edge of the last item with X, Y and S1
    // already gone.
    const int end = items[5]->Left() + items[5]->Width();

    GiveLength(toolBar, end + kRightHandle + kItem + 1);
    EXPECT_EQ(Hidden(toolBar), (std::vector<TControl*>{x, y, s1})) << "room for Y alone";
    GiveLength(toolBar, end + kRightHandle + kItem + s1->Width());
    EXPECT_EQ(Hidden(toolBar), (std::vector<TControl*>{x})) << "Y and S1 fit";
}

TEST_F(ToolBarArrangement, AHiddenSeparatorIsNeverTheCandidateWhenRoomReturns) {
    TAdvToolBar* const toolBar = DockedToolBar();
    const auto items = Fill(toolBar, {kItem, 0, kItem});
    TControl* const separator = items[1];
    TControl* const last = items[2];
    GiveLength(toolBar, LengthShortBy(last, 1));
    ASSERT_EQ(Hidden(toolBar), (std::vector<TControl*>{last, separator}));
    const int end = items[0]->Left() + items[0]->Width();
    // The separator was hidden last and stands at the end of the list, yet it must not return by
    // itself: the item before it is the candidate, and the room has to cover both.
    GiveLength(toolBar, end + kRightHandle + separator->Width());
    EXPECT_EQ(Hidden(toolBar), (std::vector<TControl*>{last, separator}))
        << "room for the separator alone";
    GiveLength(toolBar, end + kRightHandle + kItem + separator->Width() - 1);
    EXPECT_EQ(Hidden(toolBar), (std::vector<TControl*>{last, separator}))
        << "room for the item but not for both";
    GiveLength(toolBar, end + kRightHandle + kItem + separator->Width());
    EXPECT_TRUE(Hidden(toolBar).empty());
}

TEST_F(ToolBarArrangement, FullSizeNeverHidesAndBringsEverythingBack) {
    TAdvToolBar* const toolBar = DockedToolBar();
    const auto items = Fill(toolBar, {kItem, kItem, kItem});
    GiveLength(toolBar, LengthShortBy(items[2], kItem + 1));
    ASSERT_EQ(Hidden(toolBar).size(), 2u);
    toolBar->SetFullSize(true);
    EXPECT_TRUE(Hidden(toolBar).empty());
    // Without full size a length of 40 would hide all three items, as even one needs 46.
    GiveLength(toolBar, 40);
    EXPECT_TRUE(Hidden(toolBar).empty());
}

TEST_F(ToolBarArrangement, AutoArrangeButtonsOffHidesTheLastItemsFirst) {
    TAdvToolBar* const toolBar = DockedToolBar();
    const auto items = Fill(toolBar, {kItem, kItem, kItem});
    toolBar->PromoteControl(items[2]);
    // Switching off also discards the promotion. Had the order stayed items[2], items[0],
    // items[1], the next cut would hide items[1] instead of the last item.
    toolBar->SetAutoArrangeButtons(false);
    EXPECT_EQ(toolBar->RUControls().Items(0), items[0]) << "the list is the item order again";
    GiveLength(toolBar, LengthShortBy(items[2], 1));
    EXPECT_EQ(Hidden(toolBar), (std::vector<TControl*>{items[2]}));
    toolBar->PromoteControl(items[2]);
    EXPECT_EQ(Hidden(toolBar), (std::vector<TControl*>{items[2]})) << "stays hidden";
}

TEST_F(ToolBarArrangement, PromotingAHiddenItemBringsItBackWithItsSeparator) {
    TAdvToolBar* const toolBar = DockedToolBar();
    const auto items = Fill(toolBar, {kItem, 0, kItem});
    GiveLength(toolBar, LengthShortBy(items[2], 1));
    ASSERT_EQ(Hidden(toolBar), (std::vector<TControl*>{items[2], items[1]}));
    toolBar->PromoteControl(items[2]);
    EXPECT_EQ(toolBar->RUControls().Items(0), items[2]);
    // Back at the front of the list, the first item makes way for it, and its group, now
    // empty, gives up the separator again.
    EXPECT_EQ(Hidden(toolBar), (std::vector<TControl*>{items[0], items[1]}));
    EXPECT_EQ(items[2]->Left(), 9);
}

// Before the first paint (here: while loading) a new length does not arrange the items.
TEST_F(ToolBarArrangement, FirstPaintRestoresWhatFitsAndStopsAtTheFirstThatDoesNot) {
    TAdvToolBar* const toolBar = DockedToolBar();
    const auto items = Fill(toolBar, {kItem, kItem, 40});
    // Short by 63, exactly the widths 40 and 23 of the last two items, so the length is 46 and the
    // first item just fits.
    GiveLength(toolBar, LengthShortBy(items[2], 40 + kItem));
    ASSERT_EQ(Hidden(toolBar), (std::vector<TControl*>{items[2], items[1]}));
    toolBar->BeginLoading();
    // This adds 28 pixels: the 23 wide item fits, and the 5 left over cannot take the one of 40.
    GiveLength(toolBar, toolBar->Width() + kItem + 5);
    ASSERT_EQ(Hidden(toolBar).size(), 2u);
    toolBar->RestoreHiddenOnFirstPaint();
    EXPECT_EQ(Hidden(toolBar), (std::vector<TControl*>{items[2]}));
    toolBar->EndLoading();
}

TEST_F(ToolBarArrangement, MoveToolBarControlIgnoresBadIndices) {
    TAdvToolBar* const toolBar = DockedToolBar();
    const auto items = Fill(toolBar, {kItem, 30, 40});
    // A negative index, an index equal to the count of three, and a move onto itself must each
    // leave the order alone.
    for (const auto& [from, to] : {std::pair{-1, 1}, std::pair{0, 3}, std::pair{1, 1}}) {
        toolBar->MoveToolBarControl(from, to);
        EXPECT_EQ(toolBar->ToolBarControls(0), items[0]);
        EXPECT_EQ(toolBar->ToolBarControls(1), items[1]);
    }
    toolBar->MoveToolBarControl(2, 0);
    EXPECT_EQ(toolBar->ToolBarControls(0), items[2]);
    EXPECT_EQ(items[2]->Left(), 9);
    EXPECT_EQ(items[0]->Left(), 49);
}

TEST_F(ToolBarArrangement, EnableAllControlsLeavesSeparators) {
    TAdvToolBar* const toolBar = DockedToolBar();
    const auto items = Fill(toolBar, {kItem, 0, kItem});
    toolBar->EnableAllControls(false);
    EXPECT_FALSE(items[0]->Enabled());
    EXPECT_TRUE(items[1]->Enabled());
    EXPECT_FALSE(items[2]->Enabled());
}

TEST_F(ToolBarArrangement, UpdateBracketOnAnInvisibleToolBarDoesNotCount) {
    TAdvToolBar* const toolBar = DockedToolBar();
    toolBar->SetVisible(false);
    toolBar->BeginUpdate();
    EXPECT_EQ(toolBar->UpdateCount(), 0);
    toolBar->SetVisible(true);
    // The matching BeginUpdate was not counted, so this call must not take the count below zero
    // even though the toolbar is visible by now.
    toolBar->EndUpdate();
    EXPECT_EQ(toolBar->UpdateCount(), 0);
}

// A toolbar hidden inside the bracket must not stay frozen.
TEST_F(ToolBarArrangement, ToolBarHiddenInsideTheBracketLaysOutAgain) {
    TAdvToolBar* const toolBar = DockedToolBar();
    toolBar->BeginUpdate();
    toolBar->BeginUpdate();
    EXPECT_EQ(toolBar->UpdateCount(), 2);
    TControl* const item = AddItem(toolBar, 0, kItem);
    EXPECT_EQ(item->Left(), 0) << "no layout inside the bracket";
    toolBar->SetVisible(false);
    // Both calls must count down although the toolbar is invisible by now; otherwise the count
    // would stay at 2 and the item would never leave position 0.
    toolBar->EndUpdate();
    toolBar->EndUpdate();
    EXPECT_EQ(toolBar->UpdateCount(), 0);
    toolBar->SetVisible(true);
    EXPECT_EQ(item->Left(), 9);
}

TEST_F(ToolBarArrangement, UpdateReArrangesTheDockPanelsChangedRows) {
    TAdvToolBar* const toolBar = DockedToolBar();
    toolBar->Update();
    EXPECT_EQ(panel->Count("ArrangeChangedRows"), 1);
    // This toolbar is made without the panel, so its update must leave the panel's call count at
    // 1.
    auto* const fixed = NewToolBar();
    fixed->Update();
    EXPECT_EQ(panel->Count("ArrangeChangedRows"), 1);
}

}  // namespace
}  // namespace AdvToolBar
