// What the window manager's Alt+Tab, minimise and close reach among the Office family's windows:
// the form the user sees, never a window that only serves it.
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/PopupWindows.h"
#include "tests/kit/XServerInput.h"
#include "tests/kit/XWindowView.h"
#include "tests/office/OfficeWindowManagerFixture.h"
#include "tools/office-demo/ToolBarPaintingDemo.h"

#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace {

class OfficeWindowManagerAltTab : public OfficeWindowManagerFixture {};

// A toolbar the program makes float when it makes the form, before the form is shown.
TEST_F(OfficeWindowManagerAltTab, AFloatingToolBarTheProgramMadeServesItsForm) {
    QV_REQUIRE_X_SERVER(server);
    QV_REQUIRE_WINDOW_MANAGER(view);
    const std::unique_ptr<TForm> form(CreateToolBarPaintingDemo(nullptr));
    // Shown as the program shows it: the activation comes from the window manager.
    form->Show();
    ASSERT_TRUE(view.ShownToTheUser(form->Widget(), server));
    ASSERT_TRUE(server.ProcessEventsUntil([&] {
        return XServerInput::HasFocus(form->Widget()) &&
               QApplication::activeWindow() == form->Widget();
    })) << "the floating toolbar took the focus at start";
    TCustomForm* const window = PaintingDemoToolBar(form.get(), "FloatingBar")->FloatingWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(view.ShownToTheUser(window->Widget(), server));
    const XWindowView::Facts facts = view.Read(window->Widget());
    EXPECT_EQ(facts.transientFor, WindowOf(*form)) << "listed as a window of its own";
    EXPECT_TRUE(facts.HasType("_NET_WM_WINDOW_TYPE_UTILITY")) << "listed as a window of its own";

    // The user minimises the form once the showing is done with: an activation the program
    // asked for as the form showed, granted late, would bring the form back.
    ASSERT_TRUE(view.Settled(server));
    view.RequestIconify(WindowOf(*form));
    // The program has seen its form minimised before the user brings it back, as at a user's
    // pace: it reads the window's state when it handles the change, and would read it restored.
    EXPECT_TRUE(server.ProcessEventsUntil([&] {
        return form->WindowState() == wsMinimized && !view.Read(window->Widget()).viewable;
    })) << "the floating toolbar stayed with its form minimised (the form "
        << form->WindowState() << ", the toolbar "
        << (view.Read(window->Widget()).viewable ? "on the screen)" : "off the screen)");
    ASSERT_TRUE(view.Settled(server));
    view.RequestActivation(WindowOf(*form));
    EXPECT_TRUE(server.ProcessEventsUntil([&] { return XServerInput::HasFocus(form->Widget()); }))
        << "the restored form has not the focus";
    EXPECT_TRUE(OnScreen(window->Widget())) << "the floating toolbar did not come back";
}

}  // namespace
