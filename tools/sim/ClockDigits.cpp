#include "tools/sim/ClockDigits.h"

#include <algorithm>

namespace {

int Pair(std::string_view digits, std::size_t at) {
    return (digits[at] - '0') * 10 + (digits[at + 1] - '0');
}

}  // namespace

std::optional<TDateTime> ParseClockDigits(std::string_view digits) {
    if (digits.size() != kClockDigitCount ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    CivilTime time;
    time.hour = Pair(digits, 0);
    time.minute = Pair(digits, 2);
    time.second = Pair(digits, 4);
    time.day = Pair(digits, 6);
    time.month = Pair(digits, 8);
    time.year = 2000 + Pair(digits, 10);
    const int weekday = digits[12] - '0';
    const auto moment = FromCivil(time);
    if (!moment || ToCivil(*moment).weekday != weekday) {
        return std::nullopt;
    }
    return moment;
}
