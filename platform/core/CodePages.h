// The two 8-bit code pages of the system: Windows-1252 for every "ANSI" text (files, wire
// text converted from the window) and ISO 8859-1 for configuration pages, whose characters map
// to bytes one to one. A character a code page cannot hold becomes '?'.
#pragma once

#include "platform/core/String.h"

// The five bytes Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) pass through as
// the control characters of the same code, so every byte survives a round trip.
AnsiString EncodeWindows1252(const String& S);
String DecodeWindows1252(const AnsiString& S);
char EncodeWindows1252(Char C);
Char DecodeWindows1252(char C);

AnsiString EncodeLatin1(const String& S);
String DecodeLatin1(const AnsiString& S);
