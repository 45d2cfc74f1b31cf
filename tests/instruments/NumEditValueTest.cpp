/*
 * Checks how a numeric field shows its stored double in different bases and formats, and how
 * writes, steps, limits and keys change it. The value and the shown text are two separate things:
 * text may run ahead of the value until it is applied, and a rounded view leaves the value alone
 * until then. The first group of tests works on a form that is never shown; the keyboard tests
 * show the form with two fields, so that Enter, Escape, the arrow keys and a change of focus act
 * as they do for a user.
 */
#include "platform/system/Beep.h"
#include "tests/instruments/NumEditFixture.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using NumEditValueTest = NumEditFixture;

TEST_F(NumEditValueTest, IntegerViewRoundsHalvesToEven) {
    TAbNumSpin* field = AddField("Field", ebInt);
    // Rounding half up would give 3 here; half to even gives 2, and 4 for 3.5 below.
    field->SetValue(2.5);
    EXPECT_EQ(field->ValueAsInt(), 2);
    EXPECT_EQ(field->Text(), QString("2"));
    field->SetValue(3.5);
    EXPECT_EQ(field->ValueAsInt(), 4);
    EXPECT_DOUBLE_EQ(field->Value(), 3.5) << "the value itself is kept";
}

TEST_F(NumEditValueTest, BinaryAndHexadecimalViews) {
    TAbNumSpin* field = AddField("Field", ebBin);
    const struct {
        int digits;
        double value;
        const char* shown;
    } cases[] = {{7, 5, "00000101"}, {0, 5, "101"}, {0, 0, "0"}, {3, 0x1FF, "1111"}};
    // The binary digits setting is the number of the highest bit shown, not a count: 7 gives eight
    // digits, and 3 cuts 0x1FF down to its four low bits, "1111". Zero means neither padding nor
    // cutting, so 5 reads "101".
    for (const auto& c : cases) {
        field->SetDigitsBool(c.digits);
        // Two neighbouring cases store 5. A different value in between makes each write a real
        // change, so the text checked belongs to the current digits setting.
        field->SetValue(-99);
        field->SetValue(c.value);
        EXPECT_EQ(field->Text(), QString(c.shown)) << c.digits << " " << c.value;
    }
    field->SetDigitsBool(0);
    field->SetValue(-1);
    // Negative values are shown as 32-bit two's complement, so -1 is 32 ones.
    EXPECT_EQ(field->Text(), QString(32, u'1'));
    field->SetDigitsHex(4);
    field->SetValue(26);
    // For hexadecimal the setting is a minimum count of digits: 26 is padded to "001A", but the
    // eight digits of -2 are not cut to four.
    EXPECT_EQ(field->ValueAsHex(), QString("001A"));
    field->SetValue(-2);
    EXPECT_EQ(field->ValueAsHex(), QString("FFFFFFFE"));
    field->SetEditBase(ebHex);
    EXPECT_EQ(field->Text(), QString("FFFFFFFE"));
}

TEST_F(NumEditValueTest, BasesClampAndTheSingleViewSaturates) {
    TAbNumSpin* field = AddField("Field", ebInt);
    // The integer range is symmetric: the lower bound is -2147483647, one above the smallest
    // 32-bit integer.
    field->SetValue(5e12);
    EXPECT_DOUBLE_EQ(field->Value(), 2147483647);
    field->SetValue(-5e12);
    EXPECT_DOUBLE_EQ(field->Value(), -2147483647);
    field->SetEditBase(ebFloat);
    field->SetValue(1e300);
    // Float base does not clamp, so the narrower views have to cope with a value beyond their
    // range. They limit only what they return; the stored 1e300 stays.
    EXPECT_DOUBLE_EQ(field->Value(), 1e300);
    EXPECT_EQ(field->ValueAsSingle(), 3.4E38f);
    EXPECT_EQ(field->ValueAsInt(), 2147483647);
    field->SetValue(-1e300);
    EXPECT_TRUE(std::isinf(field->ValueAsSingle()) && field->ValueAsSingle() < 0);
    EXPECT_EQ(field->ValueAsInt(), -2147483647);
}

