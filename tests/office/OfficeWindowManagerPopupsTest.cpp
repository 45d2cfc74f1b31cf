// The windows that serve a form (the ribbon's key tips, a toolbar's drop-down) end when their
// form loses the activation to another window of the same program, as they do when it goes to
// another program: Alt+Tab goes to the window focused before, which may be the program's other
// form. However they stay on top, they never lift their form above other programs. Runs under
// each window manager.
#include "office/ribbon/AdvToolBarPager.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/CustomizerOption.h"
#include "office/toolbar/OptionSelector.h"
#include "platform/ui/Forms.h"
#include "tests/kit/XServerInput.h"
#include "tests/kit/XWindowView.h"
#include "tests/office/OfficeWindowManagerFixture.h"
#include "tools/office-demo/CustomizerDemo.h"
#include "tools/office-demo/OptionDropDownDemo.h"
#include "tools/office-demo/RibbonDemo.h"

#include <QtCore/QRect>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

class OfficeWindowManagerPopups : public OfficeWindowManagerFixture {
protected:
    // The program's windows on the screen but the two forms, by title.
    std::string PopupsOnScreen(TForm& Form, TForm& List) const {
        std::string shown;
        for (QWidget* const window : QApplication::topLevelWidgets()) {
            if (window != Form.Widget() && window != List.Widget() &&
                window->testAttribute(Qt::WA_WState_Created) && view.Read(window).viewable) {
                shown += "'" + window->windowTitle().toStdString() + "' ";
            }
        }
        return shown;
    }
};

TEST_F(OfficeWindowManagerPopups, EndWhenTheActivationGoesToAnotherFormOfTheProgram) {
    QV_REQUIRE_X_SERVER(server);
    QV_REQUIRE_WINDOW_MANAGER(view);
    struct Case {
        const char* name;
        TForm* (*create)(TComponent* Owner);
        void (*open)(TForm& Form);
    };
    const Case cases[] = {
        {"key tips", CreateRibbonDemo,
         [](TForm& Form) { RibbonDemoPager(&Form)->ShowShortCutHint(); }},
        {"option drop-down", CreateOptionDropDownDemo,
         [](TForm& Form) { OptionDropDownDemoToolBar(&Form)->ShowOptionDropDown(0, 0, false); }},
    };
    // The program's main form, the one the user was at before, which owns the form it opens
    // (as the demo's list does).
    TForm* list = nullptr;
    app_->CreateForm(list);
    list->SetBounds(20, 420, 250, 300);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(ShownWithTheFocus(*list));
        const std::unique_ptr<TForm> form(c.create(list));
        form->SetBounds(100, 40, form->Width(), form->Height());
        ASSERT_TRUE(ShownWithTheFocus(*form));
        c.open(*form);
        ASSERT_TRUE(server.ProcessEventsUntil([&] {
            return !PopupsOnScreen(*form, *list).empty();
        })) << "nothing opened";
        ASSERT_TRUE(view.SyncWithWindowManager(server));
        XServerInput::CatchUp();

        // The user goes to the other form: with Alt+Tab, which goes back to the window focused
        // before; metacity's switches programs, so there the taskbar.
        if (qEnvironmentVariable("QV_WINDOW_MANAGER") == "metacity") {
            view.RequestActivation(WindowOf(*list));
        } else {
            ASSERT_TRUE(view.PressAltTab(server));
        }
        ASSERT_TRUE(server.ProcessEventsUntil([&] { return list->Active(); }))
            << "the other form did not get the activation";
        EXPECT_TRUE(server.ProcessEventsUntil([&] { return PopupsOnScreen(*form, *list).empty(); }))
            << "on the screen: " << PopupsOnScreen(*form, *list);
    }
}

