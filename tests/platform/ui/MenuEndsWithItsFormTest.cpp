// A menu ends when the form it was opened from closes or goes, and when the program ends; the
// code that opened it finds nothing freed when the menu's loop returns.
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/MenuWindowLoop.h"
#include "platform/ui/PopupMenu.h"

#include "tests/kit/UiInput.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QCloseEvent>
#include <QtWidgets/QMenu>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using TMenuWindowsScope = TDialogHookScope<TMenuWindowDriver, SetMenuWindowDriver>;
using TQtMenuScope = TDialogHookScope<TPopupMenuDriver, TPopupMenu::SetPopupDriver>;

// A shown form that frees itself when closed, with a popup menu of its own.
struct MenuForm {
    explicit MenuForm(bool OwnerDrawn) {
        form->SetBounds(300, 200, 200, 150);
        form->OnClose = [](TObject*, TCloseAction& Action) { Action = caFree; };
        form->OnDestroy = [this](TObject*) { freed = true; };
        menu->SetOwnerDraw(OwnerDrawn);
        for (const char* caption : {"&Open", "&Save"}) {
            auto* const item = new TMenuItem(form);
            item->SetCaption(QString::fromLatin1(caption));
            item->OnClick = [this](TObject*) { ++clicks; };
            menu->Items()->Add(item);
        }
        UiInput::ShowForm(form);
    }
    ~MenuForm() {
        if (!freed) {
            delete form;
        }
    }
    MenuForm(const MenuForm&) = delete;
    MenuForm& operator=(const MenuForm&) = delete;

    // Pops the menu up; While acts while it is open. Answers whether the menu was still open
    // after While, and whether the form was still there once the menu's code had returned.
    struct Seen {
        bool openAfter = true;
        bool formAfterPopup = false;
    };
    Seen PopupWhile(const std::function<void()>& While) {
        Seen seen;
        // The queue runs inside the menu, as it does while the user looks at it.
        const auto act = [&](const std::function<bool()>& Open) {
            While();
            seen.openAfter = Open();
            UiInput::ProcessEvents();
        };
        const TMenuWindowsScope windows(
            [&](TMenuLoop& Loop) { act([&] { return Loop.Running(); }); });
        const TQtMenuScope qt([&](QMenu& Menu) { act([&] { return Menu.isVisible(); }); });
        menu->Popup(320, 220);
        seen.formAfterPopup = !freed;
        return seen;
    }

    TForm* form = new TForm(nullptr);
    TPopupMenu* menu = new TPopupMenu(form);
    bool freed = false;
    int clicks = 0;
};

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
