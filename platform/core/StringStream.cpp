/*
 * Turns text into Windows-1252 bytes on the way into a memory stream and back into text on the way
 * out, so counts and positions are in bytes.
 */
#include "platform/core/StringStream.h"

#include "platform/core/CodePages.h"

#include <algorithm>

TStringStream::TStringStream(const String& AString) : TStringStream(EncodeWindows1252(AString)) {}

TStringStream::TStringStream(const char* AString) : TStringStream(String(AString)) {}

TStringStream::TStringStream(const AnsiString& Bytes) {
    WriteBuffer(Bytes.data(), std::int64_t(Bytes.size()));
    // Writing leaves the position at the end; rewinding lets the first ReadString start at the
    // first byte.
    SetPosition(0);
}

String TStringStream::DataString() const {
    return DecodeWindows1252(AnsiString(Memory(), std::size_t(MemorySize())));
}

String TStringStream::ReadString(std::int64_t Count) {
    // A negative Count becomes 0, and the buffer never exceeds the stream's size.
    AnsiString bytes(std::size_t(std::max<std::int64_t>(0, std::min(Count, Size()))), '\0');
    bytes.resize(std::size_t(Read(bytes.data(), std::int64_t(bytes.size()))));
    return DecodeWindows1252(bytes);
}

void TStringStream::WriteString(const String& AString) {
    const AnsiString bytes = EncodeWindows1252(AString);
    WriteBuffer(bytes.data(), std::int64_t(bytes.size()));
}
