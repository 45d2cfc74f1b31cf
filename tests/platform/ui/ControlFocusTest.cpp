/*
 * Checks how the keyboard focus moves on a form: where it starts, how Tab, the arrow keys,
 * SetFocus and WM_NEXTDLGCTL move it, and what becomes of it when its holder is hidden or freed.
 * The fixture's fields and panel append their enter and exit events to one shared log, so a test
 * can compare the order of events as well as the control that ends up active. SetUp builds the
 * controls but leaves the form unshown; each test shows it when ready. Two tests add windowless
 * controls that watch the CM_FOCUSCHANGED broadcast in their WndProc.
 */
#include "tests/platform/ui/ControlTestParts.h"

#include "platform/core/Exception.h"
#include "platform/ui/Screen.h"
#include "tests/kit/UiInput.h"

#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

namespace {

// A focusable windowed control that logs its enter and exit.
class Field : public TCustomControl {
public:
    // The handlers copy the name but keep only the address of the log, so the log must outlive the
    // field.
    Field(TComponent* owner, TWinControl* parent, const String& name, int top, QStringList* log)
        : TCustomControl(owner) {
        SetName(name);
        SetParent(parent);
        SetBounds(10, top, 80, 20);
        SetTabStop(true);
        OnEnter = [log, name](TObject*) { log->append("enter " + name); };
        OnExit = [log, name](TObject*) { log->append("exit " + name); };
    }
};

// A shown form with fields F1 and F2 on the form and F3 on a panel (in that tab order).
class ControlFocusTest : public ::testing::Test {
protected:
    void SetUp() override {
        form.SetBounds(0, 0, 300, 300);
        f1 = new Field(&form, &form, "F1", 10, &log);
        f2 = new Field(&form, &form, "F2", 40, &log);
        panel = new ControlTestParts::Panel(&form, &form, "Box", Bounds(0, 100, 200, 100), nullptr);
        // The panel logs as well, so that a test sees the focus pass into and out of a container
        // and not only from field to field.
        panel->OnEnter = [this](TObject*) { log.append("enter Box"); };
        panel->OnExit = [this](TObject*) { log.append("exit Box"); };
        f3 = new Field(&form, panel, "F3", 10, &log);
    }

    // Showing logs the first focusing by itself, so the log is cleared after it and not before.
    void ShowAndClearLog() {
        UiInput::ShowForm(&form);
        log.clear();
    }

    // Members are destroyed in reverse order: the log stays alive until the form and the controls
    // that hold its address are gone.
    QStringList log;
    TForm form{nullptr};
    Field* f1 = nullptr;
    Field* f2 = nullptr;
    ControlTestParts::Panel* panel = nullptr;
    Field* f3 = nullptr;
};

TEST_F(ControlFocusTest, ShowingTheFormFocusesTheFirstTabStop) {
    UiInput::ShowForm(&form);
    EXPECT_EQ(form.ActiveControl(), f1);
    EXPECT_TRUE(f1->Focused());
    EXPECT_EQ(log, QStringList{"enter F1"});
    EXPECT_EQ(Screen->ActiveForm(), &form);
    EXPECT_EQ(Screen->ActiveControl(), f1);
}

TEST_F(ControlFocusTest, TabAndShiftTabFollowTheTabOrder) {
    // Makes the tab order differ from the order of creation, so that a walk in creation order
    // would fail here.
    f2->SetTabOrder(0);  // F2, F1, Box(F3)
    ShowAndClearLog();
    ASSERT_EQ(form.ActiveControl(), f2);
    struct Step {
        TShiftState shift;
        Field* expected;
    };
    // From F2, three Tabs reach F1 and F3 and wrap round to F2; Shift+Tab then wraps back to F3
    // and goes on to F1. The panel itself is no stop on the way.
    const Step steps[] = {{0, f1}, {0, f3}, {0, f2}, {ssShift, f3}, {ssShift, f1}};
    for (const Step& step : steps) {
        // The target is looked up again for each step, since the step before moved the focus.
        UiInput::PressKey(UiInput::KeyboardTarget(&form), VK_TAB, step.shift);
        EXPECT_EQ(form.ActiveControl(), step.expected) << step.expected->Name().toStdString();
        EXPECT_TRUE(step.expected->Focused());
    }
}

// F1 and F3 have only the form in common. Exits run from the old control up to that shared parent
// and enters run from there down to the new one, so Box is entered before F3 and left after it.
TEST_F(ControlFocusTest, EnterAndExitRunUpAndDownThroughContainers) {
    ShowAndClearLog();
    f3->SetFocus();
    EXPECT_EQ(log, (QStringList{"exit F1", "enter Box", "enter F3"}));
    log.clear();
    f2->SetFocus();
    EXPECT_EQ(log, (QStringList{"exit F3", "exit Box", "enter F2"}));
}

TEST_F(ControlFocusTest, TabSkipsControlsThatCannotTakeTheFocus) {
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"no tab stop", [this] { f2->SetTabStop(false); }},
        {"disabled", [this] { f2->SetEnabled(false); }},
        {"hidden", [this] { f2->SetVisible(false); }},
    };
    for (const Case& c : cases) {
        // Undoes the change of the case before, so that each case tests one obstacle alone.
        f2->SetTabStop(true);
        f2->SetEnabled(true);
        f2->SetVisible(true);
        ShowAndClearLog();
        f1->SetFocus();
        c.change();
        UiInput::PressKey(f1, VK_TAB);
        EXPECT_EQ(form.ActiveControl(), f3) << c.what;
    }
}

