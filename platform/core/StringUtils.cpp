/*
 * Implements 1-based string helpers on top of a 0-based string class, so positions are shifted by
 * one on the way in and out. Case handling follows two paths: the plain functions go through
 * AsciiUpper and AsciiLower, while the Ansi ones use Qt's Unicode case rules. The functions keep
 * no state, and only Delete and Insert change their argument in place.
 */
#include "platform/core/StringUtils.h"

#include "platform/core/CodePages.h"

#include <algorithm>

namespace {

Char AsciiUpper(Char c) {
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') ? Char(char16_t(u - 32)) : c;
}

Char AsciiLower(Char c) {
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') ? Char(char16_t(u + 32)) : c;
}

bool IsTrimmed(Char c) {
    return c.unicode() <= 32;
}

}  // namespace

int Length(const String& S) {
    return int(S.size());
}
int Length(const AnsiString& S) {
    return int(S.size());
}

// indexOf gives -1 for no match, which the final + 1 turns into 0; "lo" in "hello" is found at 3
// and reported as 4.
int Pos(const String& Substr, const String& S, int Offset) {
    if (Substr.isEmpty() || Offset < 1 || Offset > S.size()) {
        return 0;
    }
    return int(S.indexOf(Substr, Offset - 1)) + 1;
}

String Copy(const String& S, int Index, int Count) {
    // Raising Index does not shorten Count: Copy("hello", -1, 2) gives "he".
    Index = std::max(Index, 1);
    if (Count <= 0 || Index > S.size()) {
        return String();
    }
    // Limiting Count to what remains avoids computing Index + Count, which could overflow int.
    // Copy("hello", 4, 10) takes min(10, 5 - 3) = 2 characters, "lo".
    return S.mid(Index - 1, std::min<qsizetype>(Count, S.size() - (Index - 1)));
}

String Copy(const String& S, int Index) {
    return Copy(S, Index, Length(S));
}

void Delete(String& S, int Index, int Count) {
    if (Index < 1 || Index > S.size() || Count <= 0) {
        return;
    }
    S.remove(Index - 1, std::min<qsizetype>(Count, S.size() - (Index - 1)));
}

void Insert(const String& Substr, String& Dest, int Index) {
    // The upper bound is one past the last character, so a large Index appends: for "abc", Index 9
    // becomes 4 and then offset 3.
    const qsizetype at = std::clamp<qsizetype>(Index, 1, Dest.size() + 1) - 1;
    Dest.insert(at, Substr);
}

String Trim(const String& S) {
    return TrimRight(TrimLeft(S));
}

String TrimLeft(const String& S) {
    qsizetype i = 0;
    while (i < S.size() && IsTrimmed(S[i])) {
        ++i;
    }
    return S.mid(i);
}

String TrimRight(const String& S) {
    qsizetype n = S.size();
    while (n > 0 && IsTrimmed(S[n - 1])) {
        --n;
    }
    return S.left(n);
}

String UpperCase(const String& S) {
    String r = S;
    std::transform(r.begin(), r.end(), r.begin(), AsciiUpper);
    return r;
}

String LowerCase(const String& S) {
    String r = S;
    std::transform(r.begin(), r.end(), r.begin(), AsciiLower);
    return r;
}

// Unlike UpperCase, this can change the length, since "ß" becomes "SS".
String AnsiUpperCase(const String& S) {
    return S.toUpper();
}
String AnsiLowerCase(const String& S) {
    return S.toLower();
}
Char UpCase(Char C) {
    return AsciiUpper(C);
}

// The first differing character decides, by its upper-case code: "abc" against "ABD" gives 67 - 68
// = -1. If one text is a prefix of the other, the shorter sorts first.
int CompareText(const String& S1, const String& S2) {
    const qsizetype n = std::min(S1.size(), S2.size());
    for (qsizetype i = 0; i < n; ++i) {
        const int d = int(AsciiUpper(S1[i]).unicode()) - int(AsciiUpper(S2[i]).unicode());
        if (d != 0) {
            return d;
        }
    }
    return int(S1.size() - S2.size());
}

bool SameText(const String& S1, const String& S2) {
    // ASCII folding keeps the length, so texts of unequal size can be rejected without comparing
    // characters.
    return S1.size() == S2.size() && CompareText(S1, S2) == 0;
}

int CompareStr(const String& S1, const String& S2) {
    return S1.compare(S2, Qt::CaseSensitive);
}

bool AnsiSameText(const String& S1, const String& S2) {
    return S1.compare(S2, Qt::CaseInsensitive) == 0;
}

int AnsiCompareText(const String& S1, const String& S2) {
    return S1.compare(S2, Qt::CaseInsensitive);
}

bool StartsText(const String& SubText, const String& Text) {
    return SubText.size() <= Text.size() && SameText(SubText, Text.left(SubText.size()));
}

String StringReplace(const String& S, const String& OldPattern, const String& NewPattern,
                     TReplaceFlags Flags) {
    if (OldPattern.isEmpty()) {
        return S;
    }
    const Qt::CaseSensitivity cs = (Flags & rfIgnoreCase) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    String result;
    qsizetype from = 0;
    while (true) {
        const qsizetype at = S.indexOf(OldPattern, from, cs);
        if (at < 0) {
            break;
        }
        result += QStringView(S).mid(from, at - from);
        result += NewPattern;
        // The search resumes in S after the match, so inserted text is never searched again:
        // replacing every "a" in "aa" with "aa" gives "aaaa" and ends.
        from = at + OldPattern.size();
        if (!(Flags & rfReplaceAll)) {
            break;
        }
    }
    result += QStringView(S).mid(from);
    return result;
}

String AnsiQuotedStr(const String& S, Char Quote) {
    String r = S;
    r.replace(Quote, String(2, Quote));
    return Quote + r + Quote;
}

String QuotedStr(const String& S) {
    return AnsiQuotedStr(S, u'\'');
}

String AnsiDequotedStr(const String& S, Char Quote) {
    if (S.isEmpty() || S[0] != Quote) {
        return S;
    }
    String r;
    for (qsizetype i = 1; i < S.size(); ++i) {
        if (S[i] == Quote) {
            if (i + 1 < S.size() && S[i + 1] == Quote) {
                r += Quote;
                ++i;
            } else {
                // The closing quote ends the result, and whatever follows it is dropped: 'a'b
                // yields a.
                return r;
            }
        } else {
            r += S[i];
        }
    }
    return r;
}

String StringOfChar(Char C, int Count) {
    return String(std::max(Count, 0), C);
}

String StrPas(const char* Str) {
    return Str == nullptr ? String() : DecodeWindows1252(AnsiString(Str));
}
