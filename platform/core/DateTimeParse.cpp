/*
 * Reads dates and times by moving one Scanner over the text, each piece being an optional that is
 * empty on a mismatch. ScanDate and ScanTime leave the cursor behind what they read, so a time can
 * follow a date on the same scanner. TryWhole supplies the scanner and insists that the text is
 * used up, and OrRaise turns a false result into an EConvertError for the StrTo functions. Whether
 * the numbers form a real date or time is left to TryEncodeDate and TryEncodeTime.
 */
#include "platform/core/DateTimeParse.h"

#include "platform/core/DateTime.h"
#include "platform/core/Exception.h"

#include <optional>

namespace {

// Keeps a value at 9999 or less, so the sum in Number cannot overflow; a fifth digit makes the
// whole number fail.
constexpr int kMaxNumberDigits = 4;

enum class DateOrder { DayMonthYear, MonthDayYear, YearMonthDay };

// Compares where the first D, M and Y stand: "dd.MM.yyyy" gives DayMonthYear, "M/d/yyyy"
// MonthDayYear and "yyyy-MM-dd" YearMonthDay. A missing letter has index -1 and must not pass for
// the first one, hence the tests against 0; with no letter found the result is DayMonthYear.
DateOrder OrderOf(const String& shortDateFormat) {
    const String f = shortDateFormat.toUpper();
    const qsizetype d = f.indexOf(u'D');
    const qsizetype m = f.indexOf(u'M');
    const qsizetype y = f.indexOf(u'Y');
    if (y >= 0 && (y < m || m < 0) && (y < d || d < 0)) {
        return DateOrder::YearMonthDay;
    }
    if (m >= 0 && (m < d || d < 0)) {
        return DateOrder::MonthDayYear;
    }
    return DateOrder::DayMonthYear;
}

// A cursor over the text being read.
class Scanner {
public:
    explicit Scanner(const String& s) : s_(s) {}

    void SkipBlanks() {
        while (i_ < s_.size() && s_[i_] == u' ') {
            ++i_;
        }
    }

    // Up to four decimal digits; `digits` tells how many were read.
    std::optional<int> Number(int& digits) {
        SkipBlanks();
        int value = 0;
        digits = 0;
        while (i_ < s_.size() && s_[i_].unicode() >= u'0' && s_[i_].unicode() <= u'9') {
            if (++digits > kMaxNumberDigits) {
                return std::nullopt;
            }
            value = value * 10 + (s_[i_++].unicode() - u'0');
        }
        return digits > 0 ? std::optional<int>(value) : std::nullopt;
    }

    std::optional<int> Number() {
        int digits = 0;
        return Number(digits);
    }

    // Blanks are skipped even when the separator does not follow, so a caller that needs the old
    // place saves Position() first.
    bool Separator(QChar c) {
        SkipBlanks();
        if (i_ < s_.size() && s_[i_] == c) {
            ++i_;
            return true;
        }
        return false;
    }

    // An empty word is refused, because it would match anywhere: an empty AM text in the settings
    // would make every time a morning one.
    bool Text(const String& word) {
        SkipBlanks();
        if (!word.isEmpty() &&
            QStringView(s_).mid(i_, word.size()).compare(word, Qt::CaseInsensitive) == 0) {
            i_ += word.size();
            return true;
        }
        return false;
    }

    bool AtEnd() {
        SkipBlanks();
        return i_ >= s_.size();
    }

