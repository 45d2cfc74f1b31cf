/*
 * Moves the focus in and out of an enhanced edit field and checks what entry and exit do to its
 * width, label font, text and alignment. The tests work on a fresh AdvEditForm, whose second
 * control, other, takes the focus away again. Settings are made first, then the focus moves, then
 * UiInput::ProcessEvents runs before the result is read. The exit cases change the text while the
 * field has the focus, so that the exit itself has something to tidy.
 */
#include "tests/edits/AdvEditTestForm.h"

#include "platform/graphics/Font.h"

#include <gtest/gtest.h>

namespace {

TEST(AdvEditFocusTest, EntryKeepsTheValueAndWidensTheFieldUntilExit) {
    AdvEditForm f;
    // Parking the focus elsewhere first makes the later SetFocus a real entry, which is when
    // OrigText, the wider field and the bold label are due.
    f.other->SetFocus();
    f.edit->SetText(QStringLiteral("abc"));
    f.edit->SetFocusWidthInc(20);
    f.edit->SetLabelCaption(QStringLiteral("Name 1"));
    f.edit->SetFocusLabel(true);
    f.edit->SetFocus();
    UiInput::ProcessEvents();
    EXPECT_EQ(f.edit->OrigText(), QStringLiteral("abc"));
    // The field is 200 wide at rest, as the check after the exit shows, so an increment of 20
    // gives 220.
    EXPECT_EQ(f.edit->Width(), 220);
    EXPECT_TRUE(f.edit->EditLabel()->Font()->Style().Contains(fsBold));
    f.other->SetFocus();
    UiInput::ProcessEvents();
    EXPECT_EQ(f.edit->Width(), 200);
    EXPECT_FALSE(f.edit->EditLabel()->Font()->Style().Contains(fsBold));
}

TEST(AdvEditFocusTest, ExitTidiesTheValue) {
    // With both limits at 0 no clamping shows: the empty number becomes "0", not a limit. With
    // limits 5 and 10, "2" rises to "5", "12" falls to "10", and "-" is read as 0 and then raised
    // to "5". The null setting keeps an empty text empty.
    struct Case {
        const char* name;
        TAdvEditType type;
        const char* text;
        bool allowNull;
        int minValue;
        int maxValue;
        const char* after;
    };
    const Case cases[] = {
        {"empty number", etNumeric, "", false, 0, 0, "0"},
        {"empty number allowed", etNumeric, "", true, 0, 0, ""},
        {"below min", etNumeric, "2", false, 5, 10, "5"},
        {"above max", etNumeric, "12", false, 5, 10, "10"},
        {"in range", etNumeric, "7", false, 5, 10, "7"},
        {"unconvertible counts as 0", etNumeric, "-", false, 5, 10, "5"},
        {"empty float", etFloat, "", false, 0, 0, "0.00"},
        {"empty float allowed", etFloat, "", true, 0, 0, ""},
    };
    for (const Case& c : cases) {
        AdvEditForm f;
        f.edit->SetEditType(c.type);
        f.edit->SetPrecision(2);
        f.edit->SetAllowNumericNullValue(c.allowNull);
        f.edit->SetMinValue(c.minValue);
        f.edit->SetMaxValue(c.maxValue);
        // Refocus comes after the settings and before SetText, so the text is still untidied when
        // the focus leaves.
        f.Refocus();
        f.edit->SetText(QString::fromUtf8(c.text));
        f.other->SetFocus();
        UiInput::ProcessEvents();
        EXPECT_EQ(f.edit->Text(), QString::fromUtf8(c.after)) << c.name;
    }
}

TEST(AdvEditFocusTest, ExitReformatsAFloatKeepingModifiedAndAlwaysValidates) {
    AdvEditForm f;
    f.edit->SetEditType(etFloat);
    f.edit->SetPrecision(2);
    int validations = 0;
    f.edit->OnValueValidate = [&](TObject*, const String&, bool&) { ++validations; };
    f.Refocus();
    f.Type(QStringLiteral("1.5"));
    ASSERT_TRUE(f.edit->Modified());
    // Typing may validate as well, so the counter is cleared here to count just the calls made by
    // the exit.
    validations = 0;
    f.other->SetFocus();
    UiInput::ProcessEvents();
    EXPECT_EQ(f.edit->Text(), QStringLiteral("1.50"));
    EXPECT_TRUE(f.edit->Modified());
    EXPECT_GE(validations, 1);
    f.Refocus();
    validations = 0;
    f.other->SetFocus();
    UiInput::ProcessEvents();
    EXPECT_GE(validations, 1) << "also on an exit without a change";
}

TEST(AdvEditFocusTest, EditAlignPlacesTheTextAndFocusAlignHoldsOnlyWhileFocused) {
    AdvEditForm f;
    f.other->SetFocus();
    f.edit->SetText(QStringLiteral("W"));
    // EM_POSFROMCHAR packs x into the low word and y into the high word. The signed 16-bit cast
    // keeps an x left of the window negative.
    const auto textX = [&f] { return std::int16_t(f.edit->Perform(EM_POSFROMCHAR, 0) & 0xFFFF); };
    const int left = textX();
    f.edit->SetEditAlign(eaRight);
    UiInput::ProcessEvents();
    EXPECT_GT(textX(), f.edit->Width() / 2) << "right aligned";
    EXPECT_EQ(f.edit->Width(), 200);
    EXPECT_EQ(f.edit->Text(), QStringLiteral("W")) << "the new window keeps the text";

    f.edit->SetEditAlign(eaLeft);
    // EditAlign reports the focus alignment during focus, so it reads eaCenter here and eaLeft
    // again after the exit.
    f.edit->SetFocusAlign(eaCenter);
    f.edit->SetFocus();
    UiInput::ProcessEvents();
    EXPECT_EQ(f.edit->EditAlign(), eaCenter);
    EXPECT_GT(textX(), left);
    f.other->SetFocus();
    UiInput::ProcessEvents();
    EXPECT_EQ(f.edit->EditAlign(), eaLeft);
    EXPECT_EQ(textX(), left);
}

}  // namespace
