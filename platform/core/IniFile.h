// TIniFile: named values in an INI file, read from and written to the file at each call, as
// the Windows profile functions do (see IniDocument for the matching rules). Files are
// Windows-1252 text written with CR LF; LF-only files are read as well. A missing file or
// entry reads as the default.
#pragma once

#include "platform/core/Classes.h"
#include "platform/core/String.h"

class IniDocument;
class TStrings;

class TIniFile : public TObject {
public:
    explicit TIniFile(const String& FileName);

    const String& FileName() const { return fileName_; }

    String ReadString(const String& Section, const String& Ident, const String& Default) const;
    // Decimal, or hexadecimal after "$" or "0x"; anything else reads as Default.
    int ReadInteger(const String& Section, const String& Ident, int Default) const;
    // An integer other than 0 is true.
    bool ReadBool(const String& Section, const String& Ident, bool Default) const;

    // Each write replaces the file as a whole, so a failure leaves it as it was, and raises
    // EIniFileException "Unable to write to <file name>" (so does a name or value that would
    // break the file's lines: a line break, or "=" in a key, or "]" in a section name).
    void WriteString(const String& Section, const String& Ident, const String& Value);
    void WriteInteger(const String& Section, const String& Ident, int Value);
    void WriteBool(const String& Section, const String& Ident, bool Value);  // "1" or "0"

    // Fill Strings (cleared first) with a section's keys, the section names, or key=value.
    void ReadSection(const String& Section, TStrings& Strings) const;
    void ReadSections(TStrings& Strings) const;
    void ReadSectionValues(const String& Section, TStrings& Strings) const;

    void EraseSection(const String& Section);
    void DeleteKey(const String& Section, const String& Ident);
    // True when the section holds at least one key.
    bool SectionExists(const String& Section) const;
    bool ValueExists(const String& Section, const String& Ident) const;

private:
    IniDocument Load() const;
    void Save(const IniDocument& Document) const;
    [[noreturn]] void RaiseWriteError() const;

    String fileName_;
};
