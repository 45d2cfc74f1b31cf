// The system's 8-bit code page: Windows-1252 for every "ANSI" text (files, wire texts and the
// texts of configuration pages). A character it cannot hold becomes '?'.
#pragma once

#include "platform/core/String.h"

// The five bytes Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) pass through as
// the control characters of the same code, so every byte survives a round trip.
AnsiString EncodeWindows1252(const String& S);
String DecodeWindows1252(const AnsiString& S);
char EncodeWindows1252(Char C);
Char DecodeWindows1252(char C);
