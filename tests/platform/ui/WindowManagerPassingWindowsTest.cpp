// The windows that pass over a form (a hint, a level of an owner-drawn menu) are never the
// window manager's: showing one, the first time too, adds no window to its list and moves the
// activation nowhere, and the form keeps the keyboard focus. Runs under openbox and icewm.
#include "platform/ui/HintWindow.h"
#include "platform/ui/MenuWindow.h"
#include "tests/kit/XServerInput.h"
#include "tests/kit/XWindowView.h"
#include "tests/platform/ui/PopupMenuForm.h"
#include "tests/platform/ui/WindowManagerFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class WindowManagerPassingWindows : public WindowManagerFixture {};

TEST_F(WindowManagerPassingWindows, AWindowPassingOverTheFormTakesNothingFromIt) {
    QV_REQUIRE_X_SERVER(server);
    QV_REQUIRE_WINDOW_MANAGER(view);
    // Each shows its window over the form and answers whether the user saw it, with the window
    // manager done with what the showing asked of it.
    const auto seen = [this](QWidget* Window) {
        return server.ProcessEventsUntil([&] { return view.Read(Window).viewable; }) &&
               view.SyncWithWindowManager(server);
    };
    struct Case {
        const char* name;
        std::function<bool(MenuForm&)> show;
    };
    const Case cases[] = {
        {"a hint",
         [&](MenuForm& f) {
             THintWindow hint(f.form);
             hint.ActivateHint(TRect(320, 220, 420, 240), "A hint");
             return seen(hint.Widget());
         }},
        {"an owner-drawn menu",
         [&](MenuForm& f) {
             bool shown = false;
             f.PopupWhile([&] {
                 shown = !TMenuWindow::Open().empty() && seen(TMenuWindow::Open().back()->Widget());
             });
             return shown;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuForm f(true);
        ASSERT_TRUE(view.ShownToTheUser(f.form->Widget(), server));
        ASSERT_TRUE(
            server.ProcessEventsUntil([&] { return XServerInput::HasFocus(f.form->Widget()); }));
        // The window manager is done with the focus it gave the form: fluxbox names the active
        // window again as it reads the focus event that came of it.
        ASSERT_TRUE(view.Settled(server));
        bool shown = false;
        EXPECT_EQ(view.DesktopWordChanges([&] { shown = c.show(f); }, server), 0)
            << "the window manager took the window for one of its own";
        EXPECT_TRUE(shown);
        EXPECT_TRUE(XServerInput::HasFocus(f.form->Widget()));
    }
}

}  // namespace
