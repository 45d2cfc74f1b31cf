/*
 * Checks how the enhanced edit turns text into values and back for its edit types: affixes,
 * normalising, integer and floating access, ranges and the modified flag. Most tests use Field,
 * which fixes the separators and needs no window, while the error test uses a shown AdvEditForm.
 * SetText applies the type's formatting, so tests that need unformatted input go through
 * SetCaption instead.
 */
#include "tests/edits/AdvEditTestForm.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A field without a window: the value rules do not need one.
struct Field {
    explicit Field(TAdvEditType Type, char16_t Decimal = u'.', char16_t Thousand = u',')
        : separators(SeparatorSettings(Decimal, Thousand)), edit(nullptr) {
        edit.SetEditType(Type);
    }
    // Declared before edit, so it is constructed first and destroyed last, and edit spends its
    // whole life under the chosen separators.
    FormatSettingsOverride separators;
    TAdvEdit edit;
};

TEST(AdvEditValueTest, AffixesWrapTheValue) {
    Field f(etString);
    f.edit.SetPrefix("EUR ");
    f.edit.SetSuffix(" net");
    f.edit.SetText("12");
    // Caption holds the affixes and the value, while Text gives the value alone.
    EXPECT_EQ(f.edit.Caption(), "EUR 12 net");
    EXPECT_EQ(f.edit.Text(), "12");
    f.edit.SetCaption("eur 12 net");
    EXPECT_EQ(f.edit.Text(), "12") << "the prefix is compared without case";

    Field g(etString);
    g.edit.SetCaption("12");
    g.edit.SetSuffix("ab");
    g.edit.SetCaption("12");
    EXPECT_EQ(g.edit.Text(), "") << "as many characters go as the suffix has";
}

TEST(AdvEditValueTest, TextNormalisesByType) {
    struct Case {
        TAdvEditType type;
        int precision;
        const char* written;
        const char* dotted;   // "." decimals
        const char* commaed;  // "," decimals
    };
    // Float drops the grouping, so "1,234.5" becomes "1234.50", while money adds it, so "1234.5"
    // becomes "1,234.50".
    const Case cases[] = {
        {etNumeric, 0, "", "0", "0"},
        {etFloat, 2, "3", "3.00", "3,00"},
        {etFloat, 2, "1,234.5", "1234.50", "1234,50"},
        {etMoney, 2, "1234.5", "1,234.50", "1.234,50"},
        {etHex, 0, "ff", "FF", "FF"},
        {etString, 0, "", "", ""},
    };
    for (const bool comma : {false, true}) {
        for (const Case& c : cases) {
            Field f(c.type, comma ? u',' : u'.', comma ? u'.' : u',');
            // Set before the text, so that SetText already formats with the case's number of
            // decimals.
            f.edit.SetPrecision(std::int16_t(c.precision));
            String written = QString::fromUtf8(c.written);
            if (comma) {
                // Swaps the two separators, with # holding the place of the commas: "1,234.5"
                // becomes "1#234.5", then "1#234,5", then "1.234,5".
                written.replace(u',', u'#').replace(u'.', u',').replace(u'#', u'.');
            }
            f.edit.SetText(written);
            EXPECT_EQ(f.edit.Text(), QString::fromUtf8(comma ? c.commaed : c.dotted))
                << c.written << (comma ? " with decimal comma" : "");
        }
    }
}

TEST(AdvEditValueTest, EmptyNumericStaysEmptyWithNullValueAllowed) {
    Field f(etNumeric);
    // Without this an empty numeric text becomes "0", as the first case of TextNormalisesByType
    // shows.
    f.edit.SetAllowNumericNullValue(true);
    f.edit.SetText("");
    EXPECT_EQ(f.edit.Text(), "");
}