TEST_F(NumEditValueTest, FormatStrShowsRoundedAndStoresOnApply) {
    TAbNumSpin* field = AddField("Field");
    field->SetFormatStr("#0");
    field->SetValue(16.4);
    EXPECT_EQ(field->Text(), QString("16"));
    EXPECT_DOUBLE_EQ(field->Value(), 16.4);
    // Applying parses the text on show, which is "16", so the fraction of 16.4 is lost for good.
    field->CheckText(true);  // what leaving the field does
    EXPECT_DOUBLE_EQ(field->Value(), 16);
    field->SetFormatStr("#0.000000#");
    // A new format rewrites the text at once. The six zeros are fixed places, while the trailing #
    // shows a digit only if there is one.
    EXPECT_EQ(field->Text(), QString("16.000000"));
}

TEST_F(NumEditValueTest, MultiplyingSteps) {
    TAbNumSpin* field = AddField("Field");
    field->SetOptions(eoMultiply);
    field->SetIncrement(10);
    const struct {
        double from;
        bool up;
        double to;
    } cases[] = {{2, true, 20}, {2, false, 0.2}, {0, true, 10}, {0, false, -10}};
    // With an increment of 10, up multiplies (2 to 20) and down divides (2 to 0.2). Zero could
    // never leave zero that way, so from there the step adds or subtracts the increment, giving 10
    // and -10.
    for (const auto& c : cases) {
        field->SetValue(c.from);
        if (c.up) {
            field->UpClick(field);
        } else {
            field->DownClick(field);
        }
        EXPECT_NEAR(field->Value(), c.to, 1e-12) << c.from << (c.up ? " up" : " down");
    }
    // In integer base the same option and increment add instead: 2 + 10 = 12.
    field->SetEditBase(ebInt);
    field->SetValue(2);
    field->UpClick(field);
    EXPECT_DOUBLE_EQ(field->Value(), 12) << "multiplying is for floats only";
}

TEST_F(NumEditValueTest, RefusedStepsAndKeysBeepThroughTheMessageBeep) {
    TAbNumSpin* field = AddField("Field", ebInt);
    // Declared before the handler that refers to it, so the counter outlives the handler when the
    // test ends.
    int beeps = 0;
    const winapi::ScopedMessageBeepHandler counter([&](unsigned) { ++beeps; });
    field->SetValue(5);
    field->UpClick(field);
    EXPECT_EQ(beeps, 0) << "a step that is taken";

    field->SetReadOnly(true);
    field->UpClick(field);
    EXPECT_EQ(beeps, 1) << "a step on a read-only field";
    // The 6 comes from the first step, taken from 5; the refused one adds nothing.
    EXPECT_DOUBLE_EQ(field->Value(), 6);

    // Read-only is switched off again first, so the second beep can only come from the disabled
    // editor.
    field->SetReadOnly(false);
    field->SetEditorEnabled(false);
    UiInput::TypeText(field, QStringLiteral("7"));
    EXPECT_EQ(beeps, 2) << "a key while the editor is off";
}

TEST_F(NumEditValueTest, ValueEventsFireOnceAndOnlyAfterLoading) {
    // Built by hand because AddField ends the loading before it returns, and this test has to
    // write a value while loading is still on.
    form_->BeginLoading();
    auto* field = new TAbNumSpin(form_.get());
    field->SetParent(form_.get());
    int changes = 0;
    field->OnValueChanged = [&](TObject*) { ++changes; };
    field->SetValue(5);
    EXPECT_EQ(changes, 0) << "not while the form loads";
    form_->EndLoading();

    field->SetValue(6);
    EXPECT_EQ(changes, 1);
    field->SetValue(6);
    EXPECT_EQ(changes, 1) << "the stored value again";
    field->SetValueAsInt(600);
    EXPECT_EQ(changes, 2);
    field->SetValueAsInt(600);
    EXPECT_EQ(changes, 2);
    // An integer write is compared with the shown text, not with the stored value. With 601
    // already on show it changes nothing, so the value stays at 600 and no event fires.
    field->SetText("601");  // typed, not applied
    field->SetValueAsInt(601);
    EXPECT_EQ(changes, 2) << "the shown text already reads 601";
    EXPECT_DOUBLE_EQ(field->Value(), 600);
    field->SetValueAsSingle(2.5f);
    EXPECT_EQ(changes, 3);
    // The write in single precision replaces the pending "601" as well as the value.
    EXPECT_EQ(field->Text(), QString("2.5"));
}

