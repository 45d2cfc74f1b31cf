// Delimiters are written in caret notation ("^M^J" for CR LF) in the capture settings.
#pragma once

#include "platform/core/String.h"

// "^" + letter gives the control character (letter code - 64, "^J" = LF); "^" + another
// character gives both unchanged; after two carets in a row every later character is
// dropped; other characters are copied.
AnsiString ConvertCaretNotation(const AnsiString& text);
