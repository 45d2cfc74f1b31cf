// String helpers with the platform's names and 1-based positions, so that algorithms written
// against the platform read the same here. "Ansi" variants fold case for every letter; the
// plain ones (UpperCase, SameText, CompareText) fold ASCII letters only, as the platform does.
#pragma once

#include "platform/core/String.h"

int Length(const String& S);
int Length(const AnsiString& S);

// Position (1-based) of the first Substr in S at or after Offset; 0 when absent or empty.
int Pos(const String& Substr, const String& S, int Offset = 1);
// Count characters from Index (1-based); an Index below 1 counts from 1, out-of-range parts
// are left out, so the result is never longer than S.
String Copy(const String& S, int Index, int Count);
// From Index to the end.
String Copy(const String& S, int Index);
// Removes Count characters from Index; nothing happens for an Index outside 1..Length(S).
void Delete(String& S, int Index, int Count);
// Inserts Substr before position Index (clamped to 1..Length(S)+1).
void Insert(const String& Substr, String& Dest, int Index);

// Remove blanks and control characters (code <= 32) at the ends.
String Trim(const String& S);
String TrimLeft(const String& S);
String TrimRight(const String& S);

String UpperCase(const String& S);  // a-z only
String LowerCase(const String& S);  // A-Z only
String AnsiUpperCase(const String& S);
String AnsiLowerCase(const String& S);
Char UpCase(Char C);  // a-z only

bool SameText(const String& S1, const String& S2);    // ASCII case folded
int CompareText(const String& S1, const String& S2);  // <0, 0, >0; ASCII case folded
int CompareStr(const String& S1, const String& S2);   // ordinal
bool AnsiSameText(const String& S1, const String& S2);
int AnsiCompareText(const String& S1, const String& S2);
bool StartsText(const String& SubText, const String& Text);  // ASCII case folded

enum TReplaceFlag : unsigned { rfReplaceAll = 1u, rfIgnoreCase = 2u };
using TReplaceFlags = unsigned;
// Replaces the first (or, with rfReplaceAll, every) OldPattern; rfIgnoreCase folds case of
// every letter. An empty OldPattern replaces nothing.
String StringReplace(const String& S, const String& OldPattern, const String& NewPattern,
                     TReplaceFlags Flags);

// 'text' with every ' doubled.
String QuotedStr(const String& S);
String AnsiQuotedStr(const String& S, Char Quote);
// The reverse of AnsiQuotedStr; a text that does not start with Quote comes back unchanged,
// and an unterminated quote yields what follows it.
String AnsiDequotedStr(const String& S, Char Quote);

String StringOfChar(Char C, int Count);
// A NUL-terminated 8-bit text (Windows-1252); nullptr gives an empty string.
String StrPas(const char* Str);
