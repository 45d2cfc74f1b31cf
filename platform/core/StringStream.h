// A memory stream that holds text as Windows-1252 bytes.
#pragma once

#include "platform/core/MemoryStream.h"
#include "platform/core/String.h"

class TStringStream : public TMemoryStream {
public:
    TStringStream() = default;
    explicit TStringStream(const String& AString);
    explicit TStringStream(const AnsiString& Bytes);
    // A literal is text, as the first constructor takes it.
    explicit TStringStream(const char* AString);

    // The whole content as text.
    String DataString() const;
    // Up to Count bytes from the position, as text.
    String ReadString(std::int64_t Count);
    void WriteString(const String& AString);
};
