/*
 * Turns a TDateTime into text by walking a pattern from left to right and appending what each
 * token stands for. FormatDateTime decodes the value once into parts, and Write takes its numbers
 * from there, calling itself when a token names one of the settings' own formats. The ToStr
 * functions are short patterns fed into the same path, and the overloads without settings pass in
 * FormatSettings().
 */
#include "platform/core/DateTimeFormat.h"

#include "platform/core/DateTime.h"

#include <cstring>

namespace {

// Nested formats (ddddd, c, t ...) may name each other; this bounds a format that names
// itself.
constexpr int kMaxNesting = 3;

struct Parts {
    int year, month, day, hour, minute, second, msec, weekday;
};

Parts PartsOf(TDateTime dt) {
    Parts p{};
    DecodeDate(dt, p.year, p.month, p.day);
    DecodeTime(dt, p.hour, p.minute, p.second, p.msec);
    p.weekday = DayOfWeek(dt);
    return p;
}

// Pads with zeros but does not cut: 7 at width 2 gives "07", and 123 at width 1 stays "123".
String Number(int value, int width) {
    return String::number(value).rightJustified(width, u'0');
}

// Near the end of the string mid() yields fewer characters, so the comparison fails there without
// a separate length check.
bool StartsWithText(const String& s, qsizetype at, const char* word) {
    return String::compare(QStringView(s).mid(at, qsizetype(strlen(word))), QLatin1String(word),
                           Qt::CaseInsensitive) == 0;
}

// True when the pattern (outside quotes) asks for a 12-hour clock.
bool UsesHalfDays(const String& format) {
    for (qsizetype i = 0; i < format.size(); ++i) {
        const Char c = format[i];
        if (c == u'\'' || c == u'"') {
            const qsizetype end = format.indexOf(c, i + 1);
            // Lands on the closing quote, which ++i then steps over; an unclosed quote hides the
            // rest of the pattern.
            i = end < 0 ? format.size() : end;
        } else if (StartsWithText(format, i, "am/pm") || StartsWithText(format, i, "a/p") ||
                   StartsWithText(format, i, "ampm")) {
            return true;
        }
    }
    return false;
}

class DateTimeWriter {
public:
    DateTimeWriter(TDateTime dt, const TFormatSettings& settings)
        : parts_(PartsOf(dt)), settings_(settings) {}

    String Write(const String& format, int depth = 0) {
        String out;
        // The outermost call has depth 0, so three levels of nested formats are written and a
        // fourth adds nothing.
        if (depth > kMaxNesting) {
            return out;
        }
        // Settled before the loop because the marker may stand after the hour it changes. A nested
        // format is searched on its own, so its marker does not affect the pattern that named it.
        const bool halfDays = UsesHalfDays(format);
        Char lastLetter;
        for (qsizetype i = 0; i < format.size();) {
            const Char c = format[i];
            const Char upper = c.toUpper();
            if (c == u'\'' || c == u'"') {
                const qsizetype end = format.indexOf(c, i + 1);
                out += end < 0 ? format.mid(i + 1) : format.mid(i + 1, end - i - 1);
                i = end < 0 ? format.size() : end + 1;
                continue;
            }
            // Tested before the run is measured, since a marker mixes different characters and a
            // run holds only one.
            if (upper == u'A') {
                i += WriteHalfDay(format, i, out);
                continue;
            }
            const qsizetype count = RunLength(format, i);
            i += count;
            Char token = upper;
            // A separator is no letter and leaves lastLetter alone, so the mm in "hh:mm" means
            // minutes. The run is then remembered as N, so in "hh:mm mm" the second mm is the
            // month again.
            if (token == u'M' && lastLetter == u'H') {
                token = u'N';
            }
            if (upper.isLetter() && upper.unicode() < 128) {
                lastLetter = token;
            }
            switch (token.unicode()) {
                case u'Y':
                    // The year 2005 gives "05" for one or two letters and "2005" from three
                    // letters on.
                    out += count <= 2 ? Number(parts_.year % 100, 2) : Number(parts_.year, 4);
                    break;
                case u'M':
                    out += MonthText(count);
                    break;
                case u'D':
                    out += DayText(count, depth);
                    break;
                case u'H': {
                    int hour = parts_.hour;
                    if (halfDays) {
                        // Hours 0 and 12 both show as 12, and 15 shows as 3.
                        hour = hour % 12 == 0 ? 12 : hour % 12;
                    }
                    out += Number(hour, count >= 2 ? 2 : 1);
                    break;
                }
                case u'N':
                    out += Number(parts_.minute, count >= 2 ? 2 : 1);
                    break;
                case u'S':
                    out += Number(parts_.second, count >= 2 ? 2 : 1);
                    break;
                case u'Z':
                    // Two letters pad no more than one: 7 milliseconds give "7" for z and zz, and
                    // "007" for zzz.
                    out += Number(parts_.msec, count >= 3 ? 3 : 1);
                    break;
                case u'T':
                    out += Write(count >= 2 ? settings_.LongTimeFormat : settings_.ShortTimeFormat,
                                 depth + 1);
                    break;
                case u'C':
                    out += Write(settings_.ShortDateFormat, depth + 1);
                    // Tests the parts, which are already rounded to the millisecond, so a time
                    // that rounds to midnight is left out as well.
                    if (parts_.hour != 0 || parts_.minute != 0 || parts_.second != 0 ||
                        parts_.msec != 0) {
                        out += u' ' + Write(settings_.LongTimeFormat, depth + 1);
                    }
                    break;
                case u'/':
                    out += String(count, settings_.DateSeparator);
                    break;
                case u':':
                    out += String(count, settings_.TimeSeparator);
                    break;
                default:
                    // Copied from the pattern rather than from the upper-cased token, so unknown
                    // letters keep their case.
                    out += format.mid(i - count, count);
                    break;
            }
        }
        return out;
    }

private:
    // Letters repeat as one token ("yyyy"); every other character stands alone except the
    // separators, which repeat as written.
    static qsizetype RunLength(const String& format, qsizetype i) {
        const Char upper = format[i].toUpper();
        const bool repeats =
            (upper.isLetter() && upper.unicode() < 128) || upper == u'/' || upper == u':';
        qsizetype n = 1;
        while (repeats && i + n < format.size() && format[i + n].toUpper() == upper) {
            ++n;
        }
        return n;
    }

