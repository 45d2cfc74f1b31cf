// Calendar fields of a TDateTime, for the controller's clock and its SD-card days.
#pragma once

#include "platform/core/Clock.h"

#include <optional>

struct CivilTime {
    int year = 1899;
    int month = 12;
    int day = 30;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 6;  // 1 Monday ... 7 Sunday

    bool operator==(const CivilTime&) const = default;
};

CivilTime ToCivil(TDateTime moment);
// The moment of the fields; nullopt when they name no valid date and time. The weekday is
// not read.
std::optional<TDateTime> FromCivil(const CivilTime& time);
