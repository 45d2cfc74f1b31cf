/*
 * Tests the Windows-1252 conversions in both directions, for whole strings and single characters,
 * including the replacement of characters the code page lacks.
 */
#include "platform/core/CodePages.h"

#include <gtest/gtest.h>

namespace {

TEST(CodePages, EveryWindows1252ByteSurvivesARoundTrip) {
    AnsiString all;
    for (int b = 0; b <= 0xFF; ++b) {
        all.push_back(char(b));
    }
    const String decoded = DecodeWindows1252(all);
    // One character for each byte, even for bytes without an assigned character; otherwise the way
    // back would lose them.
    ASSERT_EQ(decoded.size(), 256);
    EXPECT_EQ(EncodeWindows1252(decoded), all);
}

struct CharCase {
    unsigned byte;
    char16_t character;
};

TEST(CodePages, Windows1252MapsItsHighControlsToTheirCharacters) {
    const CharCase cases[] = {
        {0x80, 0x20AC}, {0x85, 0x2026}, {0x8A, 0x0160}, {0x96, 0x2013},
        {0x9F, 0x0178}, {0xA0, 0x00A0}, {0xE9, 0x00E9}, {0x41, u'A'},
    };
    for (const CharCase& c : cases) {
        EXPECT_EQ(DecodeWindows1252(char(c.byte)).unicode(), c.character) << c.byte;
        EXPECT_EQ(std::uint8_t(EncodeWindows1252(Char(c.character))), c.byte) << c.byte;
    }
}

TEST(CodePages, CharactersACodePageLacksBecomeQuestionMarks) {
    const String text = QString::fromUtf8("a\u0100\u20ac\U0001F600z");
    // The euro sign becomes byte 0x80. The emoji takes two UTF-16 units but gives one question
    // mark.
    EXPECT_EQ(EncodeWindows1252(text), AnsiString("a?\x80?z"));
}

}  // namespace
