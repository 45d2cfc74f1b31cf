// An INI file's bytes as a document and back. The file is Windows-1252 text; one that starts
// with a UTF-8 byte order mark, as some editors write, is UTF-8 text, and keeps its mark.
#pragma once

#include "platform/core/IniDocument.h"
#include "platform/core/String.h"

struct IniFileText {
    static IniFileText Decode(const AnsiString& Bytes);
    AnsiString Encode() const;
    // Text as the file holds it: characters its encoding lacks become what it writes for them.
    String AsWritten(const String& Text) const;

    IniDocument document;
    bool utf8 = false;
};

// One change to an INI file's values, kept to be made again on the file as it is found at
// the next sync.
struct IniEdit {
    enum class Kind { Set, Delete, Erase };
    Kind kind = Kind::Set;
    String section;
    String key;
    String value;

    // Whether the values changed.
    bool ApplyTo(IniFileText& Text) const;
};
