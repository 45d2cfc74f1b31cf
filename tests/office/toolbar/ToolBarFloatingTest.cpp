// A toolbar made to float: the window it gets, moving it, docking it again, and the window
// following its form's visibility under the fake clock.
#include "office/stylers/ToolBarAppearances.h"
#include "office/toolbar/PopupWindows.h"
#include "platform/ui/Messages.h"
#include "tests/kit/FakeClock.h"
#include "tests/office/toolbar/ToolBarDragForm.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class ToolBarFloatingTest : public ToolBarDragForm {
protected:
    // A docked toolbar with three items, made to float at (300, 250).
    ToolBar* Floated() {
        // The items start at 10, 40 and 70 and are 30 wide, so they stand side by side without
        // gaps.
        ToolBar* const toolBar = Docked(top);
        for (int i = 0; i < 3; ++i) {
            AddItem(toolBar, 10 + 30 * i, 30);
        }
        toolBar->MakeFloating(300, 250, true);
        return toolBar;
    }
    void Tick() {
        // Moves the fake time by 40 ms, then lets the event loop run so that what came due takes
        // effect. Tests call this wherever the window reacts to its form only through polling.
        clock_.Advance(40);
        UiInput::ProcessEvents();
    }
    FakeClock clock_;
};

TEST_F(ToolBarFloatingTest, MakeFloatingBuildsABorderlessOwnedWindowFromTheStyler) {
    ToolBar* const toolBar = Docked(top);
    AdvToolBar::TCustomAdvToolBarStyler& styler = *toolBar->CurrentToolBarStyler();
    // The styler is set up before the toolbar floats, because the new window is expected to carry
    // these values from the start.
    styler.SetFloatingWindowBorderWidth(3);
    styler.SetFloatingWindowBorderColor(TColor(0x00123456));
    styler.Color()->SetColor(TColor(0x00111111));
    styler.Color()->SetColorTo(TColor(0x00222222));
    // Read while the toolbar is still docked; the floating toolbar has to remember this same size.
    const int dockedSize = toolBar->GetDockedSize(true);
    toolBar->MakeFloating(300, 250, true);

    AdvToolBar::TFloatingWindow* const window = toolBar->FloatingWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(toolBar->Parent(), window);
    EXPECT_EQ(toolBar->GetToolBarState(), AdvToolBar::tsFloating);
    EXPECT_EQ(window->AdvCustomToolBar(), toolBar);
    EXPECT_EQ(window->Owner(), form_.get()) << "owned by the toolbar's owner";
    EXPECT_EQ(window->BorderStyle(), bsNone);
    EXPECT_EQ(window->FormStyle(), fsNormal) << "above every program";
    EXPECT_TRUE(window->NoActivate()) << "it may keep the focus";
    EXPECT_EQ(window->BorderWidth(), 3);
    EXPECT_EQ(window->BorderColor(), TColor(0x00123456));
    EXPECT_EQ(window->Color(), TColor(0x00222222)) << "ColorTo";
    EXPECT_EQ(toolBar->SizeAtDock(), dockedSize);
    EXPECT_EQ(TPoint(window->Left(), window->Top()), TPoint(300, 250));
    // The offset of 4 is the border of 3 plus one pixel, and the window is wider than the toolbar
    // by that on both sides: 2 * (3 + 1) = 8.
    EXPECT_EQ(TPoint(toolBar->Left(), toolBar->Top()), TPoint(4, 4));
    EXPECT_EQ(window->Width(), toolBar->Width() + 8);
    EXPECT_TRUE(window->Visible()) << "the form is visible";
    EXPECT_FALSE(toolBar->AutoHiding());
    EXPECT_EQ(toolBar->FloatingPollTimer(), 500);
    EXPECT_EQ(toolBar->ParentForm(), form_.get());

    // A second call with another position must not build a second window, which would leave the
    // first without its toolbar.
    toolBar->MakeFloating(10, 10, true);
    EXPECT_EQ(toolBar->FloatingWindow(), window) << "a floating toolbar keeps its window";
}

TEST_F(ToolBarFloatingTest, WithoutColorToTheWindowTakesTheStylersColor) {
    ToolBar* const toolBar = Docked(top);
    toolBar->CurrentToolBarStyler()->Color()->SetColor(TColor(0x00111111));
    // clNone stands for no second colour, so the window falls back to Color; with ColorTo set, the
    // test above gets ColorTo instead.
    toolBar->CurrentToolBarStyler()->Color()->SetColorTo(clNone);
    toolBar->MakeFloating(300, 250, true);
    EXPECT_EQ(toolBar->FloatingWindow()->Color(), TColor(0x00111111));
}

TEST_F(ToolBarFloatingTest, AFormHiddenWhenTheToolBarFloatsKeepsTheWindowHidden) {
    ToolBar* const toolBar = Docked(top);
    // Hidden before the toolbar floats, so the window must be created hidden. AutoHiding marks it
    // as hidden on the form's account, and the poll shows it once the form is back.
    form_->Hide();
    toolBar->MakeFloating(300, 250, true);
    EXPECT_FALSE(toolBar->FloatingWindow()->Visible());
    EXPECT_TRUE(toolBar->AutoHiding());
    form_->Show();
    Tick();
    EXPECT_TRUE(toolBar->FloatingWindow()->Visible());
}

