// Activation of forms: WM_NCACTIVATE and WM_ACTIVATE through WndProc, popup forms parented to
// a control, stay-on-top forms shown without activation, and the window calls that show,
// find and enumerate the program's windows.
#include "tests/platform/ui/ControlTestParts.h"

#include "platform/ui/PopupWindow.h"
#include "platform/ui/Screen.h"
#include "platform/ui/WindowApi.h"
#include "tests/kit/ApplicationFixture.h"
#include "tests/kit/UiInput.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>
#include <QtWidgets/QApplication>

#include <memory>
#include <vector>

namespace {

using ControlTestParts::Panel;

// Logs the activation messages its WndProc gets as "<name> <message> <low word>"; as a popup
// it hides itself when it loses the activation.
class ActivationForm : public TForm {
public:
    // Only a reference to the log is kept, so the list must outlive the form. Several forms share
    // one list, which is what makes the order between them visible.
    ActivationForm(TComponent* Owner, QStringList& Log, const String& Name)
        : TForm(Owner, 0), log_(Log), name_(Name) {}
    bool hideWhenInactive = false;
    // Overwritten by each WM_ACTIVATE, whether it activates or deactivates the form.
    WPARAM lastActivateLParam = 0;
    LRESULT mouseActivateAnswer = 0;  // 0: the default handling

    using TForm::CreateParams;

    // Logs before the base class runs, so the list shows the order of arrival even when the base
    // handling sends further messages. The answers and the hiding come after it.
    void WndProc(TMessage& Message) override {
        if (Message.Msg == WM_ACTIVATE || Message.Msg == WM_NCACTIVATE) {
            // The mask keeps the low word, which says how the form is activated; the high word of
            // WM_ACTIVATE carries the minimised state. A click on the form "main" logs "main
            // activate 2".
            log_.append(QStringLiteral("%1 %2 %3")
                            .arg(name_, Message.Msg == WM_ACTIVATE ? QStringLiteral("activate")
                                                                   : QStringLiteral("ncactivate"))
                            .arg(Message.WParam & 0xFFFF));
        }
        if (Message.Msg == WM_ACTIVATE) {
            lastActivateLParam = WPARAM(Message.LParam);
        }
        TForm::WndProc(Message);
        // Set after the base class has handled the message, so that its own answer does not
        // replace this one.
        if (Message.Msg == WM_MOUSEACTIVATE && mouseActivateAnswer != 0) {
            Message.Result = mouseActivateAnswer;
        }
        // Hiding waits until the base class has processed the deactivation, so the form is no
        // longer in the middle of that step when its window goes.
        if (Message.Msg == WM_ACTIVATE && (Message.WParam & 0xFFFF) == WA_INACTIVE &&
            hideWhenInactive) {
            Hide();
        }
    }

private:
    QStringList& log_;
    String name_;
};

// A shown main form at (100, 100) 300 x 200 holding a panel at (20, 20) 120 x 80.
class FormActivationTest : public ::testing::Test {
protected:
    // The log is cleared last, because showing the main form activates it and would leave entries
    // in front of those a test expects.
    void SetUp() override {
        main = std::make_unique<ActivationForm>(nullptr, log, "main");
        main->SetBounds(100, 100, 300, 200);
        panel = new Panel(main.get(), main.get(), "panel", Bounds(20, 20, 120, 80), nullptr);
        UiInput::ShowForm(main.get());
        log.clear();
    }
    // A borderless form owned by the main form.
    ActivationForm* MakeForm(const String& Name) {
        // The main form owns the new form and deletes it, so tests hold a plain pointer and must
        // not delete it themselves.
        auto* const form = new ActivationForm(main.get(), log, Name);
        form->SetBorderStyle(bsNone);
        return form;
    }

