// The glow button's keyboard: Enter, Escape, Space, F4, accelerators and the keyboard click.
#include "platform/ui/ActnList.h"
#include "platform/ui/Edit.h"
#include "platform/ui/KeyMapping.h"
#include "platform/ui/LookChange.h"
#include "tests/office/glow/GlowForm.h"

#include <gtest/gtest.h>

namespace {

// A parent with the ribbon toolbar's class name.
class TAdvToolBar : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
};

// A button that opens a menu without a drop-down part when asked to.
class MenuGlowButton : public RecordingGlowButton {
public:
    using RecordingGlowButton::RecordingGlowButton;
    // Answers from a plain flag, so a test can switch the behaviour on one button; left false, the
    // button does not act as a drop-down.
    bool ActsAsDropDown() const override { return actsAsDropDown; }
    bool actsAsDropDown = false;
};

// Two buttons with accelerators R and W, a plain edit to hold the focus elsewhere, and a menu that
// records where it was opened instead of being attached to a button from the start.
class GlowKeys : public GlowForm {
protected:
    void SetUp() override {
        GlowForm::SetUp();
        menu = new RecordingPopupMenu(form_.get());
        first = Add(10, 10, QStringLiteral("&Read"));
        second = Add(10, 60, QStringLiteral("&Write"));
        edit = new TEdit(form_.get());
        edit->SetParent(form_.get());
        edit->SetBounds(10, 110, 100, 24);
        Show();
    }
    MenuGlowButton* Add(int x, int y, const String& caption) {
        auto* button = Place<MenuGlowButton>(x, y);
        button->SetCaption(caption);
        button->SetTabStop(true);
        // Records which button was clicked, so the tests can check the target as well as the
        // count.
        button->OnClick = [this, button](TObject*) { clicked.push_back(button); };
        return button;
    }

    RecordingPopupMenu* menu = nullptr;
    MenuGlowButton* first = nullptr;
    MenuGlowButton* second = nullptr;
    TEdit* edit = nullptr;
    // Keeps order and repeats: comparing it with a list of one button proves both that the right
    // one was clicked and that it was clicked once.
    std::vector<TAdvCustomGlowButton*> clicked;
};

TEST_F(GlowKeys, EnterClicksTheFocusedGlowButtonOnce) {
    // A competing default button: Enter must go to the focused button alone, so a click on both
    // would fail the comparison below.
    second->SetDefault(true);
    first->SetFocus();
    UiInput::PressKey(first, VK_RETURN, 0, QStringLiteral("\r"));
    EXPECT_EQ(clicked, std::vector<TAdvCustomGlowButton*>{first});
    EXPECT_EQ(first->State(), absUp);
}

TEST_F(GlowKeys, EnterOnAnotherKindOfControlClicksTheDefaultButton) {
    second->SetDefault(true);
    edit->SetFocus();
    UiInput::PressKey(edit, VK_RETURN, 0, QStringLiteral("\r"));
    EXPECT_EQ(clicked, std::vector<TAdvCustomGlowButton*>{second});
    second->SetDefault(false);
    // The focus passes through the glow button and back, so the last Enter also shows that having
    // held the focus does not leave it acting as the default.
    second->SetFocus();
    edit->SetFocus();
    clicked.clear();
    UiInput::PressKey(edit, VK_RETURN, 0, QStringLiteral("\r"));
    EXPECT_TRUE(clicked.empty());
}

TEST_F(GlowKeys, EscapeClicksOnlyACancelButton) {
    edit->SetFocus();
    // Neither button is a cancel button yet, so the same key that clicks further down must do
    // nothing here.
    UiInput::PressKey(edit, VK_ESCAPE);
    EXPECT_TRUE(clicked.empty());
    second->SetCancel(true);
    UiInput::PressKey(edit, VK_ESCAPE);
    EXPECT_EQ(clicked, std::vector<TAdvCustomGlowButton*>{second});
}

TEST_F(GlowKeys, SpaceClicksOnceAndSetsTheModalResult) {
    first->SetModalResult(mrOk);
    first->SetFocus();
    // Key down and key up are sent apart so that the pressed state between them can be seen.
    UiInput::KeyDown(first, VK_SPACE, 0, QStringLiteral(" "));
    EXPECT_EQ(first->State(), absDown);
    UiInput::KeyUp(first, VK_SPACE);
    EXPECT_EQ(first->State(), absUp);
    EXPECT_EQ(clicked, std::vector<TAdvCustomGlowButton*>{first});
    EXPECT_EQ(form_->ModalResult(), mrOk);
}

TEST_F(GlowKeys, SpaceRunsTheActionOfAButtonWithoutOnClick) {
    auto* action = new TAction(form_.get());
    int runs = 0;
    action->OnExecute = [&runs](TObject*) { ++runs; };
    // Add gave the button a handler; it is removed so that the action is all there is to run.
    first->OnClick = nullptr;
    first->SetAction(action);
    first->SetFocus();
    UiInput::PressKey(first, VK_SPACE, 0, QStringLiteral(" "));
    EXPECT_EQ(runs, 1);
}

TEST_F(GlowKeys, F4DropsDown) {
    first->SetDropDownMenu(menu);
    first->SetFocus();
    // Shift+F4 comes first, while the record is still empty, to show that the modifier keeps the
    // menu shut.
    UiInput::PressKey(first, VK_F4, ssShift);
    EXPECT_TRUE(menu->points.empty());
    UiInput::PressKey(first, VK_F4);
    ASSERT_EQ(menu->points.size(), 1u);
    EXPECT_EQ(first->State(), absUp);
    EXPECT_TRUE(clicked.empty());
}

