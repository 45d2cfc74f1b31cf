// What the program runs while a modal form comes up, as the user opens one (a click on a button,
// the pointer still on it): every handler that runs then (the button's leave, the form's show and
// activation, the blocked form's deactivation) runs with the X server free for every other
// program. A handler that waits for another program (reads its clipboard) would otherwise freeze
// the whole display, the window manager too, and get nothing.
#include "platform/ui/Button.h"
#include "platform/ui/Forms.h"
#include "platform/ui/MouseInput.h"
#include "tests/kit/TestLimits.h"
#include "tests/kit/XServerAnswers.h"
#include "tests/kit/XServerInput.h"
#include "tests/platform/ui/WindowManagerFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <utility>

namespace {

using namespace std::chrono_literals;

class WindowManagerModalShow : public WindowManagerFixture {
protected:
    // Notes, for each handler that ran, whether the server answered another client from it
    // (false if it did not once). The handler first asks the server something on the program's
    // own connection, as most do (the cursor, the clipboard): what the program sent before then
    // has reached the server.
    void NoteAnswer(const std::string& Handler) {
        XServerInput::ProgramRequestsReachTheServer();
        const bool answered = otherClient.Within(ScaledLimit(2000ms));
        bool& noted = answered_.try_emplace(Handler, true).first->second;
        noted = noted && answered;
    }
    std::map<std::string, bool> TakeAnswers() { return std::exchange(answered_, {}); }

    const XServerAnswers otherClient;

private:
    std::map<std::string, bool> answered_;
};

TEST_F(WindowManagerModalShow, HandlersRunWhileAModalFormComesUpLeaveTheServerToOtherPrograms) {
    QV_REQUIRE_X_SERVER(server);
    ASSERT_TRUE(otherClient.Within(ScaledLimit(2000ms))) << "no answer before any form is up";
    struct Case {
        const char* name;
        TFormBorderStyle style;
    };
    const Case cases[] = {{"sizeable", bsSizeable}, {"single", bsSingle}, {"dialog", bsDialog}};
    TForm form(nullptr);
    form.OnDeactivate = [this](TObject*) { NoteAnswer("form OnDeactivate"); };
    auto* const button = new TButton(&form);
    button->SetParent(&form);
    button->SetBounds(20, 20, 120, 30);
    button->OnMouseLeave = [this](TObject*) { NoteAnswer("button OnMouseLeave"); };
    ASSERT_TRUE(Shown(form, 100, 100, 400, 300));
    const TPoint onButton = button->ClientToScreen(TPoint(60, 15));
    const TPoint offButton = form.ClientToScreen(TPoint(200, 30));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool closed = false;
        button->OnClick = [&](TObject*) {
            TForm modal(nullptr);  // owned by no form, as a form made on the fly is
            modal.SetBorderStyle(c.style);
            modal.SetBounds(300, 250, 240, 160);  // clear of the button
            modal.OnShow = [this](TObject*) { NoteAnswer("modal OnShow"); };
            modal.OnActivate = [this](TObject*) { NoteAnswer("modal OnActivate"); };
            const TModalDriver before = TCustomForm::SetModalDriver([&](TCustomForm& shown) {
                view.ShownToTheUser(shown.Widget(), server);
                shown.SetModalResult(mrOk);
            });
            modal.ShowModal();
            TCustomForm::SetModalDriver(before);
            closed = true;
        };
        // The pointer comes onto the button as the user's does.
        ASSERT_TRUE(server.MovePointer(QPoint(offButton.X, offButton.Y),
                                       [&] { return MouseInput::MouseControl() != button; }));
        ASSERT_TRUE(server.MovePointer(QPoint(onButton.X, onButton.Y),
                                       [&] { return MouseInput::MouseControl() == button; }));
        server.Click(QPoint(onButton.X, onButton.Y));
        ASSERT_TRUE(server.ProcessEventsUntil([&] { return closed; }));
        const std::map<std::string, bool> answered = TakeAnswers();
        ASSERT_TRUE(answered.contains("button OnMouseLeave")) << "the button never heard the leave";
        for (const auto& [handler, answer] : answered) {
            EXPECT_TRUE(answer) << handler << " ran while the program held the server";
        }
    }
}

}  // namespace
