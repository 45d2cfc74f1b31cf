// The page core: hexadecimal forms, the hex and tagged-field routines, the writer's field
// kinds and the reader's, checked against the byte conventions' own examples.
#include "device/ConfigPage.h"
#include "device/HexStrToInt.h"
#include "device/PageReader.h"
#include "device/PageWriter.h"
#include "device/TaggedField.h"
#include "platform/core/Exception.h"
#include "tests/device/PageBytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

// Exercises the conversions between values, text and the 64 bytes of a configuration page, without
// a window. Field routines are fed through a PageWriter, whose finished page is compared byte by
// byte or handed to a PageReader. The writer appends at a position that moves on with each field,
// while the reader takes an offset with each call. Tables hold the edge cases: wrong digits,
// missing tags, rounding, values too large for their field, and characters outside the code page.
TEST(HexStrToIntTest, DigitsOfEitherCase) {
    // An empty text counts as 0, and nine digits raise nothing: 100000000, one past 32 bits, comes
    // back as 0.
    const struct {
        const char* text;
        int value;
    } cases[] = {{"FF", 255}, {"0a", 10}, {"", 0}, {"7fffffff", 0x7FFFFFFF}, {"100000000", 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(HexStrToInt(QString::fromUtf8(c.text)), c.value) << c.text;
    }
}

TEST(HexStrToIntTest, OtherCharactersRaise) {
    for (const char* text : {"G1", "1 ", "-1", "0x1"}) {
        try {
            HexStrToInt(QString::fromUtf8(text));
            ADD_FAILURE() << text;
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("No Hex-Number"));
        }
    }
    EXPECT_THROW(HexStrToInt(QStringLiteral("\u00C4")), EConvertError);
}

// Byte i holds i * 4 + 3, from 3 up to 63 * 4 + 3 = 255, so no value wraps or repeats and a byte
// out of place shows.
ConfigPage CountingPage() {
    ConfigPage page{};
    for (int i = 0; i < kPageSize; ++i) {
        page[i] = std::uint8_t(i * 4 + 3);
    }
    return page;
}

TEST(PageTextTest, HexTextRoundTripsAndIgnoresCase) {
    const ConfigPage page = CountingPage();
    const String hex = PageHexText(page);
    ASSERT_EQ(hex.size(), 128);
    EXPECT_EQ(hex, hex.toUpper());
    EXPECT_TRUE(hex.startsWith(QStringLiteral("03070B0F")));
    EXPECT_EQ(PageFromHexText(hex), page);
    EXPECT_EQ(PageString(PageFromHexText(hex.toLower())), PageString(PageFromHexText(hex)));
    // The receive paths pass the rest of the line: what follows the 128 digits is not read.
    EXPECT_EQ(PageFromHexText(hex + QStringLiteral("\r")), page);
}

TEST(PageTextTest, PageStringCarriesEveryByteAsItsCode) {
    const String text = PageString(CountingPage());
    ASSERT_EQ(text.size(), 64);
    EXPECT_EQ(text[63].unicode(), 255);
    EXPECT_EQ(text[0].unicode(), 3);
}

// Apart from the first two, the texts have at least 128 characters, so only a wrong digit can make
// them fail. The one with a leading colon has 129: a good page further along does not count.
TEST(PageTextTest, ShortOrBadTextGivesNoPage) {
    const String hex = PageHexText(CountingPage());
    // A wrong digit in either place of a pair, also one just past '9' or before 'A'.
    for (const String& bad : {hex.left(127), String(), hex.left(126) + QStringLiteral("G0"),
                              hex.left(126) + QStringLiteral("0g"), QStringLiteral(":") + hex,
                              hex.left(1) + QStringLiteral("@") + hex.mid(2)}) {
        EXPECT_THROW(PageFromHexText(bad), EConvertError) << bad.size();
    }
}

TEST(TaggedFieldTest, TextAfterTagUpToTerminator) {
    const struct {
        const char* tag;
        const char* line;
        char terminator;
        const char* field;
    } cases[] = {
        {"SN:", "SN:1234;Ver:2;", ';', "1234"},
        {"SN:", "Ver:2;", ';', ""},
        {"SN:", "SN:;Ver:2;", ';', ";Ver:2"},  // the first character is always taken
        {"SN:", "Ver:2;SN:", ';', ""},         // tag ends the line
        {"SN:", "SN:1234", ';', "1234"},       // no terminator: the rest of the line
        {"SN:", "SN:;", ';', ";"},
        {"+CMT: \"", "+CMT: \"+2782\",,\"x\"", '"', "+2782"},
        {"C1:", "C1:17#C2:3#", '#', "17"},
    };
    for (const auto& c : cases) {
        // The search for the terminator starts at the second character after the tag. In
        // "SN:;Ver:2;" the first semicolon is therefore taken as text and the field runs to the
        // next one. An empty result means the tag is absent or ends the line; the two look the
        // same to a caller.
        EXPECT_EQ(ExtractTaggedField(QString::fromUtf8(c.tag), QString::fromUtf8(c.line),
                                     QChar(c.terminator)),
                  QString::fromUtf8(c.field))
            << c.line;
    }
}

