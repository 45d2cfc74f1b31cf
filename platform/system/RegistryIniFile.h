// TRegistryIniFile: the INI-file calls over the registry, so that a caller writes its settings
// to a file or to the registry through one TCustomIniFile. The file name is a key path below
// HKEY_CURRENT_USER and each section a subkey of it (see TRegIniFile); every write goes to the
// store at once.
#pragma once

#include "platform/core/IniFile.h"
#include "platform/system/RegIniFile.h"

#include <memory>

class TRegistryIniFile : public TCustomIniFile {
public:
    explicit TRegistryIniFile(const String& FileName);
    ~TRegistryIniFile() override;

    // The registry object underneath, open on the file's key.
    TRegIniFile& RegIniFile() const { return *regIniFile_; }

    String ReadString(const String& Section, const String& Ident,
                      const String& Default) const override;
    int ReadInteger(const String& Section, const String& Ident, int Default) const override;
    bool ReadBool(const String& Section, const String& Ident, bool Default) const override;
    // Writes raise ERegistryException "Failed to set data for '<name>'" when the key cannot
    // be written.
    void WriteString(const String& Section, const String& Ident, const String& Value) override;
    void WriteInteger(const String& Section, const String& Ident, int Value) override;
    void WriteBool(const String& Section, const String& Ident, bool Value) override;

    void ReadSection(const String& Section, TStrings& Strings) const override;
    void ReadSections(TStrings& Strings) const override;
    void ReadSectionValues(const String& Section, TStrings& Strings) const override;

    void EraseSection(const String& Section) override;
    void DeleteKey(const String& Section, const String& Ident) override;
    bool SectionExists(const String& Section) const override;
    bool ValueExists(const String& Section, const String& Ident) const override;
    // Nothing to do: every write has reached the store already.
    void UpdateFile() override {}

private:
    std::unique_ptr<TRegIniFile> regIniFile_;
};
