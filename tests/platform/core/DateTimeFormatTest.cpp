/*
 * Renders fixed moments through date and time patterns and compares the text with literals. The
 * main table runs each pattern under two sets of settings, so a separator in a pattern is seen to
 * stand for the character the settings name. The other cases cover the epoch, the 12-hour clock,
 * the process-wide settings and a format that refers to itself.
 */
#include "platform/core/DateTime.h"
#include "platform/core/DateTimeFormat.h"
#include "tests/platform/core/TestSettings.h"

#include <gtest/gtest.h>

namespace {

struct PatternCase {
    const char* pattern;
    const char* dot;    // with "/" and ":" as separators
    const char* comma;  // with "." and "-" as separators
};

TEST(FormatDateTime, RendersThePatternsInUse) {
    // Friday 3 July 2015, 14:05:09.042
    const TDateTime t = EncodeDate(2015, 7, 3) + EncodeTime(14, 5, 9, 42);
    // Letter case does not matter, and "mm" depends on its place: after an hour it means minutes,
    // so "hh:mm:ss" gives 14:05:09, while in "dd/MM/yyyy" it gives month 07. A "-" in a pattern is
    // plain text, so "yyyy-mm-dd" reads the same under both settings.
    const PatternCase cases[] = {
        {"YYYYMMDD_HHMMSS", "20150703_140509", "20150703_140509"},
        {"YYYY/MM/DD HH:MM:SS", "2015/07/03 14:05:09", "2015.07.03 14-05-09"},
        {"hh:mm:ss", "14:05:09", "14-05-09"},
        {"dd/MM/yyyy", "03/07/2015", "03.07.2015"},
        {"d/m/yy h:n:s", "3/7/15 14:5:9", "3.7.15 14-5-9"},
        {"hh:nn:ss.zzz z", "14:05:09.042 42", "14-05-09.042 42"},
        {"ddd dddd mmm mmmm", "Fri Friday Jul July", "Fri Friday Jul July"},
        {"h:mm am/pm|h A/P|hh AMPM", "2:05 pm|2 P|02 PM", "2-05 pm|2 P|02 PM"},
        {"'YYYY'\"mm\" yyyy", "YYYYmm 2015", "YYYYmm 2015"},
        {"ddddd", "03/07/2015", "03.07.2015"},
        {"c", "03/07/2015 14:05:09", "03.07.2015 14-05-09"},
        {"t|tt", "14:05|14:05:09", "14-05|14-05-09"},
        {"yyyy-mm-dd x", "2015-07-03 x", "2015-07-03 x"},
    };
    for (const PatternCase& c : cases) {
        EXPECT_EQ(FormatDateTime(c.pattern, t, DotSettings()), String(c.dot)) << c.pattern;
        EXPECT_EQ(FormatDateTime(c.pattern, t, CommaSettings()), String(c.comma)) << c.pattern;
    }
}

TEST(FormatDateTime, ZeroIsTheEpochAndMidnightHasNoTime) {
    EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn:ss", 0, DotSettings()), "1899-12-30 00:00:00");
    EXPECT_EQ(DateTimeToStr(EncodeDate(2015, 7, 5), DotSettings()), "05/07/2015");
    // On the 12-hour clock both hour 0 and hour 12 show as 12; only the marker tells them apart.
    EXPECT_EQ(FormatDateTime("h am/pm", EncodeTime(0, 30, 0, 0), DotSettings()), "12 am");
    EXPECT_EQ(FormatDateTime("h AM/PM", EncodeTime(12, 0, 0, 0), DotSettings()), "12 PM");
}

TEST(FormatDateTime, FollowsTheProcessSettings) {
    const TDateTime t = EncodeDate(2015, 7, 5) + EncodeTime(9, 4, 3, 0);
    FormatSettingsOverride comma(CommaSettings());
    EXPECT_EQ(DateToStr(t), "05.07.2015");
    EXPECT_EQ(TimeToStr(t), "09-04-03");
    EXPECT_EQ(FormatDateTime("YYYY/MM/DD HH:MM:SS", t), "2015.07.05 09-04-03");
}

TEST(FormatDateTime, AFormatThatNamesItselfEnds) {
    TFormatSettings s = DotSettings();
    // "ddddd" stands for the short date format, which here is "ddddd" again. The expansion must
    // stop with no text, and the "!" after it must still appear.
    s.ShortDateFormat = "ddddd";
    EXPECT_EQ(FormatDateTime("ddddd!", 0, s), "!");
}

}  // namespace
