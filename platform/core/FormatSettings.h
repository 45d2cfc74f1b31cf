// The number, date and time conventions of the user's locale. They are read once, on first use,
// from the system locale, and tests set them explicitly, so nothing depends on the machine
// unless it is meant to. Formats use the platform's pattern letters (d m y h n s z, "/" and ":"
// for the separators).
#pragma once

#include "platform/core/String.h"

#include <array>

class QLocale;

struct TFormatSettings {
    Char DecimalSeparator = u'.';
    Char ThousandSeparator = u',';
    Char DateSeparator = u'/';
    Char TimeSeparator = u':';
    String ShortDateFormat = "M/d/yyyy";
    String LongDateFormat = "dddd, MMMM d, yyyy";
    String ShortTimeFormat = "h:mm AMPM";
    String LongTimeFormat = "h:mm:ss AMPM";
    String TimeAMString = "AM";
    String TimePMString = "PM";
    std::array<String, 12> ShortMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::array<String, 12> LongMonthNames{"January",   "February", "March",    "April",
                                          "May",       "June",     "July",     "August",
                                          "September", "October",  "November", "December"};
    std::array<String, 7> ShortDayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    std::array<String, 7> LongDayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                       "Thursday", "Friday", "Saturday"};
    // A two-digit year read from a date text is placed in the hundred years that end this
    // many years after the current year.
    int TwoDigitYearCenturyWindow = 50;

    // Fixed conventions for texts that must not follow the user: "." decimals, no grouping,
    // ISO-like date order. Wire numbers are read with these.
    static TFormatSettings Invariant();
    // The conventions of a locale, with its patterns turned into the platform's letters.
    static TFormatSettings FromLocale(const QLocale& locale);
    static TFormatSettings FromSystemLocale();
};

// The process-wide settings, initialised from the system locale on first use; tests assign
// to them.
TFormatSettings& FormatSettings();

// Installs settings for its lifetime and restores the previous ones afterwards.
class FormatSettingsOverride {
public:
    explicit FormatSettingsOverride(const TFormatSettings& settings);
    ~FormatSettingsOverride();
    FormatSettingsOverride(const FormatSettingsOverride&) = delete;
    FormatSettingsOverride& operator=(const FormatSettingsOverride&) = delete;

private:
    TFormatSettings saved_;
};
