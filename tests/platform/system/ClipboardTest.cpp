// The clipboard's format numbers, byte blocks and text view, over the test store.
#include "platform/system/Clipboard.h"

#include <gtest/gtest.h>

namespace {

TEST(Clipboard, RegisteredFormatsAreStableNumbersFrom0xC000) {
    const unsigned first = RegisterClipboardFormat(QStringLiteral("Test Format A"));
    const unsigned second = RegisterClipboardFormat(QStringLiteral("Test Format B"));
    // Windows gives registered formats the numbers 0xC000 to 0xFFFF, clear of the predefined ones
    // such as CF_TEXT.
    EXPECT_GE(first, 0xC000u);
    EXPECT_NE(first, second);
    EXPECT_EQ(RegisterClipboardFormat(QStringLiteral("Test Format A")), first);
    // An empty name gets 0, the value for failure.
    EXPECT_EQ(RegisterClipboardFormat(QString()), 0u);
}

TEST(Clipboard, BlocksAndTextReplaceEachOther) {
    // Replaces the clipboard for this test, which relies on it starting without the block.
    const ScopedTestClipboard store;
    const unsigned format = RegisterClipboardFormat(QStringLiteral("Test Block"));
    EXPECT_FALSE(IsClipboardFormatAvailable(format));
    EXPECT_FALSE(GetClipboardBlock(format).has_value());

    // The explicit length of 3 is needed because the block starts with a zero byte, where a C
    // string would end.
    ASSERT_TRUE(SetClipboardBlock(format, QByteArray("\x00\x01x", 3)));
    EXPECT_TRUE(IsClipboardFormatAvailable(format));
    EXPECT_EQ(GetClipboardBlock(format), QByteArray("\x00\x01x", 3));
    EXPECT_FALSE(Clipboard()->HasFormat(CF_TEXT));

    Clipboard()->SetAsText(QStringLiteral("1;2"));
    EXPECT_TRUE(Clipboard()->HasFormat(CF_TEXT));
    EXPECT_EQ(Clipboard()->AsText(), QStringLiteral("1;2"));
    // Setting text drops the earlier block.
    EXPECT_FALSE(IsClipboardFormatAvailable(format));

    // 0xBFFF lies just below the registered range; 0xFFFF is inside it but was not registered
    // here. Both are refused.
    EXPECT_FALSE(SetClipboardBlock(0xBFFF, "x"));
    EXPECT_FALSE(SetClipboardBlock(0xFFFF, "x"));
}

}  // namespace
