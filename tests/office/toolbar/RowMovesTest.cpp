// Moving docked toolbars by their bounds: along a row (room behind, packed rows, swapping,
// new lengths) and across rows (snapping back, opening rows, joining rows, locked rows).
#include "platform/core/Exception.h"
#include "tests/office/toolbar/DockForm.h"

#include <gtest/gtest.h>

namespace {

using Spans = std::vector<std::pair<int, int>>;

class RowMoves : public DockForm {
protected:
    // One row of toolbars of the given lengths (least = full = that length) at the starts
    // given, on a top dock of DockLength.
    std::vector<AdvToolBar::TAdvToolBar*> Row(const Spans& Layout, int DockLength = 300) {
        dock = NewDock(AdvToolBar::daTop, DockLength);
        std::vector<AdvToolBar::TAdvToolBar*> toolBars;
        for (const auto& [start, length] : Layout) {
            toolBars.push_back(Dock(dock, length, length, length));
            dock->Rows()->MoveToolBarToRow(toolBars.back(), 0);
        }
        for (std::size_t i = 0; i < toolBars.size(); ++i) {
            PlaceAt(toolBars[i], Layout[i].first);
        }
        return toolBars;
    }
    Spans RowSpans() const { return SpansOf(RowOf(dock, 0)); }

    AdvToolBar::TAdvDockPanel* dock = nullptr;
};

TEST_F(RowMoves, TheFirstToolBarStopsAtTheRowStartPlusSpacing) {
    const auto toolBars = Row({{50, 40}});
    toolBars[0]->SetLeft(-20);
    EXPECT_EQ(toolBars[0]->Left(), 3);
}

TEST_F(RowMoves, MovingBehindUsesTheNearestFreeStretchAndCarriesTheToolBarsBetween) {
    const auto toolBars = Row({{3, 50}, {75, 50}, {127, 50}});
    toolBars[2]->SetLeft(117);
    EXPECT_EQ(RowSpans(), (Spans{{3, 50}, {65, 50}, {117, 50}}));
    toolBars[2]->SetLeft(90);
    EXPECT_EQ(RowSpans(), (Spans{{3, 50}, {55, 50}, {107, 50}})) << "only the free room moves";
}

TEST_F(RowMoves, InAPackedRowTheNeighbourBehindShrinksAndTheDraggedOneStretches) {
    const auto toolBars = Row({{3, 100}, {105, 52}}, 160);
    Shape(toolBars[0], 100, 60, 100);
    Shape(toolBars[1], 52, 52, 92);
    toolBars[1]->SetLeft(85);
    EXPECT_EQ(RowSpans(), (Spans{{3, 80}, {85, 72}}));
    toolBars[1]->SetLeft(20);
    EXPECT_EQ(RowSpans(), (Spans{{3, 60}, {65, 92}})) << "the extent stays 3 .. 157";
}

TEST_F(RowMoves, AToolBarAheadThatCanGrowStretchesWhenTheDraggedOneCannot) {
    const auto toolBars = Row({{3, 60}, {65, 40}, {107, 50}}, 160);
    Shape(toolBars[0], 60, 40, 60);
    Shape(toolBars[2], 50, 50, 70);
    toolBars[1]->SetLeft(55);
    EXPECT_EQ(RowSpans(), (Spans{{3, 50}, {55, 40}, {97, 60}}));
}

TEST_F(RowMoves, DraggingToWithinFiveOfThePredecessorSwapsThem) {
    const auto toolBars = Row({{3, 50}, {55, 50}});
    toolBars[1]->SetLeft(6);
    AdvToolBar::TRowCollectionItem* const row = RowOf(dock, 0);
    EXPECT_EQ(row->ToolBars(0), toolBars[1]);
    EXPECT_EQ(RowSpans(), (Spans{{3, 50}, {55, 50}}));
}

TEST_F(RowMoves, MovingAheadUsesFreeRoomAhead) {
    const auto toolBars = Row({{3, 50}, {55, 50}, {200, 50}});
    toolBars[0]->SetLeft(53);
    EXPECT_EQ(RowSpans(), (Spans{{53, 50}, {105, 50}, {200, 50}}));
}

// The toolbars ahead give way by shrinking only when no room is left behind.
TEST_F(RowMoves, MovingAheadShrinksNothingWhileRoomIsLeftBehind) {
    const auto toolBars = Row({{10, 50}, {62, 50}, {114, 43}}, 160);
    Shape(toolBars[0], 50, 50, 80);
    Shape(toolBars[2], 43, 20, 43);
    toolBars[1]->SetLeft(70);
    EXPECT_EQ(RowSpans(), (Spans{{10, 50}, {62, 50}, {114, 43}}));
}

// Growing into the room behind moves the toolbar's start back: it ends inside the row.
TEST_F(RowMoves, GrowingIntoTheRoomBehindMovesTheStartBack) {
    const auto toolBars = Row({{250, 40}});
    Shape(toolBars[0], 40, 40, 100);
    toolBars[0]->SetWidth(80);
    EXPECT_EQ(RowSpans(), (Spans{{217, 80}}));
    EXPECT_LE(toolBars[0]->Left() + toolBars[0]->Width(), 299 - 2);
}

TEST_F(RowMoves, ArrangingTheDockPacksEveryRowThroughTheBoundsRoute) {
    Row({{3, 50}, {75, 50}, {200, 50}});
    dock->ArrangeToolBars();
    EXPECT_EQ(RowSpans(), (Spans{{3, 50}, {55, 50}, {107, 50}}));
}

TEST_F(RowMoves, ANarrowerLengthIsKeptOnlyWithOtherToolBarsInTheRow) {
    const auto lone = Row({{3, 80}});
    lone[0]->SetWidth(50);
    EXPECT_EQ(lone[0]->Width(), 80);

    const auto two = Row({{3, 80}, {85, 50}});
    Shape(two[0], 80, 40, 80);
    two[0]->SetWidth(50);
    EXPECT_EQ(two[0]->Width(), 50);
}

TEST_F(RowMoves, AToolBarMissingFromItsRowRaisesInvalidToolBarIndex) {
    const auto toolBars = Row({{3, 50}});
    AdvToolBar::TAdvToolBar* const stranger = Dock(dock, 40, 40, 40);
    int left = 10;
    int width = 40;
    try {
        RowOf(dock, 0)->SetToolBarLeftAndWidth(stranger, left, width);
        ADD_FAILURE() << "no error";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), QStringLiteral("Invalid ToolBar Index"));
    }
    EXPECT_EQ(toolBars[0]->Left(), 3);
}

