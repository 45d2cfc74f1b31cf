// The registry store's bytes as a document and back. The store is UTF-8 text; a line that is
// not (a value another program or a hand edit wrote in a legacy code page) reads as
// Windows-1252 and keeps its bytes while no write changes it.
#pragma once

#include "platform/core/IniDocument.h"
#include "platform/core/String.h"

#include <QtCore/QHash>

class RegistryStoreText {
public:
    static RegistryStoreText Decode(const AnsiString& Bytes);
    AnsiString Encode() const;

    IniDocument document;

private:
    QHash<String, AnsiString> legacyLines_;  // each such line's bytes, by its text
};
