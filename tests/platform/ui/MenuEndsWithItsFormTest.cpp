// A menu ends when the form it was opened from closes or goes, and when the program ends; the
// code that opened it finds nothing freed when the menu's loop returns.
#include "platform/ui/Application.h"
#include "platform/ui/Forms.h"
#include "tests/kit/UiInput.h"
#include "tests/platform/ui/PopupMenuForm.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QCloseEvent>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

TEST(MenuEndsWithItsFormTest, ClosingOrFreeingTheFormOrEndingTheProgramEndsTheMenuFirst) {
    struct Case {
        const char* name;
        // What happens while the menu is open.
        std::function<void(MenuForm&)> act;
        bool formAfterPopup;  // still there when Popup has returned
        bool formAtTheEnd;    // and once the queue has run
    };
    std::unique_ptr<TApplication> app;
    TForm* mainForm = nullptr;
    const Case cases[] = {
        {"the form closes (and frees itself)", [](MenuForm& f) { f.form->Close(); }, true, false},
        {"the window system closes the form's window",
         [](MenuForm& f) {
             QCloseEvent close;
             QCoreApplication::sendEvent(f.form->Widget(), &close);
         },
         true, false},
        {"the form is freed", [](MenuForm& f) { delete f.form; }, false, false},
        {"the form, released, then closes to hide",
         [](MenuForm& f) {
             f.form->OnClose = [](TObject*, TCloseAction& Action) { Action = caHide; };
             f.form->Release();
             UiInput::ProcessEvents();  // the release waits for the menu
             f.form->Close();
         },
         true, false},
        // What waited for the menus on behalf of a form that is gone must not run: it would
        // reach freed memory, or a form made since in its place.
        {"the form, released, then freed",
         [](MenuForm& f) {
             f.form->Release();
             UiInput::ProcessEvents();  // the release waits for the menu
             delete f.form;
         },
         false, false},
        {"the program's main form closes",
         [&](MenuForm&) {
             app = std::make_unique<TApplication>();
             app->CreateForm(mainForm);
             mainForm->Close();
             EXPECT_TRUE(app->Terminated());
         },
         true, true},
    };
    for (const Case& c : cases) {
        for (const bool ownerDrawn : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << c.name << (ownerDrawn ? ", menu windows" : ", Qt menu"));
            {
                MenuForm f(ownerDrawn);
                const MenuForm::Seen seen = f.PopupWhile([&] { c.act(f); });
                EXPECT_FALSE(seen.openAfter) << "the menu ends first";
                EXPECT_EQ(seen.formAfterPopup, c.formAfterPopup)
                    << "a released form goes once the menu's code has returned";
                UiInput::ProcessEvents();
                EXPECT_EQ(!f.freed, c.formAtTheEnd);
                EXPECT_EQ(f.clicks, 0);
            }
            app.reset();
            mainForm = nullptr;
        }
    }
}

}  // namespace