    // Declared before main so that it is destroyed after it: the forms still refer to the list
    // while they are being torn down.
    QStringList log;
    std::unique_ptr<ActivationForm> main;
    Panel* panel = nullptr;
};

TEST_F(FormActivationTest, EachChangeSendsNcActivateThenActivateToBothForms) {
    ActivationForm* const other = MakeForm("other");
    // The main form ends at x = 400, so a form starting at 500 does not overlap it and clicks
    // reach the form they are meant for.
    other->SetBounds(500, 100, 100, 100);
    UiInput::ShowForm(other);
    EXPECT_EQ(log, (QStringList{"main ncactivate 0", "main activate 0", "other ncactivate 1",
                                "other activate 1"}));
    EXPECT_EQ(other->lastActivateLParam, WPARAM(main->Handle()))
        << "LParam names the window that lost the activation";

    log.clear();
    // The panel covers 20 to 140 by 20 to 100, so (200, 150) hits the main form itself.
    UiInput::Click(main.get(), 200, 150);
    EXPECT_EQ(log, (QStringList{"other ncactivate 0", "other activate 0", "main ncactivate 1",
                                "main activate 2"}))
        << "a press activates its form as WA_CLICKACTIVE";
    EXPECT_TRUE(main->Active());

    log.clear();
    UiInput::Click(main.get(), 200, 150);
    EXPECT_EQ(log, QStringList()) << "a press on the active form changes nothing";
}

TEST_F(FormActivationTest, MouseActivateAnswerDecidesActivationAndThePress) {
    struct Case {
        LRESULT answer;
        bool activates;
        bool pressArrives;
    };
    // The four answers combine two independent choices: whether the form is activated, and whether
    // the press is delivered or eaten.
    const Case cases[] = {
        {MA_ACTIVATE, true, true},
        {MA_ACTIVATEANDEAT, true, false},
        {MA_NOACTIVATE, false, true},
        {MA_NOACTIVATEANDEAT, false, false},
    };
    ActivationForm* const other = MakeForm("other");
    other->SetBounds(500, 100, 100, 100);
    int presses = 0;
    other->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { ++presses; };
    other->Show();
    for (const Case& c : cases) {
        // Each round starts with the other form inactive. Otherwise the activation from an earlier
        // case would remain and MA_NOACTIVATE would appear to activate.
        main->Activate();
        presses = 0;
        other->mouseActivateAnswer = c.answer;
        UiInput::Click(other, 50, 50);
        EXPECT_EQ(other->Active(), c.activates) << c.answer;
        EXPECT_EQ(presses, c.pressArrives ? 1 : 0) << c.answer;
    }
}

TEST_F(FormActivationTest, PopupFormParentedToAControlIsActiveUntilItsParentFormIsClicked) {
    ActivationForm* const popup = MakeForm("popup");
    popup->hideWhenInactive = true;
    // The parent is a control inside the main form, yet the popup becomes a window of its own. The
    // bounds set next therefore count from the screen and not from the panel.
    popup->SetParent(panel);
    popup->SetBounds(450, 320, 100, 80);
    auto* const inner = new Panel(popup, popup, "inner", Bounds(10, 10, 30, 30), nullptr);
    popup->Show();
    UiInput::ProcessEvents();

    TCreateParams params;
    popup->CreateParams(params);
    EXPECT_NE(params.Style & WS_POPUP, 0u);
    EXPECT_TRUE(popup->Widget()->isWindow());
    EXPECT_EQ(popup->Widget()->parentWidget(), main->Widget()) << "owned by the parent's form";
    EXPECT_EQ(popup->Widget()->geometry(), QRect(450, 320, 100, 80)) << "screen coordinates";
    EXPECT_EQ(popup->ClientOrigin(), TPoint(450, 320));
    // The search upwards from the inner panel stops at the popup, although the popup itself has a
    // parent.
    EXPECT_EQ(GetParentForm(inner), popup);
    EXPECT_EQ(main->FindNextControl(nullptr, true, false, false), panel)
        << "the popup stays out of its parent form's tab order";
    EXPECT_TRUE(popup->Active());
    EXPECT_EQ(Screen->ActiveForm(), popup);
    EXPECT_EQ(log, (QStringList{"main ncactivate 0", "main activate 0", "popup ncactivate 1",
                                "popup activate 1"}));

    log.clear();
    // The point is outside the panel but on the main form. The press takes the activation from the
    // popup, whose WndProc then hides it.
    UiInput::Click(main.get(), 250, 150);
    EXPECT_EQ(log, (QStringList{"popup ncactivate 0", "popup activate 0", "main ncactivate 1",
                                "main activate 2"}));
    EXPECT_FALSE(popup->Visible()) << "the popup hid itself on WA_INACTIVE";
    EXPECT_TRUE(main->Active());
}

TEST_F(FormActivationTest, StayOnTopFormShownWithoutActivationLeavesTheActiveFormActive) {
    struct Case {
        int command;
        bool takesActivation;
    };
    for (const Case c : {Case{SW_SHOWNOACTIVATE, false}, Case{SW_SHOW, true}}) {
        // A new form per case, because the ShowWindow check below needs a form that has not been
        // shown yet.
        auto floating = std::make_unique<ActivationForm>(nullptr, log, "floating");
        floating->SetBorderStyle(bsNone);
        floating->SetFormStyle(fsStayOnTop);
        floating->SetBounds(600, 100, 80, 40);
        // The main form is activated before the log is cleared, so its own messages are not
        // mistaken for an effect of ShowWindow.
        main->Activate();
        log.clear();
        // ShowWindow returns whether the window was visible before the call, not whether the call
        // worked.
        EXPECT_FALSE(ShowWindow(floating->Handle(), c.command)) << "it was hidden";
        UiInput::ProcessEvents();
        EXPECT_TRUE(floating->Visible());
        EXPECT_TRUE(floating->Widget()->isVisible());
        EXPECT_TRUE(IsTopMostWindow(floating->Handle()));
        EXPECT_EQ(main->Active(), !c.takesActivation) << c.command;
        EXPECT_EQ(floating->Active(), c.takesActivation) << c.command;
        if (!c.takesActivation) {
            EXPECT_EQ(log, QStringList()) << "no form hears of activation";
        }
    }
}

TEST_F(FormActivationTest, ShowWindowCommandsGoThroughTheForm) {
    struct Case {
        int command;
        TWindowState state;
        bool visible;
    };
    // The commands run in sequence on one form, each starting from the state the one before left,
    // so their order matters. SW_RESTORE brings the form back between the others, and SW_SHOW
    // needs the SW_HIDE before it. A minimised form still counts as visible.
    const Case cases[] = {
        {SW_MINIMIZE, wsMinimized, true}, {SW_RESTORE, wsNormal, true},
        {SW_MAXIMIZE, wsMaximized, true}, {SW_RESTORE, wsNormal, true},
        {SW_HIDE, wsNormal, false},       {SW_SHOW, wsNormal, true},
    };
    for (const Case& c : cases) {
        // Read before the call, since ShowWindow is expected to return the earlier visibility.
        // After SW_HIDE, for instance, SW_SHOW returns false.
        const bool wasVisible = main->Visible();
        EXPECT_EQ(ShowWindow(main->Handle(), c.command), wasVisible) << c.command;
        UiInput::ProcessEvents();
        EXPECT_EQ(main->WindowState(), c.state) << c.command;
        EXPECT_EQ(main->Visible(), c.visible) << c.command;
    }
    EXPECT_FALSE(ShowWindow(nullptr, SW_SHOW));
}

// Answers WM_GETMINMAXINFO with a maximum size.
class MinMaxForm : public TForm {
public:
    using TForm::TForm;
    int asked = 0;
    POINT maxSize{400, 300};

