// File-name helpers with the platform's names. Paths use "/" (a "\" is taken as a separator as
// well, for names that come from Windows texts).
#pragma once

#include "platform/core/String.h"

// Replaces the extension (from the last "." of the name part) or appends Extension.
String ChangeFileExt(const String& FileName, const String& Extension);
// The extension with its ".", or empty.
String ExtractFileExt(const String& FileName);
// The name part after the last separator.
String ExtractFileName(const String& FileName);
// Everything up to and including the last separator.
String ExtractFilePath(const String& FileName);
// True for an existing file that is not a folder.
bool FileExists(const String& FileName);
