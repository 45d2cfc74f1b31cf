// Known format settings for the tests of this folder, so that no result depends on the
// machine's locale.
#pragma once

#include "platform/core/FormatSettings.h"

inline TFormatSettings DotSettings() {
    TFormatSettings s;  // "." decimals, "," groups, "/" and ":" separators
    s.ShortDateFormat = "dd/mm/yyyy";
    s.LongTimeFormat = "hh:nn:ss";
    s.ShortTimeFormat = "hh:nn";
    return s;
}

inline TFormatSettings CommaSettings() {
    TFormatSettings s = DotSettings();
    s.DecimalSeparator = u',';
    s.ThousandSeparator = u'.';
    s.DateSeparator = u'.';
    s.TimeSeparator = u'-';
    s.ShortDateFormat = "dd.mm.yyyy";
    return s;
}
