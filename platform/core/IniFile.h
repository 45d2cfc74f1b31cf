// TCustomIniFile, the named values the program keeps between runs, and TIniFile: the values
// in an INI file, read from and written to the file at each call, as
// the Windows profile functions do (see IniDocument for the matching rules). A read sees the
// file as it is now; it parses the file again only when the file has changed since, or when it
// was read so soon after a change that the file's clock could not yet tell the next one from
// it. Files are Windows-1252 text written with CR LF; LF-only files are read as well. A missing
// file or entry reads as the default.
#pragma once

#include "platform/core/Classes.h"
#include "platform/core/FileStamp.h"
#include "platform/core/IniDocument.h"
#include "platform/core/String.h"

#include <cstdint>
#include <functional>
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
    // The section read at once as a document of its own (named Section), from one state of the
    // store; by default made of ReadSectionValues.
    virtual IniDocument ReadSectionDocument(const String& Section) const;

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
//
// Every write is in the file when it returns, for any reader and whatever happens to the
// program after, yet costs the key rather than the file: it changes the bytes of its own line
// in place, and a removed line leaves blanks that later lines of the section take up (see
// IniDocument). UpdateFile, and the destructor, then drop the blanks by replacing the file as
// a whole and bring it to the disk: a burst of writes reaches the disk once, and the file is
// tidy again after it.
class TIniFile : public TCustomIniFile {
public:
    explicit TIniFile(const String& FileName);
    ~TIniFile() override;
    TIniFile(const TIniFile&) = delete;
    TIniFile& operator=(const TIniFile&) = delete;

    String ReadString(const String& Section, const String& Ident,
                      const String& Default) const override;

    // A write that fails raises EIniFileException "Unable to write to <file name>" and leaves
    // the file as it was (so does a name or value that would break the file's lines: a line
    // break, or "=" in a key, or "]" in a section name).
    void WriteString(const String& Section, const String& Ident, const String& Value) override;

    void ReadSection(const String& Section, TStrings& Strings) const override;
    void ReadSections(TStrings& Strings) const override;
    void ReadSectionValues(const String& Section, TStrings& Strings) const override;
    IniDocument ReadSectionDocument(const String& Section) const override;

    void EraseSection(const String& Section) override;
    void DeleteKey(const String& Section, const String& Ident) override;
    bool SectionExists(const String& Section) const override;
    bool ValueExists(const String& Section, const String& Ident) const override;
    // Every write is in the file already; this tidies it and brings it to the disk.
    void UpdateFile() override;

private:
    FileStamp Stamp() const;
    FileStamp Stamp(int Handle) const;  // of the file open on Handle
    // The file's values as they are now.
    IniDocument& Load() const;
    // The same, the file's stamp being Now.
    IniDocument& LoadAt(const FileStamp& Now) const;
    // Applies Edit to the file's values and writes the bytes it changed.
    void Write(const std::function<void(IniDocument&)>& Edit);
    // Puts the change into the file open on Handle.
    void WriteInPlace(int Handle, const IniDocument::Change& Change) const;
    void WriteWhole(const IniDocument& Document) const;
    [[noreturn]] void RaiseWriteError() const;

    String path_;  // absolute, naming the file for every TIniFile of this process
    QByteArray nativePath_;
    mutable std::optional<FileStamp> loadedStamp_;
    mutable IniDocument loaded_;
    // The document was read so soon after the file's last change that a next change may keep
    // its stamp: the next access compares the file's bytes with those read.
    mutable bool recheck_ = false;
    mutable std::size_t loadedDigest_ = 0;
    // Bytes were written since the file last reached the disk.
    bool unsynced_ = false;
};
