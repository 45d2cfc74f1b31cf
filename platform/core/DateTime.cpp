/*
 * Converts between TDateTime, a count of days with the time of day as fraction, and calendar
 * fields. Encoding checks the fields and goes through DaysFromCivil; decoding goes through
 * SplitDateTime, which rounds to whole milliseconds, and CivilFromDays. The fraction counts
 * forward from midnight even when the day number is negative, so values are split and joined by
 * helpers rather than by plain addition.
 */
#include "platform/core/DateTime.h"

#include "platform/core/Exception.h"
#include "platform/core/Rounding.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr std::int64_t kMSecsPerDay = 86400000;
// Days from 1970-01-01 back to the TDateTime epoch, 1899-12-30.
constexpr std::int64_t kEpochOffset = 25569;

// Days since 1970-01-01 of a proleptic Gregorian date.
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    // Years are counted from March, which puts the leap day last; January and February belong to
    // the year before. For 2000-03-01, era is 5 and yoe and doy are 0, giving 5 * 146097 - 719468
    // = 11017.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // The corrections take out the leap days before dividing by 365. The last one matters on the
    // final day of an era: 146096 - 100 + 4 - 1 = 145999 gives year 399, where 146000 would give
    // 400.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    day = int(doy - (153 * mp + 2) / 5 + 1);
    month = int(mp < 10 ? mp + 3 : mp - 9);
    year = int(yoe + era * 400 + (month <= 2));
}

struct Split {
    std::int64_t days;   // since the epoch
    std::int64_t msecs;  // of the day, 0 .. kMSecsPerDay - 1
};

// The fraction is taken without its sign: -1.25 is day -1 at 06:00. A time that rounds up to 24:00
// becomes midnight of the next day, which is one higher for negative days too.
Split SplitDateTime(TDateTime dt) {
    Split s{Trunc(dt), Round(std::fabs(dt - std::trunc(dt)) * double(kMSecsPerDay))};
    if (s.msecs == kMSecsPerDay) {
        s.msecs = 0;
        ++s.days;
    }
    return s;
}

[[noreturn]] void RaiseDateEncode() {
    throw EConvertError("Invalid argument to date encode");
}

}  // namespace

bool IsLeapYear(int Year) {
    return Year % 4 == 0 && (Year % 100 != 0 || Year % 400 == 0);
}

// Month must be 1 to 12, as it indexes the table unchecked.
int DaysInAMonth(int Year, int Month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return Month == 2 && IsLeapYear(Year) ? 29 : kDays[Month - 1];
}

bool TryEncodeDate(int Year, int Month, int Day, TDateTime& Date) {
    // The month is tested before DaysInAMonth uses it. Date is left untouched on failure.
    if (Year < 1 || Year > 9999 || Month < 1 || Month > 12 || Day < 1 ||
        Day > DaysInAMonth(Year, Month)) {
        return false;
    }
    Date = TDateTime(DaysFromCivil(Year, Month, Day) + kEpochOffset);
    return true;
}

TDateTime EncodeDate(int Year, int Month, int Day) {
    TDateTime d = 0;
    if (!TryEncodeDate(Year, Month, Day, d)) {
        RaiseDateEncode();
    }
    return d;
}

bool TryEncodeTime(int Hour, int Min, int Sec, int MSec, TDateTime& Time) {
    if (Hour < 0 || Hour > 23 || Min < 0 || Min > 59 || Sec < 0 || Sec > 59 || MSec < 0 ||
        MSec > 999) {
        return false;
    }
    // The largest count, 86399999, fits an int; 06:00 gives 21600000 / 86400000 = 0.25.
    Time = double(((Hour * 60 + Min) * 60 + Sec) * 1000 + MSec) / double(kMSecsPerDay);
    return true;
}

TDateTime EncodeTime(int Hour, int Min, int Sec, int MSec) {
    TDateTime t = 0;
    if (!TryEncodeTime(Hour, Min, Sec, MSec, t)) {
        throw EConvertError("Invalid argument to time encode");
    }
    return t;
}

void DecodeDate(TDateTime DateTime, int& Year, int& Month, int& Day) {
    CivilFromDays(SplitDateTime(DateTime).days - kEpochOffset, Year, Month, Day);
}

void DecodeTime(TDateTime DateTime, int& Hour, int& Min, int& Sec, int& MSec) {
    const std::int64_t ms = SplitDateTime(DateTime).msecs;
    Hour = int(ms / 3600000);
    Min = int(ms / 60000 % 60);
    Sec = int(ms / 1000 % 60);
    MSec = int(ms % 1000);
}

int DayOfWeek(TDateTime DateTime) {
    // The epoch was a Saturday.
    const std::int64_t days = SplitDateTime(DateTime).days;
    // 1 is Sunday and 7 Saturday. Adding 7 lifts the negative remainder of days before the epoch:
    // day -1 gives (-1 + 13) % 7 + 1 = 6, a Friday.
    return int(((days % 7) + 7 + 6) % 7) + 1;
}

TDateTime DateOf(TDateTime DateTime) {
    return TDateTime(SplitDateTime(DateTime).days);
}

TDateTime TimeOf(TDateTime DateTime) {
    return double(SplitDateTime(DateTime).msecs) / double(kMSecsPerDay);
}

TDateTime CombineDateTime(TDateTime Date, TDateTime Time) {
    const double days = std::trunc(Date);
    const double time = std::fabs(Time - std::trunc(Time));
    // Before the epoch the time is subtracted, to match SplitDateTime: day -1 with 0.25 gives
    // -1.25.
    return days >= 0 ? days + time : days - time;
}

TDateTime IncMonth(TDateTime DateTime, int NumberOfMonths) {
    int y = 0;
    int m = 0;
    int d = 0;
    DecodeDate(DateTime, y, m, d);
    const std::int64_t months = std::int64_t(y) * 12 + (m - 1) + NumberOfMonths;
    // Rounds down for negative counts too, so newMonth stays within 1 to 12.
    const std::int64_t newYear = months >= 0 ? months / 12 : (months - 11) / 12;
    const int newMonth = int(months - newYear * 12) + 1;
    if (newYear < 1 || newYear > 9999) {
        RaiseDateEncode();
    }
    // The day is cut to the new month's length: 2023-01-31 plus one month gives 2023-02-28.
    const int newDay = std::min(d, DaysInAMonth(int(newYear), newMonth));
    return CombineDateTime(EncodeDate(int(newYear), newMonth, newDay), TimeOf(DateTime));
}

TDateTime IncYear(TDateTime DateTime, int NumberOfYears) {
    int y = 0;
    int m = 0;
    int d = 0;
    DecodeDate(DateTime, y, m, d);
    const std::int64_t newYear = std::int64_t(y) + NumberOfYears;
    if (newYear < 1 || newYear > 9999) {
        RaiseDateEncode();
    }
    return CombineDateTime(EncodeDate(int(newYear), m, d), TimeOf(DateTime));
}

TDateTime Date() {
    // Date and Time each read the clock, so a caller that needs both for one moment should split a
    // single Now().
    return DateOf(Now());
}

TDateTime Time() {
    return TimeOf(Now());
}
