/*
 * Pins the string functions at their edges: one-based positions, out-of-range arguments,
 * ASCII-only case folding, quoting and Windows-1252 decoding. Where many inputs share one call, a
 * table of cases feeds a loop that prints the failing input; the other tests are direct checks.
 * The delete and insert test carries one string from step to step, so its lines depend on their
 * order.
 */
#include "platform/core/StringUtils.h"

#include <gtest/gtest.h>

namespace {

// The search starts at the one-based offset, but expected counts from the start of s: "a" in
// "abca" from 2 gives 4, not 3.
struct PosCase {
    const char* sub;
    const char* s;
    int offset;
    int expected;
};

TEST(StringUtils, PosIsOneBasedAndZeroWhenAbsent) {
    const PosCase cases[] = {
        {"SN:", "SN:1234;", 1, 1}, {";", "SN:1234;", 1, 8}, {"x", "abc", 1, 0},
        {"", "abc", 1, 0},         {"a", "abca", 2, 4},     {"a", "abc", 4, 0},
        {"a", "abc", 0, 0},        {"abcd", "abc", 1, 0},
    };
    for (const PosCase& c : cases) {
        EXPECT_EQ(Pos(c.sub, c.s, c.offset), c.expected) << c.sub << " in " << c.s;
    }
}

struct CopyCase {
    const char* s;
    int index;
    int count;
    const char* expected;
};

TEST(StringUtils, CopyClampsToTheText) {
    // An index below 1 counts as 1 and leaves the count whole, so index 0 with count 2 still gives
    // "ab".
    const CopyCase cases[] = {
        {"*SDREC12345", 7, 1000, "12345"},
        {"abc", 0, 2, "ab"},
        {"abc", 2, 1, "b"},
        {"abc", 4, 1, ""},
        {"abc", 1, -1, ""},
        {"abc", -5, 100, "abc"},
        {"", 1, 1, ""},
    };
    for (const CopyCase& c : cases) {
        EXPECT_EQ(Copy(c.s, c.index, c.count), String(c.expected)) << c.s << " " << c.index;
    }
    EXPECT_EQ(Copy("*CPCTC12,0,5#", 7), "12,0,5#");
}

TEST(StringUtils, DeleteAndInsertIgnorePositionsOutsideTheText) {
    String s = "abcdef";
    Delete(s, 2, 2);
    EXPECT_EQ(s, "adef");
    // The text is "adef" here, so the count of 100 is cut to the two characters left from position
    // 3.
    Delete(s, 3, 100);
    EXPECT_EQ(s, "ad");
    Delete(s, 0, 1);
    Delete(s, 3, 1);
    EXPECT_EQ(s, "ad");
    Insert("XY", s, 2);
    EXPECT_EQ(s, "aXYd");
    // Unlike Delete, which does nothing at such positions, Insert moves them to the nearest end:
    // -3 puts the text in front, 99 appends it.
    Insert("<", s, -3);
    Insert(">", s, 99);
    EXPECT_EQ(s, "<aXYd>");
}

TEST(StringUtils, TrimRemovesBlanksAndControlCharacters) {
    EXPECT_EQ(Trim(" \t 42\r\n "), "42");
    EXPECT_EQ(TrimLeft("\x01 a b "), "a b ");
    EXPECT_EQ(TrimRight(" a b\r"), " a b");
    EXPECT_EQ(Trim("   "), "");
}

TEST(StringUtils, PlainCaseFunctionsFoldAsciiOnly) {
    EXPECT_EQ(UpperCase(QString::fromUtf8("abz\u00e9")), QString::fromUtf8("ABZ\u00e9"));
    EXPECT_EQ(LowerCase(QString::fromUtf8("ABZ\u00c9")), QString::fromUtf8("abz\u00c9"));
    EXPECT_EQ(AnsiUpperCase(QString::fromUtf8("\u00e9a")), QString::fromUtf8("\u00c9A"));
    EXPECT_EQ(UpCase(u'q'), Char(u'Q'));
    EXPECT_TRUE(SameText("bsWhidbey", "BSWHIDBEY"));
    EXPECT_FALSE(SameText("abc", "abcd"));
    // The sign shows that case is folded first: by plain character codes "a" (97) would come after
    // "A" (65).
    EXPECT_LT(CompareText("abc", "ABD"), 0);
    EXPECT_GT(CompareText("b", "A"), 0);
    EXPECT_EQ(CompareText("Key", "kEY"), 0);
    EXPECT_LT(CompareText("ab", "abc"), 0);
    EXPECT_TRUE(StartsText("sn:", "SN:Dam"));
}

struct ReplaceCase {
    const char* s;
    const char* from;
    const char* to;
    TReplaceFlags flags;
    const char* expected;
};

TEST(StringUtils, StringReplaceHonoursItsFlags) {
    const ReplaceCase cases[] = {
        {"SN:SiteName;", "SN:", "", rfReplaceAll | rfIgnoreCase, "SiteName;"},
        {"sn:North;sn:Pump;", "SN:", "", rfReplaceAll | rfIgnoreCase, "North;Pump;"},
        {"a-a-a", "a", "b", 0, "b-a-a"},
        {"a-a-a", "a", "b", rfReplaceAll, "b-b-b"},
        {"A-a", "a", "b", rfReplaceAll, "A-b"},
        {"aaa", "aa", "a", rfReplaceAll, "aa"},  // no rescan of the replacement
        {"abc", "", "x", rfReplaceAll, "abc"},
    };
    for (const ReplaceCase& c : cases) {
        EXPECT_EQ(StringReplace(c.s, c.from, c.to, c.flags), String(c.expected)) << c.s;
    }
}

TEST(StringUtils, QuotingDoublesTheQuote) {
    EXPECT_EQ(QuotedStr("it's"), "'it''s'");
    EXPECT_EQ(AnsiQuotedStr("Segoe \"UI\"", u'"'), "\"Segoe \"\"UI\"\"\"");
    // Reading stops at the closing quote, so " rest" is dropped, while a doubled quote inside
    // yields one.
    EXPECT_EQ(AnsiDequotedStr("\"a \"\"b\"\"\" rest", u'"'), "a \"b\"");
    EXPECT_EQ(AnsiDequotedStr("plain", u'"'), "plain");
    EXPECT_EQ(AnsiDequotedStr("\"open", u'"'), "open");
}

TEST(StringUtils, StrPasReadsWindows1252AndToleratesNull) {
    EXPECT_EQ(StrPas(nullptr), "");
    EXPECT_EQ(StrPas("\x80 5"), QString::fromUtf8("\u20ac 5"));
    EXPECT_EQ(StringOfChar(u'0', 3), "000");
    EXPECT_EQ(StringOfChar(u'0', -1), "");
}

}  // namespace
