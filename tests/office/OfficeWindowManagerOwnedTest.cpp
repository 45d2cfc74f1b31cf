// The Office family's windows that belong to a form, on a desktop: a floating toolbar stays
// above its own form and no other program's window, has no taskbar button, never keeps the
// focus (Alt+Tab reaches the other program, Alt+F4 closes the form), and the ribbon form the
// user brings back after the ribbon's own minimise button ends in front and active. Runs on a
// bare X server, under openbox and under icewm; what only a window manager does is checked
// under one alone.
#include "office/glow/AdvGlowButton.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/PopupWindows.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/XServerInput.h"
#include "tests/kit/XWindowView.h"
#include "tests/office/OfficeWindowManagerFixture.h"
#include "tools/office-demo/OptionDropDownDemo.h"
#include "tools/office-demo/RibbonDemo.h"

#include <QtCore/QPoint>
#include <QtWidgets/QWidget>

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

class OfficeWindowManagerOwned : public OfficeWindowManagerFixture {
protected:
    static std::uint32_t XId(TCustomForm& Form) { return std::uint32_t(Form.Widget()->winId()); }
    // The option drop-down demo's form with the focus and its toolbar floating beside it.
    void ShowFormWithFloatingToolBar() {
        form_.reset(CreateOptionDropDownDemo(nullptr));
        form_->SetBounds(100, 100, 300, 200);
        ASSERT_TRUE(ShownWithTheFocus(*form_));
        AdvToolBar::TAdvToolBar* const toolBar = OptionDropDownDemoToolBar(form_.get());
        toolBar->MakeFloating(450, 120, true);
        floating_ = toolBar->FloatingWindow();
        ASSERT_NE(floating_, nullptr);
        ASSERT_TRUE(view.ShownToTheUser(floating_->Widget(), server));
        ASSERT_TRUE(form_->Active());
    }
    // The user clicks the middle of the floating toolbar's first button; returns once the
    // window manager has handled the click and what the program asked of it in answer.
    void ClickTheFloatingToolBar() const {
        const TPoint at = floating_->ClientToScreen(TPoint(12, floating_->ClientHeight() / 2));
        server.Click(QPoint(at.X, at.Y));
        ASSERT_TRUE(view.Settled(server));
    }

    AdvToolBar::TFloatingWindow* floating_ = nullptr;
};

TEST_F(OfficeWindowManagerOwned, AFloatingToolBarStaysAboveItsFormOnlyWithNoTaskbarButton) {
    QV_REQUIRE_X_SERVER(server);
    QV_REQUIRE_WINDOW_MANAGER(view);
    ShowFormWithFloatingToolBar();
    const std::uint32_t toolBar = XId(*floating_);
    EXPECT_TRUE(server.ProcessEventsUntil([&] {
        const std::vector<std::string> states = view.WindowStates(toolBar);
        return std::find(states.begin(), states.end(), "_NET_WM_STATE_SKIP_TASKBAR") !=
               states.end();
    })) << "a taskbar button of its own";
    EXPECT_TRUE(view.StackedAbove(toolBar, XId(*form_), server)) << "below its form";

    const std::optional<std::uint32_t> other = view.AnotherProgramActive(QPoint(700, 500), server);
    ASSERT_TRUE(other);
    ASSERT_TRUE(server.ProcessEventsUntil([&] { return !form_->Active(); }));
    EXPECT_TRUE(view.StackedAbove(*other, toolBar, server)) << "above another program's window";
}

TEST_F(OfficeWindowManagerOwned, AClickOnAFloatingToolBarLeavesTheFocusWithItsForm) {
    QV_REQUIRE_X_SERVER(server);
    QV_REQUIRE_WINDOW_MANAGER(view);
    ShowFormWithFloatingToolBar();
    ClickTheFloatingToolBar();
    EXPECT_COMES_TO(server, view.ActiveWindow(), XId(*form_)) << "the toolbar took the activation";
    EXPECT_TRUE(server.ProcessEventsUntil([&] {
        return form_->Active() && XServerInput::HasFocus(form_->Widget());
    })) << "the form lost the focus";
}

