// Dragging toolbars by input injection: tearing off past the panel, moving between panels,
// docking rules (DockableTo, DockMode, the 15-px reach), OnCanFloat, the capture through
// changes of parent, and the ways a drag ends (release, terminate, the toolbar freed).
#include "office/toolbar/PopupWindows.h"
#include "platform/ui/MouseInput.h"
#include "platform/ui/Timer.h"
#include "tests/kit/FakeClock.h"
#include "tests/office/toolbar/ToolBarDragForm.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using ToolBarDragTest = ToolBarDragForm;

// Runs whole drags between dock panels and checks where the toolbar ends up and that the mouse is
// let go. Each test converts its grab point to form coordinates before the press, because the
// toolbar itself moves during the drag. What the callback passed to Drag notes down is the state
// in mid-drag; what is checked after Drag is the outcome. Tests that loop over cases call Discard,
// so that the next toolbar finds the panel empty.
TEST_F(ToolBarDragTest, TearsOffOnlyPastTwentySixPixelsAboveThePanel) {
    struct Case {
        int above;
        AdvToolBar::TToolBarState state;
    };
    // The two cases enclose the limit: at y -26 the toolbar stays docked, at y -27 it floats.
    for (const Case c : {Case{26, AdvToolBar::tsDocked}, Case{27, AdvToolBar::tsFloating}}) {
        ToolBar* const toolBar = Docked(top);
        const TPoint grab = OnForm(toolBar, 3, 10);
        Drag(toolBar, 3, 10, [&] {
            MoveTo(grab.X, -c.above);
            ReleaseAt(grab.X, -c.above);
        });
        EXPECT_EQ(toolBar->GetToolBarState(), c.state) << c.above << " px above";
        EXPECT_EQ(toolBar->FloatingWindow() != nullptr, c.state == AdvToolBar::tsFloating);
        EXPECT_FALSE(toolBar->Dragging());
        EXPECT_FALSE(toolBar->MouseCapture());
        Discard(toolBar);
    }
}

TEST_F(ToolBarDragTest, AVerticalToolBarTearsOffOnlyPastTwentySixPixelsBesideThePanel) {
    AdvToolBar::TAdvDockPanel* const left = NewDock(AdvToolBar::daLeft);
    // Placed from y 100 to 280, the panel ends short of the bottom one, which begins at 300.
    left->SetBounds(0, 100, left->Width(), 180);
    struct Case {
        int beside;
        AdvToolBar::TToolBarState state;
    };
    for (const Case c : {Case{26, AdvToolBar::tsDocked}, Case{27, AdvToolBar::tsFloating}}) {
        ToolBar* const toolBar = Docked(left);
        ASSERT_FALSE(toolBar->IsHorizontal());
        // The grip of a vertical toolbar is grabbed at (10, 3), the horizontal point with its
        // coordinates swapped.
        const TPoint grab = OnForm(toolBar, 10, 3);
        // The distance counts from the panel's right edge, and y stays at the grab point, so only
        // the sideways move can decide.
        const int x = left->Left() + left->Width() + c.beside;
        Drag(toolBar, 10, 3, [&] {
            MoveTo(x, grab.Y);
            ReleaseAt(x, grab.Y);
        });
        EXPECT_EQ(toolBar->GetToolBarState(), c.state) << c.beside << " px beside";
        Discard(toolBar);
    }
}

TEST_F(ToolBarDragTest, WithoutAllowFloatingNeverTearsOffButDocksElsewhere) {
    ToolBar* const toolBar = Docked(top);
    toolBar->SetAllowFloating(false);
    const TPoint grab = OnForm(toolBar, 3, 10);
    std::vector<AdvToolBar::TToolBarState> states;
    Drag(toolBar, 3, 10, [&] {
        // Far beyond the 26 pixels that would tear it off, so only AllowFloating can be holding
        // it.
        MoveTo(grab.X, -80);
        states.push_back(toolBar->GetToolBarState());
        MoveTo(grab.X, bottom->Top() + 1);
        ReleaseAt(grab.X, bottom->Top() + 1);
    });
    EXPECT_EQ(states, std::vector{AdvToolBar::tsDocked});
    EXPECT_EQ(toolBar->Parent(), bottom);
    EXPECT_EQ(toolBar->LastDockPanel(), bottom);
}

