// The windows that serve a form (the ribbon's key tips, a toolbar's drop-down) end when their
// form loses the activation to another window of the same program, as they do when it goes to
// another program: Alt+Tab goes to the window focused before, which may be the program's other
// form. Runs under each window manager.
#include "office/ribbon/AdvToolBarPager.h"
#include "office/toolbar/AdvToolBar.h"
#include "platform/ui/Forms.h"
#include "tests/kit/XServerInput.h"
#include "tests/kit/XWindowView.h"
#include "tests/office/OfficeWindowManagerFixture.h"
#include "tools/office-demo/OptionDropDownDemo.h"
#include "tools/office-demo/RibbonDemo.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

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

}  // namespace
