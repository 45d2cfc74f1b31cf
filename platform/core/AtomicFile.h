// Replacing a file's content so that a failure never leaves it half written: the bytes go to a
// temporary file next to it, which then takes the file's place.
#pragma once

#include "platform/core/String.h"

// Raises EFCreateError 'Cannot create file "<name>". <system text>' when the content cannot be
// written; the file then keeps its old content.
void WriteFileAtomically(const String& FileName, const AnsiString& Bytes);
// The whole content of a file; raises EFOpenError 'Cannot open file "<name>". <system text>'.
AnsiString ReadWholeFile(const String& FileName);
