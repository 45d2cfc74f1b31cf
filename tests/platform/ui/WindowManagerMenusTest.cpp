// A menu ends when the window manager minimises its form and when another program takes the
// activation, and nothing of it comes back when the form does.
#include "platform/ui/Forms.h"
#include "tests/kit/XServerInput.h"
#include "tests/kit/XWindowView.h"
#include "tests/platform/ui/PopupMenuForm.h"
#include "tests/platform/ui/WindowManagerFixture.h"

#include <QtCore/QPoint>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

class WindowManagerMenus : public WindowManagerFixture {};

TEST_F(WindowManagerMenus, AMenuEndsWhenItsFormIsMinimisedOrTheUserTurnsToAnotherProgram) {
    QV_REQUIRE_X_SERVER(server);
    struct Case {
        const char* name;
        bool needsWindowManager;
        // What happens while the menu is open; false when it did not happen.
        std::function<bool(MenuForm&)> act;
    };
    const Case cases[] = {
        {"the window manager minimises the form", true,
         [this](MenuForm& f) {
             view.RequestIconify(std::uint32_t(f.form->Widget()->winId()));
             return server.ProcessEventsUntil([&] { return f.form->WindowState() == wsMinimized; });
         }},
        // A click on another program goes to the open menu, which ends: the program loses the
        // activation without a click (the user picks the other program on a taskbar).
        {"another program takes the activation", false,
         [this](MenuForm&) {
             return view.AnotherProgramTakesTheActivation(QPoint(700, 500), server) &&
                    server.ProcessEventsUntil([] {
                        return QGuiApplication::applicationState() != Qt::ApplicationActive;
                    });
         }},
    };
    for (const Case& c : cases) {
        if (c.needsWindowManager && !view.WindowManagerRunning()) {
            continue;
        }
        for (const bool ownerDrawn : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << c.name << (ownerDrawn ? ", menu windows" : ", Qt menu"));
            MenuForm f(ownerDrawn);
            ASSERT_TRUE(view.ShownToTheUser(f.form->Widget(), server));
            ASSERT_TRUE(server.ProcessEventsUntil(
                [&] { return XServerInput::HasFocus(f.form->Widget()); }));
            bool happened = false;
            // The menu ends on a message the program posts when it hears of the change: the
            // deadline is the failure.
            const MenuForm::Seen seen =
                f.PopupWhile([&] { happened = c.act(f); },
                             [this](const std::function<bool()>& Open) {
                                 server.ProcessEventsUntil([&] { return !Open(); });
                             });
            ASSERT_TRUE(happened);
            EXPECT_FALSE(seen.openAfter) << "the menu stayed open";
            EXPECT_EQ(f.clicks, 0);
        }
    }
}

}  // namespace
