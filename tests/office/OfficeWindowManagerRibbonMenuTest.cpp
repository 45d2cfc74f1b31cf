// The ribbon's application menu under real clicks through the X server: a click on the form
// beside the open menu closes it, and the next click on the application button opens it again
// (the press that closed the menu reaches the form with its release, so no control keeps the
// mouse). Runs bare, under openbox and under icewm.
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/PopupMenu.h"
#include "tests/kit/XServerInput.h"
#include "tests/office/OfficeWindowManagerFixture.h"
#include "tools/office-demo/RibbonAppButton.h"
#include "tools/office-demo/RibbonDemo.h"

#include <QtCore/QPoint>
#include <QtWidgets/QMenu>

#include <gtest/gtest.h>

#include <memory>

namespace {

using TMenuDriverScope = TDialogHookScope<TPopupMenuDriver, TPopupMenu::SetPopupDriver>;

class OfficeWindowManagerRibbonMenu : public OfficeWindowManagerFixture {
protected:
    static QPoint OnScreen(const TControl& Control, TPoint Client) {
        const TPoint screen = Control.ClientToScreen(Client);
        return QPoint(screen.X, screen.Y);
    }
};

TEST_F(OfficeWindowManagerRibbonMenu, TheClickAfterAClickThatClosedTheAppMenuOpensItAgain) {
    QV_REQUIRE_X_SERVER(server);
    const std::unique_ptr<TForm> form(CreateRibbonDemo(nullptr));
    form->SetBounds(100, 80, form->Width(), form->Height());
    ASSERT_TRUE(ShownWithTheFocus(*form));
    // The points below are mapped by the program: they are where the clicks land only once
    // the window manager has placed the form and the program has heard where.
    ASSERT_TRUE(view.WhereTheProgramHasIt(form->Widget(), server));
    const auto* const button = RibbonDemoAppButton(form.get());
    const QPoint onButton = OnScreen(*button, TPoint(button->Width() / 2, button->Height() / 2));
    // An empty place of the panel under the ribbon.
    const QPoint onForm =
        OnScreen(*form, TPoint(form->ClientWidth() - 60, form->ClientHeight() - 15));

    int opened = 0;
    const TMenuDriverScope driver([&](QMenu& Menu) {
        if (++opened == 1) {
            server.Click(onForm);
            EXPECT_TRUE(server.ProcessEventsUntil([&] { return !Menu.isVisible(); }))
                << "the click on the form left the menu open";
        }
    });
    // First a click elsewhere: a click where the last one was could make a double click. The
    // button is clicked once the form has had that click, and the window manager has handled
    // what the program asked on it.
    const MouseButtonWatch watch;
    server.Click(onForm);
    ASSERT_TRUE(server.ProcessEventsUntil([&] { return watch.releases > 0; }))
        << "the click on the form never reached the program";
    ASSERT_TRUE(view.Settled(server));
    server.Click(onButton);
    ASSERT_TRUE(server.ProcessEventsUntil([&] { return opened == 1; }));
    ASSERT_TRUE(view.Settled(server));
    server.Click(onButton);
    EXPECT_TRUE(server.ProcessEventsUntil([&] { return opened == 2; }))
        << "the click on the application button was eaten";
}

}  // namespace
