// Date and time texts with the platform's pattern letters (case does not matter):
//   d dd        day without / with leading zero; ddd dddd short / long day name;
//               ddddd the short date format; dddddd the long date format
//   m mm        month (minutes when right after an hour, separators between them allowed);
//               mmm mmmm short / long month name
//   yy yyyy     two- / four-digit year
//   h hh        hour (12-hour when the pattern has am/pm, a/p or ampm)
//   n nn        minutes; s ss seconds; z zzz milliseconds
//   t tt        the short / long time format; c the short date and, unless midnight, the long time
//   am/pm a/p ampm   the half of the day (ampm with the settings' texts)
//   /  :        the settings' date and time separators
//   '...' "..." literal text; any other character stands for itself.
#pragma once

#include "platform/core/Clock.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/String.h"

String FormatDateTime(const String& Format, TDateTime DateTime, const TFormatSettings& Settings);
String FormatDateTime(const String& Format, TDateTime DateTime);

String DateToStr(TDateTime Date, const TFormatSettings& Settings);  // the short date format
String DateToStr(TDateTime Date);
String TimeToStr(TDateTime Time, const TFormatSettings& Settings);  // the long time format
String TimeToStr(TDateTime Time);
String DateTimeToStr(TDateTime DateTime, const TFormatSettings& Settings);  // "c"
String DateTimeToStr(TDateTime DateTime);
