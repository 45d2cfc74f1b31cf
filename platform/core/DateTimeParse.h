// Reading dates and times typed in the user's conventions.
#pragma once

#include "platform/core/Clock.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/String.h"

// Day, month and year separated by the date separator, in the order of the short date format;
// with two numbers the year is the current one. A year of one or two digits is placed by the
// settings' two-digit-year window. Blanks around the numbers are allowed.
// StrToDate raises EConvertError "'<text>' is not a valid date".
bool TryStrToDate(const String& S, TDateTime& Value, const TFormatSettings& Settings);
TDateTime StrToDate(const String& S, const TFormatSettings& Settings);
TDateTime StrToDate(const String& S);

// Hour and minute, optionally seconds and milliseconds (after the decimal separator),
// separated by the time separator, with an optional AM/PM text before or after. An hour alone
// is accepted with AM/PM. StrToTime raises EConvertError "'<text>' is not a valid time".
bool TryStrToTime(const String& S, TDateTime& Value, const TFormatSettings& Settings);
TDateTime StrToTime(const String& S, const TFormatSettings& Settings);
TDateTime StrToTime(const String& S);

// A date, optionally followed by blanks and a time. StrToDateTime raises EConvertError
// "'<text>' is not a valid date and time".
bool TryStrToDateTime(const String& S, TDateTime& Value, const TFormatSettings& Settings);
TDateTime StrToDateTime(const String& S, const TFormatSettings& Settings);
TDateTime StrToDateTime(const String& S);
