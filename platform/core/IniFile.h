// TCustomIniFile, the named values the program keeps between runs, and TIniFile: the values
// in an INI file, with the matching rules of the Windows profile functions (see IniDocument).
// Files are Windows-1252 text written with CR LF (UTF-8 after a UTF-8 byte order mark, which
// stays); LF-only files are read as well. A missing file or entry reads as the default.
#pragma once

#include "platform/core/Classes.h"
#include "platform/core/IniDocument.h"
#include "platform/core/String.h"

#include <memory>

class IniFileStore;
class TStrings;

// Named values in sections, whatever holds them (an INI file, the registry). A missing section
// or value reads as the default; a store that another process keeps from being read raises its
// own error from the read rather than answer with defaults. A store that cannot be written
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
// Every TIniFile of this process on one file shares its values: a write is seen by all of them
// at once and costs the key, not the file. The writes reach the file together, at UpdateFile,
// at the end of the TIniFile, or when the program's event loop next turns: the file is then
// read afresh under a lock that the writers of every process take, the writes are made on what
// it holds, and it is replaced whole (see IniFileStore). A reader never finds the file half
// written, a killed program leaves it as the last sync did, and no program undoes another's
// writes. A read finds another program's change once the file's stamp shows it, or, read
// within a step of the file's clock after a change, once its bytes do.
class TIniFile : public TCustomIniFile {
public:
    explicit TIniFile(const String& FileName);
    ~TIniFile() override;
    TIniFile(const TIniFile&) = delete;
    TIniFile& operator=(const TIniFile&) = delete;

    // Reads raise EIniFileException "Unable to read <file name>. Is locked by another process"
    // while another process holds a write lock on the file past the wait (see ContentLock.h).
    String ReadString(const String& Section, const String& Ident,
                      const String& Default) const override;

    // A write to a file that cannot be written (a missing folder, a read-only file) raises
    // EIniFileException "Unable to write to <file name>" and changes nothing; so does a name or
    // value that would break the file's lines: a line break, or "=" in a key, or "]" in a
    // section name.
    void WriteString(const String& Section, const String& Ident, const String& Value) override;

    void ReadSection(const String& Section, TStrings& Strings) const override;
    void ReadSections(TStrings& Strings) const override;
    void ReadSectionValues(const String& Section, TStrings& Strings) const override;
    IniDocument ReadSectionDocument(const String& Section) const override;

    void EraseSection(const String& Section) override;
    void DeleteKey(const String& Section, const String& Ident) override;
    bool SectionExists(const String& Section) const override;
    bool ValueExists(const String& Section, const String& Ident) const override;
    // Brings the writes into the file and to the disk. Raises EIniFileException "Unable to
    // write to <file name>" when it cannot (a full disk); the file is then as it was, and the
    // writes wait for the next sync. The end of a TIniFile syncs too but cannot raise: a caller
    // that must hear of a failure calls this first.
    void UpdateFile() override;

private:
    std::shared_ptr<IniFileStore> store_;
};