// A page of one field of the given kind, the rest zero.
ConfigPage Written(const std::function<void(PageWriter&)>& Field) {
    PageWriter writer;
    Field(writer);
    // Finish raises on a page that is not full, so whatever the field left is filled with zeros.
    writer.Zero(kPageSize - writer.Position());
    return writer.Finish();
}

TEST(PageWriterTest, FixedPointAndSixteenBitValues) {
    // Fixed16_16 keeps the whole part in the first two bytes and the fraction in the last two:
    // -1.5 is -2 + 0.5, so FF FE 80 00. Word16 rounds, and a half goes to the even neighbour: 2.5
    // gives 2, 3.5 gives 4. Larger values keep their low bits: 1e12 is E8D4A51000 in hexadecimal,
    // which leaves 10 00.
    const struct {
        double value;
        const char* fixed;
        const char* word;
    } cases[] = {
        {1.0, "00 01 00 00", "00 01"},
        {0.0625, "00 00 10 00", "00 00"},
        {-1.5, "FF FE 80 00", "FF FE"},
        {2.5, "00 02 80 00", "00 02"},
        {3.5, "00 03 80 00", "00 04"},
        {-32, "FF E0 00 00", "FF E0"},
        {-2.5, "FF FD 80 00", "FF FE"},
        {60000, "EA 60 00 00", "EA 60"},
        {1e12, "10 00 00 00", "10 00"},
        {-1e12, "F0 00 00 00", "F0 00"},
        {1e300, "00 00 00 00", "00 00"},
        {32767.5, "7F FF 80 00", "80 00"},
        {std::numeric_limits<double>::max(), "00 00 00 00", "00 00"},
    };
    for (const auto& c : cases) {
        EXPECT_PAGE_BYTES(Written([&](PageWriter& w) { w.Fixed16_16(c.value); }), 0, c.fixed)
            << c.value;
        EXPECT_PAGE_BYTES(Written([&](PageWriter& w) { w.Word16(c.value); }), 0, c.word) << c.value;
    }
    EXPECT_PAGE_BYTES(Written([](PageWriter& w) { w.Word16(std::nan("")); }), 0, "00 00");
}

TEST(PageWriterTest, TextsTakeExactlyTheirWidth) {
    EXPECT_PAGE_BYTES(Written([](PageWriter& w) { w.Text(QStringLiteral("Normal"), 10); }), 0,
                      "4E 6F 72 6D 61 6C 00 00 00 00 00");
    // Longer than the width: cut, one byte a character.
    const ConfigPage cut = Written([](PageWriter& w) {
        w.Text(QStringLiteral("ab\u20ACd\u00E9fgh"), 6);
        // The X has to land in byte 6, right after the cut text. The euro sign before it takes the
        // single byte 80.
        w.Text(QStringLiteral("X"), 1);
    });
    EXPECT_PAGE_BYTES(cut, 0, "61 62 80 64 E9 66 58");
    const ConfigPage slot =
        Written([](PageWriter& w) { w.PhoneBookSlot(17, QStringLiteral("+27821234567890123")); });
    // The first byte counts the characters kept: 15 (0F) of the 18 given, with a NUL as the last
    // of the 17 bytes.
    EXPECT_PAGE_BYTES(slot, 0, "0F 2B 32 37 38 32 31 32 33 34 35 36 37 38 39 30 00");
}

