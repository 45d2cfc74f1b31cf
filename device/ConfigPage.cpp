/*
 * Converts a page between its 64 bytes and its text forms; the functions keep no state, and only
 * the parsing direction can refuse its input.
 */
#include "device/ConfigPage.h"

#include "device/HexStrToInt.h"
#include "platform/core/Exception.h"
#include "platform/core/NumberParse.h"

String PageHexText(const ConfigPage& Page) {
    return BytesHexText(Page.data(), kPageSize);
}

String BytesHexText(const std::uint8_t* Bytes, int Count) {
    static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
    // The characters start out uninitialised, so the loop has to write all 2 * Count of them.
    String hex(2 * Count, Qt::Uninitialized);
    char16_t* digit = reinterpret_cast<char16_t*>(hex.data());
    for (int i = 0; i < Count; ++i) {
        *digit++ = kDigits[Bytes[i] >> 4];
        *digit++ = kDigits[Bytes[i] & 0x0F];
    }
    return hex;
}

ConfigPage PageFromHexText(const String& Hex) {
    // Checked first, so that the loop can index up to character 127 without a test of its own.
    if (Hex.size() < kPageHexLength) {
        throw EConvertError(kNoHexNumber);
    }
    // Digit by digit, without a text for each pair: a whole read parses 65 pages.
    ConfigPage page{};
    for (int i = 0; i < kPageSize; ++i) {
        const int high = ValueOfHexDigit(Hex[2 * i]);
        const int low = ValueOfHexDigit(Hex[2 * i + 1]);
        if (high < 0 || low < 0) {
            throw EConvertError(kNoHexNumber);
        }
        // "3a" gives 3 * 16 + 10 = 58; the largest pair, "FF", gives 255 and still fits the byte.
        page[i] = std::uint8_t(high * 16 + low);
    }
    return page;
}

String PageString(const ConfigPage& Page) {
    String text;
    text.reserve(kPageSize);
    for (const std::uint8_t byte : Page) {
        // No code page is involved, and a zero byte becomes a character like the others, so the
        // text is 64 characters long whatever the page holds.
        text.append(QChar(char16_t(byte)));
    }
    return text;
}