TEST_F(ToolBarDragTest, ALockedToolBarDoesNotMoveFromItsGrip) {
    ToolBar* const toolBar = Docked(top);
    toolBar->SetLocked(true);
    const TPoint grab = OnForm(toolBar, 3, 10);
    // Posted by hand because a locked toolbar starts no drag loop to run the move. The move waits
    // until ProcessEvents, after Dragging has been checked.
    MessageQueue::Post([&] { MoveTo(grab.X, bottom->Top() + 1); });
    UiInput::MousePress(toolBar, mbLeft, 3, 10);
    EXPECT_FALSE(toolBar->Dragging());
    UiInput::ProcessEvents();
    UiInput::MouseRelease(toolBar, mbLeft, 3, 10);
    EXPECT_EQ(toolBar->Parent(), top);
}

TEST_F(ToolBarDragTest, APanelWhoseEdgeIsNotDockableIsNoCandidate) {
    ToolBar* const toolBar = Docked(top);
    // DockableTo holds one bit for each edge, and this value allows the top alone.
    toolBar->SetDockableTo(1u << AdvToolBar::daTop);
    const TPoint grab = OnForm(toolBar, 3, 10);
    Drag(toolBar, 3, 10, [&] {
        MoveTo(grab.X, bottom->Top() + 1);
        ReleaseAt(grab.X, bottom->Top() + 1);
    });
    EXPECT_EQ(toolBar->GetToolBarState(), AdvToolBar::tsFloating) << "torn off, not docked below";
    EXPECT_NE(toolBar->Parent(), bottom);
}

TEST_F(ToolBarDragTest, APanelTakesTheToolBarFifteenPixelsTowardsTheFormsInside) {
    struct Case {
        int aboveBottomPanel;
        bool docks;
    };
    for (const Case c : {Case{15, true}, Case{16, false}}) {
        ToolBar* const toolBar = Docked(top);
        const TPoint grab = OnForm(toolBar, 3, 10);
        // With the panel's top at 300, the cases give y 285, which docks, and y 284, which
        // doesn't.
        const int y = bottom->Top() - c.aboveBottomPanel;
        Drag(toolBar, 3, 10, [&] {
            MoveTo(grab.X, 200);  // torn off first
            MoveTo(grab.X, y);
            ReleaseAt(grab.X, y);
        });
        EXPECT_EQ(toolBar->Parent() == bottom, c.docks) << c.aboveBottomPanel << " px above";
        Discard(toolBar);
    }
}

TEST_F(ToolBarDragTest, DockingAndTearingOffAgainKeepsTheCaptureThroughout) {
    ToolBar* const toolBar = Docked(top);
    const TPoint grab = OnForm(toolBar, 3, 10);
    std::vector<bool> captured;
    std::vector<AdvToolBar::TToolBarState> states;
    const auto note = [&] {
        // Capture and drag have to hold together, so a loss of either one after a move shows up as
        // false.
        captured.push_back(toolBar->MouseCapture() && toolBar->Dragging());
        states.push_back(toolBar->GetToolBarState());
    };
    Drag(toolBar, 3, 10, [&] {
        MoveTo(grab.X, 200);
        note();
        MoveTo(grab.X, bottom->Top() + 1);
        note();
        MoveTo(grab.X, 200);
        note();
        // A y of 5 is over the top panel again, so the last move docks the toolbar where it
        // started.
        MoveTo(grab.X, 5);
        note();
        ReleaseAt(grab.X, 5);
    });
    EXPECT_EQ(captured, std::vector<bool>(4, true));
    EXPECT_EQ(states, (std::vector{AdvToolBar::tsFloating, AdvToolBar::tsDocked,
                                   AdvToolBar::tsFloating, AdvToolBar::tsDocked}));
    EXPECT_EQ(toolBar->Parent(), top);
    EXPECT_EQ(toolBar->FloatingWindow(), nullptr) << "docking freed the floating window";
    EXPECT_FALSE(toolBar->MouseCapture());
}

