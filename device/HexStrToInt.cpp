#include "device/HexStrToInt.h"

#include "platform/core/Exception.h"

int HexDigitValue(char16_t Digit) {
    if (Digit >= u'0' && Digit <= u'9') {
        return Digit - u'0';
    }
    if (Digit >= u'A' && Digit <= u'F') {
        return Digit - u'A' + 10;
    }
    if (Digit >= u'a' && Digit <= u'f') {
        return Digit - u'a' + 10;
    }
    return -1;
}

std::int32_t HexStrToInt(const String& Text) {
    std::uint32_t result = 0;  // unsigned: long texts wrap instead of overflowing
    for (const QChar c : Text) {
        const int digit = HexDigitValue(c.unicode());
        if (digit < 0) {
            throw EConvertError(kNoHexNumber);
        }
        result = result * 16 + std::uint32_t(digit);
    }
    return std::int32_t(result);
}
