/*
 * Puts push buttons, check boxes, radio groups and spin edits on a real form, feeds them simulated
 * mouse and keyboard input and compares the state and event counts they report. Each test builds
 * its own ControlForm, sets properties and handlers, calls Show() and then sends input; some
 * properties are written before that call on purpose, to test a control that has no window yet.
 * The handlers count into locals captured by reference, so those locals have to outlive the last
 * input sent.
 */
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Forms.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/SpinEdit.h"

#include "tests/kit/UiInput.h"

#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A form with an edit and the control under test; the form is shown once Show() is called.
template <class Control>
struct ControlForm {
    // The form is passed as owner of both controls, so the struct holds plain pointers to them and
    // deletes neither.
    ControlForm() : form(std::make_unique<TForm>(nullptr)) {
        form->SetBounds(0, 0, 400, 300);
        edit = new TEdit(form.get());
        edit->SetParent(form.get());
        edit->SetBounds(10, 10, 100, 24);
        control = new Control(form.get());
        control->SetParent(form.get());
        // Position only: the control keeps its default size, and the points the tests click, such
        // as (10, 10) and (5, 8), have to lie inside it.
        control->SetLeft(10);
        control->SetTop(50);
    }
    void Show() { UiInput::ShowForm(form.get()); }

    std::unique_ptr<TForm> form;
    TEdit* edit = nullptr;
    Control* control = nullptr;
};

TEST(ButtonTest, ClickBySpaceOrMouseFiresOnClickOnce) {
    ControlForm<TButton> f;
    f.control->SetCaption(QStringLiteral("&OK"));
    int clicks = 0;
    f.control->OnClick = [&](TObject*) { ++clicks; };
    f.Show();
    // The ampersand goes through to Qt unchanged, since Qt marks its mnemonics in the same way.
    EXPECT_EQ(static_cast<QPushButton*>(f.control->Widget())->text(), QStringLiteral("&OK"));

    UiInput::Click(f.control, 10, 10);
    EXPECT_EQ(clicks, 1) << "mouse";
    f.control->SetFocus();
    UiInput::PressKey(f.control, VK_SPACE, 0, QStringLiteral(" "));
    EXPECT_EQ(clicks, 2) << "space bar";
    // The key goes to the edit, so the button can only hear Alt+O through the accelerator in its
    // caption "&OK".
    UiInput::PressKey(f.edit, 'O', ssAlt, QStringLiteral("o"));
    EXPECT_EQ(clicks, 3) << "accelerator";
}

TEST(ButtonTest, DefaultAnswersReturnAndCancelAnswersEscape) {
    struct Case {
        bool isDefault;
        bool isCancel;
        std::uint16_t key;
        const char* text;
        int expected;
    };
    // The first and third rows show the flag at work. The second shows that Return does nothing
    // without it, and the fourth that a default button leaves Escape alone.
    const Case cases[] = {
        {true, false, VK_RETURN, "\r", 1},
        {false, false, VK_RETURN, "\r", 0},
        {false, true, VK_ESCAPE, "\x1b", 1},
        {true, false, VK_ESCAPE, "\x1b", 0},
    };
    for (const Case& c : cases) {
        ControlForm<TButton> f;
        f.control->SetDefault(c.isDefault);
        f.control->SetCancel(c.isCancel);
        int clicks = 0;
        f.control->OnClick = [&](TObject*) { ++clicks; };
        f.Show();
        // With the focus on the edit the button gets no key directly, so a click must come from
        // the form's handling of Return and Escape.
        f.edit->SetFocus();
        UiInput::PressKey(f.edit, c.key, 0, QString::fromLatin1(c.text));
        EXPECT_EQ(clicks, c.expected) << "key " << c.key;
    }
}

TEST(ButtonTest, ModalResultIsHandedToTheForm) {
    ControlForm<TButton> f;
    f.control->SetModalResult(mrOk);
    f.Show();
    // No OnClick handler is set, so the result reaches the form by the click itself.
    f.control->Click();
    EXPECT_EQ(f.form->ModalResult(), mrOk);
}