TEST(AdvEditValueTest, IntValueReadsByType) {
    const struct {
        TAdvEditType type;
        const char* text;
        int value;
    } cases[] = {
        {etNumeric, "100", 100}, {etNumeric, "-7", -7},  {etNumeric, "12.9", 12},
        {etNumeric, "-12x", 12}, {etNumeric, "$1F", 31}, {etHex, "ff", 255},
        {etHex, "", 0},          {etString, "100", 0},   {etMoney, "1,234", 1234},
    };
    for (const auto& c : cases) {
        Field f(c.type);
        f.edit.SetAllowNumericNullValue(true);
        // SetText would normalise the text by type first, so the caption is written directly to
        // test the reading alone.
        f.edit.SetCaption(QString::fromUtf8(c.text));
        EXPECT_EQ(f.edit.IntValue(), c.value) << c.text;
    }
}

TEST(AdvEditValueTest, IntValueWrites) {
    Field hex(etHex);
    hex.edit.SetIntValue(-1);
    // -1 is written as its 32-bit two's complement pattern, eight digits long.
    EXPECT_EQ(hex.edit.Text(), "FFFFFFFF");

    Field money(etMoney);
    money.edit.SetPrecision(2);
    money.edit.SetAutoThousandSeparator(false);
    money.edit.SetIntValue(1234);
    EXPECT_EQ(money.edit.Text(), "1234.00");

    Field plain(etString);
    plain.edit.SetText("abc");
    plain.edit.SetIntValue(5);
    EXPECT_EQ(plain.edit.Text(), "abc") << "a plain field changes nothing but the flag";
    EXPECT_TRUE(plain.edit.Modified());
}

TEST(AdvEditValueTest, FloatValueReads) {
    Field f(etFloat);
    // A lone minus sign is what a user has typed on the way to a negative number. It must read as
    // 0.
    f.edit.SetCaption("-");
    EXPECT_EQ(f.edit.FloatValue(), 0);
    Field money(etMoney);
    // Grouping and a decimal separator without digits after it are both accepted.
    money.edit.SetCaption("1,234.");
    EXPECT_DOUBLE_EQ(money.edit.FloatValue(), 1234);
}

TEST(AdvEditValueTest, FloatValueOnCountFieldIsWrittenUngrouped) {
    Field f(etNumeric);
    f.edit.SetFloatValue(1234);
    EXPECT_EQ(f.edit.Text(), "1234");
    // Reading the value back shows that the written text is one that IntValue understands.
    EXPECT_EQ(f.edit.IntValue(), 1234);
}

// Converting a double outside the integer's range is undefined in C++, so such values must be
// clamped first. 255.9 loses its fraction and gives FF, 1e30 stops at the largest 64-bit integer,
// -1e30 at the smallest, and a NaN becomes 0.
TEST(AdvEditValueTest, FloatValueOnHexFieldSaturates) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {255.9, "FF"},
        {1e30, "7FFFFFFFFFFFFFFF"},
        {-1e30, "8000000000000000"},
        {std::nan(""), "0"},
    };
    for (const auto& c : cases) {
        Field f(etHex);
        f.edit.SetFloatValue(c.value);
        EXPECT_EQ(f.edit.Text(), QString::fromUtf8(c.text)) << c.value;
    }
}

TEST(AdvEditValueTest, PrecisionIsKeptOnlyForDecimalTypes) {
    Field numeric(etNumeric);
    numeric.edit.SetPrecision(2);
    EXPECT_EQ(numeric.edit.Precision(), 0);
    Field floating(etFloat);
    floating.edit.SetText("1.5");
    // Changing the precision formats the present text again, without another SetText.
    floating.edit.SetPrecision(3);
    EXPECT_EQ(floating.edit.Precision(), 3);
    EXPECT_EQ(floating.edit.Text(), "1.500");
}

