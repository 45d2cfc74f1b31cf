// The number fields' check that a write and a save run first, on the shown form: a field whose
// text is no number, or a scheduler date or time with other characters than digits, is named
// with its tabs and caption, brought up and focused; a typed number not yet taken is taken.
#include "device/FieldCheck.h"

#include "instruments/AbNumSpin.h"
#include "platform/core/Exception.h"
#include "smooth/AdvSmoothTabPager.h"
#include "tests/device/DeviceFormFixture.h"
#include "tests/kit/PageTabs.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPrinters.h"

#include <gtest/gtest.h>

namespace {

class FieldCheckTest : public DeviceFormFixture {
protected:
    void SetUp() override {
        MainFormFixture::SetUp();
        Rebuild();
    }
    void Rebuild() { BuildForm({}, true); }

    // The check's message, or empty when it passes.
    String CheckMessage() {
        try {
            CheckNumberFields(Form());
        } catch (const EConvertError& error) {
            return error.Message();
        }
        return String();
    }

    // Types Text over the field's text as a user does; the field keeps every character typed.
    void TypeOver(TWinControl* Field, const QString& Text) {
        ASSERT_TRUE(PageTabs::ClickThroughTo(PageTabs::TabOf(*Field)));
        UiInput::Click(Field, Field->Width() / 2, Field->Height() / 2);
        UiInput::PressKey(Field, 'A', ssCtrl);
        UiInput::TypeText(Field, Text);
        ASSERT_EQ(Field->Text(), Text);
    }
    void LeaveForTestingTab() {
        ASSERT_TRUE(PageTabs::ClickThroughTo(Named<TAdvSmoothTabPage>("Testing_Tab")));
    }
};

// Each kind of number field, left for another tab but "1e" (whose number the field cannot
// convert when it is left, so the user stays in it); the octet's letters come as a paste would
// bring them (the field takes only digits from the keyboard).
TEST_F(FieldCheckTest, TheFirstFieldWithoutANumberIsNamedShownAndFocused) {
    enum Entry { Typed, TypedAndLeft, Pasted };
    const struct {
        const char* control;
        const char* text;
        Entry entry;
        const char* message;
    } cases[] = {
        {"Timer_O1", "12x", TypedAndLeft,
         "Digital Outputs / Out 1 - Output 1 Pulse time [1/2Seconds]: '12x' is not a valid number"},
        {"Analog1Offset", "1e", Typed, "Analog Inputs / An 1 - Offset: '1e' is not a valid number"},
        {"Analog1Multiplier", "0.5.", TypedAndLeft,
         "Analog Inputs / An 1 - Multiplier: '0.5.' is not a valid number"},
        {"A1HALimit", "8x", TypedAndLeft,
         "Analog Inputs / An 1 - High Alarm, Alarm Limit: '8x' is not a valid number"},
        {"DialSeconds", "2x", Pasted,
         "Additional Functions / Dial Out - Dial Time [Seconds]: '2x' is not a valid number"},
        {"GPRS_ServerIP_Edit2", "abc", Pasted,
         "System Setup / GPRS Setup - GPRS SVR IP address: 'abc' is not a valid integer value"},
        {"GPRS_ServerIP_Edit3", "300", TypedAndLeft,
         "System Setup / GPRS Setup - GPRS SVR IP address: '300' is not a valid address octet"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        Rebuild();
        auto* const field = Named<TWinControl>(QString::fromLatin1(c.control));
        const QString text = QString::fromLatin1(c.text);
        if (c.entry == Pasted) {
            field->SetText(text);
        } else {
            TypeOver(field, text);
        }
        if (c.entry == TypedAndLeft) {
            LeaveForTestingTab();
        }
        EXPECT_EQ(CheckMessage().toStdString(), c.message);
        EXPECT_TRUE(PageTabs::BroughtUp(*field));
        EXPECT_TRUE(field->Focused());
        EXPECT_EQ(field->Text(), text);
    }
}

TEST_F(FieldCheckTest, ATypedNumberIsTakenAndTheFirstBadFieldInPageOrderIsNamed) {
    auto* const pulse = Named<TAbNumSpin>(QStringLiteral("Timer_O1"));
    TypeOver(pulse, QStringLiteral("25"));
    EXPECT_EQ(CheckMessage().toStdString(), "");
    EXPECT_EQ(pulse->Value(), 25);
    EXPECT_EQ(pulse->State(), esNormal);

    // Output 2's page comes after analog input 1's.
    TypeOver(Named<TAbNumSpin>(QStringLiteral("Timer_O2")), QStringLiteral("x"));
    TypeOver(Named<TAbNumSpin>(QStringLiteral("Analog1Multiplier")), QStringLiteral("y"));
    EXPECT_EQ(CheckMessage(),
              QStringLiteral("Analog Inputs / An 1 - Multiplier: 'y' is not a valid number"));
}

// A scheduler date or time of its full length holds the digits 0-9 alone, or it would be packed
// into nibbles that no controller reads; a text of another length is the encoder's to reset.
TEST_F(FieldCheckTest, ADateOrTimeOfItsLengthHoldsDigitsAlone) {
    const struct {
        const char* control;
        QString text;
        bool refused;
    } cases[] = {
        {"DateProg01", QStringLiteral("31/12/"), true},
        {"DateProg01", QStringLiteral("1A0315"), true},
        {"DateProg09", QStringLiteral("3112 5"), true},
        {"DateProg24", QStringLiteral("-11215"), true},
        {"DateProg17", QStringLiteral("\uFF13\uFF11\uFF11\uFF12\uFF11\uFF15"), true},
        {"DateProg05", QStringLiteral("\u0663\u0661\u0661\u0662\u0661\u0665"), true},
        {"TimeProg01", QStringLiteral("8:30"), true},
        {"TimeProg12", QStringLiteral(" 830"), true},
        {"TimeProg19", QStringLiteral("08h3"), true},
        {"TimeProg24", QStringLiteral("0830"), false},
        {"DateProg01", QStringLiteral("311299"), false},
        {"DateProg01", QStringLiteral("777777"), false},
        {"DateProg01", QStringLiteral("31/12"), false},  // the encoder resets it
        {"TimeProg01", QStringLiteral("8:3"), false},
        {"TimeProg01", QString(), false},
        {"CommandProg01", QStringLiteral("F:"), false},  // two characters sent as text
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        SCOPED_TRACE(c.text.toStdString());
        auto* const field = Named<TWinControl>(QString::fromLatin1(c.control));
        const String before = field->Text();
        field->SetText(c.text);
        LeaveForTestingTab();
        const String message = CheckMessage();
        field->SetText(before);
        if (!c.refused) {
            EXPECT_EQ(message, String());
            continue;
        }
        const String column = QString::fromLatin1(c.control).startsWith(u'D')
                                  ? QStringLiteral("DDMMYY")
                                  : QStringLiteral("HHMM");
        EXPECT_EQ(message, QStringLiteral("Additional Functions / Sheduler - ") + column +
                               QStringLiteral(": '") + c.text +
                               QStringLiteral("' may hold only the digits 0-9"));
        EXPECT_TRUE(PageTabs::BroughtUp(*field));
        EXPECT_TRUE(field->Focused());
    }
}

}  // namespace
