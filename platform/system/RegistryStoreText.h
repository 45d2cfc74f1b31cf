// The registry store's bytes as a document and back. The store is UTF-8 text; a line that is
// not (a value another program or a hand edit wrote in a legacy code page) reads as
// Windows-1252 and keeps its bytes while no write changes it. Each line keeps its own: a UTF-8
// line that reads like a legacy one stays UTF-8, and so does a line written.
#pragma once

#include "platform/core/IniDocument.h"
#include "platform/core/String.h"

#include <map>
#include <tuple>

class RegistryStoreText {
public:
    static RegistryStoreText Decode(const AnsiString& Bytes);
    AnsiString Encode() const;

    IniDocument document;

private:
    // Where a line stands, as edits of other lines leave it: the header of its section (empty
    // before the first), its text, and how many lines of that text that header's sections held
    // before it.
    using LinePlace = std::tuple<String, String, int>;
    class LinePlaces;
    std::map<LinePlace, AnsiString> legacyLines_;  // each such line's bytes, by its place
};
