// Clicks while a modal form is up: a click on a form it blocks brings the modal form to the front
// with the focus, whatever the window manager did with the clicked form; a click in the modal form
// itself works; a form it blocks, hidden and shown again, still takes no focus; a click on a
// blocked form brings the program back with its dialog when another program had the focus; and a
// modal form the program hides leaves the forms it blocked open to clicks. Runs on the bare server
// and under each window manager.
#include "platform/ui/Button.h"
#include "platform/ui/Forms.h"
#include "tests/kit/XServerInput.h"
#include "tests/kit/XWindowView.h"
#include "tests/platform/ui/WindowManagerFixture.h"

#include <QtCore/QPoint>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

class WindowManagerModalClicks : public WindowManagerFixture {
protected:
    // Where the user's other program has its window, clear of the forms.
    static constexpr QPoint kOtherProgramPlace{810, 570};

    // The form the modal form blocks and belongs to, shown last so that it is the active one,
    // and the form beside it.
    bool ShowOwnerAndOther() {
        if (!Shown(other, 500, 10, 460, 360) || !Shown(owner, 10, 10, 460, 360)) {
            return false;
        }
        return view.ActiveWithTheFocus(owner.Widget(), server) && server.ProcessEventsUntil([&] {
            return QApplication::activeWindow() == owner.Widget();
        });
    }
    // Shows the modal form over both forms, runs Answer once it is on the screen with the focus,
    // as the user would, and answers what ShowModal gave.
    TModalResult RunModal(const std::function<void()>& Answer) {
        modal.SetBounds(350, 200, 300, 200);
        const TModalDriver before = TCustomForm::SetModalDriver([&](TCustomForm&) {
            if (view.ShownToTheUser(modal.Widget(), server) &&
                view.ActiveWithTheFocus(modal.Widget(), server)) {
                Answer();
            } else {
                ADD_FAILURE() << "the modal form never came up with the focus";
            }
        });
        const TModalResult result = modal.ShowModal();
        TCustomForm::SetModalDriver(before);
        return result;
    }
    // A point of the form's client area clear of the modal form, on the screen (the forms lie
    // beside each other, the modal form over the middle).
    QPoint ClearOfTheModalForm(TCustomForm& Form) {
        const int x = &Form == &owner ? 40 : Form.Widget()->width() - 40;
        return Form.Widget()->mapToGlobal(QPoint(x, 300));
    }
    static QPoint OnScreen(TControl& Control) {
        const TPoint point =
            Control.ClientToScreen(TPoint(Control.Width() / 2, Control.Height() / 2));
        return QPoint(point.X, point.Y);
    }
    static TButton* AddButton(TCustomForm& Form, TNotifyEvent OnClick) {
        auto* const button = new TButton(&Form);
        button->SetParent(&Form);
        button->SetBounds(20, 20, 100, 30);
        button->OnClick = std::move(OnClick);
        return button;
    }
    // A form behind a modal form, by the name a failure gives it.
    struct Behind {
        const char* name;
        TCustomForm* form;
    };
    // What the user sees: the modal form in front of the form, with the focus.
    ::testing::AssertionResult ModalFormInFrontWithTheFocus(TCustomForm& Form) {
        return InFrontWithTheFocus(modal, {{"the form", &Form}});
    }
    // The modal form in front of each of the forms behind it, with the focus.
    ::testing::AssertionResult InFrontWithTheFocus(TCustomForm& Modal,
                                                   std::initializer_list<Behind> Forms) {
        if (!view.Settled(server)) {
            return ::testing::AssertionFailure() << "the window manager did not answer";
        }
        for (const Behind& behind : Forms) {
            if (!view.StackedAbove(XId(Modal.Widget()), XId(behind.form->Widget()), server)) {
                return ::testing::AssertionFailure() << "the modal form is behind " << behind.name;
            }
        }
        if (!view.ActiveWithTheFocus(Modal.Widget(), server)) {
            return ::testing::AssertionFailure() << "the modal form lost the focus";
        }
        return ::testing::AssertionSuccess();
    }

    TForm other{nullptr};
    TForm owner{nullptr};
    TForm modal{nullptr};
};

TEST_F(WindowManagerModalClicks, AClickOnAnotherFormBringsTheModalFormForwardAndItsButtonsWork) {
    QV_REQUIRE_X_SERVER(server);
    ASSERT_TRUE(ShowOwnerAndOther());
    TButton* const ok = AddButton(modal, [&](TObject*) { modal.SetModalResult(mrOk); });
    const TModalResult result = RunModal([&] {
        if (!view.WindowManagerRunning()) {
            // No window manager raises the clicked form: the program has it in front already.
            other.Widget()->raise();
            ASSERT_TRUE(view.StackedAbove(XId(other.Widget()), XId(modal.Widget()), server));
        }
        server.Click(ClearOfTheModalForm(other));
        EXPECT_TRUE(ModalFormInFrontWithTheFocus(other)) << "after a click on the other form";
        server.Click(OnScreen(*ok));
        server.ProcessEventsUntil([&] { return modal.ModalResult() != mrNone; });
    });
    EXPECT_EQ(result, mrOk) << "the click on the modal form's own button was lost";
}