TEST(AdvEditValueTest, EditTypeChangeResetsAValueOfAnotherClass) {
    Field f(etString);
    f.edit.SetText("abc");
    f.edit.SetEditType(etNumeric);
    // "abc" is no number, so the change of type replaces it with the numeric default.
    EXPECT_EQ(f.edit.Text(), "0");
    f.edit.SetText("12");
    f.edit.SetEditType(etHex);
    EXPECT_EQ(f.edit.Text(), "12") << "an integer is a hexadecimal number too";
    f.edit.SetEditType(etPassword);
    EXPECT_EQ(f.edit.PasswordChar(), u'*');
    EXPECT_FALSE(f.edit.CanUndo());
}

TEST(AdvEditValueTest, ModifiedFollowsTheWrites) {
    Field f(etNumeric);
    f.edit.SetIntValue(3);
    EXPECT_TRUE(f.edit.Modified()) << "IntValue sets it";
    // This write also prepares the last check: the flag is down again, so SetFloatValue has to
    // raise it itself.
    f.edit.SetText("4");
    EXPECT_FALSE(f.edit.Modified()) << "Text clears it";
    f.edit.SetFloatValue(5);
    EXPECT_TRUE(f.edit.Modified()) << "FloatValue sets it";
}

TEST(AdvEditValueTest, ValidateValueChecksTheRange) {
    Field f(etNumeric);
    f.edit.SetMinValue(1);
    f.edit.SetMaxValue(10);
    // The upper bound belongs to the range: 10 passes and 11 does not.
    EXPECT_TRUE(f.edit.ValidateValue("10"));
    EXPECT_FALSE(f.edit.ValidateValue("11"));
    EXPECT_FALSE(f.edit.ValidateValue("x")) << "an unconvertible text counts as 0";

    Field g(etMoney);
    g.edit.SetMinFloatValue(0.5);
    g.edit.SetMaxFloatValue(1000);
    EXPECT_TRUE(g.edit.ValidateValue("999.5"));
    // The comma must be read as grouping, giving 1000.5, just above the maximum. Reading that
    // stopped at the comma would give 1, which is in range.
    EXPECT_FALSE(g.edit.ValidateValue("1,000.5"));
}

TEST(AdvEditValueTest, ShowErrorKeepsIsErrorUpToDate) {
    AdvEditForm f;
    f.edit->SetEditType(etNumeric);
    f.edit->SetMaxValue(9);
    f.edit->SetShowError(true);
    QStringList validated;
    // Attached after the type and the limit are set, so the list holds just the two texts written
    // below.
    f.edit->OnValueValidate = [&](TObject*, const String& value, bool&) { validated << value; };
    f.edit->SetText("12");
    EXPECT_TRUE(f.edit->IsError());
    f.edit->SetText("7");
    EXPECT_FALSE(f.edit->IsError());
    EXPECT_EQ(validated, (QStringList{"12", "7"}));
}

TEST(AdvEditValueTest, RangeTextsGoThroughTheList) {
    Field f(etRange);
    f.edit.SetText("1-3,5;9-7,x");
    TRangeList list;
    // One bad part makes the result false, yet the good ones are kept: the reversed "9-7" and the
    // "x" are left out, while 1-3 and 5 stay in the list.
    EXPECT_FALSE(f.edit.RangeStrToList(&list));
    f.edit.ListToRangeStr(&list);
    EXPECT_EQ(f.edit.Text(), "1-3,5");
    // The list must be emptied first, as it still holds the ranges read above.
    list.Clear();
    f.edit.ListToRangeStr(&list);
    EXPECT_EQ(f.edit.Text(), "") << "an empty list writes an empty range text";
}

TEST(AdvEditValueTest, VersionIsReadOnly) {
    Field f(etString);
    EXPECT_EQ(f.edit.Version(), "3.3.5.0");
    f.edit.SetVersion("9.9.9.9");
    EXPECT_EQ(f.edit.Version(), "3.3.5.0");
    // Each part of the version takes one byte, highest first: 3, 3, 5, 0 gives 03 03 05 00.
    EXPECT_EQ(f.edit.GetVersionNr(), 0x03030500u);
}

}  // namespace
