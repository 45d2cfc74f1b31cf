/*
 * Reads dates and times from text and compares them with encoded values. In the tables an empty
 * expected value means that the text must be refused. The Try functions report refusal by their
 * result, while the plain ones raise EConvertError, with a message that quotes the text.
 */
#include "platform/core/DateTime.h"
#include "platform/core/DateTimeParse.h"
#include "platform/core/Exception.h"
#include "tests/kit/FakeClock.h"
#include "tests/platform/core/Raised.h"
#include "tests/platform/core/TestSettings.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct DateCase {
    const char* shortDateFormat;
    const char* text;
    std::optional<TDateTime> expected;
};

TEST(StrToDate, ReadsInTheOrderOfTheShortDateFormat) {
    // The clock is fixed because a date without a year takes the current one: "5/7" becomes 5 July
    // 2026. A year of two digits gets a century, 15 giving 2015 and 80 giving 1980, but "0015" is
    // taken literally as year 15.
    FakeClock clock(EncodeDate(2026, 12, 12) + 0.5);
    const DateCase cases[] = {
        {"dd/mm/yyyy", "31/01/2015", EncodeDate(2015, 1, 31)},
        {"dd/mm/yyyy", " 5 / 7 / 2015 ", EncodeDate(2015, 7, 5)},
        {"m/d/yyyy", "7/5/2015", EncodeDate(2015, 7, 5)},
        {"yyyy/mm/dd", "2015/07/05", EncodeDate(2015, 7, 5)},
        {"dd/mm/yyyy", "5/7", EncodeDate(2026, 7, 5)},
        {"dd/mm/yy", "5/7/15", EncodeDate(2015, 7, 5)},
        {"dd/mm/yy", "5/7/80", EncodeDate(1980, 7, 5)},
        {"dd/mm/yyyy", "5/7/0015", EncodeDate(15, 7, 5)},
        {"dd/mm/yyyy", "29/02/2015", std::nullopt},
        {"dd/mm/yyyy", "5/7/2015x", std::nullopt},
        {"dd/mm/yyyy", "5-7-2015", std::nullopt},
        {"dd/mm/yyyy", "", std::nullopt},
        {"dd/mm/yyyy", "5/", std::nullopt},
        {"dd/mm/yyyy", "123456/7/2015", std::nullopt},
    };
    for (const DateCase& c : cases) {
        TFormatSettings s = DotSettings();
        s.ShortDateFormat = c.shortDateFormat;
        TDateTime value = -1;
        EXPECT_EQ(TryStrToDate(c.text, value, s), c.expected.has_value()) << c.text;
        // The value is compared only after an expected success; what a refused text leaves in it
        // is not checked.
        if (c.expected) {
            EXPECT_DOUBLE_EQ(value, *c.expected) << c.text;
        }
    }
    EXPECT_EQ(MessageOf<EConvertError>([] { StrToDate("31/02/2015", DotSettings()); }),
              "'31/02/2015' is not a valid date");
}

struct TimeCase {
    const char* text;
    std::optional<TDateTime> expected;
};

TEST(StrToTime, ReadsHoursMinutesAndOptionalSeconds) {
    // An hour alone is accepted only with a marker, so "3 pm" is read and "9" is not. The marker
    // may stand before or after the time, 12 am is hour 0, and an hour above 12 with a marker is
    // refused.
    const TimeCase cases[] = {
        {"9:05:00", EncodeTime(9, 5, 0, 0)},
        {"23:30", EncodeTime(23, 30, 0, 0)},
        {"0:30:00", EncodeTime(0, 30, 0, 0)},
        {"1:02:03.456", EncodeTime(1, 2, 3, 456)},
        {"2:05 PM", EncodeTime(14, 5, 0, 0)},
        {"12:00 am", EncodeTime(0, 0, 0, 0)},
        {"AM 12:10", EncodeTime(0, 10, 0, 0)},
        {"3 pm", EncodeTime(15, 0, 0, 0)},
        {"9", std::nullopt},
        {"24:00", std::nullopt},
        {"9:60", std::nullopt},
        {"13:00 PM", std::nullopt},
        {"9:05:", std::nullopt},
        {"9:05 x", std::nullopt},
    };
    for (const TimeCase& c : cases) {
        TDateTime value = -1;
        EXPECT_EQ(TryStrToTime(c.text, value, DotSettings()), c.expected.has_value()) << c.text;
        if (c.expected) {
            EXPECT_NEAR(value, *c.expected, 1e-12) << c.text;
        }
    }
    EXPECT_THROW(StrToTime("x", DotSettings()), EConvertError);
}

TEST(StrToDateTime, ReadsADateWithAnOptionalTime) {
    EXPECT_DOUBLE_EQ(StrToDateTime("05/07/2015", DotSettings()), EncodeDate(2015, 7, 5));
    // The tolerance is wider than in the time table because the day number takes up precision:
    // near 42190 neighbouring doubles lie about 7e-12 apart, more than the 1e-12 allowed there.
    EXPECT_NEAR(StrToDateTime("05.07.2015 09-04-03", CommaSettings()),
                EncodeDate(2015, 7, 5) + EncodeTime(9, 4, 3, 0), 1e-9);
    EXPECT_EQ(MessageOf<EConvertError>([] { StrToDateTime("05/07/2015 x", DotSettings()); }),
              "'05/07/2015 x' is not a valid date and time");
}

}  // namespace
