/*
 * Checks how numbers are rendered through patterns of digit placeholders, sections, literals and
 * exponents. One table covers the patterns with fixed settings; a second case changes the
 * separators, first by argument and then for the whole process.
 */
#include "platform/core/FormatFloat.h"
#include "tests/platform/core/TestSettings.h"

#include <gtest/gtest.h>

namespace {

struct FloatPatternCase {
    const char* pattern;
    double value;
    const char* expected;
};

TEST(FormatFloat, RendersThePatternsInUse) {
    // Rounding works on the decimal text: the double nearest 2.675 lies slightly below it, yet
    // "0.00" gives 2.68. A "0" forces a digit and a "#" shows one only where needed, so
    // "#0.000000#" renders 1.5 as 1.500000. The section is chosen with rounding in mind: -0.01
    // under "0.0;(0.0);'zero'" rounds to nothing and takes the zero section, or the first section
    // where no third is given.
    const FloatPatternCase cases[] = {
        {"0.00", 0.125, "0.13"},  // decimal text rounded half away from zero
        {"0.00", -0.125, "-0.13"},
        {"0.00", 2.675, "2.68"},
        // Numeric fields.
        {"#0.#", 16.4, "16.4"},
        {"#0.#", 16.0, "16"},
        {"#0.#", 0.04, "0"},
        {"#0.#", -0.25, "-0.3"},
        {"#0", 16.4, "16"},
        {"#0", 16.5, "17"},
        {"#0", 1234567, "1234567"},
        {"#0.000000#", 1335.0 / 65536.0, "0.0203705"},
        {"#0.000000#", 1.5, "1.500000"},
        {"#0.000000#", 0.02036490, "0.0203649"},
        // Analog value texts.
        {"##0.0", 42.5, "42.5"},
        {"##0.0", 0, "0.0"},
        {"##0.0", 1023, "1023.0"},
        // Sections: positive; negative without its sign; zero.
        {"0.0;-0.00", 1.25, "1.3"},
        {"0.0;-0.00", -1.234, "-1.23"},
        {"0.0;(0.0)", -5, "(5.0)"},
        {"0.0;(0.0);'zero'", 0, "zero"},
        {"0.0;(0.0);'zero'", -0.01, "zero"},
        {"0.0;(0.0)", -0.01, "0.0"},
        {"0.0;;'nil'", -2, "-2.0"},  // an empty section falls back to the first
        // Grouping, literals, optional digits.
        {"#,##0.00", 1234567.891, "1,234,567.89"},
        {"#,##0", 999, "999"},
        {"#,##0", -1000, "-1,000"},
        {"'V='0.0' V'", 13.2, "V=13.2 V"},
        {"#", 0, ""},
        {"000", 7, "007"},
        {".00", 12.5, "12.50"},
        // Scientific.
        {"0.00E+00", 12345, "1.23E+04"},
        {"0.00E+00", 0.00012345, "1.23E-04"},
        {"0.0E-0", 1500, "1.5E3"},
        {"0.###E+000", 1, "1E+000"},
        {"0E+0#", 1500, "2E+3"},  // a placeholder after the exponent shows nothing
        {"", 1.5, "1.5"},
        // Beyond 18 integer digits the general format takes over.
        {"#0", 123456789012345678.0, "123456789012345680"},
        {"#0.#", 1e18, "1E18"},
        {"#,##0.00", -1.7e308, "-1.7E308"},
        {"0.00E+00", 1.7e308, "1.70E+308"},
    };
    const TFormatSettings s = DotSettings();
    for (const FloatPatternCase& c : cases) {
        EXPECT_EQ(FormatFloat(c.pattern, c.value, s), String(c.expected))
            << "pattern " << c.pattern << " value " << c.value;
    }
}

TEST(FormatFloat, UsesTheLocaleSeparators) {
    const TFormatSettings s = CommaSettings();
    // In a pattern "," and "." mark grouping and the decimal point whatever the locale; the
    // settings decide which characters appear, here the other way round.
    EXPECT_EQ(FormatFloat("#,##0.00", 1234.5, s), "1.234,50");
    EXPECT_EQ(FormatFloat("#0.#", 16.4, s), "16,4");
    // The overload without settings reads the process settings, so the override must be alive
    // during the call below.
    FormatSettingsOverride comma(s);
    EXPECT_EQ(FormatFloat("0.00", 0.125), "0,13");
}

}  // namespace
