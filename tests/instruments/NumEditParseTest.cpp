/*
 * Feeds a table of texts to one numeric field in float, integer, hexadecimal and binary base and
 * checks what applying each does: a value is stored, the text is refused with its bad characters
 * selected, or EConvertError is thrown. The table is written once with placeholder separators and
 * runs with a point and with a comma as decimal separator. Each row starts from a stored 77, so a
 * text that must not be applied is known by the 77 that remains. The last test sets text without
 * applying it and follows state and colour.
 */
#include "platform/core/Exception.h"
#include "tests/instruments/NumEditFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// "D" and "T" in a text stand for the locale's decimal and thousands separators.
QString Localised(const char* text) {
    // Each capital D and T is replaced, so a hexadecimal text in the table cannot use the digit D
    // in upper case. With a comma as decimal separator "1T234D5" becomes "1.234,5". The settings
    // are read at the call, so UseDecimal has to run first.
    QString result(text);
    const TFormatSettings& settings = FormatSettings();
    result.replace(u'D', settings.DecimalSeparator);
    result.replace(u'T', settings.ThousandSeparator);
    return result;
}

struct ParseCase {
    TEditBase base;
    const char* text;
    enum { Stores, Refused, ConversionError } outcome;
    double value = 0;             // Stores: the stored value
    const char* shown = nullptr;  // Stores: the text shown afterwards, when it matters
    int selStart = 0;             // Refused: the bad characters selected
    int selLength = 0;
};

// A refused selection spans from the first bad character to the last, good ones between included:
// "1x2y" gives start 1, length 3. In "1D2D3" only the second separator is bad, at 3. "3G" is a
// valid number too large for an integer and is clamped, while plain digits that do not fit throw.
// The long value for "5m" is 5 times a single-precision 0.001.
const ParseCase kCases[] = {
    {ebFloat, "12k", ParseCase::Stores, 12000},
    {ebFloat, "5m", ParseCase::Stores, 0.0050000002374872565},
    {ebFloat, "1E3", ParseCase::Stores, 1000},
    {ebFloat, "E3", ParseCase::Stores, 1000},
    {ebFloat, "1E", ParseCase::Stores, double(1E18f)},  // the single-precision factor
    {ebFloat, "k", ParseCase::Stores, 1000},
    {ebFloat, "-", ParseCase::Stores, 0, "0"},
    {ebFloat, "1T234D5", ParseCase::Stores, 1234.5},
    {ebFloat, "-1D5E-3", ParseCase::Stores, -0.0015},
    {ebFloat, "%12", ParseCase::Stores, 12, "12"},
    {ebFloat, "!2D5", ParseCase::Stores, 2.5},
    {ebFloat, "1D2D3", ParseCase::Refused, 0, nullptr, 3, 1},
    {ebFloat, "1x2y", ParseCase::Refused, 0, nullptr, 1, 3},
    {ebFloat, "1e", ParseCase::ConversionError},
    {ebInt, "3M", ParseCase::Stores, 3000000},
    {ebInt, "3G", ParseCase::Stores, 2147483647, "2147483647"},
    {ebInt, "$FF", ParseCase::Stores, 255, "255"},
    {ebInt, "&101", ParseCase::Stores, 5, "5"},
    {ebInt, "-12", ParseCase::Stores, -12},
    {ebInt, "1T000", ParseCase::Stores, 1000},
    {ebInt, "5m", ParseCase::Refused, 0, nullptr, 1, 1},
    {ebInt, "1D5", ParseCase::Refused, 0, nullptr, 1, 1},
    {ebInt, "99999999999", ParseCase::ConversionError},
    {ebInt, "$123456789", ParseCase::ConversionError},
    {ebHex, "ff", ParseCase::Stores, 255, "FF"},
    {ebHex, "-1", ParseCase::Refused, 0, nullptr, 0, 1},
    {ebBin, "101", ParseCase::Stores, 5, "101"},
    {ebBin, "102", ParseCase::Refused, 0, nullptr, 2, 1},
};

class NumEditParseTest : public NumEditFixture, public ::testing::WithParamInterface<char16_t> {};

TEST_P(NumEditParseTest, AcceptedAndRefusedForms) {
    UseDecimal(GetParam());
    TAbNumSpin* field = AddField("Field");
    for (const ParseCase& c : kCases) {
        const QString text = Localised(c.text);
        SCOPED_TRACE(text.toStdString() + " in base " + std::to_string(c.base));
        field->SetEditBase(c.base);
        // No row stores 77, so the two failing outcomes can tell an untouched value from a stored
        // one. It is written before the text, because writing a value also rewrites the text.
        field->SetValue(77);
        field->SetText(text);
        switch (c.outcome) {
            case ParseCase::Stores:
                EXPECT_TRUE(field->CheckText(true));
                EXPECT_DOUBLE_EQ(field->Value(), c.value);
                EXPECT_EQ(field->State(), esNormal);
                if (c.shown != nullptr) {
                    EXPECT_EQ(field->Text(), QString(c.shown));
                }
                break;
            case ParseCase::Refused:
                EXPECT_FALSE(field->CheckText(true));
                EXPECT_DOUBLE_EQ(field->Value(), 77);
                EXPECT_EQ(field->State(), esError);
                EXPECT_EQ(field->SelStart(), c.selStart);
                EXPECT_EQ(field->SelLength(), c.selLength);
                break;
            case ParseCase::ConversionError:
                EXPECT_THROW(field->CheckText(true), EConvertError);
                EXPECT_DOUBLE_EQ(field->Value(), 77);
                break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(DecimalSeparators, NumEditParseTest, ::testing::Values(u'.', u','));

TEST_F(NumEditFixture, TypedTextIsCheckedButNotApplied) {
    TAbNumSpin* field = AddField("Field");
    field->SetValue(3);
    field->SetText("45");
    EXPECT_EQ(field->State(), esEditing);
    EXPECT_EQ(field->Color(), clLime);
    EXPECT_DOUBLE_EQ(field->Value(), 3);
    field->SetText("4x5");
    EXPECT_EQ(field->State(), esError);
    EXPECT_EQ(field->Color(), clRed);
    // The text is compared with that of the stored value, so typing the old number back ends the
    // editing state without applying anything.
    field->SetText("3");
    EXPECT_EQ(field->State(), esNormal) << "the text of the stored value";
    EXPECT_EQ(field->Color(), clWindow);
}

}  // namespace