// The toolbar's drop-down, then its "Options" entry's Customize popup, both made to stay on
// top, both of the form's window: the popups go, by Escape or through the customize dialog the
// popup opens, and the form is a window like any other again. Another program the user clicks
// comes above it.
TEST_F(OfficeWindowManagerPopups, NeverLiftTheirFormAboveOtherPrograms) {
    QV_REQUIRE_X_SERVER(server);
    QV_REQUIRE_WINDOW_MANAGER(view);
    struct Case {
        const char* name;
        // Ends the Customize popup and the drop-down as the user does.
        std::function<void(AdvToolBar::TCustomizeOption& Entry)> close;
    };
    const Case cases[] = {
        {"Escape",
         [&](AdvToolBar::TCustomizeOption&) {
             ASSERT_TRUE(server.Press(XK_Escape, [] { return true; }));
         }},
        {"customize dialog",
         [&](AdvToolBar::TCustomizeOption& Entry) {
             // The click runs the dialog modally: answered as its close box answers it.
             bool shown = false;
             const TModalDriver before = TCustomForm::SetModalDriver([&](TCustomForm& Dialog) {
                 shown = view.ShownToTheUser(Dialog.Widget(), server);
             });
             const TRect entry = Entry.GetButtonRect();
             const TPoint middle = Entry.ClientToScreen(
                 TPoint((entry.Left + entry.Right) / 2, (entry.Top + entry.Bottom) / 2));
             server.Click(QPoint(middle.X, middle.Y));
             const bool came = server.ProcessEventsUntil([&] { return shown; });
             TCustomForm::SetModalDriver(before);
             ASSERT_TRUE(came) << "the click opened no dialog";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<TForm> form(CreateCustomizerDemo(nullptr));
        form->SetBounds(100, 40, form->Width(), form->Height());
        ASSERT_TRUE(ShownWithTheFocus(*form));
        const std::uint32_t formWindow = WindowOf(*form);
        const auto above = [&] {
            const std::vector<std::string> states = view.WindowStates(formWindow);
            return std::find(states.begin(), states.end(), "_NET_WM_STATE_ABOVE") != states.end();
        };

        AdvToolBar::TAdvToolBar* const toolBar = CustomizerDemoToolBar(form.get());
        toolBar->ShowOptionDropDown(0, 0, false);
        TCustomForm* const dropDown = toolBar->OptionWindow();
        ASSERT_TRUE(dropDown != nullptr && view.ShownToTheUser(dropDown->Widget(), server));
        AdvToolBar::TControlSelectorPanel* const options = toolBar->OptionWindowPanel();
        options->ShowOptions();
        TCustomForm* const popup = options->CustomizeOptionWindow();
        ASSERT_TRUE(popup != nullptr && view.ShownToTheUser(popup->Widget(), server))
            << "no Customize popup";
        ASSERT_TRUE(view.Settled(server));
        EXPECT_FALSE(above()) << "the popup lifted its form";

        c.close(*options->CustomizeOptionPanel());
        ASSERT_TRUE(server.ProcessEventsUntil([&] {
            return !view.Read(popup->Widget()).viewable && !view.Read(dropDown->Widget()).viewable;
        })) << "a popup stayed";
        ASSERT_TRUE(view.Settled(server));
        EXPECT_FALSE(above()) << "the form stayed above other programs";

        // The user clicks a window of another program that the form partly covers.
        const std::optional<std::uint32_t> other =
            view.AnotherProgramActive(QPoint(form->Left() + 200, form->Top() + 60), server);
        ASSERT_TRUE(other);
        const QPoint otherAt = view.Read(*other).screenPosition;
        const QPoint both(otherAt.x() + 20, otherAt.y() + 20);
        ASSERT_TRUE(
            QRect(form->Widget()->mapToGlobal(QPoint(0, 0)), form->Widget()->size()).contains(both))
            << "the other program's window lies beside the form";
        EXPECT_TRUE(view.StackedAbove(*other, formWindow, server))
            << "the other program stayed behind the form";
        EXPECT_FALSE(above()) << "the form went above other programs";
    }
}

}  // namespace