TEST_F(NumEditValueTest, IntegerWritesBypassTheUserLimits) {
    TAbNumSpin* field = AddField("Field");
    field->SetMaxValue(60);
    field->SetOptions(eoLimitMax);
    // The maximum of 60 cuts this 75, while the same number written through SetValueAsInt below is
    // stored whole.
    field->SetValue(75);
    EXPECT_DOUBLE_EQ(field->Value(), 60);
    field->SetValueAsInt(75);
    EXPECT_DOUBLE_EQ(field->Value(), 75);
}

TEST_F(NumEditValueTest, HexAndBinaryWritesAreAppliedAsText) {
    TAbNumSpin* field = AddField("Field", ebInt);
    // The text is read in the base of the setter, not of the field: "1F" becomes 31 and is shown
    // in decimal, as the field stays in integer base. Likewise binary "110" gives 6.
    field->SetValueAsHex("1F");
    EXPECT_DOUBLE_EQ(field->Value(), 31);
    EXPECT_EQ(field->Text(), QString("31"));
    field->SetValueAsBool("110");
    EXPECT_DOUBLE_EQ(field->Value(), 6);
}

// Shows a form with two fields and gives the first one the focus; the second exists so that the
// focus has somewhere to go. The form owns both fields, so the pointers are valid until TearDown
// frees it.
class NumEditKeysTest : public NumEditFixture {
protected:
    void SetUp() override {
        NumEditFixture::SetUp();
        field_ = AddField("Field", ebFloat, 10);
        other_ = AddField("Other", ebFloat, 50);
        // The form has to be visible before a field can take the focus, and the events are
        // processed so that the focus has settled before a test sends keys.
        UiInput::ShowForm(form_.get());
        field_->SetFocus();
        UiInput::ProcessEvents();
    }
    // Typing over the selection replaces the old text. Nothing is applied by this; a test has to
    // call Enter or move the focus.
    void Retype(const QString& text) {
        field_->SelectAll();
        UiInput::TypeText(field_, text);
    }
    void Enter() { UiInput::PressKey(field_, VK_RETURN, 0, "\r"); }

    TAbNumSpin* field_ = nullptr;
    TAbNumSpin* other_ = nullptr;
};

TEST_F(NumEditKeysTest, EnterAppliesAndEmptyBecomesZero) {
    Retype("12k");
    EXPECT_EQ(field_->State(), esEditing);
    Enter();
    EXPECT_DOUBLE_EQ(field_->Value(), 12000);
    EXPECT_EQ(field_->State(), esNormal);
    // An empty text is neither an error nor left empty: applied, it stores 0 and shows "0".
    field_->SetText("");
    Enter();
    EXPECT_DOUBLE_EQ(field_->Value(), 0);
    EXPECT_EQ(field_->Text(), QString("0"));
}

TEST_F(NumEditKeysTest, EscapeRestoresTheStoredValue) {
    field_->SetValue(7);
    Retype("9x");
    EXPECT_EQ(field_->State(), esError);
    // Escape drops the pending text and with it the error state; the stored 7 was never touched by
    // the typing.
    UiInput::PressKey(field_, VK_ESCAPE);
    EXPECT_EQ(field_->Text(), QString("7"));
    EXPECT_EQ(field_->State(), esNormal);
    EXPECT_DOUBLE_EQ(field_->Value(), 7);
}

TEST_F(NumEditKeysTest, LimitStopsTheValueAndTheUpKey) {
    field_->SetMaxValue(60);
    field_->SetOptions(eoLimitMax);
    int limits = 0;
    int changes = 0;
    field_->OnLimit = [&](TObject*) { ++limits; };
    field_->OnChange = [&](TObject*) { ++changes; };
    Retype("75");
    EXPECT_EQ(changes, 2) << "each key that is not a step";
    // Applying cuts 75 to the maximum of 60, which raises OnLimit and greys only the arrow that
    // would go further up.
    Enter();
    EXPECT_DOUBLE_EQ(field_->Value(), 60);
    EXPECT_TRUE(field_->LimitUp());
    EXPECT_EQ(limits, 1);
    EXPECT_FALSE(field_->Button()->UpButton()->Enabled());
    EXPECT_TRUE(field_->Button()->DownButton()->Enabled());
    changes = 0;
    UiInput::PressKey(field_, VK_UP);
    EXPECT_DOUBLE_EQ(field_->Value(), 60);
    // OnChange fires for the Up key even though the value cannot move from 60, so a handler must
    // not take the event as proof of a new value.
    EXPECT_EQ(changes, 1);
    UiInput::PressKey(field_, VK_DOWN);
    // The step down, 60 - 1 = 59, leaves the limit. OnLimit has then fired a second time, so a
    // handler should read LimitUp rather than assume that a limit was reached.
    EXPECT_DOUBLE_EQ(field_->Value(), 59);
    EXPECT_FALSE(field_->LimitUp());
    EXPECT_EQ(limits, 2);
    EXPECT_TRUE(field_->Button()->UpButton()->Enabled());
}

