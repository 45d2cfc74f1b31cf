// The dock panel: its size without rows, loading, its edge, locked rows, hidden toolbars, the
// styler link, its parents and freed toolbars.
#include "office/menus/AdvPopupMenu.h"
#include "office/stylers/ToolBarAppearances.h"
#include "office/toolbar/ToolBarButton.h"
#include "platform/core/Exception.h"
#include "tests/office/toolbar/DockForm.h"

#include <gtest/gtest.h>

namespace {

class DockPanel : public DockForm {};

TEST_F(DockPanel, WithoutRowsItIsMinimumSizeThickAndIgnoresSizesBelowOne) {
    AdvToolBar::TAdvDockPanel* const dock = NewDock(AdvToolBar::daTop);
    // With no rows to measure, the thickness falls back to the minimum size, which is 3 on a new
    // dock.
    dock->UpdateRowRects();
    EXPECT_EQ(dock->Height(), 3);
    dock->SetMinimumSize(10);
    EXPECT_EQ(dock->Height(), 10);
    // Zero and negative sizes must leave the last good value of 10 in place, in the property as
    // well as in the height.
    for (const int ignored : {0, -3}) {
        dock->SetMinimumSize(ignored);
        EXPECT_EQ(dock->MinimumSize(), 10);
        EXPECT_EQ(dock->Height(), 10);
    }
}

TEST_F(DockPanel, CreatedAtTheTopDoubleBufferedAcceptingControls) {
    AdvToolBar::TAdvDockPanel* const dock = New<AdvToolBar::TAdvDockPanel>();
    EXPECT_EQ(dock->Align(), AdvToolBar::daTop);
    // The dock has its own Align with its own type, which hides the one of TControl. The cast
    // reaches the control's alignment, which has to follow the dock's edge.
    EXPECT_EQ(static_cast<TControl*>(dock)->Align(), alTop);
    EXPECT_TRUE(dock->DoubleBuffered());
    EXPECT_TRUE(dock->ControlStyle() & csAcceptsControls);
    // The mask joins three flags, so the check passes when none of them is set.
    EXPECT_FALSE(dock->ControlStyle() & (csCaptureMouse | csClickEvents | csOpaque));
    EXPECT_EQ(dock->CurrentToolBarStyler(), dock->InternalToolBarStyler());
    EXPECT_EQ(dock->InternalToolBarStyler()->Name(), QStringLiteral("InternalStyler"));
    EXPECT_EQ(dock->Version(), QStringLiteral("6.1.3.0"));
}

TEST_F(DockPanel, ToolBarsLoadedAtTheSameTopShareARowOrderedByLeft) {
    // While loading, the toolbars keep the positions they are given. The rows are built from those
    // positions when loading ends.
    form_->BeginLoading();
    auto* const dock = new AdvToolBar::TAdvDockPanel(form_.get());
    dock->SetParent(form_.get());
    // The right-hand toolbar is created first on purpose, so the expected order can come only from
    // the left positions 20 and 150 and not from the order of creation.
    auto* const right = new AdvToolBar::TAdvToolBar(form_.get());
    right->SetParent(dock);
    right->SetBounds(150, 4, right->Width(), right->Height());
    auto* const left = new AdvToolBar::TAdvToolBar(form_.get());
    left->SetParent(dock);
    left->SetBounds(20, 4, left->Width(), left->Height());
    form_->EndLoading();
    ASSERT_EQ(dock->RowCount(), 1);
    AdvToolBar::TRowCollectionItem* const row = RowOf(dock, 0);
    ASSERT_EQ(row->ToolBarCount(), 2);
    EXPECT_EQ(row->ToolBars(0), left);
    EXPECT_EQ(row->ToolBars(1), right);
    // Compares the right edge of the first toolbar with the left edge of the second; strictly less
    // means that a gap is left between them.
    EXPECT_LT(left->Left() + left->Width(), right->Left());
    EXPECT_TRUE(dock->FPropertiesLoaded);
}

TEST_F(DockPanel, ChangingTheEdgeTurnsTheToolBarsAndTheControlAlign) {
    // Made with New and not with NewDock, because NewDock sets the control's alignment to alNone
    // and this test checks how that alignment changes.
    AdvToolBar::TAdvDockPanel* const dock = New<AdvToolBar::TAdvDockPanel>();
    AdvToolBar::TAdvToolBar* const first = NewToolBar(dock);
    AdvToolBar::TAdvToolBar* const second = NewToolBar(dock);
    dock->SetAlign(AdvToolBar::daLeft);
    EXPECT_EQ(static_cast<TControl*>(dock)->Align(), alLeft);
    EXPECT_FALSE(first->IsHorizontal());
    EXPECT_FALSE(second->IsHorizontal());
}

TEST_F(DockPanel, BottomAndRightDocksKeepTheirFarEdgeWhenTheyGrow) {
    for (const AdvToolBar::TDockAlign align : {AdvToolBar::daBottom, AdvToolBar::daRight}) {
        AdvToolBar::TAdvDockPanel* const dock = NewDock(align);
        // Both docks start 3 thick at (100, 100), so their far edge is at 103. Growing to 28 must
        // move the bottom dock's top to 75, and growing to 29 the right dock's left to 74.
        dock->SetBounds(100, 100, align == AdvToolBar::daBottom ? 300 : 3,
                        align == AdvToolBar::daBottom ? 3 : 300);
        const TRect before = dock->BoundsRect();
        NewToolBar(dock);
        const TRect after = dock->BoundsRect();
        if (align == AdvToolBar::daBottom) {
            EXPECT_EQ(after.Bottom, before.Bottom);
            EXPECT_EQ(after.Height(), 28);
        } else {
            EXPECT_EQ(after.Right, before.Right);
            EXPECT_EQ(after.Width(), 29) << "a column ends one before the dock edge";
        }
    }
}

TEST_F(DockPanel, LockedRowsRefuseAToolBarNoRowAllowsAndKeepTheirHeight) {
    AdvToolBar::TAdvDockPanel* const dock = NewDock(AdvToolBar::daTop);
    AdvToolBar::TAdvToolBar* const full = NewToolBar(form_.get());
    // Set before the toolbar is docked, so that it enters its row as a full-size toolbar and
    // leaves no place for another.
    full->SetFullSize(true);
    full->SetParent(dock);
    // This dock was not read from a loading form, so the flag that loading would set is set by
    // hand before the height is locked.
    dock->FPropertiesLoaded = true;
    dock->SetLockHeight(true);

    AdvToolBar::TAdvToolBar* const refused = NewToolBar(form_.get());
    refused->SetParent(dock);
    // The existing row is full and locked rows allow no new one, so the toolbar ends up fixed,
    // without a dock panel and not counted by the dock.
    EXPECT_EQ(refused->GetToolBarState(), AdvToolBar::tsFixed);
    EXPECT_EQ(refused->AdvDockPanel(), nullptr);
    EXPECT_EQ(dock->AdvToolBarCount(), 1);

    const int height = dock->Height();
    // Taking the toolbar away empties the row, but a locked dock keeps the row and its height; an
    // unlocked one would give them up.
    full->SetParent(form_.get());
    EXPECT_EQ(dock->RowCount(), 1);
    EXPECT_EQ(dock->Height(), height);
}

TEST_F(DockPanel, HidingADockedToolBarListsItAndShowingBringsItBackAtItsLength) {
    AdvToolBar::TAdvDockPanel* const dock = NewDock(AdvToolBar::daTop);
    NewToolBar(dock);
    AdvToolBar::TAdvToolBar* const toolBar = NewToolBar(dock);
    AddItem(toolBar, 0, 40);
    const int width = toolBar->Width();
    toolBar->Hide();
    EXPECT_EQ(dock->HiddenToolBars().IndexOf(toolBar), 0);
    // An index of -1 means that the toolbar is in no row. It is then known to the dock through the
    // hidden list, from which Show has to take it out again.
    EXPECT_EQ(dock->Rows()->IsToolBarAlreadyAdded(toolBar), -1);
    EXPECT_EQ(dock->RowCount(), 1);
    toolBar->Show();
    EXPECT_EQ(dock->HiddenToolBars().Count(), 0);
    EXPECT_GE(dock->Rows()->IsToolBarAlreadyAdded(toolBar), 0);
    EXPECT_EQ(toolBar->Width(), width);

    toolBar->Hide();
    // The item is added while the toolbar is in no row, so the width remembered at hiding is out
    // of date and Show must work out a larger one.
    AddItem(toolBar, 0, 30);
    toolBar->Show();
    EXPECT_GT(toolBar->Width(), width) << "the item added while hidden counts";
}

// Locked rows keep the empty row of a hidden full-size toolbar; shown again, it must return
// to it rather than stay in no row.
TEST_F(DockPanel, AHiddenFullSizeToolBarReturnsToItsLockedRow) {
    AdvToolBar::TAdvDockPanel* const dock = NewDock(AdvToolBar::daTop);
    AdvToolBar::TAdvToolBar* const full = NewToolBar(form_.get());
    full->SetFullSize(true);
    full->SetParent(dock);
    dock->FPropertiesLoaded = true;
    dock->SetLockHeight(true);
    full->Hide();
    // Checks the starting point: the row is still there but empty, so Show has a row to return to
    // and need not make one, which the lock would refuse.
    ASSERT_EQ(RowOf(dock, 0)->ToolBarCount(), 0);
    full->Show();
    EXPECT_EQ(dock->Rows()->IsToolBarAlreadyAdded(full), 0);
    // The full-size toolbar fills the row again: the dock is 300 long, and 6 of that stay free.
    EXPECT_EQ(full->Width(), 294);
}

TEST_F(DockPanel, StylerChangesTakeTheDockColourAndCodeSixTheMenuStyler) {
    AdvToolBar::TAdvDockPanel* const dock = New<AdvToolBar::TAdvDockPanel>();
    dock->SetName(QStringLiteral("Dock"));
    auto* const styler = new AdvToolBar::TCustomAdvToolBarStyler(form_.get());
    dock->SetToolBarStyler(styler);
    auto* const menu = new TAdvPopupMenu(form_.get());
    dock->SetPopupMenu(menu);
    EXPECT_EQ(menu->MenuStyler(), styler->CurrentAdvMenuStyler());

    // The menu styler is cleared so that the next broadcasts show which of them sets it. The
    // general change must update the colour and leave the menu alone.
    menu->SetMenuStyler(nullptr);
    styler->DockColor()->SetColor(TColor(0x123456));
    styler->BroadcastChange(AdvToolBar::kStylerGeneralChange);
    EXPECT_EQ(dock->Color(), TColor(0x123456));
    EXPECT_EQ(menu->MenuStyler(), nullptr);
    styler->BroadcastChange(AdvToolBar::kStylerMenuStylerChanged);
    EXPECT_EQ(menu->MenuStyler(), styler->CurrentAdvMenuStyler());

    // Frees the styler while the dock still uses it. The dock must notice and fall back to its
    // internal one.
    delete styler;
    EXPECT_EQ(dock->CurrentToolBarStyler(), dock->InternalToolBarStyler());
}

TEST_F(DockPanel, APanelOnAPanelOrAToolBarIsRefused) {
    AdvToolBar::TAdvDockPanel* const host = New<AdvToolBar::TAdvDockPanel>();
    AdvToolBar::TAdvToolBar* const toolBar = NewToolBar();
    AdvToolBar::TAdvDockPanel* const dock = New<AdvToolBar::TAdvDockPanel>();
    // The casts give both entries one type, without which the braced list could not be looped
    // over.
    for (TWinControl* const parent :
         {static_cast<TWinControl*>(host), static_cast<TWinControl*>(toolBar)}) {
        try {
            dock->SetParent(parent);
            // Reached only if SetParent did not throw. It records the failure and lets the loop go
            // on to the other parent.
            ADD_FAILURE() << "no error";
        } catch (const Exception& error) {
            EXPECT_EQ(error.Message(), QStringLiteral("Invalid Parent"));
        }
        // The refusal must come before anything is changed, so the dock still sits on the form it
        // had.
        EXPECT_EQ(dock->Parent(), form_.get());
    }
}

// A hidden toolbar keeps its row index after its row went; freed, it must leave both lists.
TEST_F(DockPanel, AFreedHiddenToolBarWhoseRowIsGoneLeavesBothLists) {
    AdvToolBar::TAdvDockPanel* const dock = NewDock(AdvToolBar::daTop);
    AdvToolBar::TAdvToolBar* const first = NewToolBar(dock);
    AdvToolBar::TAdvToolBar* const hidden = NewToolBar(dock);
    hidden->Hide();
    // Empties the only row left. The hidden toolbar still carries index 1 although there are now 0
    // rows, so freeing it must not rely on that index to find a row.
    first->SetParent(form_.get());
    ASSERT_EQ(dock->RowCount(), 0);
    ASSERT_EQ(hidden->Row(), 1);
    delete hidden;
    EXPECT_EQ(dock->AdvToolBarCount(), 0);
    EXPECT_EQ(dock->HiddenToolBars().Count(), 0);
    dock->SetAlign(AdvToolBar::daLeft);  // walks the list
    dock->SetToolBarStyler(nullptr);     // walks it too
}

// Items added one by one to a docked toolbar its row no longer lets grow: what does not fit
// is hidden for the drop-down, and every item left shown lies inside the toolbar, apart.
TEST_F(DockPanel, ItemsAddedToAToolBarThatCannotGrowAreHiddenForTheDropDown) {
    // The dock is only 100 long, too short for ten buttons, so the toolbar soon reaches the length
    // its row allows.
    AdvToolBar::TAdvDockPanel* const dock = NewDock(AdvToolBar::daTop, 100);
    AdvToolBar::TAdvToolBar* const toolBar = NewToolBar(dock);
    for (int i = 0; i < 10; ++i) {
        auto* const button = new AdvToolBar::TAdvToolBarButton(form_.get());
        button->SetParent(toolBar);
    }
    // Holds the right edge of the last item shown. Starting at 0, it also requires the first item
    // not to begin left of the toolbar; items may touch but not overlap.
    int shownEnd = 0;
    int shown = 0;
    for (int i = 0; i < toolBar->ToolBarControlCount(); ++i) {
        TControl* const item = toolBar->ToolBarControls(i);
        if (toolBar->IsHidden(item)) {
            continue;
        }
        ++shown;
        EXPECT_GE(item->Left(), shownEnd) << "item " << i << " overlaps the one before";
        shownEnd = item->Left() + item->Width();
    }
    // Makes sure that the toolbar really ran out of room, as the checks on hidden items would mean
    // little if all ten fitted.
    EXPECT_LT(shown, 10);
    // Every item is either shown or in the hidden list: if 3 are shown, 7 must be listed for the
    // drop-down.
    EXPECT_EQ(toolBar->HiddenControls().Count(), 10 - shown);
    EXPECT_LE(shownEnd, toolBar->Width());
}

}  // namespace
