// The decimal digits of a double, as the number formatters need them: the shortest digit
// string that reads back as the same double, rounded as decimal text, halves away from zero
// (so 0.125 to two decimals is 0.13, and 2.675 - shown as 2.675 - is 2.68).
#pragma once

#include <string>

struct DecimalDigits {
    bool Negative = false;
    // Significant digits without trailing zeros; empty for zero.
    std::string Digits;
    // Value = 0.Digits x 10^Exponent, so Exponent is the number of integer digits.
    int Exponent = 0;

    bool IsZero() const { return Digits.empty(); }
    // The digit at a position counted from the first significant one; '0' beyond the end.
    char At(int index) const {
        return index >= 0 && index < int(Digits.size()) ? Digits[std::size_t(index)] : '0';
    }
};

// The value must be finite.
DecimalDigits ToDecimalDigits(double value);

// Keeps `significant` digits (may be 0 or negative: rounding then happens left of the first
// digit), rounding half away from zero and dropping trailing zeros.
void RoundToSignificant(DecimalDigits& d, int significant);
// Rounds to `decimals` digits after the decimal point.
inline void RoundToDecimals(DecimalDigits& d, int decimals) {
    RoundToSignificant(d, d.Exponent + decimals);
}
