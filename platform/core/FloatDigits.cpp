/*
 * Takes the shortest decimal digits of a double and rounds them as text, so the rounding sees the
 * digits a reader sees and not the binary value.
 */
#include "platform/core/FloatDigits.h"

#include <charconv>
#include <cstdlib>

DecimalDigits ToDecimalDigits(double value) {
    DecimalDigits d;
    d.Negative = value < 0;
    if (value == 0) {
        return d;
    }
    char buffer[64];
    // Shortest round-trip form "d.ddde[+-]xx".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value < 0 ? -value : value,
                                      std::chars_format::scientific);
    const std::string text(buffer, result.ptr);
    const std::size_t e = text.find('e');
    for (std::size_t i = 0; i < e; ++i) {
        if (text[i] != '.') {
            d.Digits.push_back(text[i]);
        }
    }
    // 1234.5 prints as "1.2345e+03", so the digits are 12345 and Exponent is 3 + 1 = 4.
    d.Exponent = std::atoi(text.c_str() + e + 1) + 1;
    while (!d.Digits.empty() && d.Digits.back() == '0') {
        d.Digits.pop_back();
    }
    return d;
}

void RoundToSignificant(DecimalDigits& d, int significant) {
    if (d.IsZero() || significant >= int(d.Digits.size())) {
        return;
    }
    if (significant < 0) {
        d.Digits.clear();
        return;
    }
    const bool roundUp = d.Digits[std::size_t(significant)] >= '5';
    d.Digits.resize(std::size_t(significant));
    // 9.96 to one decimal carries 99 over to 100 with Exponent 2, which is 10. With nothing kept
    // the first digit decides: 0.6 to no decimals becomes a lone 1 with Exponent 1.
    if (roundUp) {
        int i = significant - 1;
        while (i >= 0 && d.Digits[std::size_t(i)] == '9') {
            d.Digits[std::size_t(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++d.Digits[std::size_t(i)];
        } else {
            d.Digits.insert(d.Digits.begin(), '1');
            ++d.Exponent;
        }
    }
    while (!d.Digits.empty() && d.Digits.back() == '0') {
        d.Digits.pop_back();
    }
}
