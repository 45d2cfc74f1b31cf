/*
 * Converts between the platform's TDateTime and separate calendar fields with Monday-first
 * weekdays; milliseconds are dropped one way and set to zero the other.
 */
#include "tools/sim/CivilTime.h"

#include "platform/core/DateTime.h"

namespace {

// The platform counts weekdays from Sunday (1) to Saturday (7); the controller from Monday.
int MondayFirst(int sundayFirst) {
    // Sunday, 1, gives 6 % 7 + 1 = 7; Monday, 2, gives 7 % 7 + 1 = 1.
    return (sundayFirst + 5) % 7 + 1;
}

}  // namespace

CivilTime ToCivil(TDateTime moment) {
    CivilTime time;
    int milliseconds = 0;
    DecodeDate(moment, time.year, time.month, time.day);
    DecodeTime(moment, time.hour, time.minute, time.second, milliseconds);
    time.weekday = MondayFirst(DayOfWeek(moment));
    return time;
}

std::optional<TDateTime> FromCivil(const CivilTime& time) {
    TDateTime date = 0;
    TDateTime timeOfDay = 0;
    if (!TryEncodeDate(time.year, time.month, time.day, date) ||
        !TryEncodeTime(time.hour, time.minute, time.second, 0, timeOfDay)) {
        return std::nullopt;
    }
    return CombineDateTime(date, timeOfDay);
}
