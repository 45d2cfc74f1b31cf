// The registry store's bytes as a document and back. The store is UTF-8 text; a line that is
// not (a value another program or a hand edit wrote in a legacy code page) reads as
// Windows-1252 and keeps its bytes while no write changes it. Each line keeps its own: a UTF-8
// line that reads like a legacy one stays UTF-8, and so does a line written.
#pragma once

#include "platform/core/IniDocument.h"
#include "platform/core/String.h"

#include <vector>

class RegistryStoreText {
public:
    static RegistryStoreText Decode(const AnsiString& Bytes);
    AnsiString Encode() const;

    IniDocument document;

private:
    // The bytes of each legacy line, by the tag the document keeps on that line.
    std::vector<AnsiString> legacyLines_;
};
