// TRegIniFile: the registry seen as an INI file. The file name is a key below the current
// user's root, a section a subkey of it (empty: the key itself); numbers are written as text
// and read from text or integer values, so a missing or unreadable value reads as the default.
#pragma once

#include "platform/system/Registry.h"

#include <optional>

class TStrings;

class TRegIniFile : public TRegistry {
public:
    // Opens (creating it) HKEY_CURRENT_USER\FileName. When that fails every read gives its
    // default and every write raises "Failed to set data for '<name>'".
    explicit TRegIniFile(const String& FileName);

    const String& FileName() const { return fileName_; }

    using TRegistry::DeleteKey;

    bool ValueExists(const String& Section, const String& Ident);
    String ReadString(const String& Section, const String& Ident, const String& Default);
    int ReadInteger(const String& Section, const String& Ident, int Default);
    // An integer other than 0 is true.
    bool ReadBool(const String& Section, const String& Ident, bool Default);
    void WriteString(const String& Section, const String& Ident, const String& Value);
    void WriteInteger(const String& Section, const String& Ident, int Value);
    void WriteBool(const String& Section, const String& Ident, bool Value);  // "1" or "0"

    // Fill Strings (cleared first) with a section's value names, the sections (the subkeys of
    // the file's key), or name=value.
    void ReadSection(const String& Section, TStrings& Strings);
    void ReadSections(TStrings& Strings);
    void ReadSectionValues(const String& Section, TStrings& Strings);
    // Removes the section's subkey with everything below it (the empty section, the file's
    // key itself, stays).
    void EraseSection(const String& Section);
    void DeleteKey(const String& Section, const String& Ident);
    // True when the section holds at least one value.
    bool SectionExists(const String& Section);

private:
    // Opens the section's subkey for the call and the file's key again afterwards; false
    // (Body not run) when the file's key is not open, or the subkey is missing and Create is
    // false.
    template <class Call>
    bool InSection(const String& Section, bool Create, Call&& Body);
    // The value as text (an integer in decimal); nullopt when it is missing. The section's
    // subkey is open.
    std::optional<String> ValueText(const String& Ident) const;

    String fileName_;
};
