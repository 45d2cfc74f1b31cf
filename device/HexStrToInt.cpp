#include "device/HexStrToInt.h"

#include "platform/core/Exception.h"

std::int32_t HexStrToInt(const String& Text) {
    std::uint32_t result = 0;  // unsigned: long texts wrap instead of overflowing
    for (const QChar c : Text) {
        const char16_t u = c.unicode();
        std::uint32_t digit = 0;
        if (u >= u'0' && u <= u'9') {
            digit = u - u'0';
        } else if (u >= u'A' && u <= u'F') {
            digit = u - u'A' + 10;
        } else if (u >= u'a' && u <= u'f') {
            digit = u - u'a' + 10;
        } else {
            throw EConvertError(kNoHexNumber);
        }
        result = result * 16 + digit;
    }
    return std::int32_t(result);
}