    qsizetype Position() const { return i_; }
    void SetPosition(qsizetype i) { i_ = i; }

private:
    // Only referenced, so the text must outlive the scanner.
    const String& s_;
    qsizetype i_ = 0;
};

// Places a short year in the hundred years that begin at windowStart. With 2024 as the current
// year and a window of 50, windowStart is 1974: 80 becomes 1980, while 30 lies below 74 and moves
// on to 2030. A window of 0 keeps the current century, so 99 becomes 2099.
int CenturyYear(int year, int digits, const TFormatSettings& settings) {
    // The digits typed decide, not the value alone: "0025" is the year 25, "25" goes through the
    // window.
    if (digits > 2 || year > 99) {
        return year;
    }
    int currentYear = 0;
    int month = 0;
    int day = 0;
    DecodeDate(Now(), currentYear, month, day);
    const int windowStart = currentYear - settings.TwoDigitYearCenturyWindow;
    int century = windowStart / 100 * 100;
    if (settings.TwoDigitYearCenturyWindow > 0 && year < windowStart % 100) {
        century += 100;
    }
    return century + year;
}

std::optional<TDateTime> ScanDate(Scanner& in, const TFormatSettings& settings) {
    int firstDigits = 0;
    int secondDigits = 0;
    int thirdDigits = 0;
    const std::optional<int> first = in.Number(firstDigits);
    if (!first || !in.Separator(settings.DateSeparator)) {
        return std::nullopt;
    }
    const std::optional<int> second = in.Number(secondDigits);
    if (!second) {
        return std::nullopt;
    }
    std::optional<int> third;
    const qsizetype afterSecond = in.Position();
    if (in.Separator(settings.DateSeparator)) {
        third = in.Number(thirdDigits);
        if (!third) {
            return std::nullopt;
        }
    } else {
        in.SetPosition(afterSecond);
    }
    int y = 0;
    int m = 0;
    int d = 0;
    // Gives y the current year, which stays for a date of two numbers; m and d are replaced in
    // each branch below.
    DecodeDate(Now(), y, m, d);
    const DateOrder order = OrderOf(settings.ShortDateFormat);
    if (!third) {  // two numbers: day and month of this year
        if (order == DateOrder::DayMonthYear) {
            d = *first, m = *second;
        } else {
            // A year-first order also has the month before the day, so it shares this branch.
            m = *first, d = *second;
        }
    } else if (order == DateOrder::DayMonthYear) {
        d = *first, m = *second, y = CenturyYear(*third, thirdDigits, settings);
    } else if (order == DateOrder::MonthDayYear) {
        m = *first, d = *second, y = CenturyYear(*third, thirdDigits, settings);
    } else {
        y = CenturyYear(*first, firstDigits, settings), m = *second, d = *third;
    }
    TDateTime date = 0;
    return TryEncodeDate(y, m, d, date) ? std::optional<TDateTime>(date) : std::nullopt;
}

// 0: no half-day text; 1: AM; 2: PM.
int ScanHalfDay(Scanner& in, const TFormatSettings& settings) {
    if (in.Text(settings.TimeAMString) || in.Text("AM")) {
        return 1;
    }
    if (in.Text(settings.TimePMString) || in.Text("PM")) {
        return 2;
    }
    return 0;
}

// The half-day text may stand before the hour or after the time. When one was read in front,
// another at the end stays unread, and TryWhole then turns down a text such as "AM 3:00 PM".
std::optional<TDateTime> ScanTime(Scanner& in, const TFormatSettings& settings) {
    int halfDay = ScanHalfDay(in, settings);
    const std::optional<int> hour = in.Number();
    if (!hour) {
        return std::nullopt;
    }
    int minute = 0;
    int second = 0;
    int msec = 0;
    if (in.Separator(settings.TimeSeparator)) {
        const std::optional<int> m = in.Number();
        if (!m) {
            return std::nullopt;
        }
        minute = *m;
        if (in.Separator(settings.TimeSeparator)) {
            const std::optional<int> s = in.Number();
            if (!s) {
                return std::nullopt;
            }
            second = *s;
            if (in.Separator(settings.DecimalSeparator)) {
                // The digits are a count of milliseconds, not a decimal fraction: 250 after the
                // separator is 250 ms, and 5 is 5 ms.
                const std::optional<int> ms = in.Number();
                if (!ms) {
                    return std::nullopt;
                }
                msec = *ms;
            }
        }
    } else if (halfDay == 0) {
        // Only looks ahead for the text and steps back, so that the shared read below takes it.
        const qsizetype before = in.Position();
        if (ScanHalfDay(in, settings) == 0) {
            return std::nullopt;  // an hour alone needs AM or PM
        }
        in.SetPosition(before);
    }
    if (halfDay == 0) {
        halfDay = ScanHalfDay(in, settings);
    }
    int h = *hour;
    if (halfDay != 0) {
        if (h > 12) {
            return std::nullopt;
        }
        // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15.
        h = h % 12 + (halfDay == 2 ? 12 : 0);
    }
    TDateTime time = 0;
    return TryEncodeTime(h, minute, second, msec, time) ? std::optional<TDateTime>(time)
                                                        : std::nullopt;
}

// The value is written only when the scan succeeded and nothing but blanks is left, so after a
// failure the caller's variable is unchanged.
template <typename Scan>
bool TryWhole(const String& s, TDateTime& value, Scan scan) {
    Scanner in(s);
    const std::optional<TDateTime> result = scan(in);
    if (!result || !in.AtEnd()) {
        return false;
    }
    value = *result;
    return true;
}

// Takes the Try function as an argument, so the raising and the non-raising form accept the same
// texts; %1 in the message becomes the text as typed.
template <typename Try>
TDateTime OrRaise(const String& s, const TFormatSettings& settings, const char* message,
                  Try tryParse) {
    TDateTime value = 0;
    if (!tryParse(s, value, settings)) {
        throw EConvertError(String(message).arg(s));
    }
    return value;
}

}  // namespace

bool TryStrToDate(const String& S, TDateTime& Value, const TFormatSettings& Settings) {
    return TryWhole(S, Value, [&](Scanner& in) { return ScanDate(in, Settings); });
}

TDateTime StrToDate(const String& S, const TFormatSettings& Settings) {
    return OrRaise(S, Settings, "'%1' is not a valid date", TryStrToDate);
}

TDateTime StrToDate(const String& S) {
    return StrToDate(S, FormatSettings());
}

bool TryStrToTime(const String& S, TDateTime& Value, const TFormatSettings& Settings) {
    return TryWhole(S, Value, [&](Scanner& in) { return ScanTime(in, Settings); });
}

TDateTime StrToTime(const String& S, const TFormatSettings& Settings) {
    return OrRaise(S, Settings, "'%1' is not a valid time", TryStrToTime);
}

TDateTime StrToTime(const String& S) {
    return StrToTime(S, FormatSettings());
}

bool TryStrToDateTime(const String& S, TDateTime& Value, const TFormatSettings& Settings) {
    return TryWhole(S, Value, [&](Scanner& in) -> std::optional<TDateTime> {
        const std::optional<TDateTime> date = ScanDate(in, Settings);
        // Covers two cases: a failed date is passed on as empty, and a date with nothing after it
        // is a complete result.
        if (!date || in.AtEnd()) {
            return date;
        }
        const std::optional<TDateTime> time = ScanTime(in, Settings);
        // A plain sum would be wrong before 1899-12-30: 6:00 on the day numbered -1 is -1.25, not
        // -0.75.
        return time ? std::optional<TDateTime>(CombineDateTime(*date, *time)) : std::nullopt;
    });
}

TDateTime StrToDateTime(const String& S, const TFormatSettings& Settings) {
    return OrRaise(S, Settings, "'%1' is not a valid date and time", TryStrToDateTime);
}

TDateTime StrToDateTime(const String& S) {
    return StrToDateTime(S, FormatSettings());
}