TEST_F(ToolBarFloatingTest, SetToolBarFloatingMovesAFloatingToolBarsWindowOnly) {
    ToolBar* const toolBar = Floated();
    AdvToolBar::TFloatingWindow* const window = toolBar->FloatingWindow();
    // Taken before the move, so the bounds below also show that moving the window does not change
    // its width.
    const int width = window->Width();
    toolBar->SetToolBarFloating(TPoint(40, 60));
    EXPECT_EQ(toolBar->FloatingWindow(), window);
    EXPECT_EQ(window->BoundsRect(), TRect(40, 60, 40 + width, 60 + window->Height()));

    ToolBar* const docked = Docked(bottom);
    // For a docked toolbar the same call makes it float first, with the new window at the given
    // point.
    docked->SetToolBarFloating(TPoint(70, 80));
    ASSERT_NE(docked->FloatingWindow(), nullptr);
    EXPECT_EQ(TPoint(docked->FloatingWindow()->Left(), docked->FloatingWindow()->Top()),
              TPoint(70, 80));
}

TEST_F(ToolBarFloatingTest, DockDocksIntoThePanelAndFreesTheWindow) {
    ToolBar* const toolBar = Floated();
    // Docking into no panel does nothing: the toolbar goes on floating in its window.
    toolBar->Dock(nullptr);
    EXPECT_EQ(toolBar->GetToolBarState(), AdvToolBar::tsFloating);
    ASSERT_NE(toolBar->FloatingWindow(), nullptr);
    // The window is freed by this call, so a pointer to it taken earlier must not be used
    // afterwards; the test asks the toolbar again.
    toolBar->Dock(bottom);
    EXPECT_EQ(toolBar->Parent(), bottom);
    EXPECT_EQ(toolBar->GetToolBarState(), AdvToolBar::tsDocked);
    EXPECT_EQ(toolBar->FloatingWindow(), nullptr);
}

TEST_F(ToolBarFloatingTest, TheWindowFollowsItsFormsVisibility) {
    ToolBar* const toolBar = Floated();
    // Hiding and showing keep the same window object, so this pointer stays valid through the
    // whole test.
    AdvToolBar::TFloatingWindow* const window = toolBar->FloatingWindow();
    form_->Hide();
    Tick();
    EXPECT_FALSE(window->Visible()) << "hidden within 40 ms";
    EXPECT_TRUE(toolBar->AutoHiding());
    form_->Show();
    Tick();
    EXPECT_TRUE(window->Visible());

    // Takes effect at once with no Tick, unlike the form's visibility, which is noticed only by
    // the poll.
    toolBar->SetVisible(false);
    EXPECT_FALSE(window->Visible());
    // A full round of hiding and showing the form: the poll must tell a window it hid itself from
    // one hidden by code, and bring back only the former.
    form_->Hide();
    Tick();
    form_->Show();
    Tick();
    EXPECT_FALSE(window->Visible()) << "hidden by code, it stays hidden";
    toolBar->SetVisible(true);
    EXPECT_TRUE(window->Visible());
}

TEST_F(ToolBarFloatingTest, TheWindowsDestructionStopsThePoll) {
    ToolBar* const toolBar = Floated();
    ASSERT_EQ(toolBar->FloatingPollTimer(), 500);
    // The message is handed straight to the toolbar, so its handler runs while the toolbar and its
    // window go on existing and can still be examined.
    toolBar->Perform(WM_DESTROY);
    EXPECT_EQ(toolBar->FloatingPollTimer(), 0);
    // Hiding the form and waiting would hide the window if the poll were still running, as the
    // visibility test shows; here it must stay as it was.
    form_->Hide();
    Tick();
    EXPECT_TRUE(toolBar->FloatingWindow()->Visible()) << "no poll any more";
}

TEST_F(ToolBarFloatingTest, AFreedFormStopsThePolling) {
    // The toolbar docks on a form of its own but belongs to the test form, so it outlives it.
    auto dockForm = std::make_unique<TForm>(nullptr);
    dockForm->SetBounds(50, 50, 400, 200);
    auto* const panel = new AdvToolBar::TAdvDockPanel(dockForm.get());
    panel->SetParent(dockForm.get());
    ToolBar* const toolBar = NewToolBar(panel);
    // The form has to be visible before the toolbar floats, or the window would start out hidden
    // and the last check would fail.
    UiInput::ShowForm(dockForm.get());
    toolBar->MakeFloating(300, 250, true);
    ASSERT_EQ(toolBar->ParentForm(), dockForm.get());
    // Frees the form together with its dock panel. The toolbar survives because its parent is the
    // floating window by now and its owner is the test form.
    dockForm.reset();
    EXPECT_EQ(toolBar->ParentForm(), nullptr);
    // Gives a poll that was still running the chance to act on the freed form; the window must
    // stay visible and the cleared ParentForm must not be used.
    Tick();
    EXPECT_TRUE(toolBar->FloatingWindow()->Visible());
}

}  // namespace