// Two rows of two 40-long toolbars on a new dock of the form: row 0 at 1 .. 28, row 1 at
// 28 .. 55 (on a left dock the rows are columns side by side).
class TwoRowsOfTwo : public DockForm {
protected:
    TwoRowsOfTwo(AdvToolBar::TDockAlign Align, int MinLength)
        : align_(Align), minLength_(MinLength) {}
    void SetUp() override {
        DockForm::SetUp();
        Build();
    }
    void Build() {
        toolBars.clear();
        dock = NewDock(align_);
        for (int i = 0; i < 4; ++i) {
            toolBars.push_back(Dock(dock, 40, minLength_, 40));
        }
        dock->Rows()->MoveToolBarToRow(toolBars[1], 0);
        dock->Rows()->MoveToolBarToRow(toolBars[3], 1);
        ASSERT_EQ(dock->RowCount(), 2);
    }
    AdvToolBar::TAdvDockPanel* dock = nullptr;
    std::vector<AdvToolBar::TAdvToolBar*> toolBars;

private:
    AdvToolBar::TDockAlign align_;
    int minLength_;
};

class RowMovesAcross : public TwoRowsOfTwo {
protected:
    RowMovesAcross() : TwoRowsOfTwo(AdvToolBar::daTop, 40) {}
};

TEST_F(RowMovesAcross, DragsAcrossRowBoundaries) {
    struct Case {
        int toolBar;
        int top;
        int rows;
        int row;
        int resultTop;
        bool alone = false;  // the toolbar's row holds no other
    };
    const Case cases[] = {
        {2, 27, 2, 1, 28},        // 1 px: snaps back
        {2, 26, 2, 1, 28},        // 2 px
        {2, 25, 3, 1, 28},        // 3 px before with a neighbour: a new row before
        {2, 23, 3, 1, 28},        // 5 px before
        {2, 22, 2, 1, 28},        // 6 px before: snaps back
        {2, 10, 2, 0, 1},         // into the row before
        {2, 31, 3, 2, 55},        // 3 px after: a new row after
        {2, 33, 3, 2, 55},        // 5 px after
        {2, 34, 2, 1, 28},        // more than 5 beyond the start of the last row
        {0, -10, 2, 0, 1},        // more than 6 before the first row
        {0, 40, 2, 1, 28},        // into the row after
        {2, 24, 2, 1, 28, true},  // 4 px before, alone: snaps back, no row before its own
    };
    for (const Case& c : cases) {
        Build();
        if (c.alone) {
            dock->Rows()->MoveToolBarToRow(toolBars[3], 0);
        }
        toolBars[std::size_t(c.toolBar)]->SetTop(c.top);
        EXPECT_EQ(dock->RowCount(), c.rows) << "top " << c.top;
        EXPECT_EQ(toolBars[std::size_t(c.toolBar)]->Row(), c.row) << "top " << c.top;
        EXPECT_EQ(toolBars[std::size_t(c.toolBar)]->Top(), c.resultTop) << "top " << c.top;
    }
}

