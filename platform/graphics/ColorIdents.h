// The platform's colour names ("clRed", "clBtnFace", ...) and the text form of colours.
#pragma once

#include "platform/core/String.h"
#include "platform/graphics/Colors.h"

// The first name in the table with this value; false when the value has none.
bool ColorToIdent(TColor color, String* ident);
// A name of the table, without regard to case.
bool IdentToColor(const String& ident, TColor* color);
// The name, or "$" and eight upper-case hexadecimal digits.
String ColorToString(TColor color);
// A name, or an integer: optional sign, then decimal digits, or hexadecimal digits after
// "$" or "0x". Raises EConvertError for anything else.
TColor StringToColor(const String& text);
// As StringToColor, without raising; false for text that is neither.
bool TryStringToColor(const String& text, TColor* color);