TEST_F(NumEditKeysTest, LeavingTheFieldAppliesAndShowsTheFormattedValue) {
    field_->SetFormatStr("#0.000");
    const QImage before = UiPixels::Render(field_);
    Retype("2.5m");
    // Thirty pixels from the right edge lies left of the arrows and clear of the short typed text,
    // so the sampled pixel shows the background colour alone.
    const int x = field_->Width() - 30;
    EXPECT_TRUE(UiPixels::PixelIs(UiPixels::Render(field_), x, 4, clLime)) << "editing colour";
    other_->SetFocus();
    UiInput::ProcessEvents();
    // Leaving the field parses the typed text, and the format then rounds only what is shown:
    // "2.5m" stores about 0.0025 and reads "0.003". The tolerance below covers the
    // single-precision factor of the suffix.
    EXPECT_EQ(field_->Text(), QString("0.003"));
    EXPECT_NEAR(field_->Value(), 0.0025, 1e-9);
    const QImage after = UiPixels::Render(field_);
    EXPECT_TRUE(UiPixels::PixelIs(after, x, 4, clWindow));
    EXPECT_NE(before, after);
}

// What the user types stays whole, letters and all: the field only colours it. Applied,
// a text that is no number keeps the value and has its bad characters selected.
TEST_F(NumEditKeysTest, TypedTextStaysWholeAndIsMarkedWhenApplied) {
    // The last two numbers give the span from the first bad character to the last: "x1y" selects
    // all three, "12ab3" selects two from 2, and "1.2.3" selects just the second point. "12k" is a
    // valid number, so it only counts as being edited.
    const struct {
        TEditBase base;
        const char* typed;
        TNumEditState state;
        int selStart;  // of the bad characters once applied
        int selLength;
    } cases[] = {
        {ebFloat, "abc", esError, 0, 3},   {ebFloat, "x1y", esError, 0, 3},
        {ebInt, "1e5", esError, 1, 1},     {ebFloat, "1.2.3", esError, 3, 1},
        {ebHex, "-1", esError, 0, 1},      {ebBin, "1021", esError, 2, 1},
        {ebFloat, "12ab3", esError, 2, 2}, {ebFloat, "12k", esEditing, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        field_->SetEditBase(c.base);
        field_->SetValue(7);
        const double stored = field_->Value();
        Retype(c.typed);
        EXPECT_EQ(field_->Text().toStdString(), c.typed);
        EXPECT_EQ(field_->State(), c.state);
        EXPECT_EQ(field_->SelLength(), 0) << "the caret stays after the typed text";
        EXPECT_EQ(field_->SelStart(), int(std::strlen(c.typed)));
        // The selection appears only when Enter tries to apply the text. Selecting during typing
        // would let the next key overwrite the marked characters.
        if (c.state == esError) {
            Enter();
            EXPECT_EQ(field_->Text().toStdString(), c.typed);
            EXPECT_DOUBLE_EQ(field_->Value(), stored);
            EXPECT_EQ(field_->SelStart(), c.selStart);
            EXPECT_EQ(field_->SelLength(), c.selLength);
        }
    }
}

TEST_F(NumEditKeysTest, WithoutEditorTypingIsRefusedButArrowsStep) {
    // Switching the editor off blocks typed characters only; the Up key still steps from 4 to 5.
    field_->SetEditorEnabled(false);
    field_->SetValue(4);
    UiInput::TypeText(field_, "9");
    EXPECT_EQ(field_->Text(), QString("4"));
    UiInput::PressKey(field_, VK_UP);
    EXPECT_DOUBLE_EQ(field_->Value(), 5);
}

}  // namespace
