/*
 * Checks Format, which fills the specifiers of a format string from a list of typed arguments. The
 * cases cover width, precision, argument choice, the separators from given or process settings,
 * and the errors for a bad format or a missing argument.
 */
#include "platform/core/Exception.h"
#include "platform/core/Format.h"
#include "tests/platform/core/Raised.h"
#include "tests/platform/core/TestSettings.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(Format, FillsEachKindOfSpecifier) {
    const TFormatSettings s = DotSettings();
    EXPECT_EQ(Format("Error writing dcb (%d), %s", {87, "The parameter is incorrect."}, s),
              "Error writing dcb (87), The parameter is incorrect.");
    EXPECT_EQ(Format("COM%d", {1}, s), "COM1");
    // For integers the precision is the least number of digits and the width pads with blanks,
    // even when written with a leading 0: "%05.3d" turns -7 into -007 and then adds one blank.
    EXPECT_EQ(Format("%.2d|%5d|%-5d|%05.3d", {7, 42, 42, -7}, s), "07|   42|42   | -007");
    // A negative number prints in hexadecimal at its argument's own size: eight digits for an int
    // and, on the next line, sixteen for a 64-bit value.
    EXPECT_EQ(Format("%x %X %.4x", {255, -1, 26}, s), "FF FFFFFFFF 001A");
    EXPECT_EQ(Format("%x", {std::int64_t(-1)}, s), "FFFFFFFFFFFFFFFF");
    EXPECT_EQ(Format("%u", {-1}, s), "4294967295");
    // Halves round away from zero, so 0.25 gives 0.3 and 2.5 gives 3.
    EXPECT_EQ(Format("%f|%.1f|%.0f|%8.3f", {2.5, 0.25, 2.5, -1.0}, s), "2.50|0.3|3|  -1.000");
    EXPECT_EQ(Format("%n", {1234567.0}, s), "1,234,567.00");
    EXPECT_EQ(Format("%g|%g|%.3g", {0.1, 1e20, 1234.5}, s), "0.1|1E20|1.23E3");
    EXPECT_EQ(Format("%e", {1000.0}, s), "1.00000000000000E+003");
    EXPECT_EQ(Format("%s|%.3s|%6s|%-4s|", {"abc", "abcdef", "ab", "ab"}, s),
              "abc|abc|    ab|ab  |");
    EXPECT_EQ(Format("100%% %s", {Char(u'!')}, s), "100% !");
    // An index also moves the position for what follows: after "%0:s" the plain "%s" takes
    // argument 1, which is "b" again.
    EXPECT_EQ(Format("%1:s %0:s %s", {"a", "b", "c"}, s), "b a b");
    // Each "*" uses up an argument before the value: 4 is the width for 7, and 1 is the precision
    // for 2.25.
    EXPECT_EQ(Format("%*d|%.*f", {4, 7, 1, 2.25}, s), "   7|2.3");
}

TEST(Format, UsesTheDecimalSeparatorOfItsSettings) {
    EXPECT_EQ(Format("%.2f V", {13.2197}, CommaSettings()), "13,22 V");
    FormatSettingsOverride comma(CommaSettings());
    EXPECT_EQ(Format("%n", {1234.5}), "1.234,50");
}

struct BadFormat {
    const char* format;
    const char* message;
};

TEST(Format, RaisesEConvertErrorForBadFormatsAndMissingArguments) {
    // Each format gets the same two texts, "x" and "y". A number specifier therefore fails on the
    // type, and only the third "%s" runs out of arguments. The message quotes the whole format,
    // not the failing specifier.
    const BadFormat cases[] = {
        {"%d", "Format '%d' invalid or incompatible with argument"},  // a text for %d
        {"%f %d", "Format '%f %d' invalid or incompatible with argument"},
        {"%s %s %s", "No argument for format '%s %s %s'"},
        {"%q", "Format '%q' invalid or incompatible with argument"},
        {"abc %", "Format 'abc %' invalid or incompatible with argument"},
        {"%99999999d", "Format '%99999999d' invalid or incompatible with argument"},
    };
    for (const BadFormat& c : cases) {
        EXPECT_EQ(MessageOf<EConvertError>([&] {
                      Format(c.format, {"x", "y"}, DotSettings());
                  }),
                  String(c.message));
    }
}

}  // namespace
