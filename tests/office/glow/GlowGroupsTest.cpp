// Down, the check style and the exclusive groups of glow buttons.
#include "platform/ui/KeyMapping.h"
#include "tests/office/glow/GlowForm.h"

#include <gtest/gtest.h>

namespace {

// Puts two buttons on a shown form and checks how Down and State follow from the setters, mouse
// clicks and the space key. Buttons with the same non-zero GroupIndex on one parent exclude each
// other: when one goes down, it tells the others, and they rise. A check button instead toggles by
// itself, and a button with neither style nor group can't stay down.
class GlowGroups : public GlowForm {
protected:
    void SetUp() override {
        GlowForm::SetUp();
        first = Place(10, 10);
        second = Place(10, 60);
        Show();
    }
    RecordingGlowButton* first = nullptr;
    RecordingGlowButton* second = nullptr;
};

TEST_F(GlowGroups, DownSetterRules) {
    struct Case {
        const char* name;
        TAdvButtonStyle style;
        int group;
        bool allowAllUp;
        bool before;
        bool value;
        bool after;
        // Tells the two ways of being down apart: a check button ends in absDown, a grouped one in
        // absExclusive.
        TAdvButtonState state;
    };
    const Case cases[] = {
        {"a plain button can't be down", bsButton, 0, false, false, true, false, absUp},
        {"a check button goes down", bsCheck, 0, false, false, true, true, absDown},
        {"and up", bsCheck, 0, false, true, false, false, absUp},
        {"a grouped button goes down", bsButton, 1, false, false, true, true, absExclusive},
        {"but can't be raised by itself", bsButton, 1, false, true, false, true, absExclusive},
        {"unless all may be up", bsButton, 1, true, true, false, false, absUp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* button = Place(200, 10);
        button->SetStyle(c.style);
        button->SetGroupIndex(c.group);
        // Allowed for the moment so that the starting value can be set freely; the row's own value
        // follows before the call under test. In the row that can't be raised, the button is down
        // first, AllowAllUp then becomes false, and SetDown(false) leaves it down.
        button->SetAllowAllUp(true);
        button->SetDown(c.before);
        button->SetAllowAllUp(c.allowAllUp);
        button->SetDown(c.value);
        EXPECT_EQ(button->Down(), c.after);
        EXPECT_EQ(button->State(), c.state);
        // The rows share group 1 and the same parent, so a button left behind would join the next
        // row's group.
        delete button;
    }
}

TEST_F(GlowGroups, PressingAnotherButtonOfTheGroupRaisesTheFirst) {
    first->SetGroupIndex(1);
    second->SetGroupIndex(1);
    UiInput::Click(first, 20, 20);
    EXPECT_TRUE(first->Down());
    UiInput::Click(first, 20, 20);
    EXPECT_TRUE(first->Down()) << "a click does not raise it";
    UiInput::Click(second, 20, 20);
    EXPECT_TRUE(second->Down());
    EXPECT_FALSE(first->Down());
    EXPECT_EQ(first->State(), absUp);
    EXPECT_EQ(second->State(), absExclusive);
}

// Both may be down at once, since going down affects only buttons with the same index.
TEST_F(GlowGroups, OtherGroupsAreLeftAlone) {
    first->SetGroupIndex(1);
    second->SetGroupIndex(2);
    first->SetDown(true);
    second->SetDown(true);
    EXPECT_TRUE(first->Down());
    EXPECT_TRUE(second->Down());
}

TEST_F(GlowGroups, CheckButtonTogglesOnThePress) {
    first->SetStyle(bsCheck);
    UiInput::MousePress(first, mbLeft, 20, 20);
    // Already down before the release, and a release inside changes nothing more.
    EXPECT_TRUE(first->Down());
    UiInput::MouseRelease(first, mbLeft, 20, 20);
    EXPECT_TRUE(first->Down());
    EXPECT_EQ(first->State(), absDown);
    UiInput::Click(first, 20, 20);
    EXPECT_FALSE(first->Down());
    // A release outside takes the press back.
    UiInput::MousePress(first, mbLeft, 20, 20);
    // The button is 41 high, so y = 200 is well outside; the press had put it down, and this
    // raises it again.
    UiInput::MouseRelease(first, mbLeft, 20, 200);
    EXPECT_FALSE(first->Down());
}

TEST_F(GlowGroups, SpaceReleaseTogglesAGroupedButtonPastAllowAllUp) {
    first->SetGroupIndex(1);
    first->SetTabStop(true);
    first->SetDown(true);
    first->SetFocus();
    // The key goes past the rule that binds SetDown and the mouse click: neither of them raises a
    // grouped button while AllowAllUp is false.
    UiInput::PressKey(first, VK_SPACE, 0, QStringLiteral(" "));
    EXPECT_FALSE(first->Down()) << "raised although AllowAllUp is False";
    UiInput::PressKey(first, VK_SPACE, 0, QStringLiteral(" "));
    EXPECT_TRUE(first->Down());
}

TEST_F(GlowGroups, GroupIndexAndAllowAllUpWritesTellTheGroup) {
    first->SetGroupIndex(1);
    first->SetDown(true);
    second->SetGroupIndex(2);
    second->SetDown(true);
    // The button is already down when it changes group, so the write itself must raise the one
    // that was down there.
    second->SetGroupIndex(1);
    EXPECT_FALSE(first->Down());
    EXPECT_TRUE(second->Down());

    // A button that joined without telling: AllowAllUp's write tells the group.
    auto* late = new RecordingGlowButton(form_.get());
    late->SetGroupIndex(1);
    late->SetDown(true);
    // Group and Down were set while it had no parent, so its siblings heard nothing; the assertion
    // below confirms that two buttons of the group are down at this point.
    late->SetParent(form_.get());
    ASSERT_TRUE(second->Down());
    late->SetAllowAllUp(true);
    EXPECT_FALSE(second->Down());
    EXPECT_TRUE(late->Down());
}

}  // namespace
