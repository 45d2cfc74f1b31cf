// TAdvSmoothToggleButton driven by input under the fake clock: toggling and momentary presses,
// leaving while pressed, groups and AllowAllUp, repeats, keys, Click, the action link.
#include "platform/ui/ActnList.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Timer.h"
#include "smooth/AdvSmoothToggleButton.h"
#include "tests/smooth/SmoothForm.h"

#include <vector>

namespace {

class ToggleButtonTest : public SmoothForm {
protected:
    // The group defaults to 0, which leaves a button on its own. The caption's "&O" is the
    // accelerator that a later test presses. Buttons placed in one test share the clicks list, so
    // a count covers them all.
    TAdvSmoothToggleButton* PlaceButton(int x, int y, int group = 0) {
        auto* button = Place<TAdvSmoothToggleButton>(x, y);
        button->SetCaption(QStringLiteral("&Open"));
        button->SetGroupIndex(group);
        button->OnClick = [this, button](TObject*) {
            clicks.push_back({GetTickCount(), button->Down()});
        };
        return button;
    }
    // One OnClick call. The tick comes from the fake clock, which lets the repeat test compare
    // exact times.
    struct Click {
        std::uint64_t tick;
        bool down;  // Down as the handler saw it
    };
    std::vector<Click> clicks;
};

// Down has to flip before OnClick is raised, since a handler reads Down to learn the new state.
// The second click shows the same on the way back up.
TEST_F(ToggleButtonTest, MouseClickTogglesAndTheHandlerSeesTheNewDown) {
    auto* button = PlaceButton(10, 10);
    Show();
    UiInput::Click(button, 30, 15);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_TRUE(clicks[0].down);
    EXPECT_TRUE(button->Down());
    EXPECT_EQ(button->State(), AdvSmoothToggleButton::bsDown);
    UiInput::Click(button, 30, 15);
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_FALSE(clicks[1].down);
    EXPECT_FALSE(button->Down());
}

// The press flips Down at once, so leaving has to put the old value back. Both starting values are
// tried, as a rule that merely cleared Down would pass for a button that began up.
TEST_F(ToggleButtonTest, PressLeaveAndReleaseElsewhereRestoresDownWithoutClick) {
    for (const bool startDown : {false, true}) {
        clicks.clear();
        auto* button = PlaceButton(10, 10);
        button->SetDown(startDown);
        Show();
        UiInput::MouseMove(button, 30, 15);
        UiInput::MousePress(button, mbLeft, 30, 15);
        EXPECT_EQ(button->Down(), !startDown);
        UiInput::MouseMove(button, 300, 200);
        UiInput::MouseRelease(button, mbLeft, 300, 200);
        EXPECT_EQ(button->Down(), startDown) << startDown;
        EXPECT_TRUE(clicks.empty()) << startDown;
        // The next pass places its button at the same spot, so this one must be gone by then.
        delete button;
    }
}

TEST_F(ToggleButtonTest, MomentaryButtonIsDownOnlyWhilePressed) {
    auto* button = PlaceButton(10, 10);
    button->SetAutoToggle(false);
    Show();
    UiInput::MouseMove(button, 30, 15);
    UiInput::MousePress(button, mbLeft, 30, 15);
    EXPECT_TRUE(button->Down());
    // Without AutoToggle the press shows in Down while State stays bsUp: the button looks pressed
    // but has not been switched over.
    EXPECT_EQ(button->State(), AdvSmoothToggleButton::bsUp);
    UiInput::MouseRelease(button, mbLeft, 30, 15);
    EXPECT_FALSE(button->Down());
    EXPECT_EQ(clicks.size(), 1u);
    // Left while pressed: kept down (the documented leave rule), no click.
    UiInput::MousePress(button, mbLeft, 30, 15);
    UiInput::MouseMove(button, 300, 200);
    UiInput::MouseRelease(button, mbLeft, 300, 200);
    EXPECT_TRUE(button->Down());
    EXPECT_EQ(clicks.size(), 1u);
}

// Holding for 1000 ms gives (1000 - 500) / 100 + 1 = 6 clicks. The release adds none, because the
// repeats have already clicked, and it stops the timer, so a further second changes nothing.
TEST_F(ToggleButtonTest, HeldMomentaryButtonRepeatsAt500ThenEvery100) {
    auto* button = PlaceButton(10, 10);
    button->SetAutoToggle(false);
    button->SetAllowTimer(true);
    Show();
    UiInput::MouseMove(button, 30, 15);
    const std::uint64_t start = GetTickCount();
    UiInput::MousePress(button, mbLeft, 30, 15);
    clock_.Advance(1000);
    UiInput::MouseRelease(button, mbLeft, 30, 15);
    ASSERT_EQ(clicks.size(), 6u) << "500, 600, 700, 800, 900, 1000 and none on release";
    // The first entry is due at 500 and the last, i = 5, at 500 + 100 * 5 = 1000.
    for (std::size_t i = 0; i < clicks.size(); ++i)
        EXPECT_EQ(clicks[i].tick - start, 500 + 100 * i);
    clock_.Advance(1000);
    EXPECT_EQ(clicks.size(), 6u);
}

TEST_F(ToggleButtonTest, ReleaseAwayFromTheButtonStopsTheRepeats) {
    auto* button = PlaceButton(10, 10);
    button->SetAutoToggle(false);
    button->SetAllowTimer(true);
    Show();
    UiInput::MouseMove(button, 30, 15);
    UiInput::MousePress(button, mbLeft, 30, 15);
    // 550 lies after the first repeat at 500 and before the second at 600, so exactly one click is
    // in the list when the pointer leaves.
    clock_.Advance(550);
    ASSERT_EQ(clicks.size(), 1u);
    UiInput::MouseMove(button, 300, 200);
    UiInput::MouseRelease(button, mbLeft, 300, 200);
    // The release happens outside the button and must still stop the timer, or clicks would go on
    // without a pressed button.
    EXPECT_FALSE(button->ClickTimer()->Enabled());
    clock_.Advance(1000);
    EXPECT_EQ(clicks.size(), 1u);
}

// Setting Down on one member releases the other member of the same group number and leaves group 2
// alone. This works before the form is shown, as Show comes later, just for the mouse steps.
TEST_F(ToggleButtonTest, GroupReleasesTheOtherAndSharesAllowAllUp) {
    auto* a = PlaceButton(10, 10, 1);
    auto* b = PlaceButton(10, 60, 1);
    auto* other = PlaceButton(10, 110, 2);
    other->SetDown(true);
    a->SetDown(true);
    b->SetDown(true);
    EXPECT_FALSE(a->Down());
    EXPECT_TRUE(b->Down());
    EXPECT_TRUE(other->Down()) << "another group";
    EXPECT_TRUE(clicks.empty()) << "Down writes raise no click";

    a->SetAllowAllUp(false);
    EXPECT_FALSE(b->AllowAllUp()) << "written on one member, reaches the group";
    EXPECT_TRUE(other->AllowAllUp());
    // With AllowAllUp off one member has to stay down, so clearing Down on the pressed one is
    // ignored. The way to release it is to press another member.
    b->SetDown(false);
    EXPECT_TRUE(b->Down()) << "refused in an exclusive group";
    // A press on the down button of an exclusive group changes nothing and clicks nothing.
    Show();
    UiInput::Click(b, 30, 15);
    EXPECT_TRUE(b->Down());
    // Pressing the other member takes over.
    UiInput::Click(a, 30, 15);
    EXPECT_TRUE(a->Down());
    EXPECT_FALSE(b->Down());
}

// Enter and Space both toggle and click like the mouse. On the down button of an exclusive group
// Enter still raises one OnClick, though Down stays as it is.
TEST_F(ToggleButtonTest, EnterTogglesOnceAndOnTheExclusiveDownButtonClicksThroughClick) {
    auto* a = PlaceButton(10, 10, 1);
    auto* b = PlaceButton(10, 60, 1);
    Show();
    a->SetFocus();
    UiInput::PressKey(a, VK_RETURN);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_TRUE(clicks[0].down);
    EXPECT_TRUE(a->Down());
    UiInput::PressKey(a, VK_SPACE);
    EXPECT_EQ(clicks.size(), 2u);
    EXPECT_FALSE(a->Down());

    // AllowAllUp goes off before a is set down, so a is the held button of an exclusive group when
    // Enter arrives.
    a->SetAllowAllUp(false);
    a->SetDown(true);
    EXPECT_FALSE(b->Down());
    clicks.clear();
    UiInput::PressKey(a, VK_RETURN);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_TRUE(a->Down()) << "not toggled";
}

TEST_F(ToggleButtonTest, ProgrammaticClickRaisesOnClickOnceAfterTheFlip) {
    auto* button = PlaceButton(10, 10);
    button->Click();
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_TRUE(clicks[0].down);

    // Through a linked action: the action runs once per click as well.
    auto* action = new TAction(form_.get());
    int executed = 0;
    action->OnExecute = [&executed](TObject*) { ++executed; };
    // The button's own handler is removed so that the action alone answers the click. The counter
    // would read 2 if one click reached the action by two routes.
    button->OnClick = nullptr;
    button->SetAction(action);
    button->Click();
    EXPECT_EQ(executed, 1);
    // The second Click flips the button back up, so a linked action does not replace the toggling.
    EXPECT_FALSE(button->Down());
}

TEST_F(ToggleButtonTest, AcceleratorTogglesAndDoubleClickOnlyRaisesOnDblClick) {
    auto* button = PlaceButton(10, 10);
    // The lower case o matches the capital in "&Open", and the result 1 reports the key as used.
    // The x matches nothing, returns 0 and leaves the button alone.
    EXPECT_EQ(button->Perform(CM_DIALOGCHAR, u'o'), 1);
    EXPECT_TRUE(button->Down());
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_EQ(button->Perform(CM_DIALOGCHAR, u'x'), 0);

    int doubles = 0;
    button->OnDblClick = [&doubles](TObject*) { ++doubles; };
    Show();
    UiInput::DoubleClick(button, 30, 15);
    EXPECT_EQ(doubles, 1);
    // One click from the accelerator and one from the first press make 2. The second press of the
    // double click raises OnDblClick and no further OnClick.
    EXPECT_EQ(clicks.size(), 2u) << "the accelerator and the first press and release";
}

// The button asks for arrow and other keys as long as it is a tab stop and for none otherwise. A
// click passes a set ModalResult on to the form, which is how such a button ends a dialog.
TEST_F(ToggleButtonTest, DialogCodeAndModalResult) {
    auto* button = PlaceButton(10, 10);
    EXPECT_EQ(button->Perform(WM_GETDLGCODE), LRESULT(DLGC_WANTARROWS | DLGC_WANTALLKEYS));
    button->SetTabStop(false);
    EXPECT_EQ(button->Perform(WM_GETDLGCODE), 0);
    button->SetModalResult(mrOk);
    button->Click();
    EXPECT_EQ(form_->ModalResult(), mrOk);
}

TEST_F(ToggleButtonTest, ActionGroupIndexFollowsTheCheckDefaultsRule) {
    auto* action = new TAction(form_.get());
    action->SetGroupIndex(3);
    auto* fresh = PlaceButton(10, 10);
    auto* grouped = PlaceButton(10, 60, 5);
    // With true, the action's 3 fills in a group index that is still 0 and leaves the 5 alone.
    // With false, it replaces the 5 too.
    fresh->ActionChange(action, true);
    grouped->ActionChange(action, true);
    EXPECT_EQ(fresh->GroupIndex(), 3);
    EXPECT_EQ(grouped->GroupIndex(), 5) << "kept while checking defaults";
    grouped->ActionChange(action, false);
    EXPECT_EQ(grouped->GroupIndex(), 3);

    fresh->SetAction(action);
    TAdvSmoothToggleButtonActionLink link(fresh);
    link.SetAction(action);
    // The button and the action both hold group index 3 at this point. Writing 7 through the link
    // then reaches the button.
    EXPECT_TRUE(link.IsGroupIndexLinked());
    link.SetGroupIndex(7);
    EXPECT_EQ(fresh->GroupIndex(), 7);
}

// Assign carries over behaviour as well as look: the group, AutoToggle and the Down state come
// along. The copy starts in group 0 and ends in group 4.
TEST_F(ToggleButtonTest, AssignCopiesLookStateAndBadge) {
    auto* source = PlaceButton(10, 10);
    source->SetColor(clRed);
    source->SetColorDown(clLime);
    source->SetBevelWidth(3);
    source->SetGroupIndex(4);
    source->SetAutoToggle(false);
    source->Status()->SetCaption(QStringLiteral("9"));
    source->SetDown(true);
    auto* copy = PlaceButton(10, 60);
    copy->Assign(source);
    EXPECT_EQ(copy->Color(), clRed);
    EXPECT_EQ(copy->ColorDown(), clLime);
    EXPECT_EQ(copy->BevelWidth(), 3);
    EXPECT_EQ(copy->GroupIndex(), 4);
    EXPECT_FALSE(copy->AutoToggle());
    EXPECT_TRUE(copy->Down());
    EXPECT_EQ(copy->Status()->Caption(), QStringLiteral("9"));
    EXPECT_EQ(copy->Version(), QStringLiteral("1.4.3.6"));
}

// The form's size 15 reaches the face font while ParentFont holds, and nothing needs storing.
// Setting 9 on the button itself ends that link, so the form's later 17 no longer arrives.
TEST_F(ToggleButtonTest, FaceFontFollowsTheParentUntilChangedItself) {
    auto* button = PlaceButton(10, 10);
    form_->Font()->SetSize(15);
    EXPECT_EQ(button->Appearance()->Font()->Size(), 15);
    EXPECT_TRUE(button->ParentFont());
    EXPECT_FALSE(button->Appearance()->FontIsStored());
    button->Appearance()->Font()->SetSize(9);
    EXPECT_FALSE(button->ParentFont());
    EXPECT_TRUE(button->Appearance()->FontIsStored());
    form_->Font()->SetSize(17);
    EXPECT_EQ(button->Appearance()->Font()->Size(), 9);
}

TEST_F(ToggleButtonTest, FreedDropDownControlIsForgotten) {
    auto* button = PlaceButton(10, 10);
    auto* content = Place<TCustomControl>(0, 0);
    content->SetBounds(0, 0, 50, 40);
    button->SetDropDownControl(content);
    Show();
    button->SetDroppedDown(true);
    ASSERT_EQ(button->DropDownForm()->Control(), content);
    // The control is freed while the window is showing it. Both the button and the window must
    // drop their pointers, or the calls below would use freed memory.
    delete content;
    EXPECT_EQ(button->DropDownControl(), nullptr);
    EXPECT_EQ(button->DropDownForm()->Control(), nullptr);
    // No check follows directly: the activation just has to get through with no control to pass
    // the focus to.
    button->DropDownForm()->Perform(WM_ACTIVATE, WA_ACTIVE);
    button->SetDroppedDown(false);
    button->SetDroppedDown(true);
    EXPECT_FALSE(button->DroppedDown()) << "nothing to show";
}

}  // namespace
