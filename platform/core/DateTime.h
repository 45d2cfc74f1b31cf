// Calendar arithmetic on TDateTime (days since 1899-12-30, the time of day as the fraction;
// before that day the whole part counts back and the fraction still counts forward).
#pragma once

#include "platform/core/Clock.h"

// Raise EConvertError "Invalid argument to date encode" / "Invalid argument to time encode"
// for a date outside 1-1-1 .. 9999-12-31 or a time outside 0:00:00.000 .. 23:59:59.999.
TDateTime EncodeDate(int Year, int Month, int Day);
TDateTime EncodeTime(int Hour, int Min, int Sec, int MSec);
bool TryEncodeDate(int Year, int Month, int Day, TDateTime& Date);
bool TryEncodeTime(int Hour, int Min, int Sec, int MSec, TDateTime& Time);
// The time is rounded to the nearest millisecond (23:59:59.9996 is the next day's 0:00).
void DecodeDate(TDateTime DateTime, int& Year, int& Month, int& Day);
void DecodeTime(TDateTime DateTime, int& Hour, int& Min, int& Sec, int& MSec);
// 1 = Sunday ... 7 = Saturday.
int DayOfWeek(TDateTime DateTime);

bool IsLeapYear(int Year);
int DaysInAMonth(int Year, int Month);

// Whole days and the time of day, kept apart and put together with the convention above.
TDateTime DateOf(TDateTime DateTime);
TDateTime TimeOf(TDateTime DateTime);
TDateTime CombineDateTime(TDateTime Date, TDateTime Time);

// Moves by whole months, cutting the day to the target month's length; the time is kept.
TDateTime IncMonth(TDateTime DateTime, int NumberOfMonths = 1);
// Moves by whole years keeping month and day; from 29 February into a year without it the
// date does not exist, and the step raises "Invalid argument to date encode".
TDateTime IncYear(TDateTime DateTime, int NumberOfYears = 1);

// Today and the time of day, through the program's clock.
TDateTime Date();
TDateTime Time();
