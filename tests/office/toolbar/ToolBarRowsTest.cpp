// The rows of a dock panel: their thickness and rectangles, full-size toolbars, the
// arrangement of overlapping toolbars, and rows that come and go with their toolbars.
#include "platform/core/Exception.h"
#include "tests/office/toolbar/DockForm.h"

#include <gtest/gtest.h>

namespace {

using Spans = std::vector<std::pair<int, int>>;

// Toolbars are docked by hand into a fresh panel, and the expected numbers follow from a row
// running from 1 to 299, a spacing of 2 inside it and one extra pixel between rows.
class ToolBarRows : public DockForm {};

TEST_F(ToolBarRows, RowThicknessIsItsThickestToolBarAndAtLeast26) {
    struct Case {
        std::vector<int> thicknesses;
        int expected;
    };
    // The empty row and the row of two 22s both come out at the minimum of 26. With 22 and 30 the
    // result is 30, the larger of the two and not their sum.
    for (const Case& c : {Case{{}, 26}, Case{{22, 22}, 26}, Case{{22, 30}, 30}}) {
        AdvToolBar::TAdvDockPanel* const dock = NewDock(AdvToolBar::daTop);
        AdvToolBar::TRowCollectionItem* const row = dock->Rows()->Add();
        for (const int thickness : c.thicknesses) {
            AdvToolBar::TAdvToolBar* const toolBar = Dock(dock, 40, 40, 40, thickness);
            // The move puts the toolbar into the row under test, wherever docking placed it first.
            dock->Rows()->MoveToolBarToRow(toolBar, row->Index());
        }
        EXPECT_EQ(row->Height(), c.expected) << c.thicknesses.size() << " toolbars";
    }
}

// The thicknesses 22, 30 and 22 give rows of 26, 30 and 26. From 1 the bottoms are 1 + 26 + 1 =
// 28, 28 + 30 + 1 = 59 and 59 + 26 + 1 = 86, so each row starts where the one before ends, and the
// last bottom is the dock's height.
TEST_F(ToolBarRows, RowsStackFromOneByThicknessPlusOneAndSizeTheDock) {
    AdvToolBar::TAdvDockPanel* const dock = NewDock(AdvToolBar::daTop);
    for (const int thickness : {22, 30, 22}) {
        Dock(dock, 40, 40, 40, thickness);
    }
    ASSERT_EQ(dock->RowCount(), 3);
    EXPECT_EQ(RowOf(dock, 0)->RowRect(), TRect(1, 1, 299, 28));
    EXPECT_EQ(RowOf(dock, 1)->RowRect(), TRect(1, 28, 299, 59));
    EXPECT_EQ(RowOf(dock, 2)->RowRect(), TRect(1, 59, 299, 86));
    EXPECT_EQ(dock->Height(), 86);
    EXPECT_EQ(RowOf(dock, 1)->ToolBars(0)->Top(), 28);
}

TEST_F(ToolBarRows, AFullSizeToolBarFillsItsRowAlone) {
    AdvToolBar::TAdvDockPanel* const dock = NewDock(AdvToolBar::daTop);
    AdvToolBar::TAdvToolBar* const full = NewToolBar(form_.get());
    full->SetFullSize(true);
    full->SetParent(dock);
    ASSERT_EQ(dock->RowCount(), 1);
    // The row starts at 1 and the spacing adds 2, hence 3. Taking the same 2 off the row end at
    // 299 leaves 297 - 3 = 294 for the width.
    EXPECT_EQ(full->Left(), 3);
    EXPECT_EQ(full->Width(), 294);

    AdvToolBar::TAdvToolBar* const other = Dock(dock, 40, 40, 40);
    // The refusal works both ways: an ordinary toolbar may not join a full-size one, and a
    // full-size one may not join a row that holds another. AddToolBar answers a refusal with -1
    // instead of raising, while a row without toolbars accepts the full-size one.
    EXPECT_FALSE(RowOf(dock, 0)->IsAllowed(other));
    EXPECT_EQ(RowOf(dock, 0)->AddToolBar(other), -1);
    AdvToolBar::TAdvToolBar* const secondFull = NewToolBar(form_.get());
    secondFull->SetFullSize(true);
    EXPECT_FALSE(RowOf(dock, 1)->IsAllowed(secondFull));
    EXPECT_TRUE(dock->Rows()->Add()->IsAllowed(secondFull));
}

// Row 1 .. 299 with spacing 2; the first toolbar starts 6 past its least start and reaches 10
// into the second, which ends at the row end and can neither shrink nor grow.
TEST_F(ToolBarRows, OverlapTakesRoomBehindThenShrinksAndLeavesWhatCannotGo) {
    struct Case {
        const char* name;
        int firstMin;
        Spans expected;
    };
    // The first toolbar covers 9 to 109, so with the spacing the second should start at 111 but
    // stands at 101. Moving the first back to 3 recovers 6 and leaves 4 to find. With a minimum of
    // 90 it shrinks to 96, and 3 + 96 + 2 = 101 keeps the second in place. With 98 it gives up
    // only 2, so the second starts at 103. With 100 it gives nothing, and the second starts at
    // 105.
    const Case cases[] = {
        {"shrinks the rest", 90, {{3, 96}, {101, 196}}},
        {"shrinks 2, second pushed past the row end", 98, {{3, 98}, {103, 196}}},
        {"nothing can shrink", 100, {{3, 100}, {105, 196}}},
    };
    for (const Case& c : cases) {
        AdvToolBar::TAdvDockPanel* const dock = NewDock(AdvToolBar::daTop);
        AdvToolBar::TAdvToolBar* const first = Dock(dock, 100, 100, 100);
        AdvToolBar::TAdvToolBar* const second = Dock(dock, 196, 196, 196);
        dock->Rows()->MoveToolBarToRow(second, 0);
        AdvToolBar::TRowCollectionItem* const row = RowOf(dock, 0);
        // The maximum equals the width, so the first toolbar can shrink as far as firstMin but
        // never grow. The overlapping positions are set after this, just before the row is
        // arranged.
        Shape(first, 100, c.firstMin, 100);
        PlaceAt(first, 9);
        PlaceAt(second, 101);
        row->ArrangeToolBars();
        EXPECT_EQ(SpansOf(row), c.expected) << c.name;
    }
}

TEST_F(ToolBarRows, RemovingTheLastToolBarOfARowDeletesItUnlessRowsAreLocked) {
    for (const bool locked : {false, true}) {
        AdvToolBar::TAdvDockPanel* const dock = NewDock(AdvToolBar::daTop);
        AdvToolBar::TAdvToolBar* const top = Dock(dock, 40, 40, 40, 30);
        AdvToolBar::TAdvToolBar* const below = Dock(dock, 40, 40, 40);
        dock->FPropertiesLoaded = true;
        dock->SetLockHeight(locked);
        // A new parent takes the toolbar off the dock, which empties row 0.
        top->SetParent(form_.get());
        EXPECT_EQ(dock->RowCount(), locked ? 2 : 1);
        // A locked dock keeps the emptied row at its old thickness of 30, so the next row still
        // starts at 1 + 30 + 1 = 32 and the dock ends at 32 + 26 + 1 = 59. Unlocked, the row is
        // gone, the remaining one moves up to 1 and the dock shrinks to 28.
        EXPECT_EQ(below->Top(), locked ? 32 : 1) << "locked " << locked;
        EXPECT_EQ(dock->Height(), locked ? 59 : 28);
    }
}

TEST_F(ToolBarRows, OnALeftDockANewColumnTakesItsFirstToolBarAtItsBottomEnd) {
    AdvToolBar::TAdvDockPanel* const dock = NewDock(AdvToolBar::daLeft);
    AdvToolBar::TAdvToolBar* const toolBar = NewToolBar(dock);
    EXPECT_FALSE(toolBar->IsHorizontal());
    const TRect column = RowOf(dock, 0)->RowRect();
    EXPECT_EQ(column.Top, 1);
    EXPECT_EQ(column.Bottom, 299);
    // The spacing of 2 is kept from the column's bottom end, so the toolbar ends at 297 whatever
    // its height.
    EXPECT_EQ(toolBar->Top(), column.Bottom - 2 - toolBar->Height());
    EXPECT_EQ(toolBar->Left(), column.Left);
    // The dock is one pixel wider than the column's right edge, whereas a top dock's height equals
    // the bottom of its last row.
    EXPECT_EQ(dock->Width(), column.Right + 1);
}

TEST_F(ToolBarRows, FullSizeMovesTheToolBarToANewRowAtItsIndex) {
    AdvToolBar::TAdvDockPanel* const dock = NewDock(AdvToolBar::daTop);
    Dock(dock, 40, 40, 40);
    AdvToolBar::TAdvToolBar* const toolBar = Dock(dock, 40, 40, 40);
    AdvToolBar::TAdvToolBar* const neighbour = Dock(dock, 40, 40, 40);
    // This leaves the neighbour's former row empty, so two rows remain, the second shared by
    // toolBar and neighbour.
    dock->Rows()->MoveToolBarToRow(neighbour, 1);
    ASSERT_EQ(dock->RowCount(), 2);
    // A full-size toolbar can't share a row. It gets a new one at index 1, and the neighbour's row
    // is pushed on to index 2.
    toolBar->SetFullSize(true);
    ASSERT_EQ(dock->RowCount(), 3);
    EXPECT_EQ(toolBar->Row(), 1);
    EXPECT_EQ(RowOf(dock, 1)->ToolBarCount(), 1);
    EXPECT_EQ(neighbour->Row(), 2);
    EXPECT_EQ(toolBar->Width(), 294);
}

TEST_F(ToolBarRows, AToolBarShownAgainReturnsToItsRowByPosition) {
    AdvToolBar::TAdvDockPanel* const dock = NewDock(AdvToolBar::daTop);
    std::vector<AdvToolBar::TAdvToolBar*> toolBars;
    for (int i = 0; i < 3; ++i) {
        toolBars.push_back(NewToolBar(dock));
        AddItem(toolBars.back(), 0, 30);
        dock->Rows()->MoveToolBarToRow(toolBars.back(), 0);
    }
    // A fourth toolbar in a row of its own makes the count two, which must hold while the middle
    // toolbar of row 0 is hidden.
    NewToolBar(dock);
    AdvToolBar::TRowCollectionItem* const row = RowOf(dock, 0);
    ASSERT_EQ(row->ToolBarCount(), 3);
    const Spans before = SpansOf(row);
    toolBars[1]->Hide();
    EXPECT_EQ(row->ToolBarCount(), 2);
    EXPECT_EQ(dock->RowCount(), 2);
    toolBars[1]->Show();
    ASSERT_EQ(row->ToolBarCount(), 3);
    // The toolbar comes back between the other two, not at the end of the row, and the spans match
    // those taken before it was hidden.
    EXPECT_EQ(row->ToolBars(1), toolBars[1]);
    EXPECT_EQ(SpansOf(row), before);
}

TEST_F(ToolBarRows, MoveToolBarToRowOutsideTheRowsRaisesAndMovesNothing) {
    AdvToolBar::TAdvDockPanel* const dock = NewDock(AdvToolBar::daTop);
    AdvToolBar::TAdvToolBar* const toolBar = Dock(dock, 40, 40, 40);
    // With a single row, 1 is the first index past the end and -1 lies just before the start.
    for (const int index : {-1, 1}) {
        try {
            dock->Rows()->MoveToolBarToRow(toolBar, index);
            ADD_FAILURE() << "no error for row " << index;
        } catch (const Exception& error) {
            EXPECT_EQ(error.Message(), QStringLiteral("Invalid Row Index"));
        }
        // The index has to be rejected before the toolbar leaves its row; otherwise it would be
        // left without one.
        EXPECT_EQ(toolBar->Row(), 0);
        EXPECT_EQ(RowOf(dock, 0)->ToolBarCount(), 1);
    }
}

TEST_F(ToolBarRows, ARowNeedsArrangingWhenToolBarsOverlapOrOneCouldGrowIntoFreeRoom) {
    AdvToolBar::TAdvDockPanel* const dock = NewDock(AdvToolBar::daTop);
    AdvToolBar::TAdvToolBar* const first = Dock(dock, 40, 40, 40);
    AdvToolBar::TAdvToolBar* const second = Dock(dock, 40, 40, 40);
    dock->Rows()->MoveToolBarToRow(second, 0);
    AdvToolBar::TRowCollectionItem* const row = RowOf(dock, 0);
    EXPECT_FALSE(row->NeedsArrange()) << "free room, but nothing can grow";
    // The width stays 40 but the maximum rises to 60, so the free room can now be used, and
    // arranging widens the toolbar to 60.
    Shape(first, 40, 40, 60);
    EXPECT_TRUE(row->NeedsArrange());
    dock->ArrangeChangedRows();
    EXPECT_EQ(first->Width(), 60);
    EXPECT_FALSE(row->NeedsArrange());
    // The first toolbar is 60 wide by now, so a start 50 past its left edge overlaps it by 10.
    PlaceAt(second, first->Left() + 50);
    EXPECT_TRUE(row->NeedsArrange()) << "overlap";
}

TEST_F(ToolBarRows, ADeletedRowTellsOnDeleteItemItsIndex) {
    AdvToolBar::TAdvDockPanel* const dock = NewDock(AdvToolBar::daTop);
    Dock(dock, 40, 40, 40);
    AdvToolBar::TAdvToolBar* const second = Dock(dock, 40, 40, 40);
    std::vector<int> deleted;
    dock->Rows()->OnDeleteItem = [&deleted, dock](TObject* Sender, int Index) {
        EXPECT_EQ(Sender, dock->Rows());
        deleted.push_back(Index);
    };
    // Row 1 loses its one toolbar and is deleted. The handler must get the index the row had while
    // it was still in the collection.
    second->SetParent(form_.get());
    EXPECT_EQ(deleted, std::vector<int>{1});
}

}  // namespace