    void WndProc(TMessage& Message) override {
        // The base class runs first, so the size written below is the one that stands.
        TForm::WndProc(Message);
        if (Message.Msg == WM_GETMINMAXINFO) {
            ++asked;
            // LParam carries the address of the sender's structure, and the answer is given by
            // changing it in place.
            auto* const info = reinterpret_cast<MINMAXINFO*>(Message.LParam);
            EXPECT_GT(info->ptMaxSize.X, 0) << "the work area comes preset";
            info->ptMaxSize = maxSize;
        }
    }
};

TEST_F(FormActivationTest, MaximizeAsksForTheLargestSizeFirst) {
    MinMaxForm form(nullptr);
    form.SetBounds(50, 50, 200, 150);
    UiInput::ShowForm(&form);
    form.SetWindowState(wsMaximized);
    UiInput::ProcessEvents();
    // Exactly one question also means that showing the form at its normal size asked nothing.
    EXPECT_EQ(form.asked, 1);
    EXPECT_LE(form.Width(), 400);
    EXPECT_LE(form.Height(), 300);
    // The 400 x 300 limit applies to the whole form, while the widget's limit leaves out what
    // surrounds the client area. If the form were 8 wider than its client area, the widget could
    // be at most 392 wide.
    EXPECT_EQ(form.Widget()->maximumSize(), QSize(400 - (form.Width() - form.ClientWidth()),
                                                  300 - (form.Height() - form.ClientHeight())));

    form.SetWindowState(wsNormal);
    UiInput::ProcessEvents();
    EXPECT_EQ(form.asked, 1) << "only a maximize asks";
    // QWIDGETSIZE_MAX is Qt's value for no limit, so the cap does not outlast the maximised state.
    EXPECT_EQ(form.Widget()->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

TEST_F(FormActivationTest, ClassStyleWordIsKeptPerWindow) {
    const HWND window = main->Handle();
    EXPECT_EQ(GetClassLongPtr(window, GCL_STYLE), 0u);
    // The setter returns the previous value: 0 on the first call, then CS_DROPSHADOW on the
    // second.
    EXPECT_EQ(SetClassLongPtr(window, GCL_STYLE, CS_DROPSHADOW), 0u);
    EXPECT_EQ(SetClassLongPtr(window, GCL_STYLE, CS_DROPSHADOW | 0x8), CS_DROPSHADOW);
    EXPECT_EQ(GetClassLongPtr(window, GCL_STYLE), CS_DROPSHADOW | 0x8);
    EXPECT_EQ(GetClassLongPtr(panel->Handle(), GCL_STYLE), 0u) << "another window's own word";
    // The style word is set by now, yet this other index still reads 0. A null window also gives
    // 0.
    EXPECT_EQ(GetClassLongPtr(window, -12), 0u);
    EXPECT_EQ(SetClassLongPtr(nullptr, GCL_STYLE, 1), 0u);
}

TEST_F(FormActivationTest, FocusPointAndThreadWindowsAreFound) {
    panel->SetFocus();
    EXPECT_EQ(GetFocus(), panel->Handle());
    // Making the form its own focused control takes the focus off the panel, and the form's handle
    // is then reported.
    main->SetFocusedControl(main.get());
    EXPECT_EQ(GetFocus(), main->Handle());

    // (5, 5) counts from the panel's corner and (250, 150) from the form's, where it lies clear of
    // the panel. The innermost window at the point is the one returned.
    EXPECT_EQ(WindowFromPoint(panel->ClientToScreen(TPoint(5, 5))), panel->Handle());
    EXPECT_EQ(WindowFromPoint(main->ClientToScreen(TPoint(250, 150))), main->Handle());
    panel->SetEnabled(false);
    EXPECT_EQ(WindowFromPoint(panel->ClientToScreen(TPoint(5, 5))), panel->Handle())
        << "a disabled window is found too";
    EXPECT_EQ(WindowFromPoint(TPoint(-5000, -5000)), nullptr);

    std::vector<HWND> seen;
    // The callback captures nothing; the vector reaches it as an address in the LPARAM. Returning
    // true continues the enumeration.
    const auto collect = [](HWND Window, LPARAM Data) {
        reinterpret_cast<std::vector<HWND>*>(Data)->push_back(Window);
        return true;
    };
    EXPECT_TRUE(EnumThreadWindows(GetCurrentThreadId(), collect, LPARAM(&seen)));
    EXPECT_NE(std::find(seen.begin(), seen.end(), main->Handle()), seen.end());
    EXPECT_EQ(std::find(seen.begin(), seen.end(), panel->Handle()), seen.end())
        << "child windows are not top-level";

    int calls = 0;
    // Returning false ends the enumeration after one window, and EnumThreadWindows passes that
    // false on as its own result.
    const auto stopAtFirst = [](HWND, LPARAM Data) {
        ++*reinterpret_cast<int*>(Data);
        return false;
    };
    EXPECT_FALSE(EnumThreadWindows(GetCurrentThreadId(), stopAtFirst, LPARAM(&calls)));
    EXPECT_EQ(calls, 1);
    calls = 0;
    // The id is not the current thread's, so the callback is never reached and its false cannot
    // end anything. The result is therefore true with no calls.
    EXPECT_TRUE(EnumThreadWindows(GetCurrentThreadId() + 1, stopAtFirst, LPARAM(&calls)));
    EXPECT_EQ(calls, 0) << "another thread has no windows";
}

class ApplicationMinimizeTest : public ApplicationFixture {};

TEST_F(ApplicationMinimizeTest, MinimizeTakesEveryShownFormAndRestoreBringsThemBack) {
    TForm* mainForm = nullptr;
    TForm* second = nullptr;
    TForm* hidden = nullptr;
    app_->CreateForm(mainForm);
    app_->CreateForm(second);
    app_->CreateForm(hidden);
    UiInput::ShowForm(mainForm);
    UiInput::ShowForm(second);
    // Creates the window without showing it, so the form is skipped for being hidden and not for
    // lacking a handle.
    hidden->HandleNeeded();

    app_->Minimize();
    UiInput::ProcessEvents();
    EXPECT_EQ(mainForm->WindowState(), wsMinimized);
    EXPECT_EQ(second->WindowState(), wsMinimized);
    EXPECT_EQ(hidden->WindowState(), wsNormal) << "a hidden form stays as it is";

    app_->Restore();
    UiInput::ProcessEvents();
    EXPECT_EQ(mainForm->WindowState(), wsNormal);
    EXPECT_EQ(second->WindowState(), wsNormal);
}

// The window manager brings a minimised form back, and a busy program hears of it only after the
// user has gone on to another window (Alt+Tab). Brought back alone, the form leaves the activation
// where the window manager put it; brought back with forms the program restores with it, which
// the window manager may activate as they come, it asks for the activation itself.
TEST_F(ApplicationMinimizeTest, AFormBroughtBackAloneLeavesTheActivationWhereTheUserWent) {
    struct Case {
        const char* name;
        bool anotherFormMinimised;
        bool formEndsActive;
    };
    // Both cases show the same three forms. They differ in whether a second one is minimised and
    // so comes back together with the first.
    const Case cases[] = {
        {"brought back alone", false, false},
        {"brought back with another form", true, true},
    };
    for (const Case& c : cases) {
        TForm* restored = nullptr;
        TForm* wentTo = nullptr;
        TForm* minimisedToo = nullptr;
        app_->CreateForm(restored);
        app_->CreateForm(wentTo);
        app_->CreateForm(minimisedToo);
        for (TForm* const form : {restored, wentTo, minimisedToo}) {
            UiInput::ShowForm(form);
        }
        restored->SetWindowState(wsMinimized);
        if (c.anotherFormMinimised) {
            minimisedToo->SetWindowState(wsMinimized);
        }
        // Stands for the user's switch to another window. It must come after the minimising and
        // before the restore, and the assertion below confirms that this form holds the activation
        // first.
        wentTo->Widget()->activateWindow();
        UiInput::ProcessEvents();
        ASSERT_EQ(QApplication::activeWindow(), wentTo->Widget()) << c.name;

        // Set on the widget and not through SetWindowState, so the form learns of the change from
        // the window's event, as it would from a real window manager.
        restored->Widget()->setWindowState(Qt::WindowNoState);  // the window manager's restore
        UiInput::ProcessEvents();
        ASSERT_EQ(restored->WindowState(), wsNormal) << c.name;
        // Comparing two truth values covers both directions: the form must be active in one case
        // and must not be in the other.
        EXPECT_EQ(QApplication::activeWindow() == restored->Widget(), c.formEndsActive) << c.name;
        // Holds for both cases: in the first this form was never minimised, in the second it is
        // restored along with the other.
        EXPECT_EQ(minimisedToo->WindowState(), wsNormal) << c.name;
    }
}

// A dialog minimised with the program and brought back by the window manager keeps its one size.
TEST_F(ApplicationMinimizeTest, AFixedFormBroughtBackByTheWindowManagerKeepsItsSize) {
    TForm* dialog = nullptr;
    app_->CreateForm(dialog);
    dialog->SetBorderStyle(bsDialog);
    dialog->SetBounds(100, 100, 300, 200);
    UiInput::ShowForm(dialog);
    // Taken while the dialog is shown normally, as the reference for the limits after the restore.
    const QSize size = dialog->Widget()->size();

    app_->Minimize();
    UiInput::ProcessEvents();
    ASSERT_EQ(dialog->WindowState(), wsMinimized);
    dialog->Widget()->setWindowState(Qt::WindowNoState);  // as the window manager's restore
    UiInput::ProcessEvents();
    ASSERT_EQ(dialog->WindowState(), wsNormal);
    // Equal minimum and maximum sizes are what fix the window's size. Both are checked, since
    // losing either would let the window be resized in one direction.
    EXPECT_EQ(dialog->Widget()->minimumSize(), size);
    EXPECT_EQ(dialog->Widget()->maximumSize(), size);
}

// The program places a fixed-size form anew: the window takes the new place and size at once,
// and then holds the new size.
TEST(FixedFormBoundsTest, TheProgramMovesAndResizesAFixedForm) {
    struct Case {
        const char* name;
        TRect bounds;  // left, top, right, bottom
    };
    // The cases run in order on one dialog, starting from 300 x 200 at (100, 100). The sizes go to
    // 360 x 240, 250 x 150 and 280 x 170, and the last case keeps 280 x 170 and changes the
    // position alone. Reordering them would make their names untrue.
    const Case cases[] = {
        {"moved and larger", TRect(150, 120, 510, 360)},
        {"moved and smaller", TRect(160, 130, 410, 280)},
        {"larger in place", TRect(160, 130, 440, 300)},
        {"moved alone", TRect(90, 70, 370, 240)},
    };
    TForm dialog(nullptr);
    dialog.SetBorderStyle(bsDialog);
    dialog.SetBounds(100, 100, 300, 200);
    UiInput::ShowForm(&dialog);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int resizes = 0;
        // A new handler and counter per case, so resizes from showing the dialog or from earlier
        // cases do not count.
        dialog.OnResize = [&](TObject*) { ++resizes; };
        dialog.SetBoundsRect(c.bounds);
        UiInput::ProcessEvents();
        EXPECT_EQ(dialog.BoundsRect(), c.bounds);
        const QRect window = dialog.Widget()->geometry();
        // The form's bounds include the frame and the widget's geometry does not, so the
        // difference is the frame's share.
        const int frameWidth = dialog.Width() - window.width();
        const int frameHeight = dialog.Height() - window.height();
        EXPECT_EQ(dialog.Widget()->minimumSize(), window.size()) << "holds the new size";
        EXPECT_EQ(dialog.Widget()->maximumSize(), window.size());
        EXPECT_EQ(QSize(c.bounds.Width() - frameWidth, c.bounds.Height() - frameHeight),
                  window.size());
        // A form that is only moved may report no resize at all, while a second one would mean the
        // window passed through another size.
        EXPECT_LE(resizes, 1) << "no passing size on the way";
    }
}

}  // namespace
