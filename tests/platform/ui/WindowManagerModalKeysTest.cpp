// A dialog the user closes by a key gives the keyboard back to the form it was over: what the
// user types next reaches the form, under each window manager, for each way the program runs a
// Qt dialog (a message box ends by its button's click, without QDialog::done, and hides first).
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/MessageBox.h"
#include "tests/kit/XServerInput.h"
#include "tests/kit/XWindowView.h"
#include "tests/platform/ui/WindowManagerFixture.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr unsigned long kReturn = 0xFF0D;  // XK_Return
constexpr unsigned long kEscape = 0xFF1B;  // XK_Escape

struct KeyClose {
    const char* name;
    unsigned long key;
    std::function<void()> run;
};

class WindowManagerModalKeys : public WindowManagerFixture {};

TEST_F(WindowManagerModalKeys, ADialogClosedByAKeyLeavesTheFocusOnItsForm) {
    QV_REQUIRE_X_SERVER(server);
    QV_REQUIRE_WINDOW_MANAGER(view);
    const KeyClose closes[] = {
        {"message box, Return", kReturn, [] { MessageBox("Refused.", "Modal", MB_OK); }},
        {"message box, Escape", kEscape, [] { MessageBox("Refused.", "Modal", MB_OK); }},
        {"question, Return", kReturn, [] { MessageBox("Write?", "Modal", MB_YESNO); }},
        {"input box, Return", kReturn, [] { InputBox("Modal", "Name:", ""); }},
        {"file dialog, Escape", kEscape, [] { TSaveDialog(nullptr).Execute(); }},
    };
    TForm form(nullptr);
    ASSERT_TRUE(Shown(form, 10, 10, 780, 560));
    for (const KeyClose& close : closes) {
        SCOPED_TRACE(close.name);
        ASSERT_TRUE(ActiveForTheUserAndQt(form));
        server.AnswerNextModalWindow([&](QWidget& modal) {
            ASSERT_TRUE(ShownWithTheFocus(modal));
            EXPECT_TRUE(server.Press(close.key, [&] { return !modal.isVisible(); }))
                << "the key did not close the dialog";
        });
        close.run();
        EXPECT_TRUE(view.ActiveWithTheFocus(form.Widget(), server))
            << "the form did not get the keyboard back";
        // The next case starts from the form with the focus, whatever this one left.
        if (!XServerInput::HasFocus(form.Widget())) {
            server.Click(form.Widget()->mapToGlobal(QPoint(20, 20)));
        }
    }
}

}  // namespace
