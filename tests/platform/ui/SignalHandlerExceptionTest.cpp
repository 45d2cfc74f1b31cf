// An exception in a handler that a native widget's signal runs (a button's click, a combo box's
// pick) is shown and the control goes on answering. It is handled before it reaches Qt's own
// frames: they are built without exception support, so an exception passing through them leaves
// behind what they hold, such as the guards they keep on the sending widget, which the sanitizer
// build then reports as a leak once the widget has gone.
#include "platform/core/Exception.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Forms.h"
#include "platform/ui/RadioGroup.h"
#include "tests/kit/ApplicationFixture.h"
#include "tests/kit/UiInput.h"

#include <QtCore/QSharedPointer>
#include <QtWidgets/QRadioButton>

#include <functional>

namespace {

class SignalHandlerExceptionTest : public ApplicationFixture {};

template <class Control>
Control* AddControl(TForm& Form, int Width, int Height) {
    auto* const control = new Control(&Form);
    control->SetParent(&Form);
    control->SetBounds(10, 10, Width, Height);
    return control;
}

// The guards (QPointers) held on the object: they share one count, which the object's own
// reference and the one taken here are left out of.
int GuardsOn(const QObject* Object) {
    auto* const shared = QtSharedPointer::ExternalRefCountData::getAndRef(Object);
    const int guards = shared->weakref.loadRelaxed() - 2;
    shared->weakref.deref();
    return guards;
}

// The user input to the control under test (the nth one), and the widget whose signal runs
// the handler.
struct UserInput {
    std::function<void(int Nth)> give;
    const QObject* sender;
};

TEST_F(SignalHandlerExceptionTest, AFailingClickHandlerIsShownAndTheControlGoesOn) {
    const auto failing = [](int& Calls) {
        return [&Calls](TObject*) {
            ++Calls;
            throw EConvertError("'x' is not a valid integer value");
        };
    };
    struct Case {
        const char* name;
        // Puts the control with the failing handler on the shown form.
        std::function<UserInput(TForm&, int& Calls)> make;
    };
    const Case cases[] = {
        {"button, mouse",
         [&](TForm& form, int& calls) {
             auto* const button = AddControl<TButton>(form, 80, 25);
             button->OnClick = failing(calls);
             return UserInput{[button](int) { UiInput::Click(button, 10, 10); }, button->Widget()};
         }},
        {"button, space bar",
         [&](TForm& form, int& calls) {
             auto* const button = AddControl<TButton>(form, 80, 25);
             button->OnClick = failing(calls);
             return UserInput{[button](int) {
                                  button->SetFocus();
                                  UiInput::PressKey(button, VK_SPACE, 0, QStringLiteral(" "));
                              },
                              button->Widget()};
         }},
        {"check box",
         [&](TForm& form, int& calls) {
             auto* const box = AddControl<TCheckBox>(form, 120, 20);
             box->SetCaption(QStringLiteral("Enable"));
             box->OnClick = failing(calls);
             return UserInput{[box](int) { UiInput::Click(box, 5, 8); }, box->Widget()};
         }},
        {"radio group",
         [&](TForm& form, int& calls) {
             auto* const group = AddControl<TRadioGroup>(form, 200, 120);
             for (const char* item : {"None", "Odd", "Even"}) {
                 group->Items()->Add(QString::fromLatin1(item));
             }
             group->OnClick = failing(calls);
             // On the indicator of the first or second item by turns: each is a new choice,
             // which clicks.
             return UserInput{[group](int nth) {
                                  const QRect button = group->Button(nth % 2 + 1)->geometry();
                                  UiInput::Click(group, button.left() + 6, button.center().y());
                              },
                              group->Button(1)};
         }},
        {"combo box",
         [&](TForm& form, int& calls) {
             auto* const combo = AddControl<TComboBox>(form, 120, 24);
             combo->SetStyle(csDropDownList);
             for (const char* item : {"9600", "19200"}) {
                 combo->Items()->Add(QString::fromLatin1(item));
             }
             combo->SetItemIndex(0);
             combo->OnSelect = failing(calls);
             // Down to the second item and up to the first by turns: each is a new pick.
             return UserInput{[combo](int nth) {
                                  combo->SetFocus();
                                  UiInput::PressKey(combo, nth % 2 == 0 ? VK_DOWN : VK_UP);
                              },
                              combo->Widget()};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shown_.clear();
        TForm form(nullptr);
        form.SetBounds(0, 0, 400, 300);
        int calls = 0;
        UiInput::ShowForm(&form);
        const UserInput input = c.make(form, calls);
        // Qt keeps guards of its own on the widgets the last clicks went to: counted once the
        // same inputs have come before.
        input.give(0);
        input.give(1);
        const int guards = GuardsOn(input.sender);
        input.give(2);
        input.give(3);
        EXPECT_EQ(GuardsOn(input.sender), guards) << "the inputs left guards behind";
        EXPECT_EQ(calls, 4);
        const QString message = QStringLiteral("'x' is not a valid integer value");
        EXPECT_EQ(shown_, (QStringList{message, message, message, message}));
    }
}

}  // namespace
