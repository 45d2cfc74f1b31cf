// The text helpers of the GDI+ mini-HTML renderer: colour values, case-blind search and
// replace, line breaks and the "<#" tag, and the small geometry and file checks the panel
// and the renderer share.
#pragma once

#include "gdiplus/AdvGDIPTypes.h"
#include "platform/core/String.h"
#include "platform/graphics/Colors.h"

// A colour name, compared in lower case ("clred", "clbtnface", ...); any other name is black.
TColor HtmlNamedColorGDIP(const String& Name);
// "#RRGGBB": two digits each for red, green and blue (0-9 and A-F; other characters are
// not checked). Digits missing from a short text count as 0.
TColor HtmlHexColorGDIP(const String& Text);
// The 1-based position of Pattern in Text without regard to case; 0 when absent.
int PosNoCase(const String& Pattern, const String& Text);
// Replaces the first occurrence of Pattern (without regard to case); true when it did.
bool ReplaceFirstNoCase(const String& Pattern, const String& Replacement, String& Text);
// LF characters removed; every CR becomes "<BR>" when AddBR, else is kept.
String LineBreaksToHtmlGDIP(const String& Text, bool AddBR = true);
// In the first "<#", the "<" and the first ">" after it are removed.
String DropHashTag(const String& Text);
// The named entities replaced until none is left, with "&amp;" giving "&&"; linear in the
// text.
String ReplaceHtmlEntitiesGDIP(const String& Text);
bool IsDirectory(const String& Path);
// Edges included.
bool PointInRectF(const TGPPointF& P, const TGPRectF& R);
