// Reading numbers from text, with the platform's names and rules.
#pragma once

#include "platform/core/FormatSettings.h"
#include "platform/core/String.h"

#include <cstdint>

// The value of one hexadecimal digit of either case (ASCII letters only); -1 for any other
// character.
int ValueOfHexDigit(Char c);

// Integers: leading blanks, an optional sign, then decimal digits, or hexadecimal digits after
// "$", "x", "X", "0x" or "0X"; nothing may follow. Decimal values must fit the signed type;
// hexadecimal ones may use every bit (read as two's complement, so "$FFFFFFFF" is -1).
// Failures raise EConvertError "'<text>' is not a valid integer value".
bool TryStrToInt(const String& S, int& Value);
int StrToInt(const String& S);
int StrToIntDef(const String& S, int Default);
bool TryStrToInt64(const String& S, std::int64_t& Value);
std::int64_t StrToInt64(const String& S);
std::int64_t StrToInt64Def(const String& S, std::int64_t Default);

// Reads as far as it can: Code is 0 when all of S was read (Value is then the signed result),
// otherwise the 1-based position of the first character that does not belong (Value is then
// what was read before it, without its sign). An empty text, a lone sign or a text without
// digits gives 0 with a non-zero Code. Decimal reading stops at a digit that would overflow.
void Val(const String& S, int& Value, int& Code);

// Floats: optional blanks, sign, digits with at most one decimal separator (of the settings),
// an optional exponent ("E", optional sign, digits) and optional blanks. No thousands
// separators. Failures (also a value beyond the double range) raise EConvertError
// "'<text>' is not a valid floating point value".
bool TryStrToFloat(const String& S, double& Value, const TFormatSettings& Settings);
bool TryStrToFloat(const String& S, double& Value);
double StrToFloat(const String& S, const TFormatSettings& Settings);
double StrToFloat(const String& S);
double StrToFloatDef(const String& S, double Default, const TFormatSettings& Settings);
double StrToFloatDef(const String& S, double Default);