TEST_F(ToolBarDragTest, OnCanFloatAnsweringFalseKeepsItDockedWhileTheDragGoesOn) {
    ToolBar* const toolBar = Docked(top);
    int asked = 0;
    toolBar->OnCanFloat = [&](TObject*, bool& Allow) {
        ++asked;
        Allow = false;
    };
    const TPoint grab = OnForm(toolBar, 3, 10);
    bool stillDragging = false;
    Drag(toolBar, 3, 10, [&] {
        MoveTo(grab.X, 200);
        stillDragging = toolBar->Dragging();
        MoveTo(grab.X, bottom->Top() + 1);
        ReleaseAt(grab.X, bottom->Top() + 1);
    });
    // How often the event fires during the moves isn't fixed here, only that it was asked at all.
    EXPECT_GE(asked, 1);
    EXPECT_TRUE(stillDragging);
    EXPECT_EQ(toolBar->Parent(), bottom) << "the drag went on into the other panel";
}

TEST_F(ToolBarDragTest, TheReleaseEndsTheDragAndClicksNothingOverTheGrip) {
    ToolBar* const toolBar = Docked(top);
    int clicks = 0;
    toolBar->OnClick = [&](TObject*) { ++clicks; };
    // Released on the very point of the press, which on an ordinary control would make a click.
    Drag(toolBar, 3, 10, [&] { UiInput::MouseRelease(toolBar, mbLeft, 3, 10); });
    EXPECT_FALSE(toolBar->Dragging());
    EXPECT_FALSE(toolBar->MouseCapture());
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(toolBar->Parent(), top);
}

TEST_F(ToolBarDragTest, TerminatingTheApplicationEndsTheDragAndStays) {
    ToolBar* const toolBar = Docked(top);
    // No release is posted, so termination alone has to end the drag's loop, or the press wouldn't
    // return.
    Drag(toolBar, 3, 10, [&] { app_->Terminate(); });
    EXPECT_FALSE(toolBar->Dragging());
    EXPECT_FALSE(toolBar->MouseCapture());
    EXPECT_TRUE(app_->Terminated()) << "the application's own loop ends too";
}

TEST_F(ToolBarDragTest, AToolBarFreedByATimerMidDragEndsItCleanly) {
    // Put in place before the timer is created, so that Advance(10) makes its 10 ms interval fall
    // due without waiting.
    FakeClock clock;
    ToolBar* toolBar = Docked(top);
    TTimer timer(nullptr);
    timer.SetInterval(10);
    timer.OnTimer = [&](TObject*) {
        timer.SetEnabled(false);
        // Clears the test's pointer along with the deletion, so the check below can tell that the
        // timer really ran.
        delete std::exchange(toolBar, nullptr);
    };
    const TPoint grab = OnForm(toolBar, 3, 10);
    Drag(toolBar, 3, 10, [&] {
        MoveTo(grab.X + 20, 10);
        clock.Advance(10);
        // Posting the rest lets this callback return to the drag's loop before the last move and
        // the release are run.
        MessageQueue::Post([&] {
            MoveTo(grab.X + 40, 10);
            ReleaseAt(grab.X + 40, 10);
        });
    });
    // Runs whatever the ended drag left in the queue while grab, which those callbacks hold by
    // reference, is still in scope.
    UiInput::ProcessEvents();
    EXPECT_EQ(toolBar, nullptr);
    // The toolbar can no longer be asked, so the capture is checked globally.
    EXPECT_EQ(MouseInput::CaptureControl(), nullptr);
}

TEST_F(ToolBarDragTest, ParentDockPanelOnlyDocksAFloatingToolBarBackIntoItsLastPanel) {
    ToolBar* const toolBar = Docked(top);
    toolBar->SetDockMode(AdvToolBar::dmParentDockPanelOnly);
    const TPoint grab = OnForm(toolBar, 3, 10);
    std::vector<TWinControl*> parents;
    Drag(toolBar, 3, 10, [&] {
        MoveTo(grab.X, 200);
        // The same point docks the toolbar in the tests above, so here only the dock mode can keep
        // it out.
        MoveTo(grab.X, bottom->Top() + 1);
        parents.push_back(toolBar->Parent());
        MoveTo(grab.X, 5);
        parents.push_back(toolBar->Parent());
        ReleaseAt(grab.X, 5);
    });
    // Stops the test before the indexing below if the drag's callback didn't run to its end.
    ASSERT_EQ(parents.size(), 2u);
    EXPECT_NE(parents[0], bottom) << "another panel never takes it";
    EXPECT_EQ(parents[1], top);
}

}  // namespace
