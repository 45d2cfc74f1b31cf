// The number rules of the enhanced edit: classifying a text, reading it as an integer, a
// float or hexadecimal, and re-casing names. Every rule uses the current decimal and thousand
// separators (FormatSettings), read at each call.
#pragma once

#include "platform/core/String.h"

#include <cstdint>

enum TNumberClass { ncInteger, ncDecimal, ncHex, ncInvalid };

// The class a text falls in; the empty text is invalid, and so is a text with more than one
// minus sign or decimal separator.
TNumberClass ClassifyNumber(const String& S);

// The text read as a number with its thousand separators removed; 0 when it does not convert.
double EditTextToFloat(const String& S);

// Hexadecimal digits read from the last character back, in 32-bit arithmetic (so only the last
// eight count); characters that are no hexadecimal digit count as 0.
std::int32_t HexTextToInt(const String& S);

// Reads an integer as the platform's Val does: the signed value of a text read to its end, the
// value read before the first bad character otherwise (without its sign), 0 when there is no
// digit. Complete tells whether the whole text was read.
std::int32_t ValInt(const String& S, bool* Complete = nullptr);

// Re-cases a text word by word ("old mcdonald-farm" gives "Old McDonald-Farm").
String MixedCaseText(const String& S);

// The number formats of the values: general (15 significant digits), fixed with Digits
// decimals, and number (fixed with thousand separators).
String GeneralFormat(double Value);
String FixedFormat(double Value, int Digits);
String NumberFormat(double Value, int Digits);

// A float truncated towards zero to a 64-bit integer, saturating at the limits; NaN gives 0.
std::int64_t TruncSaturated(double Value);
