// The tagged-field routine of the reply dispatcher: the text after a tag up to a terminator.
#pragma once

#include "platform/core/String.h"

// The text after the first occurrence of Tag in Line (case-sensitive) up to the next
// Terminator. The first character after the tag is always taken, so an empty field gives the
// terminator and what follows it. Empty when the tag is absent or ends the line; the rest of
// the line when no terminator follows. Nothing past the line is read.
String ExtractTaggedField(const String& Tag, const String& Line, QChar Terminator);
