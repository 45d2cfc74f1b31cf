/*
 * Checks the functions that turn edit texts into numbers and back, and two text rules, without any
 * form or field. The rules that depend on separators run in a parameterised fixture, once with "."
 * and once with "," as the decimal sign; expected texts are written for "." and converted by
 * Localised. The remaining tests use plain tables or single calls, with stress on bad and
 * overflowing input.
 */
#include "edits/AdvEditNumbers.h"

#include "platform/core/FormatSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The two separator settings every number rule is checked under.
struct Separators {
    char16_t decimal;
    char16_t thousand;
};

TFormatSettings SettingsWith(Separators S) {
    TFormatSettings settings;
    settings.DecimalSeparator = S.decimal;
    settings.ThousandSeparator = S.thousand;
    return settings;
}

// Swaps "." and "," in a text written for the "." decimal setting.
String Localised(const char* Text, Separators S) {
    String text = QString::fromUtf8(Text);
    if (S.decimal == u',') {
        for (QChar& c : text) {
            // Both signs are exchanged in one step per character. Two replacements in a row would
            // turn the first sign back again; this way "1,234.5" becomes "1.234,5".
            c = c == u'.' ? QChar(u',') : (c == u',' ? QChar(u'.') : c);
        }
    }
    return text;
}

// The base constructor puts the parameter's separators in force before a test body runs, and they
// stay for as long as the fixture lives.
class NumberRulesTest : public ::testing::TestWithParam<Separators> {
protected:
    NumberRulesTest() : settings_(SettingsWith(GetParam())) {}
    String L(const char* Text) const { return Localised(Text, GetParam()); }

private:
    FormatSettingsOverride settings_;
};

TEST_P(NumberRulesTest, ClassifyNumberSortsTexts) {
    const struct {
        // A minus may stand at either end but only once. Any grouping makes the number a decimal,
        // so "-1,234" is one though it has no fraction, while wrong grouping such as "1,2,345" is
        // invalid. Hexadecimal digits count only if the text is not a plain number.
        const char* text;
        TNumberClass expected;
    } cases[] = {
        {"", ncInvalid},    {"123", ncInteger},     {"-12", ncInteger},   {"12-", ncInteger},
        {"1.5", ncDecimal}, {"1,234.5", ncDecimal}, {",123", ncInvalid},  {"1,2,345", ncInvalid},
        {"1F", ncHex},      {"ff", ncHex},          {"1.2.3", ncInvalid}, {"--1", ncInvalid},
        {"12x", ncInvalid}, {"-1,234", ncDecimal},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ClassifyNumber(L(c.text)), c.expected) << c.text;
    }
}

TEST_P(NumberRulesTest, EditTextToFloatDropsThousandSeparatorsAndFallsBackToZero) {
    EXPECT_DOUBLE_EQ(EditTextToFloat(L("1,234.5")), 1234.5);
    EXPECT_DOUBLE_EQ(EditTextToFloat(L("-0.25")), -0.25);
    EXPECT_DOUBLE_EQ(EditTextToFloat(L("abc")), 0);
    EXPECT_DOUBLE_EQ(EditTextToFloat(L("-")), 0);
    EXPECT_DOUBLE_EQ(EditTextToFloat(L("1e999")), 0) << "beyond the double range";
}

TEST_P(NumberRulesTest, FormatsFollowTheSeparators) {
    EXPECT_EQ(FixedFormat(3, 2), L("3.00"));
    EXPECT_EQ(NumberFormat(1234.5, 2), L("1,234.50"));
    EXPECT_EQ(GeneralFormat(1234.5), L("1234.5"));
}

INSTANTIATE_TEST_SUITE_P(Separators, NumberRulesTest,
                         ::testing::Values(Separators{u'.', u','}, Separators{u',', u'.'}));

TEST(ValIntTest, ReadsAsThePlatformValDoes) {
    // Reading stops at the first character that does not fit and gives the value so far, so "12.9"
    // yields 12. The sign is not applied after an early stop: "-12x" yields 12. Of eleven nines
    // nine are kept, since a tenth would exceed the largest 32-bit integer, 2147483647.
    const struct {
        const char* text;
        int value;
        bool complete;
    } cases[] = {
        {"100", 100, true},
        {"", 0, false},
        {"-7", -7, true},
        {"12.9", 12, false},
        {"-12x", 12, false},
        {"$1F", 31, true},
        {"0x1f", 31, true},
        {"  42", 42, true},
        {"-", 0, false},
        {"+5", 5, true},
        {"99999999999", 999999999, false},
    };
    for (const auto& c : cases) {
        // The flag starts with the wrong answer, so a call that fails to set it cannot pass.
        bool complete = !c.complete;
        EXPECT_EQ(ValInt(QString::fromUtf8(c.text), &complete), c.value) << c.text;
        EXPECT_EQ(complete, c.complete) << c.text;
    }
}

TEST(HexTextToIntTest, KeepsTheLastEightDigitsAndWraps) {
    EXPECT_EQ(HexTextToInt("ff"), 255);
    // Eight F digits fill all 32 bits, which is -1 as a signed number. With "1G" the bad digit
    // still takes a place, so the result is 1 * 16 + 0.
    EXPECT_EQ(HexTextToInt("FFFFFFFF"), -1);
    EXPECT_EQ(HexTextToInt("1FFFFFFFF"), -1) << "only the last eight count";
    EXPECT_EQ(HexTextToInt("1G"), 16) << "a bad character counts as 0";
}

TEST(MixedCaseTextTest, RecasesNames) {
    // Only the first name with "mc" gets its inner capital: "mcbride" becomes "McBride", but the
    // "mcdonald" after it just "Mcdonald". The rule goes by letters and not by known names, so
    // "mack" becomes "MacK".
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"OLD mcdonald-farm", "Old McDonald-Farm"},
        {"the mcbride mcdonald", "The McBride Mcdonald"},
        {"mcdonald", "McDonald"},
        {"macarthur", "MacArthur"},
        {"mack", "MacK"},
        {"chapter iii", "Chapter III"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MixedCaseText(QString::fromUtf8(c.text)), QString::fromUtf8(c.expected))
            << c.text;
    }
}

TEST(TruncSaturatedTest, SaturatesAndMapsNanToZero) {
    using Limits = std::numeric_limits<std::int64_t>;
    // The fraction is cut towards zero, so -2.7 gives -2 and not -3. Converting a double beyond
    // the 64-bit range is undefined in C++, which is why such values must end at the limits.
    EXPECT_EQ(TruncSaturated(-2.7), -2);
    EXPECT_EQ(TruncSaturated(1e30), Limits::max());
    EXPECT_EQ(TruncSaturated(-1e30), Limits::min());
    EXPECT_EQ(TruncSaturated(std::nan("")), 0);
    EXPECT_EQ(TruncSaturated(std::numeric_limits<double>::infinity()), Limits::max());
}

}  // namespace