TEST(CheckBoxTest, ClicksAndWritesChangeTheStateAndFireOnClick) {
    ControlForm<TCheckBox> f;
    f.control->SetCaption(QStringLiteral("Enable"));
    int clicks = 0;
    f.control->OnClick = [&](TObject*) { ++clicks; };
    // A write from code that changes the state fires OnClick just as a mouse click does, here with
    // no window to send a message.
    f.control->SetChecked(true);
    EXPECT_EQ(clicks, 1) << "a write before the window";
    f.Show();
    UiInput::Click(f.control, 5, 8);
    EXPECT_FALSE(f.control->Checked());
    EXPECT_EQ(clicks, 2);
    f.control->SetChecked(false);
    EXPECT_EQ(clicks, 2) << "no change, no event";

    // The box is unchecked at this point, so three clicks walk the whole cycle: grayed, checked
    // and back to unchecked.
    f.control->SetAllowGrayed(true);
    const TCheckBoxState expected[] = {cbGrayed, cbChecked, cbUnchecked};
    for (const TCheckBoxState state : expected) {
        UiInput::Click(f.control, 5, 8);
        EXPECT_EQ(f.control->State(), state);
    }
}

TEST(RadioGroupTest, ChoosingAnItemSetsItemIndex) {
    ControlForm<TRadioGroup> f;
    f.control->SetBounds(10, 50, 200, 120);
    f.control->SetCaption(QStringLiteral("Parity"));
    for (const char* item : {"None", "Odd", "Even", "Mark", "Space"}) {
        f.control->Items()->Add(QString::fromLatin1(item));
    }
    int clicks = 0;
    f.control->OnClick = [&](TObject*) { ++clicks; };
    // The choice is made before the window exists; the button checked after Show() proves that it
    // was carried over.
    f.control->SetItemIndex(2);
    EXPECT_EQ(clicks, 1);
    f.Show();
    ASSERT_NE(f.control->Button(2), nullptr);
    EXPECT_TRUE(f.control->Button(2)->isChecked());

    // On the indicator: a radio button takes clicks on its indicator and label only.
    const QRect button = f.control->Button(4)->geometry();
    const QPoint at(button.left() + 6, button.center().y());
    UiInput::Click(f.control, at.x(), at.y());
    EXPECT_EQ(f.control->ItemIndex(), 4);
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(f.control->Button(2)->isChecked());
    EXPECT_TRUE(f.control->Button(4)->isChecked());

    // Five items give the indexes 0 to 4, so 7 clears the choice instead of being clamped to the
    // last item.
    f.control->SetItemIndex(7);
    EXPECT_EQ(f.control->ItemIndex(), -1) << "out of range: no choice";
    // Item 4 is chosen again first, so that the deletion hits the current choice.
    f.control->SetItemIndex(4);
    f.control->Items()->Delete(4);
    EXPECT_EQ(f.control->ItemIndex(), -1) << "the chosen item went";
}

TEST(SpinEditTest, ValueKeepsToItsLimitsAndArrowsStepIt) {
    ControlForm<TSpinEdit> f;
    int changes = 0;
    f.control->OnChange = [&](TObject*) { ++changes; };
    f.control->SetValue(-5);
    EXPECT_EQ(f.control->Value(), -5) << "no limits while both are 0";
    f.control->SetMinValue(1);
    f.control->SetMaxValue(10);
    EXPECT_EQ(f.control->Value(), 1);
    f.control->SetValue(99);
    EXPECT_EQ(f.control->Value(), 10);
    // The three changes are the write of -5, the move to 1 when the limits came in, and the write
    // of 99, which counts once with its clamped value 10.
    EXPECT_EQ(changes, 3);

    f.Show();
    f.control->SetFocus();
    UiInput::PressKey(f.control, VK_DOWN);
    EXPECT_EQ(f.control->Value(), 9);
    EXPECT_EQ(changes, 4);
    // From 9 the first press reaches 10 and the second has nowhere to go.
    UiInput::PressKey(f.control, VK_UP);
    UiInput::PressKey(f.control, VK_UP);
    EXPECT_EQ(f.control->Value(), 10) << "stays at MaxValue";
}

}  // namespace