TEST(PageWriterTest, OtherKindsAndPageSize) {
    const ConfigPage page = Written([](PageWriter& w) {
        w.StatusByte(0x1A5);
        w.Count16(70000);
        w.Count8(300);
        w.Unsigned32(-2);
        w.Byte(258);
        w.PackedDecimal(QStringLiteral("123"), 2);
        w.Raw(QStringLiteral("AN"), 2);
    });
    // Values too wide for their field lose their high bits: 70000 is 0x11170 and leaves 11 70, 300
    // is 0x12C and leaves 2C. Packed decimals go two digits a byte from the left, so 123 becomes
    // 12 30.
    EXPECT_PAGE_BYTES(page, 0, "A5 11 70 2C FF FF FF FE 02 12 30 41 4E 00");
    PageWriter full;
    full.Zero(63);
    EXPECT_THROW(full.Finish(), Exception);
    // One byte is left and a word needs two. The refusal must not move the position, or the status
    // byte below would not fit at 63.
    EXPECT_THROW(full.Word16(1), Exception);
    full.StatusByte(1);
    EXPECT_EQ(full.Finish()[63], 1);
}

// Page texts travel in the system's code page (Windows-1252) both ways, as every wire text;
// a character it lacks is "?".
TEST(PageTextCodePageTest, TextsWriteAndReadInTheSystemCodePage) {
    const struct {
        const char16_t* text;
        const char* bytes;
        const char16_t* readBack;
    } cases[] = {
        {u"\u20AC", "80", u"\u20AC"},
        {u"\u00E9", "E9", u"\u00E9"},
        {u"\u03A9", "3F", u"?"},
        {u"SN:Caf\u00E9 \u20AC5;", "53 4E 3A 43 61 66 E9 20 80 35 3B", u"SN:Caf\u00E9 \u20AC5;"},
        {u"\u201Eq\u201C \u2026 \u2122", "84 71 93 20 85 20 99", u"\u201Eq\u201C \u2026 \u2122"},
        {u"\u0160\u017D\u0161\u017E\u0178\u0152\u0153", "8A 8E 9A 9E 9F 8C 9C",
         u"\u0160\u017D\u0161\u017E\u0178\u0152\u0153"},
        {u"\u00FF\u00A0\u00A3", "FF A0 A3", u"\u00FF\u00A0\u00A3"},
        {u"\u4E2D\u0100\U0001F600x", "3F 3F 3F 78", u"???x"},
    };
    for (const auto& c : cases) {
        const String text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        const ConfigPage page = Written([&](PageWriter& w) { w.Text(text, 16); });
        EXPECT_PAGE_BYTES(page, 0, c.bytes);
        // Only as many bytes are read as the table lists, because Text keeps NULs and would return
        // the padding too.
        EXPECT_EQ(PageReader(page).Text(0, int(Bytes(c.bytes).size())).toStdString(),
                  QString::fromUtf16(c.readBack).toStdString());
    }
}

// Every byte of 0x80 to 0x9F reads as its character of the code page and writes back as
// itself, the five the code page leaves undefined included.
TEST(PageTextCodePageTest, HighBytesReadBackAndWriteAgain) {
    ConfigPage page{};
    for (int i = 0; i < 32; ++i) {
        page[i] = std::uint8_t(0x80 + i);
    }
    const String text = PageReader(page).Text(0, 32);
    EXPECT_EQ(text[0], QChar(0x20AC));
    EXPECT_EQ(text[0x0A], QChar(0x0160));
    EXPECT_EQ(text[0x1F], QChar(0x0178));
    EXPECT_EQ(text[0x01], QChar(0x0081));
    const ConfigPage again = Written([&](PageWriter& w) { w.Text(text, 32); });
    EXPECT_EQ(again, page);
}

TEST(PageReaderTest, ValuesByOffset) {
    ConfigPage page{};
    const std::vector<std::uint8_t> bytes = Bytes("FF E0 80 00 00 00 FF FE 80 00 41 00 42");
    std::copy(bytes.begin(), bytes.end(), page.begin());
    const PageReader reader(page);
    EXPECT_EQ(reader.Signed16(0), -32);
    EXPECT_EQ(reader.Unsigned16(0), 65504);
    EXPECT_EQ(reader.Fixed16_16(2), -32768.0);
    EXPECT_EQ(reader.Fixed16_16(6), -1.5);
    EXPECT_EQ(reader.Text(10, 3), QString::fromUtf16(u"A\0B", 3));
    // The count is in bytes and a NUL does not end the text.
    EXPECT_EQ(reader.PackedDigits(5, 4), QStringLiteral("00FFFE80"));
    EXPECT_EQ(reader.PackedDigits(63, 1), QStringLiteral("00"));
    // Each of these reads would reach byte 64, one past the end; the single byte at 63 above is
    // still allowed.
    EXPECT_THROW(reader.Unsigned16(63), Exception);
    EXPECT_THROW(reader.Text(60, 5), Exception);
    EXPECT_THROW(reader.PackedDigits(62, 3), Exception);
}

}  // namespace
