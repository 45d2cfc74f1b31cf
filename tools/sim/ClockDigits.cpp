/*
 * Reads the clock text by fixed positions and leaves the range checks to the calendar conversion.
 */
#include "tools/sim/ClockDigits.h"

#include "tools/sim/DecimalDigits.h"

std::optional<TDateTime> ParseClockDigits(std::string_view digits) {
    if (digits.size() != kClockDigitCount || !AllDecimalDigits(digits)) {
        return std::nullopt;
    }
    CivilTime time;
    time.hour = TwoDigitNumber(digits, 0);
    time.minute = TwoDigitNumber(digits, 2);
    time.second = TwoDigitNumber(digits, 4);
    time.day = TwoDigitNumber(digits, 6);
    time.month = TwoDigitNumber(digits, 8);
    time.year = 2000 + TwoDigitNumber(digits, 10);
    const int weekday = digits[12] - '0';
    const auto moment = FromCivil(time);
    // FromCivil ignores the weekday, so the moment is converted back to compare it; 0, 8 and 9
    // never match.
    if (!moment || ToCivil(*moment).weekday != weekday) {
        return std::nullopt;
    }
    return moment;
}