TEST_F(OfficeWindowManagerOwned, AltTabFromAFormWithAFloatingToolBarReachesTheOtherProgram) {
    QV_REQUIRE_X_SERVER(server);
    QV_REQUIRE_WINDOW_MANAGER(view);
    TurnToAnotherProgram();
    ShowFormWithFloatingToolBar();
    const std::uint32_t formWindow = XId(*form_);
    const std::uint32_t toolBar = XId(*floating_);
    ASSERT_TRUE(server.ProcessEventsUntil([&] { return view.ActiveWindow() == formWindow; }));

    // The window manager takes the keyboard and the focus for the chord; the modifier's release
    // ends it.
    ASSERT_TRUE(server.PressWith(XK_Alt_L, XK_Tab, [&] { return !form_->Active(); }));
    EXPECT_TRUE(server.ProcessEventsUntil([&] {
        const std::uint32_t active = view.ActiveWindow();
        return active != 0 && active != formWindow && active != toolBar;
    })) << "Alt+Tab stayed in the program";
    ASSERT_TRUE(view.Settled(server));
    const std::uint32_t active = view.ActiveWindow();
    EXPECT_NE(active, toolBar) << "Alt+Tab landed on the floating toolbar";
    EXPECT_NE(active, formWindow) << "Alt+Tab came back to the form";
    EXPECT_TRUE(server.ProcessEventsUntil([&] { return !form_->Active(); }))
        << "the form stayed active";
}

TEST_F(OfficeWindowManagerOwned, AltF4AfterAMinimiseAndRestoreClosesTheFormNotItsToolBar) {
    QV_REQUIRE_X_SERVER(server);
    QV_REQUIRE_WINDOW_MANAGER(view);
    ShowFormWithFloatingToolBar();
    view.RequestIconify(XId(*form_));
    ASSERT_TRUE(server.ProcessEventsUntil([&] { return form_->WindowState() == wsMinimized; }));
    ASSERT_TRUE(view.SyncWithWindowManager(server));
    XServerInput::CatchUp();
    view.RequestActivation(XId(*form_));
    ASSERT_TRUE(server.ProcessEventsUntil([&] {
        return floating_->Visible() && view.Read(floating_->Widget()).viewable &&
               XServerInput::HasFocus(form_->Widget());
    })) << "the form did not come back with the focus";
    ClickTheFloatingToolBar();

    EXPECT_TRUE(server.PressWith(XK_Alt_L, XK_F4, [&] { return !form_->Visible(); }))
        << "Alt+F4 left the form open";
}

// The ribbon demo's own minimise button minimises the program; the user brings the ribbon form
// back, and the main form (the demo's list) comes back with it, behind it.
TEST_F(OfficeWindowManagerOwned, TheRibbonFormBroughtBackEndsInFrontAndActive) {
    QV_REQUIRE_X_SERVER(server);
    QV_REQUIRE_WINDOW_MANAGER(view);
    TForm* list = nullptr;
    app_->CreateForm(list);
    list->SetBounds(50, 50, 250, 400);
    ASSERT_TRUE(ShownWithTheFocus(*list));
    TForm* const form = CreateRibbonDemo(app_.get());
    ASSERT_TRUE(ShownWithTheFocus(*form));
    AdvToolBar::TAdvToolBarPager* const pager = RibbonDemoPager(form);
    TAdvGlowButton* const minimize = pager->CaptionMinButton();
    ASSERT_NE(minimize, nullptr);
    UiInput::Click(minimize, minimize->Width() / 2, minimize->Height() / 2);
    const auto iconic = [&](TForm* shown) {
        return view.Read(shown->Widget()).wmState == std::uint32_t(3);
    };
    ASSERT_TRUE(server.ProcessEventsUntil([&] { return iconic(list) && iconic(form); }));
    ASSERT_TRUE(view.SyncWithWindowManager(server));
    XServerInput::CatchUp();

    view.RequestActivation(XId(*form));  // the taskbar, the window manager's list
    ASSERT_TRUE(server.ProcessEventsUntil(
        [&] { return list->WindowState() == wsNormal && view.Read(list->Widget()).viewable; }));
    EXPECT_TRUE(view.StackedAbove(XId(*form), XId(*list), server)) << "the list is in front";
    EXPECT_COMES_TO(server, view.ActiveWindow(), XId(*form)) << "another window is active";
    EXPECT_TRUE(server.ProcessEventsUntil([&] { return form->Active(); }));
}

}  // namespace