TEST_F(ControlFocusTest, ArrowKeysMoveWithinTheSameParentOnly) {
    ShowAndClearLog();
    UiInput::PressKey(f1, VK_DOWN);
    EXPECT_EQ(form.ActiveControl(), f2);
    UiInput::PressKey(f2, VK_UP);
    EXPECT_EQ(form.ActiveControl(), f1);
    f3->SetFocus();
    UiInput::PressKey(f3, VK_DOWN);  // F3 is alone in its parent: it keeps the focus
    EXPECT_EQ(form.ActiveControl(), f3);
}

TEST_F(ControlFocusTest, FocusingWhatCannotTakeItRaises) {
    ShowAndClearLog();
    // Only the panel is hidden; F3 keeps its own Visible, yet cannot take the focus inside a
    // hidden parent.
    panel->SetVisible(false);
    EXPECT_FALSE(f3->CanFocus());
    EXPECT_THROW(f3->SetFocus(), EInvalidOperation);
    TForm hidden(nullptr);
    auto* lone = new Field(&hidden, &hidden, "Lone", 10, &log);
    EXPECT_THROW(lone->SetFocus(), EInvalidOperation);  // its form is not showing
    TCustomControl orphan(nullptr);
    EXPECT_THROW(orphan.SetFocus(), EInvalidOperation);  // no form at all
}

// No other control takes over: the form is left without an active control, and the log shows the
// exits from the inside out with no enter after them.
TEST_F(ControlFocusTest, HidingTheFocusedControlMovesTheFocusAway) {
    ShowAndClearLog();
    f3->SetFocus();
    log.clear();
    panel->SetVisible(false);
    EXPECT_FALSE(f3->Focused());
    EXPECT_EQ(form.ActiveControl(), nullptr);
    EXPECT_EQ(log, (QStringList{"exit F3", "exit Box"}));
}

TEST_F(ControlFocusTest, FreeingTheFocusedControlLeavesNoDanglingFocus) {
    ShowAndClearLog();
    f3->SetFocus();
    delete panel;  // frees F3 with it
    EXPECT_EQ(form.ActiveControl(), nullptr);
    EXPECT_NE(form.FocusedControl(), static_cast<TWinControl*>(f3));
    // With no active control left, Tab begins again at the first tab stop.
    UiInput::PressKey(UiInput::KeyboardTarget(&form), VK_TAB);
    EXPECT_EQ(form.ActiveControl(), f1);
}

TEST_F(ControlFocusTest, NextDialogControlMessageMovesTheFocus) {
    ShowAndClearLog();
    // With LParam 0, a WParam of 0 asks for the next control and any other value for the previous
    // one.
    form.Perform(WM_NEXTDLGCTL, 0, 0);
    EXPECT_EQ(form.ActiveControl(), f2);
    form.Perform(WM_NEXTDLGCTL, 1, 0);
    EXPECT_EQ(form.ActiveControl(), f1);
}

TEST_F(ControlFocusTest, FocusChangeIsBroadcastToEveryControl) {
    int seen = 0;
    struct Watcher : TGraphicControl {
        Watcher(TComponent* owner, TWinControl* parent, int* seen)
            : TGraphicControl(owner), seen_(seen) {
            SetParent(parent);
        }
        void WndProc(TMessage& message) override {
            if (message.Msg == CM_FOCUSCHANGED) {
                ++*seen_;
            }
            TGraphicControl::WndProc(message);
        }
        int* seen_;
    };
    // Sits inside the panel, which has no part in the change from F1 to F2, so the broadcast must
    // reach down into nested parents.
    new Watcher(&form, panel, &seen);
    ShowAndClearLog();
    // Drops what was counted while the form was shown; only the SetFocus below is to count.
    seen = 0;
    f2->SetFocus();
    EXPECT_EQ(seen, 1);
}

// A control told that the panel took the focus hands it on to the panel's field: the focus
// stays there, also in the window system.
TEST_F(ControlFocusTest, AFocusChangeHandedOnFromTheBroadcastStays) {
    struct HandOn : TGraphicControl {
        HandOn(TComponent* owner, TWinControl* from, TWinControl* to)
            : TGraphicControl(owner), from_(from), to_(to) {
            SetParent(from);
        }
        void WndProc(TMessage& message) override {
            TGraphicControl::WndProc(message);
            // LParam is read as the control that took the focus. The SetFocus below sets off a
            // broadcast of its own for another control, which fails this comparison and so ends
            // the recursion.
            if (message.Msg == CM_FOCUSCHANGED &&
                reinterpret_cast<TWinControl*>(message.LParam) == from_) {
                to_->SetFocus();
            }
        }
        TWinControl* from_;
        TWinControl* to_;
    };
    panel->SetTabStop(true);
    new HandOn(&form, panel, f3);
    ShowAndClearLog();
    panel->SetFocus();
    // Lets pending window system events run first, so that a late one pulling the focus back to
    // the panel would be noticed below.
    UiInput::ProcessEvents();
    EXPECT_EQ(form.ActiveControl(), f3);
    EXPECT_EQ(form.FocusedControl(), f3);
    EXPECT_EQ(QApplication::focusWidget(), f3->Widget());
}

}  // namespace
