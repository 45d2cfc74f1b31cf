// An INI file's bytes as a document and back. The file is Windows-1252 text; one that starts
// with a UTF-8 byte order mark, as some editors write, is UTF-8 text, and keeps its mark. A byte
// that is no part of valid UTF-8 there (a Latin-1 letter another editor left) is held as the
// character U+DC00 + byte, which no valid UTF-8 text holds, and written back as that byte: lines
// no write touched keep their bytes.
#pragma once

#include "platform/core/IniDocument.h"
#include "platform/core/String.h"

struct IniFileText {
    static IniFileText Decode(const AnsiString& Bytes);
    AnsiString Encode() const;
    // Text as the file holds it: characters its encoding lacks become what it writes for them.
    // Names are mapped so in every edit and lookup, so that a name is found as it was written.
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