TEST_F(GlowKeys, AcceleratorsInCaptionThenWideCaption) {
    edit->SetFocus();
    UiInput::PressKey(edit, 'W', ssAlt, QStringLiteral("w"));
    EXPECT_EQ(clicked, std::vector<TAdvCustomGlowButton*>{second});
    // With the caption emptied, the only accelerator left to find is the Z of the wide caption.
    second->SetCaption(String());
    second->SetWideCaption(QStringLiteral("&Zoom"));
    clicked.clear();
    UiInput::PressKey(edit, 'Z', ssAlt, QStringLiteral("z"));
    EXPECT_EQ(clicked, std::vector<TAdvCustomGlowButton*>{second});
    // With a menu the accelerator drops down.
    second->SetDropDownMenu(menu);
    clicked.clear();
    UiInput::PressKey(edit, 'Z', ssAlt, QStringLiteral("z"));
    EXPECT_TRUE(clicked.empty());
    EXPECT_EQ(menu->points.size(), 1u);
}

TEST_F(GlowKeys, OnARibbonToolBarAcceleratorsNeedAlt) {
    auto* bar = new TAdvToolBar(form_.get());
    bar->SetParent(form_.get());
    bar->SetBounds(150, 10, 200, 60);
    first->SetParent(bar);
    // Left and Top now count from the toolbar, so the button is moved to its corner to lie within
    // the bar.
    first->SetLeft(0);
    first->SetTop(0);
    // The keys go to a button outside the toolbar, so R has to be found as an accelerator and not
    // as a key typed into its own button.
    second->SetFocus();
    UiInput::PressKey(second, 'R', 0, QStringLiteral("r"));
    EXPECT_TRUE(clicked.empty());
    UiInput::PressKey(second, 'R', ssAlt, QStringLiteral("r"));
    EXPECT_EQ(clicked, std::vector<TAdvCustomGlowButton*>{first});
}

// Calls KeyboardClick directly, so the choice between menu and click is tested apart from any key
// handling.
TEST_F(GlowKeys, KeyboardClickDecisions) {
    // The fields from dropDownButton to withMenu set the button up; menus, clicks and down are
    // what must be seen after one KeyboardClick.
    struct Case {
        const char* name;
        bool dropDownButton;
        bool actsAsDropDown;
        TAdvButtonStyle style;
        int group;
        bool split;
        bool withMenu;
        int menus;
        int clicks;
        bool down;
    };
    // The menu opens in place of a click only if there is one and the button either acts as a
    // drop-down or is an unsplit drop-down button that is neither grouped nor a check button. Row
    // three meets this and gives one menu and no click; row six differs from it only by its group
    // and gives one click and no menu.
    const Case cases[] = {
        {"menu button with a menu", false, true, bsButton, 0, true, true, 1, 0, false},
        {"menu button without one clicks", false, true, bsButton, 0, true, false, 0, 1, false},
        {"unsplit drop-down", true, false, bsButton, 0, false, true, 1, 0, false},
        {"unsplit drop-down without a menu", true, false, bsButton, 0, false, false, 0, 1, false},
        {"split drop-down clicks", true, false, bsButton, 0, true, true, 0, 1, false},
        {"grouped unsplit drop-down clicks", true, false, bsButton, 1, false, true, 0, 1, true},
        {"check unsplit drop-down toggles", true, false, bsCheck, 0, false, true, 0, 1, true},
        {"plain button clicks", false, false, bsButton, 0, true, true, 0, 1, false},
        {"check button toggles and clicks", false, false, bsCheck, 0, true, false, 0, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh button for each row, so no down state, group or style carries over from the row
        // before.
        auto* button = Add(200, 100, QStringLiteral("Go"));
        button->SetDropDownButton(c.dropDownButton);
        button->actsAsDropDown = c.actsAsDropDown;
        button->SetStyle(c.style);
        button->SetGroupIndex(c.group);
        button->SetDropDownSplit(c.split);
        button->SetDropDownMenu(c.withMenu ? menu : nullptr);
        if (c.group != 0) {
            button->SetDown(true);  // a grouped button stays down
        }
        // Cleared after the set-up, so that only what KeyboardClick itself does is counted.
        menu->points.clear();
        clicked.clear();
        button->KeyboardClick();
        EXPECT_EQ(int(menu->points.size()), c.menus);
        EXPECT_EQ(int(clicked.size()), c.clicks);
        // The check buttons start up and end down, which shows the toggle; the grouped one was put
        // down beforehand and must not come up.
        EXPECT_EQ(button->Down(), c.down);
        // The record may still hold this pointer; it is emptied before the next row's click, and
        // only its size is read.
        delete button;
    }
}

TEST_F(GlowKeys, HiddenCuesHideTheUnderlineUnlessAcceleratorsAlwaysShow) {
    // Counts the dark pixels of the first button's face, text and underline together. The repaint
    // is forced because nothing else here asks for one after the cues change.
    const auto ink = [this] {
        first->Invalidate();
        UiInput::ProcessEvents();
        return UiPixels::CountPixels(UiPixels::Render(first), TRect(0, 0, 100, 41), clBlack, 96);
    };
    // The reference is taken before the cues are hidden, with the underline drawn.
    const int shown = ink();
    // Cues stay hidden until the end of the test, so both counts below are taken under it.
    const TKeyboardCuesHiddenScope hidden;
    EXPECT_LT(ink(), shown) << "no line under R";
    first->SetAlwaysShowAccel(true);
    // Equal counts, not just a larger one: the underline comes back whole while the cues are still
    // hidden.
    EXPECT_EQ(ink(), shown);
}

}  // namespace
