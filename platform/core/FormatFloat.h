// The platform's float pattern formatter.
#pragma once

#include "platform/core/FormatSettings.h"
#include "platform/core/String.h"

// Pattern characters: "0" digit (always shown), "#" digit (shown when significant), "." the
// decimal separator, "," grouping of the integer part, "E+00"/"E-00" scientific notation,
// quoted text ('...' or "...") and any other character copied. Up to three sections split by
// ";": positive and general; negative (shown without a minus sign); zero. The decimal text is
// rounded half away from zero; an empty pattern, and a value of more than 18 integer digits
// under a pattern without exponent, give the general format.
String FormatFloat(const String& Format, double Value, const TFormatSettings& Settings);
String FormatFloat(const String& Format, double Value);
