// The ribbon's application menu under real clicks through the X server: a click on the form
// beside the open menu closes it, and the next click on the application button opens it again
// (the press that closed the menu reaches the form with its release, so no control keeps the
// mouse); like the family's other menus it holds neither the pointer nor the keyboard, so a
// click on another program ends it and activates that program. Runs bare and under each window
// manager; what only a window manager does is checked under one alone.
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/MenuWindowLoop.h"
#include "tests/kit/XServerInput.h"
#include "tests/office/OfficeWindowManagerFixture.h"
#include "tools/office-demo/RibbonAppButton.h"
#include "tools/office-demo/RibbonDemo.h"

#include <QtCore/QPoint>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>

namespace {

using TMenuDriverScope = TDialogHookScope<TMenuWindowDriver, SetMenuWindowDriver>;

class OfficeWindowManagerRibbonMenu : public OfficeWindowManagerFixture {
protected:
    static QPoint OnScreen(const TControl& Control, TPoint Client) {
        const TPoint screen = Control.ClientToScreen(Client);
        return QPoint(screen.X, screen.Y);
    }
    // The demo's ribbon form, shown with the focus, and the middle of its application button.
    QPoint ShowRibbonForm(TForm& Form) {
        Form.SetBounds(100, 80, Form.Width(), Form.Height());
        EXPECT_TRUE(ShownWithTheFocus(Form));
        // The points below are mapped by the program: they are where the clicks land only once
        // the window manager has placed the form and the program has heard where.
        EXPECT_TRUE(view.WhereTheProgramHasIt(Form.Widget(), server));
        const auto* const button = RibbonDemoAppButton(&Form);
        return OnScreen(*button, TPoint(button->Width() / 2, button->Height() / 2));
    }
    // An empty place of the panel under the ribbon.
    static QPoint OnForm(const TForm& Form) {
        return OnScreen(Form, TPoint(Form.ClientWidth() - 60, Form.ClientHeight() - 15));
    }
    // A click on the form before the first on the application button: a click where the last
    // one was (the last test's, say) could make a double click. The button is clicked once the
    // form has had this click, and the window manager has handled what the program asked on it.
    void ClickElsewhereFirst(const TForm& Form) {
        const MouseButtonWatch watch;
        server.Click(OnForm(Form));
        ASSERT_TRUE(server.ProcessEventsUntil([&] { return watch.releases > 0; }))
            << "the click on the form never reached the program";
        ASSERT_TRUE(view.Settled(server));
    }
};

TEST_F(OfficeWindowManagerRibbonMenu, TheClickAfterAClickThatClosedTheAppMenuOpensItAgain) {
    QV_REQUIRE_X_SERVER(server);
    const std::unique_ptr<TForm> form(CreateRibbonDemo(nullptr));
    const QPoint onButton = ShowRibbonForm(*form);
    const QPoint onForm = OnForm(*form);

    int opened = 0;
    const TMenuDriverScope driver([&](TMenuLoop& Loop) {
        if (++opened == 1) {
            server.Click(onForm);
            EXPECT_TRUE(server.ProcessEventsUntil([&] { return !Loop.Running(); }))
                << "the click on the form left the menu open";
        }
    });
    ClickElsewhereFirst(*form);
    server.Click(onButton);
    ASSERT_TRUE(server.ProcessEventsUntil([&] { return opened == 1; }));
    ASSERT_TRUE(view.Settled(server));
    server.Click(onButton);
    EXPECT_TRUE(server.ProcessEventsUntil([&] { return opened == 2; }))
        << "the click on the application button was eaten";
}

TEST_F(OfficeWindowManagerRibbonMenu, AClickOnAnotherProgramEndsTheAppMenuAndActivatesIt) {
    QV_REQUIRE_X_SERVER(server);
    QV_REQUIRE_WINDOW_MANAGER(view);
    const std::unique_ptr<TForm> form(CreateRibbonDemo(nullptr));
    const QPoint onButton = ShowRibbonForm(*form);

    bool opened = false;
    bool ended = false;
    std::optional<std::uint32_t> other;
    const TMenuDriverScope driver([&](TMenuLoop& Loop) {
        opened = true;
        // Beside the form, where the menu does not reach.
        other = view.AnotherProgramActive(QPoint(810, 600), server);
        ended = server.ProcessEventsUntil([&] { return !Loop.Running(); });
    });
    ClickElsewhereFirst(*form);
    server.Click(onButton);
    ASSERT_TRUE(server.ProcessEventsUntil([&] { return opened; }));
    EXPECT_TRUE(other.has_value()) << "the click did not reach the other program";
    EXPECT_TRUE(ended) << "the menu stayed open";
    EXPECT_TRUE(server.ProcessEventsUntil([&] { return !form->Active(); }))
        << "the form stayed active";
}

}  // namespace
