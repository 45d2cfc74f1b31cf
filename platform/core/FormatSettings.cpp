#include "platform/core/FormatSettings.h"

#include <QtCore/QLocale>

namespace {

// Qt's date and time pattern letters differ from the platform's: Qt's "M" is the month and
// "m" the minute, the platform writes "m" for both (minutes after an hour) or "n" for minutes.
String PatternFromQt(const String& qt) {
    String out;
    for (qsizetype i = 0; i < qt.size(); ++i) {
        const Char c = qt[i];
        if (c == u'\'') {  // quoted text is copied with its quotes
            const qsizetype end = qt.indexOf(u'\'', i + 1);
            const qsizetype stop = end < 0 ? qt.size() : end + 1;
            out += qt.mid(i, stop - i);
            i = stop - 1;
        } else if (c == u'M') {
            out += u'm';
        } else if (c == u'm') {
            out += u'n';
        } else if (c == u'H') {
            out += u'h';
        } else if (c == u'A' || c == u'a') {
            if (i + 1 < qt.size() && (qt[i + 1] == u'P' || qt[i + 1] == u'p')) {
                ++i;
            }
            out += "AMPM";
        } else if (c == u't') {
            // the time zone has no platform letter
        } else {
            out += c;
        }
    }
    return out.trimmed();
}

// The first character of a pattern that is neither a pattern letter nor quoted text. Direction
// marks (right-to-left locales put them beside the separators) are invisible, so they are
// not separators.
Char SeparatorOf(const String& pattern, Char fallback) {
    bool quoted = false;
    for (const Char c : pattern) {
        if (c == u'\'') {
            quoted = !quoted;
        } else if (!quoted && !c.isLetter() && !c.isSpace() &&
                   c.category() != QChar::Other_Format) {
            return c;
        }
    }
    return fallback;
}

Char FirstOr(const String& s, Char fallback) {
    return s.isEmpty() ? fallback : s[0];
}

}  // namespace

TFormatSettings TFormatSettings::Invariant() {
    TFormatSettings s;
    s.ShortDateFormat = "yyyy/mm/dd";
    s.LongDateFormat = "dddd, d mmmm yyyy";
    s.ShortTimeFormat = "hh:nn";
    s.LongTimeFormat = "hh:nn:ss";
    return s;
}

TFormatSettings TFormatSettings::FromSystemLocale() {
    return FromLocale(QLocale::system());
}

TFormatSettings TFormatSettings::FromLocale(const QLocale& locale) {
    TFormatSettings s;
    s.DecimalSeparator = FirstOr(locale.decimalPoint(), u'.');
    s.ThousandSeparator = FirstOr(locale.groupSeparator(), u',');
    const String shortDate = locale.dateFormat(QLocale::ShortFormat);
    const String shortTime = locale.timeFormat(QLocale::ShortFormat);
    s.DateSeparator = SeparatorOf(shortDate, u'/');
    s.TimeSeparator = SeparatorOf(shortTime, u':');
    s.ShortDateFormat = PatternFromQt(shortDate);
    s.LongDateFormat = PatternFromQt(locale.dateFormat(QLocale::LongFormat));
    s.ShortTimeFormat = PatternFromQt(shortTime);
    s.LongTimeFormat = PatternFromQt(locale.timeFormat(QLocale::LongFormat));
    s.TimeAMString = locale.amText();
    s.TimePMString = locale.pmText();
    for (int m = 0; m < 12; ++m) {
        s.ShortMonthNames[m] = locale.monthName(m + 1, QLocale::ShortFormat);
        s.LongMonthNames[m] = locale.monthName(m + 1, QLocale::LongFormat);
    }
    for (int d = 0; d < 7; ++d) {
        const int qtDay = d == 0 ? 7 : d;  // Qt counts Monday = 1 ... Sunday = 7
        s.ShortDayNames[d] = locale.dayName(qtDay, QLocale::ShortFormat);
        s.LongDayNames[d] = locale.dayName(qtDay, QLocale::LongFormat);
    }
    return s;
}

TFormatSettings& FormatSettings() {
    static TFormatSettings settings = TFormatSettings::FromSystemLocale();
    return settings;
}

FormatSettingsOverride::FormatSettingsOverride(const TFormatSettings& settings)
    : saved_(FormatSettings()) {
    FormatSettings() = settings;
}

FormatSettingsOverride::~FormatSettingsOverride() {
    FormatSettings() = saved_;
}
