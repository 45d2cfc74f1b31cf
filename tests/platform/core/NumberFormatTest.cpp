/*
 * Checks the text the number formatting functions produce, by exact comparison. The integer tests
 * call the converters directly, while the main float test runs a table of rows under settings
 * handed to each call. A call given no settings follows the FormatSettingsOverride alive at that
 * point, so the separator test keeps its two overrides in lifetimes that do not overlap.
 */
#include "platform/core/NumberFormat.h"
#include "tests/platform/core/TestSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

TEST(IntToStr, WritesEveryIntegerWidth) {
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(-7), "-7");
    EXPECT_EQ(IntToStr(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(IntToStr(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
    // An eight-bit integer is a character type in C++, so it must come out as a number and not as
    // the character with code 200.
    EXPECT_EQ(IntToStr(std::uint8_t(200)), "200");
}

// The second argument is the least number of digits, not a limit: 4 is padded to 04, but -1 keeps
// all eight digits when two are asked for. The width of a negative comes from its type, hence
// sixteen digits for the 64-bit -1.
TEST(IntToHex, UpperCaseWithTwosComplementForNegatives) {
    EXPECT_EQ(IntToHex(-1, 8), "FFFFFFFF");
    EXPECT_EQ(IntToHex(-1, 2), "FFFFFFFF");
    EXPECT_EQ(IntToHex(std::int64_t(-1), 8), "FFFFFFFFFFFFFFFF");
    EXPECT_EQ(IntToHex(0x84, 2), "84");
    EXPECT_EQ(IntToHex(4, 2), "04");
    EXPECT_EQ(IntToHex(0xabc, 0), "ABC");
    EXPECT_EQ(IntToHex(0, 0), "0");
}

struct FloatCase {
    double value;
    TFloatFormat format;
    int precision;
    // Decimal places for ffFixed and ffNumber, but the least number of exponent digits for
    // ffGeneral and ffExponent: 123456 with precision 4 and digits 4 rounds to 1.235 and ends in
    // E0005.
    int digits;
    const char* expected;
};

TEST(FloatToStrF, FormatsWithDotSettings) {
    const FloatCase cases[] = {
        // The display labels: fixed, 8 significant digits, 2 decimals.
        {18.0025716, ffFixed, 8, 2, "18.00"},
        {6.3538488, ffFixed, 8, 2, "6.35"},
        {-2, ffFixed, 8, 2, "-2.00"},
        {278 * 0.0475666666666667, ffFixed, 8, 2, "13.22"},
        {0.125, ffFixed, 8, 2, "0.13"},
        {-0.001, ffFixed, 8, 2, "0.00"},              // no minus sign on a zero
        {123456789.0, ffFixed, 8, 2, "1.2345679E8"},  // more integer digits than precision
        {1234.5, ffNumber, 15, 2, "1,234.50"},
        {-1234567.891, ffNumber, 15, 2, "-1,234,567.89"},
        {999.995, ffNumber, 15, 2, "1,000.00"},
        {12, ffNumber, 15, 0, "12"},
        // General: shortest text within the precision.
        {0.1, ffGeneral, 15, 0, "0.1"},
        {1.0 / 3.0, ffGeneral, 15, 0, "0.333333333333333"},
        {1E20, ffGeneral, 15, 0, "1E20"},
        {1.5E-7, ffGeneral, 15, 0, "1.5E-7"},
        {0.00001, ffGeneral, 15, 0, "0.00001"},
        {0.000012, ffGeneral, 15, 0, "0.000012"},
        {0.0000099, ffGeneral, 15, 0, "9.9E-6"},
        {0.00000999, ffGeneral, 4, 4, "9.99E-0006"},
        {123456, ffGeneral, 4, 4, "1.235E0005"},
        {12.5, ffGeneral, 4, 4, "12.5"},
        {0, ffGeneral, 15, 0, "0"},
        // Exponent: every digit of the precision, signed exponent.
        {1000, ffExponent, 15, 3, "1.00000000000000E+003"},
        {-0.00125, ffExponent, 3, 2, "-1.25E-03"},
    };
    const TFormatSettings s = DotSettings();
    for (const FloatCase& c : cases) {
        EXPECT_EQ(FloatToStrF(c.value, c.format, c.precision, c.digits, s), String(c.expected))
            << c.value << " format " << c.format;
    }
}

TEST(FloatToStrF, UsesTheSeparatorsOfItsSettings) {
    EXPECT_EQ(FloatToStrF(1234.5, ffNumber, 15, 2, CommaSettings()), "1.234,50");
    EXPECT_EQ(FloatToStrF(18.0025716, ffFixed, 8, 2, CommaSettings()), "18,00");
    EXPECT_EQ(FloatToStr(0.5, CommaSettings()), "0,5");
    {
        // The inner block destroys this override before the dot one is made.
        FormatSettingsOverride comma(CommaSettings());
        EXPECT_EQ(FloatToStrF(1234.5, ffNumber, 15, 2), "1.234,50");
    }
    FormatSettingsOverride dot(DotSettings());
    EXPECT_EQ(FloatToStrF(1234.5, ffNumber, 15, 2), "1,234.50");
}

TEST(FloatToStrF, NonFiniteValuesHaveNames) {
    const TFormatSettings s = DotSettings();
    EXPECT_EQ(FloatToStr(std::nan(""), s), "NAN");
    EXPECT_EQ(FloatToStr(HUGE_VAL, s), "INF");
    EXPECT_EQ(FloatToStrF(-HUGE_VAL, ffFixed, 8, 2, s), "-INF");
}

}  // namespace
