/*
 * Checks the arithmetic on TDateTime, a double whose whole part counts days from 30 December 1899
 * and whose fraction is the time of day. Dates and times are encoded, decoded, combined and
 * stepped by months and years, on both sides of the epoch. Impossible parts must raise
 * EConvertError. A fake clock stands behind the functions that read the current moment.
 */
#include "platform/core/DateTime.h"
#include "platform/core/Exception.h"
#include "tests/kit/FakeClock.h"
#include "tests/platform/core/Raised.h"

#include <gtest/gtest.h>

namespace {

struct SerialDateCase {
    int year, month, day;
    double serial;
    // Runs from 1 for Sunday to 7 for Saturday.
    int weekday;
};

TEST(DateTime, EncodesAndDecodesDaysSinceTheEpoch) {
    const SerialDateCase cases[] = {
        {1899, 12, 30, 0, 7},   {1899, 12, 29, -1, 6},      {1900, 1, 1, 2, 2},
        {2015, 7, 5, 42190, 1}, {2015, 7, 3, 42188, 6},     {2000, 2, 29, 36585, 3},
        {1, 1, 1, -693593, 2},  {9999, 12, 31, 2958465, 6},
    };
    for (const SerialDateCase& c : cases) {
        EXPECT_DOUBLE_EQ(EncodeDate(c.year, c.month, c.day), c.serial) << c.serial;
        int y = 0, m = 0, d = 0;
        // A time of 18:00 is added so that decoding has a fraction to drop. For serial -1 the
        // combined value is -1.75, which must still decode to 29 December 1899.
        DecodeDate(CombineDateTime(c.serial, 0.75), y, m, d);
        EXPECT_EQ(y, c.year) << c.serial;
        EXPECT_EQ(m, c.month) << c.serial;
        EXPECT_EQ(d, c.day) << c.serial;
        EXPECT_EQ(DayOfWeek(c.serial), c.weekday) << c.serial;
    }
}

TEST(DateTime, TimesRoundToTheMillisecond) {
    const TDateTime t = EncodeTime(14, 5, 9, 250);
    int h = 0, n = 0, s = 0, ms = 0;
    DecodeTime(42188 + t, h, n, s, ms);
    // Packs the four parts into one number, so that a single comparison checks them all: 14, 5, 9
    // and 250 give 140509250.
    EXPECT_EQ(h * 10000000 + n * 100000 + s * 1000 + ms, 140509250);
    DecodeTime(0.999999999, h, n, s, ms);  // rounds up to the next day's midnight
    EXPECT_EQ(h + n + s + ms, 0);
    int y = 0, m = 0, d = 0;
    // The value is under 0.1 ms short of midnight. The date must round as the time does, giving 31
    // December; otherwise the two together would name a moment a day early.
    DecodeDate(0.999999999, y, m, d);
    EXPECT_EQ(d, 31);
    DecodeTime(-1.25, h, n, s, ms);  // before the epoch the fraction still counts forward
    EXPECT_EQ(h, 6);
}

// Dates use a to c as year, month and day; times use all four as hour, minute, second and
// millisecond.
struct BadEncode {
    int a, b, c, d;
};

TEST(DateTime, InvalidPartsRaiseTheEncodeErrors) {
    const BadEncode dates[] = {{2015, 2, 29, 0}, {2015, 13, 1, 0}, {2015, 0, 1, 0},
                               {0, 1, 1, 0},     {10000, 1, 1, 0}, {2015, 4, 31, 0}};
    for (const BadEncode& c : dates) {
        EXPECT_EQ(MessageOf<EConvertError>([&] { EncodeDate(c.a, c.b, c.c); }),
                  "Invalid argument to date encode")
            << c.a << "-" << c.b << "-" << c.c;
    }
    const BadEncode times[] = {
        {24, 0, 0, 0}, {0, 60, 0, 0}, {0, 0, 60, 0}, {0, 0, 0, 1000}, {-1, 0, 0, 0}};
    for (const BadEncode& c : times) {
        EXPECT_EQ(MessageOf<EConvertError>([&] { EncodeTime(c.a, c.b, c.c, c.d); }),
                  "Invalid argument to time encode")
            << c.a << ":" << c.b << ":" << c.c;
    }
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_EQ(DaysInAMonth(2016, 2), 29);
}

struct StepCase {
    int year, month, day, months, toYear, toMonth, toDay;
};

TEST(DateTime, IncMonthCutsTheDayAndKeepsTheTime) {
    // A day the target month lacks becomes that month's last day: 31 January plus one month is 28
    // February in 2015 and 29 February in 2016. Steps may cross years either way, as -13 months
    // from January 2015 gives December 2013.
    const StepCase cases[] = {
        {2015, 1, 31, 1, 2015, 2, 28},    {2016, 1, 31, 1, 2016, 2, 29},
        {2015, 3, 31, -1, 2015, 2, 28},   {2015, 12, 15, 1, 2016, 1, 15},
        {2015, 1, 15, -13, 2013, 12, 15}, {2015, 7, 5, 24, 2017, 7, 5},
    };
    const TDateTime time = EncodeTime(9, 4, 3, 0);
    for (const StepCase& c : cases) {
        const TDateTime moved = IncMonth(EncodeDate(c.year, c.month, c.day) + time, c.months);
        EXPECT_DOUBLE_EQ(moved, EncodeDate(c.toYear, c.toMonth, c.toDay) + time)
            << c.year << "-" << c.month << "-" << c.day << " by " << c.months;
    }
    // The step would reach January 10000, past the last year that can be encoded.
    EXPECT_THROW(IncMonth(EncodeDate(9999, 12, 1), 1), EConvertError);
}

TEST(DateTime, AYearStepFromTheTwentyNinthOfFebruaryRaises) {
    EXPECT_DOUBLE_EQ(IncYear(EncodeDate(2015, 1, 31)), EncodeDate(2016, 1, 31));
    EXPECT_DOUBLE_EQ(IncYear(EncodeDate(2016, 2, 29), 4), EncodeDate(2020, 2, 29));
    EXPECT_DOUBLE_EQ(IncYear(EncodeDate(2016, 3, 1) + 0.5, -1), EncodeDate(2015, 3, 1) + 0.5);
    // Unlike IncMonth, a year step does not shorten the day. 2017 has no 29 February, so the step
    // raises, while four years on from 2016 the day exists.
    EXPECT_EQ(MessageOf<EConvertError>([] { IncYear(EncodeDate(2016, 2, 29)); }),
              "Invalid argument to date encode");
}

TEST(DateTime, DateAndTimeComeFromTheClock) {
    FakeClock clock(EncodeDate(2015, 7, 3) + EncodeTime(14, 5, 9, 0));
    EXPECT_DOUBLE_EQ(Date(), EncodeDate(2015, 7, 3));
    EXPECT_NEAR(Time(), EncodeTime(14, 5, 9, 0), 1e-9);
    // Ten hours in milliseconds, which carries 14:05:09 past midnight to 00:05:09 on 4 July.
    clock.Advance(10 * 3600 * 1000);
    EXPECT_DOUBLE_EQ(Date(), EncodeDate(2015, 7, 4));
    // Before the epoch the time is subtracted from the day number, not added: day -2 at 06:00 is
    // -2.25, and it splits back into -2 and 0.25.
    EXPECT_DOUBLE_EQ(CombineDateTime(-2, 0.25), -2.25);
    EXPECT_DOUBLE_EQ(DateOf(-2.25), -2);
    EXPECT_DOUBLE_EQ(TimeOf(-2.25), 0.25);
}

}  // namespace
