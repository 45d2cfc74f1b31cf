/*
 * Checks the fixed table that turns system colour identifiers into RGB values, and the conversion
 * between colours and text in both directions. The round-trip cases expect a name where a colour
 * has one and $ with eight hexadecimal digits otherwise. Reading accepts more forms than writing
 * produces, so those forms have a test of their own.
 */
#include "platform/core/Exception.h"
#include "platform/graphics/ColorIdents.h"
#include "platform/graphics/Colors.h"

#include <gtest/gtest.h>

TEST(Colors, SystemColoursResolveThroughTheFixedTable) {
    // Values hold red in the lowest byte: 0xFF9933 is red 0x33, green 0x99, blue 0xFF.
    EXPECT_EQ(ColorToRGB(clBtnFace), 0xF0F0F0u);
    EXPECT_EQ(ColorToRGB(clWindow), 0xFFFFFFu);
    EXPECT_EQ(ColorToRGB(clWindowText), 0x000000u);
    EXPECT_EQ(ColorToRGB(clHighlight), 0xFF9933u);
    EXPECT_EQ(ColorToRGB(clBtnShadow), 0xA0A0A0u);
    EXPECT_EQ(ColorToRGB(clGrayText), 0x6D6D6Du);
    EXPECT_EQ(ColorToRGB(clRed), 0x0000FFu);
    EXPECT_EQ(ColorToRGB(clNone), 0x1FFFFFFFu);
    // An index with no entry in the table gives black.
    EXPECT_EQ(ColorToRGB(SystemColor(200)), 0u);
}

struct IdentCase {
    TColor color;
    const char* text;
};

class ColorText : public ::testing::TestWithParam<IdentCase> {};

TEST_P(ColorText, WritesAndReadsBack) {
    EXPECT_EQ(ColorToString(GetParam().color), QLatin1String(GetParam().text));
    EXPECT_EQ(StringToColor(QLatin1String(GetParam().text)), GetParam().color);
}

INSTANTIATE_TEST_SUITE_P(
    Graphics, ColorText,
    ::testing::Values(IdentCase{clBlack, "clBlack"}, IdentCase{clRed, "clRed"},
                      IdentCase{clBtnFace, "clBtnFace"}, IdentCase{clNone, "clNone"},
                      IdentCase{clDefault, "clDefault"}, IdentCase{cl3DDkShadow, "cl3DDkShadow"},
                      IdentCase{clMedGray, "clMedGray"},
                      // clLtGray and clDkGray share values with earlier names.
                      IdentCase{clLtGray, "clSilver"}, IdentCase{TColor(0x00123456), "$00123456"},
                      IdentCase{TColor(0xFF0000FF), "$FF0000FF"}));

TEST(ColorText, ReadsNamesWithoutCaseAndIntegersInEveryForm) {
    EXPECT_EQ(StringToColor("CLBTNFACE"), clBtnFace);
    EXPECT_EQ(StringToColor("255"), clRed);
    EXPECT_EQ(StringToColor("$FF"), clRed);
    EXPECT_EQ(StringToColor("0xff"), clRed);
    // As 32 bits, -16777201 is 0xFF00000F, the identifier of clBtnFace.
    EXPECT_EQ(StringToColor("-16777201"), clBtnFace);
    // Decimal text stays within a signed 32-bit integer; hexadecimal covers all 32 bits.
    EXPECT_EQ(StringToColor("-2147483648"), TColor(0x80000000u));
    EXPECT_EQ(StringToColor("$80000000"), TColor(0x80000000u));
    // $1FFFFFFFF needs 33 bits, and 2147483648 is one more than the largest signed 32-bit integer.
    for (const char* bad :
         {"", "clNoSuchColour", "12x", "$", "0x", "$1FFFFFFFF", "2147483648", "+2147483648"}) {
        TColor c = clBlack;
        EXPECT_FALSE(TryStringToColor(QLatin1String(bad), &c)) << bad;
        EXPECT_THROW(StringToColor(QLatin1String(bad)), EConvertError) << bad;
    }
}
