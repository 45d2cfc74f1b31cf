/*
 * Converts text to and from Windows-1252 one character at a time. The string versions walk their
 * input and hand each character to the single-character versions, which share one table for 0x80
 * to 0x9F and pass the other codes through by value.
 */
#include "platform/core/CodePages.h"

#include <array>
#include <cstdint>

namespace {

// Windows-1252 characters of the bytes 0x80 to 0x9F; the rest equal their byte value.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

constexpr char kUnmappable = '?';

template <typename Encode>
AnsiString EncodeAll(const String& S, Encode encode) {
    AnsiString out;
    out.reserve(std::size_t(S.size()));
    for (qsizetype i = 0; i < S.size(); ++i) {
        // The encoder sees only the first half of a surrogate pair, which yields the '?'; the low
        // half is then skipped. A lone surrogate gives a '?' of its own.
        out.push_back(encode(S[i]));
        // A character beyond the 16-bit range is one character, so it gives one '?'.
        if (S[i].isHighSurrogate() && i + 1 < S.size() && S[i + 1].isLowSurrogate()) {
            ++i;
        }
    }
    return out;
}

template <typename Decode>
String DecodeAll(const AnsiString& S, Decode decode) {
    String out;
    out.reserve(qsizetype(S.size()));
    for (const char c : S) {
        out.append(decode(c));
    }
    return out;
}

}  // namespace

char EncodeWindows1252(Char C) {
    const char16_t u = C.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
        return char(std::uint8_t(u));
    }
    // The index is the byte's offset from 0x80: U+2122 sits at 25, so it becomes 0x99.
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == u) {
            return char(std::uint8_t(0x80 + i));
        }
    }
    return kUnmappable;
}

Char DecodeWindows1252(char C) {
    // char may be signed; without this cast the bytes from 0x80 up would compare as negative and
    // miss the table.
    const std::uint8_t b = std::uint8_t(C);
    return (b >= 0x80 && b < 0xA0) ? Char(kHighControls[b - 0x80]) : Char(char16_t(b));
}

AnsiString EncodeWindows1252(const String& S) {
    return EncodeAll(S, [](Char c) { return EncodeWindows1252(c); });
}

String DecodeWindows1252(const AnsiString& S) {
    return DecodeAll(S, [](char c) { return DecodeWindows1252(c); });
}
