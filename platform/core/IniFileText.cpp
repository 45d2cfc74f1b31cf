/*
 * Turns a file's bytes into an IniDocument and back, and makes edits on the result. Decode picks
 * the encoding by the leading mark and records it in utf8, which Encode, AsWritten and, through
 * it, ApplyTo then follow. In UTF-8 text a byte that fails to decode travels as a lone low
 * surrogate: the decoder makes it, IsStrayByte recognizes it and the encoder turns it back into
 * the byte.
 */
#include "platform/core/IniFileText.h"

#include "platform/core/CodePages.h"

#include <string_view>

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
// Where a byte that is no part of valid UTF-8 is held: lone low surrogates, which valid UTF-8
// never decodes to.
constexpr char16_t kStrayByteBase = 0xDC00;

// The length of the valid UTF-8 sequence at the start of Bytes, or 0.
std::size_t SequenceLength(std::string_view Bytes) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(Bytes[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // C0 and C1 could only start overlong forms, so two-byte leads begin at C2.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;   // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;  // nothing past U+10FFFF
    } else {
        return 0;
    }
    // The size is tested first, as byte(1) may be read only when the sequence fits. One cut short
    // by the end of the text is invalid.
    if (Bytes.size() < length || byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) {
            return 0;
        }
    }
    return length;
}

// Alternates runs of valid sequences with single stray bytes: a, E9, b becomes a, U+DCE9, b. Each
// round takes at least one byte, so the loop ends.
String DecodeUtf8KeepingStrayBytes(std::string_view Bytes) {
    String text;
    text.reserve(qsizetype(Bytes.size()));
    while (!Bytes.empty()) {
        std::size_t valid = 0;
        while (valid < Bytes.size()) {
            const std::size_t length = SequenceLength(Bytes.substr(valid));
            if (length == 0) {
                break;
            }
            valid += length;
        }
        text += QString::fromUtf8(Bytes.data(), qsizetype(valid));
        if (valid < Bytes.size()) {
            text += QChar(char16_t(kStrayByteBase + static_cast<unsigned char>(Bytes[valid])));
            ++valid;
        }
        Bytes.remove_prefix(valid);
    }
    return text;
}

// A low surrogate after a high one is half of a real character: U+1F480 is D83D DC80, whose second
// unit lies in the stray range.
bool IsStrayByte(const String& Text, qsizetype At) {
    const char16_t unit = Text[At].unicode();
    return unit >= kStrayByteBase + 0x80 && unit <= kStrayByteBase + 0xFF &&
           (At == 0 || !Text[At - 1].isHighSurrogate());
}

AnsiString EncodeUtf8KeepingStrayBytes(const String& Text) {
    AnsiString bytes;
    qsizetype start = 0;
    const auto flush = [&](qsizetype end) {
        bytes += Text.mid(start, end - start).toUtf8().toStdString();
    };
    for (qsizetype i = 0; i < Text.size(); ++i) {
        if (IsStrayByte(Text, i)) {
            // The text before the stray byte goes out first, to keep the order.
            flush(i);
            bytes += char(Text[i].unicode() - kStrayByteBase);
            start = i + 1;
        }
    }
    flush(Text.size());
    return bytes;
}

}  // namespace

IniFileText IniFileText::Decode(const AnsiString& Bytes) {
    IniFileText text;
    text.utf8 = std::string_view(Bytes).starts_with(kUtf8Mark);
    text.document = IniDocument::Parse(
        text.utf8 ? DecodeUtf8KeepingStrayBytes(std::string_view(Bytes).substr(kUtf8Mark.size()))
                  : DecodeWindows1252(Bytes));
    return text;
}

AnsiString IniFileText::Encode() const {
    const String content = document.Text();
    if (!utf8) {
        return EncodeWindows1252(content);
    }
    return AnsiString(kUtf8Mark) + EncodeUtf8KeepingStrayBytes(content);
}

// The round trip also joins stray units that together form a valid sequence, as a later read
// would: U+DCC3 U+DCA9 is written as C3 A9 and read as U+00E9.
String IniFileText::AsWritten(const String& Text) const {
    return utf8 ? DecodeUtf8KeepingStrayBytes(EncodeUtf8KeepingStrayBytes(Text))
                : DecodeWindows1252(EncodeWindows1252(Text));
}

bool IniEdit::ApplyTo(IniFileText& Text) const {
    IniDocument& doc = Text.document;
    const String writtenSection = Text.AsWritten(section);
    switch (kind) {
        case Kind::Set:
            return doc.SetValue(writtenSection, Text.AsWritten(key), Text.AsWritten(value));
        case Kind::Delete:
            return doc.DeleteKey(writtenSection, Text.AsWritten(key));
        case Kind::Erase:
            return doc.EraseSection(writtenSection);
    }
    return false;
}
