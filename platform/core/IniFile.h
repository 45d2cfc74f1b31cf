// TCustomIniFile, the named values the program keeps between runs, and TIniFile: the values
// in an INI file, read from and written to the file at each call, as
// the Windows profile functions do (see IniDocument for the matching rules). A read sees the
// file as it is now; it parses the file again only when the file has changed since. Files are
// Windows-1252 text written with CR LF; LF-only files are read as well. A missing file or
// entry reads as the default.
#pragma once

#include "platform/core/Classes.h"
#include "platform/core/IniDocument.h"
#include "platform/core/String.h"

#include <cstdint>
#include <optional>

class TStrings;

// Named values in sections, whatever holds them (an INI file, the registry). Reads never
// raise: a missing section or value reads as the default. A store that cannot be written
// raises its own error from the write.
class TCustomIniFile : public TObject {
public:
    explicit TCustomIniFile(const String& FileName) : fileName_(FileName) {}

    const String& FileName() const { return fileName_; }

    virtual String ReadString(const String& Section, const String& Ident,
                              const String& Default) const = 0;
    // Decimal, or hexadecimal after "$" or "0x"; anything else reads as Default.
    virtual int ReadInteger(const String& Section, const String& Ident, int Default) const;
    // An integer other than 0 is true.
    virtual bool ReadBool(const String& Section, const String& Ident, bool Default) const;

    virtual void WriteString(const String& Section, const String& Ident, const String& Value) = 0;
    virtual void WriteInteger(const String& Section, const String& Ident, int Value);
    virtual void WriteBool(const String& Section, const String& Ident, bool Value);  // 1 or 0

    // Fill Strings (cleared first) with a section's names, the section names, or name=value.
    virtual void ReadSection(const String& Section, TStrings& Strings) const = 0;
    virtual void ReadSections(TStrings& Strings) const = 0;
    virtual void ReadSectionValues(const String& Section, TStrings& Strings) const = 0;

    virtual void EraseSection(const String& Section) = 0;
    virtual void DeleteKey(const String& Section, const String& Ident) = 0;
    // True when the section holds at least one value.
    virtual bool SectionExists(const String& Section) const = 0;
    virtual bool ValueExists(const String& Section, const String& Ident) const = 0;
    // Writes what is still held back to the store.
    virtual void UpdateFile() = 0;

private:
    String fileName_;
};

// TIniFile: names are matched without regard to case; values are text.
class TIniFile : public TCustomIniFile {
public:
    explicit TIniFile(const String& FileName);

    String ReadString(const String& Section, const String& Ident,
                      const String& Default) const override;

    // Each write replaces the file as a whole, so a failure leaves it as it was, and raises
    // EIniFileException "Unable to write to <file name>" (so does a name or value that would
    // break the file's lines: a line break, or "=" in a key, or "]" in a section name).
    void WriteString(const String& Section, const String& Ident, const String& Value) override;

    void ReadSection(const String& Section, TStrings& Strings) const override;
    void ReadSections(TStrings& Strings) const override;
    void ReadSectionValues(const String& Section, TStrings& Strings) const override;

    void EraseSection(const String& Section) override;
    void DeleteKey(const String& Section, const String& Ident) override;
    bool SectionExists(const String& Section) const override;
    bool ValueExists(const String& Section, const String& Ident) const override;
    // Nothing to do: every write has saved the file already.
    void UpdateFile() override {}

private:
    // What tells one state of the file from another without reading it.
    struct FileStamp {
        bool exists = false;
        std::int64_t size = 0;
        std::int64_t modified = 0;  // nanoseconds
        std::int64_t changed = 0;   // nanoseconds
        std::uint64_t inode = 0;
        // Writes made in this process, which may come faster than the file's clock ticks.
        std::uint64_t writes = 0;
        bool operator==(const FileStamp&) const = default;
    };
    FileStamp Stamp() const;
    // The file's values as they are now.
    const IniDocument& Load() const;
    // Writes the document and keeps it as the file's values.
    void Save(IniDocument Document);
    [[noreturn]] void RaiseWriteError() const;

    String path_;  // absolute, naming the file for every TIniFile of this process
    mutable std::optional<FileStamp> loadedStamp_;
    mutable IniDocument loaded_;
};