    // Returns how many pattern characters were used, at least one so that the loop in Write moves
    // on. The two slash forms copy their half from the pattern and so keep its case: at 15:00
    // "AM/PM" gives "PM" and "a/p" gives "p". An a that starts no marker is copied as it is.
    qsizetype WriteHalfDay(const String& format, qsizetype i, String& out) const {
        const bool pm = parts_.hour >= 12;
        if (StartsWithText(format, i, "am/pm")) {
            const String written = format.mid(i + (pm ? 3 : 0), 2);
            out += written;
            return 5;
        }
        if (StartsWithText(format, i, "a/p")) {
            out += format[i + (pm ? 2 : 0)];
            return 3;
        }
        if (StartsWithText(format, i, "ampm")) {
            out += pm ? settings_.TimePMString : settings_.TimeAMString;
            return 4;
        }
        out += format[i];
        return 1;
    }

    String MonthText(qsizetype count) const {
        switch (count) {
            case 1:
                return String::number(parts_.month);
            case 2:
                return Number(parts_.month, 2);
            case 3:
                return settings_.ShortMonthNames[parts_.month - 1];
            default:
                return settings_.LongMonthNames[parts_.month - 1];
        }
    }

    // Five or more letters go back into Write one level deeper; passing the depth on is what stops
    // a short date format that itself contains ddddd.
    String DayText(qsizetype count, int depth) {
        switch (count) {
            case 1:
                return String::number(parts_.day);
            case 2:
                return Number(parts_.day, 2);
            case 3:
                // weekday counts from 1 and the name array from 0, so Sunday is entry 0.
                return settings_.ShortDayNames[parts_.weekday - 1];
            case 4:
                return settings_.LongDayNames[parts_.weekday - 1];
            case 5:
                return Write(settings_.ShortDateFormat, depth + 1);
            default:
                return Write(settings_.LongDateFormat, depth + 1);
        }
    }

    Parts parts_;
    // Only referenced, so the settings must outlive the writer; FormatDateTime uses the writer
    // within a single expression.
    const TFormatSettings& settings_;
};

}  // namespace

String FormatDateTime(const String& Format, TDateTime DateTime, const TFormatSettings& Settings) {
    return DateTimeWriter(DateTime, Settings).Write(Format);
}

String FormatDateTime(const String& Format, TDateTime DateTime) {
    return FormatDateTime(Format, DateTime, FormatSettings());
}

String DateToStr(TDateTime Date, const TFormatSettings& Settings) {
    return FormatDateTime("ddddd", Date, Settings);
}

String DateToStr(TDateTime Date) {
    return DateToStr(Date, FormatSettings());
}

String TimeToStr(TDateTime Time, const TFormatSettings& Settings) {
    return FormatDateTime("tt", Time, Settings);
}

String TimeToStr(TDateTime Time) {
    return TimeToStr(Time, FormatSettings());
}

String DateTimeToStr(TDateTime DateTime, const TFormatSettings& Settings) {
    return FormatDateTime("c", DateTime, Settings);
}

String DateTimeToStr(TDateTime DateTime) {
    return DateTimeToStr(DateTime, FormatSettings());
}