TEST_F(RowMovesAcross, ALoneToolBarSnapsBackInsteadOfOpeningARow) {
    dock->Rows()->MoveToolBarToRow(toolBars[3], 0);
    toolBars[2]->SetTop(32);
    EXPECT_EQ(dock->RowCount(), 2);
    EXPECT_EQ(toolBars[2]->Top(), 28);
}

TEST_F(RowMovesAcross, LockedRowsOpenNoRowAndRefusingRowsKeepTheToolBar) {
    AdvToolBar::TAdvToolBar* const full = Dock(dock, 40, 40, 40);
    full->SetFullSize(true);
    ASSERT_EQ(dock->RowCount(), 3);
    dock->FPropertiesLoaded = true;
    dock->SetLockHeight(true);
    toolBars[2]->SetTop(25);
    EXPECT_EQ(dock->RowCount(), 3);
    EXPECT_EQ(toolBars[2]->Row(), 1);
    toolBars[2]->SetTop(60);
    EXPECT_EQ(toolBars[2]->Row(), 1) << "the full-size row refuses it";
    EXPECT_EQ(toolBars[2]->Top(), 28);
}

}  // namespace

// On a left dock rows are columns: toolbars run downward, columns lie side by side.
class ColumnMoves : public TwoRowsOfTwo {
protected:
    // The toolbars can shrink to 20 here.
    ColumnMoves() : TwoRowsOfTwo(AdvToolBar::daLeft, 20) {}
};

TEST_F(ColumnMoves, ToolBarsPackAtTheColumnEndAndMoveUpThroughFreeRoom) {
    ASSERT_EQ(dock->RowCount(), 2);
    EXPECT_EQ(SpansOf(RowOf(dock, 0), false), (Spans{{215, 40}, {257, 40}}));
    toolBars[1]->SetTop(250);
    EXPECT_EQ(SpansOf(RowOf(dock, 0), false), (Spans{{208, 40}, {250, 40}}));
    toolBars[0]->SetTop(-20);
    EXPECT_EQ(toolBars[0]->Top(), 3);
}

TEST_F(ColumnMoves, AShorterLengthIsTakenEvenAlone) {
    toolBars[1]->SetHeight(30);
    EXPECT_EQ(toolBars[1]->Height(), 30);
    dock->Rows()->MoveToolBarToRow(toolBars[1], 1);
    dock->Rows()->MoveToolBarToRow(toolBars[3], 1);
    ASSERT_EQ(RowOf(dock, 0)->ToolBarCount(), 1);
    toolBars[0]->SetHeight(25);
    EXPECT_EQ(toolBars[0]->Height(), 25);
}

TEST_F(ColumnMoves, DragsAcrossColumns) {
    struct Case {
        int toolBar;
        int left;
        int columns;
        int column;
        int resultLeft;
    };
    const Case cases[] = {
        {2, 26, 2, 1, 28},  // 2 px: snaps back
        {2, 24, 3, 1, 28},  // 4 px before with a neighbour: a new column before
        {2, 10, 2, 0, 1},   // into the column before
        {2, 32, 3, 2, 55},  // 4 px after: a new column after
        {2, 40, 2, 1, 28},  // beyond the start of the last column
        {0, 40, 2, 1, 28},  // into the column after
    };
    for (const Case& c : cases) {
        Build();
        AdvToolBar::TAdvToolBar* const toolBar = toolBars[std::size_t(c.toolBar)];
        toolBar->SetLeft(c.left);
        EXPECT_EQ(dock->RowCount(), c.columns) << "left " << c.left;
        EXPECT_EQ(toolBar->Row(), c.column) << "left " << c.left;
        EXPECT_EQ(toolBar->Left(), c.resultLeft) << "left " << c.left;
    }
}
