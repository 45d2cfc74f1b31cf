// The glow button's action link: which of the action's changes reach the button, what
// ActionChange takes, and a check button with an AutoCheck action.
#include "office/glow/GlowActionLink.h"
#include "platform/ui/ActnList.h"
#include "tests/office/glow/GlowForm.h"

#include <gtest/gtest.h>

namespace {

// The tests look at the action link from two sides: a link object built by hand, whose rules can
// be checked one at a time, and a button with a real action, where ActionChange runs as well. The
// subclass makes ActionChange callable from a test and inherits the constructors so that Place can
// create it. The last test closes the loop by clicking the button and watching the action's state
// come back to it.
class ActionGlowButton : public RecordingGlowButton {
public:
    using RecordingGlowButton::ActionChange;
    using RecordingGlowButton::RecordingGlowButton;
};

class GlowActionLink : public GlowForm {
protected:
    void SetUp() override {
        GlowForm::SetUp();
        action = new TAction(form_.get());
        button = Place<ActionGlowButton>(10, 10);
    }
    TAction* action = nullptr;
    ActionGlowButton* button = nullptr;
};

// The link's own rules, with a link of the test's (the action's changes also run the
// button's ActionChange, which takes the action's values as a whole).
TEST_F(GlowActionLink, LinkPassesValuesOnlyWhileTheyAgree) {
    // Each row starts with a button that is up and in group 2. An action that is checked, or in
    // group 4, breaks just one of the two agreements, and the later calls show which values that
    // blocks.
    struct Case {
        const char* name;
        bool actionChecked;
        int actionGroup;
        bool checkedLinked;
        bool groupLinked;
    };
    const Case cases[] = {
        {"all agree", false, 2, true, true},
        {"checked differs", true, 2, false, true},
        {"group differs", false, 4, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* b = Place<ActionGlowButton>(10, 60);
        b->SetStyle(bsCheck);
        b->SetGroupIndex(2);
        auto* a = new TAction(form_.get());
        a->SetChecked(c.actionChecked);
        a->SetGroupIndex(c.actionGroup);
        TAdvGlowButtonActionLink link(b);
        link.SetAction(a);
        EXPECT_EQ(link.IsCheckedLinked(), c.checkedLinked);
        EXPECT_EQ(link.IsGroupIndexLinked(), c.groupLinked);
        // In the second row the action is checked while the button is up, so the link passes
        // nothing on and Down stays false.
        link.SetChecked(true);
        EXPECT_EQ(b->Down(), c.checkedLinked);
        link.SetImageIndex(6);
        EXPECT_EQ(b->ImageIndex(), c.groupLinked ? 6 : -1)
            << "an action of another group passes no image index";
        link.SetGroupIndex(9);
        EXPECT_EQ(b->GroupIndex(), c.groupLinked ? 9 : 2);
        // In the first two rows the link has already passed on 6, which matches the action's new
        // index. In the third row nothing was passed on, so there is no match.
        a->SetImageIndex(6);
        EXPECT_EQ(link.IsImageIndexLinked(), c.groupLinked) << "the index last passed on";
        // The link is a local that is destroyed at the end of the loop body, after the action and
        // the button are gone, so it has to let go of the action first.
        link.SetAction(nullptr);
        delete a;
        delete b;
    }
}

TEST_F(GlowActionLink, ActionChangesReachTheButton) {
    button->SetStyle(bsCheck);
    button->SetGroupIndex(2);
    action->SetGroupIndex(4);
    button->SetAction(action);
    // Groups 2 and 4 differ, yet the checked state and the image index arrive; only the group
    // index is held back.
    action->SetChecked(true);
    EXPECT_TRUE(button->Down());
    action->SetImageIndex(3);
    EXPECT_EQ(button->ImageIndex(), 3);
    action->SetGroupIndex(7);
    EXPECT_EQ(button->GroupIndex(), 2) << "another group: the button keeps its own";
}

TEST_F(GlowActionLink, ActionChangeTakesGroupImageAndChecked) {
    action->SetGroupIndex(3);
    action->SetImageIndex(5);
    action->SetChecked(true);
    button->SetGroupIndex(1);
    // With false the button's group 1 survives; the same call with true below replaces it by 3.
    button->ActionChange(action, false);
    EXPECT_EQ(button->GroupIndex(), 1) << "a non-zero group is kept";
    EXPECT_EQ(button->ImageIndex(), 5);
    EXPECT_TRUE(button->Down());
    button->ActionChange(action, true);
    EXPECT_EQ(button->GroupIndex(), 3);
    auto* fresh = Place<ActionGlowButton>(10, 60);
    fresh->ActionChange(action, false);
    EXPECT_EQ(fresh->GroupIndex(), 3) << "a button without group takes the action's";
}

TEST_F(GlowActionLink, CheckButtonWithAnAutoCheckActionFollowsTheAction) {
    Show();
    button->SetStyle(bsCheck);
    action->SetAutoCheck(true);
    int runs = 0;
    // The handler holds a reference to the local counter, so the action must not be executed once
    // this test body has returned.
    action->OnExecute = [&runs](TObject*) { ++runs; };
    button->SetAction(action);
    UiInput::MouseMove(button, 20, 20);
    UiInput::Click(button, 20, 20);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(action->Checked());
    EXPECT_TRUE(button->Down());
    // A second click has to undo the first. If button and action each toggled the state, one click
    // would already cancel itself.
    UiInput::Click(button, 20, 20);
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(action->Checked());
    EXPECT_FALSE(button->Down());
}

}  // namespace
