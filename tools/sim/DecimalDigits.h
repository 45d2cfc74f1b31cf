// Fixed-width decimal fields of the controller's commands (clock, SD-card day).
#pragma once

#include <algorithm>
#include <string_view>

inline bool AllDecimalDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The two-digit number at `at`; the caller has checked that both are digits.
inline int TwoDigitNumber(std::string_view text, std::size_t at) {
    return (text[at] - '0') * 10 + (text[at + 1] - '0');
}
