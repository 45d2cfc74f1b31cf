#include "device/ConfigPage.h"

#include "device/HexStrToInt.h"
#include "platform/core/Exception.h"

String PageHexText(const ConfigPage& Page) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    String hex;
    hex.reserve(kPageHexLength);
    for (const std::uint8_t byte : Page) {
        hex.append(QChar(kDigits[byte >> 4]));
        hex.append(QChar(kDigits[byte & 0x0F]));
    }
    return hex;
}

ConfigPage PageFromHexText(const String& Hex) {
    if (Hex.size() < kPageHexLength) {
        throw EConvertError(kNoHexNumber);
    }
    ConfigPage page{};
    for (int i = 0; i < kPageSize; ++i) {
        page[i] = std::uint8_t(HexStrToInt(Hex.mid(2 * i, 2)));
    }
    return page;
}

String PageString(const ConfigPage& Page) {
    String text;
    text.reserve(kPageSize);
    for (const std::uint8_t byte : Page) {
        text.append(QChar(char16_t(byte)));
    }
    return text;
}
