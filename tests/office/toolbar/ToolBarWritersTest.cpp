// The toolbar's settings that depend on its state.
#include "platform/ui/SizeConstraints.h"
#include "tests/office/toolbar/ToolBarForm.h"

#include <gtest/gtest.h>

namespace AdvToolBar {
namespace {

using namespace ToolBarDoubles;

class ToolBarWriters : public ToolBarForm {};

TEST_F(ToolBarWriters, AutoSizeOffOnlyOnAFixedToolBar) {
    auto* const panel = New<TRecordingDockPanel>();
    auto* const docked = NewToolBar(panel);
    // A tool bar on a dock panel keeps its automatic size and placing: both setters leave the
    // value true.
    docked->SetAutoSize(false);
    EXPECT_TRUE(docked->AutoSize());
    docked->SetAutoPositionControls(false);
    EXPECT_TRUE(docked->AutoPositionControls());

    auto* const fixed = NewToolBar();
    AddItem(fixed, 0, 23);
    // Without a limit set beforehand, the zero checks below would pass even if turning the
    // automatic size off released nothing.
    ASSERT_NE(fixed->Constraints()->MaxWidth(), 0);
    fixed->SetAutoSize(false);
    EXPECT_FALSE(fixed->AutoSize());
    EXPECT_EQ(fixed->Constraints()->MinWidth(), 0);
    EXPECT_EQ(fixed->Constraints()->MaxWidth(), 0);
    EXPECT_EQ(fixed->Constraints()->MinHeight(), 0);
    EXPECT_EQ(fixed->Constraints()->MaxHeight(), 0);

    auto* const manual = NewToolBar();
    // The two settings are coupled in this direction: giving up automatic placing also ends
    // automatic sizing, though SetAutoSize is never called on this tool bar.
    manual->SetAutoPositionControls(false);
    EXPECT_FALSE(manual->AutoSize()) << "no automatic placing, no automatic size";
    TControl* const item = AddItem(manual, 30, 23);
    item->SetTop(7);
    EXPECT_EQ(item->Left(), 30) << "items stay where they were put";
    EXPECT_EQ(item->Top(), 7);
}

TEST_F(ToolBarWriters, FloatingToolBarKeepsLockAndFloating) {
    // The parent decides here. In a floating window both setters are ignored, so the tool bar
    // stays unlocked and floating; the tool bar made below without that window accepts both.
    auto* const toolBar = NewToolBar(new TFloatingWindow(form_.get()));
    toolBar->SetLocked(true);
    toolBar->SetAllowFloating(false);
    EXPECT_FALSE(toolBar->Locked());
    EXPECT_TRUE(toolBar->AllowFloating());

    auto* const fixed = NewToolBar();
    fixed->SetLocked(true);
    fixed->SetAllowFloating(false);
    EXPECT_TRUE(fixed->Locked());
    EXPECT_FALSE(fixed->AllowFloating());
}

TEST_F(ToolBarWriters, RightHandleWidthAndRowUpdate) {
    auto* const panel = New<TRecordingDockPanel>();
    auto* const toolBar = NewToolBar(panel);
    AddItem(toolBar, 0, 23);
    const int full = toolBar->MaxLength();
    toolBar->SetShowRightHandle(false);
    EXPECT_EQ(toolBar->PopupIndicatorWidth(), 4);
    // The indicator shrinks from 14 to 4, and the greatest length loses just those 10.
    EXPECT_EQ(toolBar->MaxLength(), full - 10);
    EXPECT_EQ(panel->Count("UpdateRowRects"), 1);
    // Setting the value it already has must not make the panel lay out its rows again, so the
    // count stays at 1.
    toolBar->SetShowRightHandle(false);
    EXPECT_EQ(panel->Count("UpdateRowRects"), 1);
    toolBar->SetShowRightHandle(true);
    EXPECT_EQ(toolBar->PopupIndicatorWidth(), 14);
}

TEST_F(ToolBarWriters, FullSizeOnADockedToolBar) {
    auto* const panel = New<TRecordingDockPanel>();
    auto* const toolBar = NewToolBar(panel);
    toolBar->SetFullSize(true);
    EXPECT_EQ(panel->Count("FullSize"), 1);
    auto* const fixed = NewToolBar();
    fixed->SetFullSize(true);
    EXPECT_TRUE(fixed->FullSize());
}

TEST_F(ToolBarWriters, AdvDockPanelMovesTheToolBarAndFreesItsWindow) {
    auto* const panel = New<TRecordingDockPanel>();
    auto* const window = new TFloatingWindow(form_.get());
    auto* const toolBar = NewToolBar(window);
    // Tool bar and window are linked in both directions before the move. The move breaks the link,
    // so the window pointer is not used after SetAdvDockPanel.
    toolBar->SetFloatingWindow(window);
    window->SetAdvCustomToolBar(toolBar);
    toolBar->SetAdvDockPanel(panel);
    EXPECT_EQ(toolBar->Parent(), panel);
    EXPECT_EQ(toolBar->FloatingWindow(), nullptr);
    EXPECT_EQ(toolBar->GetToolBarState(), tsDocked);
    // Null does not undock: the call is ignored and the panel stays.
    toolBar->SetAdvDockPanel(nullptr);
    EXPECT_EQ(toolBar->AdvDockPanel(), panel);
}

TEST_F(ToolBarWriters, DragGripStyleIsTheStylers) {
    auto* const panel = New<TRecordingDockPanel>();
    auto* const toolBar = NewToolBar(panel);
    AddItem(toolBar, 0, 23);
    ASSERT_EQ(toolBar->ToolBarControls(0)->Left(), 9);
    // The value is written through to the panel's styler, and the tool bar reports the same one.
    toolBar->SetDragGripStyle(dsNone);
    EXPECT_EQ(panel->CurrentToolBarStyler()->DragGripStyle(), dsNone);
    EXPECT_EQ(toolBar->DragGripStyle(), dsNone);
    // The controls are placed again before Left is read. The first item moves from 9 to 2, so the
    // grip had taken 7 of the lead.
    toolBar->PositionControls(true);
    EXPECT_EQ(toolBar->ToolBarControls(0)->Left(), 2) << "no grip, no lead";
}

}  // namespace
}  // namespace AdvToolBar