// The form the modal form blocks is the other form's owner: Qt writes the input hint of such a form
// again as it shows it.
TEST_F(WindowManagerModalClicks, ABlockedFormHiddenAndShownAgainTakesNoFocus) {
    QV_REQUIRE_X_SERVER(server);
    other.SetWindowOwner(&owner);
    ASSERT_TRUE(ShowOwnerAndOther());
    RunModal([&] {
        ASSERT_TRUE(server.ProcessEventsUntil(
            [&] { return view.Read(other.Widget()).acceptsInput == false; }));
        other.Hide();
        other.Show();
        ASSERT_TRUE(view.ShownToTheUser(other.Widget(), server));
        ASSERT_TRUE(view.Settled(server));
        const auto outOfThePager = [&] {
            const std::vector<std::string> states = view.WindowStates(XId(other.Widget()));
            return !view.Supports("_NET_WM_STATE_SKIP_PAGER") ||
                   std::find(states.begin(), states.end(), "_NET_WM_STATE_SKIP_PAGER") !=
                       states.end();
        };
        // A window manager with a switcher state (KWin), which minimises only windows that take
        // the focus, asks for it by WM_TAKE_FOCUS.
        const bool askedForTheFocus = view.Supports("_KDE_NET_WM_STATE_SKIP_SWITCHER");
        // metacity may give the form's frame the focus for a moment as it maps it again (at times
        // after the map), which opens the blocked forms rightly until the focus is back.
        server.ProcessEventsUntil([&] {
            const XWindowView::Facts facts = view.Read(other.Widget());
            return facts.acceptsInput == false && facts.takesFocus == askedForTheFocus &&
                   outOfThePager();
        });
        const XWindowView::Facts shownAgain = view.Read(other.Widget());
        EXPECT_EQ(shownAgain.acceptsInput, false) << "the input hint came back";
        EXPECT_EQ(shownAgain.takesFocus, askedForTheFocus) << "WM_TAKE_FOCUS turned";
        EXPECT_TRUE(outOfThePager()) << "the form came back into the pager";
        server.Click(ClearOfTheModalForm(other));
        EXPECT_TRUE(ModalFormInFrontWithTheFocus(other)) << "after a click on the form shown again";
    });
}

TEST_F(WindowManagerModalClicks, AClickOnABlockedFormBringsTheProgramBackWithItsModalForm) {
    QV_REQUIRE_X_SERVER(server);
    ASSERT_TRUE(ShowOwnerAndOther());
    RunModal([&] {
        ASSERT_TRUE(view.TurnToAnotherProgram(kOtherProgramPlace, server));
        ASSERT_TRUE(
            server.ProcessEventsUntil([&] { return !XServerInput::HasFocus(modal.Widget()); }));
        ASSERT_TRUE(view.Settled(server));
        server.Click(ClearOfTheModalForm(owner));
        EXPECT_TRUE(ModalFormInFrontWithTheFocus(owner)) << "the program did not come back";
    });
}

// A modal form opened from another: a click on the form they both block brings the inner one, which
// the user must answer first, in front of the outer one with the focus.
TEST_F(WindowManagerModalClicks, AClickOnAFormBehindNestedModalFormsBringsTheInnerOneForward) {
    QV_REQUIRE_X_SERVER(server);
    ASSERT_TRUE(ShowOwnerAndOther());
    modal.SetBounds(350, 200, 300, 200);
    TForm inner(nullptr);
    inner.SetBounds(420, 260, 240, 160);
    server.AnswerNextModalWindow([&](QWidget& outer) {
        ASSERT_TRUE(view.ShownToTheUser(&outer, server) && view.ActiveWithTheFocus(&outer, server));
        server.AnswerNextModalWindow([&](QWidget& shown) {
            ASSERT_EQ(&shown, inner.Widget());
            ASSERT_TRUE(view.ShownToTheUser(&shown, server) &&
                        view.ActiveWithTheFocus(&shown, server));
            if (!view.WindowManagerRunning()) {
                // No window manager raises the clicked form: the program has it in front already.
                owner.Widget()->raise();
            }
            server.Click(ClearOfTheModalForm(owner));
            EXPECT_TRUE(InFrontWithTheFocus(
                inner, {{"the form", &owner}, {"the outer modal form", &modal}}))
                << "after a click on the form both modal forms block";
        });
        inner.ShowModal();
    });
    modal.ShowModal();
}

TEST_F(WindowManagerModalClicks, FormsStayOpenToClicksWhileTheProgramHidesItsModalForm) {
    QV_REQUIRE_X_SERVER(server);
    int clicks = 0;
    TButton* const button = AddButton(owner, [&](TObject*) { ++clicks; });
    ASSERT_TRUE(ShowOwnerAndOther());
    RunModal([&] {
        modal.Hide();
        ASSERT_TRUE(server.ProcessEventsUntil([&] { return !view.Read(modal.Widget()).viewable; }));
        ASSERT_TRUE(view.Settled(server));
        server.Click(OnScreen(*button));
        EXPECT_TRUE(server.ProcessEventsUntil([&] { return clicks == 1; }))
            << "the click on the form's button was lost";
    });
}

}  // namespace
