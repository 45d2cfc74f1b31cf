/*
 * Folds the digits from left to right, multiplying by 16 at each step: "1A" gives 1 × 16 + 10 =
 * 26, and "FFFFFFFF" gives −1.
 */
#include "device/HexStrToInt.h"

#include "platform/core/Exception.h"
#include "platform/core/NumberParse.h"

std::int32_t HexStrToInt(const String& Text) {
    std::uint32_t result = 0;  // unsigned: long texts wrap instead of overflowing
    for (const QChar c : Text) {
        const int digit = ValueOfHexDigit(c);
        if (digit < 0) {
            throw EConvertError(kNoHexNumber);
        }
        result = result * 16 + std::uint32_t(digit);
    }
    return std::int32_t(result);
}
