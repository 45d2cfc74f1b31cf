/*
 * Checks that a Qt locale is turned into the platform's separators, names and date patterns, and
 * that an override of the process settings ends with its scope. The German and American settings
 * are also used to format a moment, which shows that the converted patterns work in the formatter.
 */
#include "platform/core/DateTime.h"
#include "platform/core/DateTimeFormat.h"
#include "platform/core/FormatSettings.h"

#include <gtest/gtest.h>
#include <QtCore/QLocale>

namespace {

TEST(FormatSettings, LocalePatternsBecomePlatformPatterns) {
    const TFormatSettings german =
        TFormatSettings::FromLocale(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(german.DecimalSeparator, Char(u','));
    EXPECT_EQ(german.ThousandSeparator, Char(u'.'));
    EXPECT_EQ(german.DateSeparator, Char(u'.'));
    EXPECT_EQ(german.TimeSeparator, Char(u':'));
    // Qt writes months as "MM" and minutes as "mm". Here "mm" is the month and minutes become
    // "nn", so the letters must be translated, not copied.
    EXPECT_EQ(german.ShortDateFormat, "dd.mm.yy");
    EXPECT_EQ(german.LongTimeFormat, "hh:nn:ss");
    // The name lists count from 0: index 2 is March, and the days begin with Sunday.
    EXPECT_EQ(german.LongMonthNames[2], QString::fromUtf8("M\u00e4rz"));
    EXPECT_EQ(german.LongDayNames[0], "Sonntag");
    const TDateTime t = EncodeDate(2015, 7, 5) + EncodeTime(21, 4, 3, 0);
    EXPECT_EQ(DateTimeToStr(t, german), "05.07.15 21:04:03");

    const TFormatSettings us =
        TFormatSettings::FromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(us.DecimalSeparator, Char(u'.'));
    EXPECT_EQ(us.DateSeparator, Char(u'/'));
    // The space before the marker may be a plain one or a narrow no-break space (U+202F),
    // depending on the locale data, so both are removed before the comparison.
    EXPECT_EQ(FormatDateTime("t", t, us).remove(QChar(0x202F)).remove(u' '), "9:04PM");

    // Its short date pattern puts a right-to-left mark before each "/".
    const TFormatSettings arabic =
        TFormatSettings::FromLocale(QLocale(QLocale::Arabic, QLocale::SaudiArabia));
    EXPECT_EQ(arabic.DateSeparator, Char(u'/'));
}

TEST(FormatSettings, AnOverrideLastsForItsScope) {
    // A copy, not a reference, so the override below cannot alter the value compared at the end.
    const TFormatSettings before = FormatSettings();
    {
        TFormatSettings s;
        s.DecimalSeparator = u'#';
        FormatSettingsOverride scoped(s);
        EXPECT_EQ(FormatSettings().DecimalSeparator, Char(u'#'));
    }
    EXPECT_EQ(FormatSettings().DecimalSeparator, before.DecimalSeparator);
    EXPECT_EQ(TFormatSettings::Invariant().DecimalSeparator, Char(u'.'));
}

}  // namespace
