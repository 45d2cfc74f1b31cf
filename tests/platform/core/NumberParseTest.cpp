/*
 * Checks how text is read as numbers, and how each family of functions reports text it cannot
 * read: the Try forms return false, the Def forms return the caller's default, the plain forms
 * throw EConvertError, and Val gives the position where it stopped. Tables of rows cover the
 * accepted and refused spellings. Float reading also depends on the decimal separator, taken from
 * the settings passed or else from the current override.
 */
#include "platform/core/Exception.h"
#include "platform/core/NumberParse.h"
#include "tests/platform/core/Raised.h"
#include "tests/platform/core/TestSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace {

struct IntCase {
    const char* text;
    std::optional<int> expected;  // nullopt: not an integer
};

// Leading blanks are skipped but a trailing one is refused. Hexadecimal may fill all 32 bits, so
// $FFFFFFFF reads as -1 and the 33-bit $100000000 is refused, while decimal 2147483648 is already
// one past the range.
TEST(StrToInt, ReadsDecimalAndHexadecimalStrictly) {
    const IntCase cases[] = {
        {"42", 42},
        {"  42", 42},
        {"+7", 7},
        {"-7", -7},
        {"$1F", 31},
        {"0x14", 20},
        {"0X14", 20},
        {"x1f", 31},
        {"-$1F", -31},
        {"$FFFFFFFF", -1},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int>::min()},
        {"2147483648", std::nullopt},
        {"$100000000", std::nullopt},
        {"12a", std::nullopt},
        {"42 ", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"$", std::nullopt},
        {"1.5", std::nullopt},
        {"\xd9\xa3", std::nullopt},  // an Arabic-Indic digit is not a decimal digit here
    };
    for (const IntCase& c : cases) {
        const String text = QString::fromUtf8(c.text);
        int value = 0;
        EXPECT_EQ(TryStrToInt(text, value), c.expected.has_value()) << c.text;
        if (c.expected) {
            EXPECT_EQ(value, *c.expected) << c.text;
            EXPECT_EQ(StrToInt(text), *c.expected) << c.text;
        } else {
            // No row expects -99, so getting it back shows that the default was used.
            EXPECT_EQ(StrToIntDef(text, -99), -99) << c.text;
        }
    }
}

TEST(StrToInt, NamesTheTextInItsError) {
    EXPECT_EQ(MessageOf<EConvertError>([] { StrToInt("12a"); }),
              "'12a' is not a valid integer value");
}

TEST(StrToInt64, ReadsTheFullRange) {
    EXPECT_EQ(StrToInt64("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(StrToInt64("$FFFFFFFFFFFFFFFF"), -1);
    EXPECT_EQ(StrToInt64("4294967296"), 4294967296LL);
    // One past the largest 64-bit value, so the default comes back.
    EXPECT_EQ(StrToInt64Def("9223372036854775808", 5), 5);
    EXPECT_THROW(StrToInt64("x"), EConvertError);
}

struct ValCase {
    const char* text;
    int value;
    // Zero when the whole text was read, otherwise the position, counted from 1, of the character
    // that stopped it: 3 for the dot in 12.9, and 1 for empty text. The minus sign counts as a
    // position, but the value of a partly read negative comes without it: -12x gives 12 and 4.
    int code;
};

TEST(Val, StopsAtTheFirstCharacterThatDoesNotBelong) {
    const ValCase cases[] = {
        {"100", 100, 0}, {"-7", -7, 0},
        {"12.9", 12, 3}, {"-12x", 12, 4},
        {"$1F", 31, 0},  {"0xff", 255, 0},
        {"", 0, 1},      {"-", 0, 2},
        {"abc", 0, 1},   {"  5", 5, 0},
        {"1-3", 1, 2},   {"99999999999", 999999999, 10},  // the digit that would overflow
    };
    for (const ValCase& c : cases) {
        // Both start at -1, which no row expects, so an output left unwritten fails the test.
        int value = -1;
        int code = -1;
        Val(c.text, value, code);
        EXPECT_EQ(value, c.value) << c.text;
        EXPECT_EQ(code, c.code) << c.text;
    }
}

struct FloatParseCase {
    const char* text;
    std::optional<double> expected;
};

// Blanks are accepted on both sides here, unlike for integers. Digits may be missing on one side
// of the separator, but not after an exponent mark.
TEST(StrToFloat, ReadsWithTheSettingsDecimalSeparator) {
    const FloatParseCase dotCases[] = {
        {"1.5", 1.5},
        {" -2.25 ", -2.25},
        {"1E3", 1000},
        {"1e-2", 0.01},
        {".5", 0.5},
        {"5.", 5},
        {"+3", 3},
        {"1e", std::nullopt},
        {"1,5", std::nullopt},
        {"1.2.3", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"1,234.5", std::nullopt},  // no thousands separators
        {"1e400", std::nullopt},    // beyond the double range
        {"0.1e999", std::nullopt},
        {"1e-400", 0.0},  // too small to hold reads as zero
        {"inf", std::nullopt},
        {"nan", std::nullopt},
    };
    for (const FloatParseCase& c : dotCases) {
        double value = -1;
        EXPECT_EQ(TryStrToFloat(c.text, value, DotSettings()), c.expected.has_value()) << c.text;
        if (c.expected) {
            EXPECT_DOUBLE_EQ(value, *c.expected) << c.text;
        }
    }
    EXPECT_DOUBLE_EQ(StrToFloat("1,5", CommaSettings()), 1.5);
    // The separator of the settings replaces the dot rather than adding to it.
    EXPECT_THROW(StrToFloat("1.5", CommaSettings()), EConvertError);
}

TEST(StrToFloat, WireNumbersReadTheSameWhateverTheLocale) {
    // With a comma in force, text with a dot still reads when the invariant settings are passed,
    // and a call without settings expects the comma.
    FormatSettingsOverride comma(CommaSettings());
    EXPECT_DOUBLE_EQ(StrToFloat("12.75", TFormatSettings::Invariant()), 12.75);
    EXPECT_DOUBLE_EQ(StrToFloat("12,75"), 12.75);
    EXPECT_DOUBLE_EQ(StrToFloatDef("x", 3.5), 3.5);
    EXPECT_EQ(MessageOf<EConvertError>([] { StrToFloat("1e"); }),
              "'1e' is not a valid floating point value");
}

}  // namespace
