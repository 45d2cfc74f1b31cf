// Integer and floating-point texts with the platform's names and rules.
#pragma once

#include "platform/core/FormatSettings.h"
#include "platform/core/String.h"

#include <concepts>
#include <cstdint>
#include <type_traits>

template <typename T>
concept IntegerValue =
    std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> &&
    !std::same_as<T, char16_t> && !std::same_as<T, char32_t> && !std::same_as<T, wchar_t>;

String IntToStr(std::int64_t Value);
String UIntToStr(std::uint64_t Value);
template <IntegerValue T>
String IntToStr(T Value) {
    if constexpr (std::is_unsigned_v<T> && sizeof(T) == 8) {
        return UIntToStr(Value);
    } else {
        return IntToStr(std::int64_t(Value));
    }
}

// Upper-case hexadecimal with at least Digits digits; a negative value shows its two's
// complement in the width of its type (IntToHex(-1, 1) is "FFFFFFFF" for a 32-bit value).
String IntToHex(std::uint64_t Bits, int Digits);
template <IntegerValue T>
String IntToHex(T Value, int Digits) {
    using Unsigned = std::make_unsigned_t<T>;
    return IntToHex(std::uint64_t(Unsigned(Value)), Digits);
}

enum TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber };

// ffGeneral: Precision significant digits, plain unless the number needs more integer digits
// than Precision or is below 0.00001 (then "1.5E20", exponent with at least Digits digits).
// ffExponent: "d.dddE+ddd", Precision digits, exponent with at least Digits digits.
// ffFixed: Digits decimals (at most Precision significant digits), or the general format for
// a number with more integer digits than Precision; ffNumber adds the thousands separator.
// Digits are rounded as decimal text, halves away from zero; a result that shows as zero has
// no minus sign. NaN and infinities give "NAN", "INF" and "-INF".
String FloatToStrF(double Value, TFloatFormat Format, int Precision, int Digits,
                   const TFormatSettings& Settings);
String FloatToStrF(double Value, TFloatFormat Format, int Precision, int Digits);
// The general format with 15 significant digits.
String FloatToStr(double Value, const TFormatSettings& Settings);
String FloatToStr(double Value);
