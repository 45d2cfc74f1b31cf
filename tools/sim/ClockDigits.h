// The controller's clock as 13 digits: hh mm ss dd MM yy and the weekday (1 Monday ... 7
// Sunday), each field two decimal digits; the form of the cable clock command and the clock SMS.
#pragma once

#include "tools/sim/CivilTime.h"

#include <optional>
#include <string_view>

inline constexpr std::size_t kClockDigitCount = 13;

// The moment the digits give; nullopt unless they are 13 digits of a valid date from 2000 on
// whose weekday digit names that date's day of the week.
std::optional<TDateTime> ParseClockDigits(std::string_view digits);
