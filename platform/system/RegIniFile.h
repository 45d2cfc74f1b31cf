// TRegIniFile: the registry seen as an INI file. The file name is a key below the current
// user's root, a section a subkey of it (empty: the key itself); numbers are kept as text, so
// a missing or unreadable value reads as the default.
#pragma once

#include "platform/system/Registry.h"

class TRegIniFile : public TRegistry {
public:
    // Opens (creating it) HKEY_CURRENT_USER\FileName.
    explicit TRegIniFile(const String& FileName);

    const String& FileName() const { return fileName_; }

    bool ValueExists(const String& Section, const String& Ident);
    String ReadString(const String& Section, const String& Ident, const String& Default);
    int ReadInteger(const String& Section, const String& Ident, int Default);
    void WriteString(const String& Section, const String& Ident, const String& Value);
    void WriteInteger(const String& Section, const String& Ident, int Value);

private:
    // Opens the section's subkey for the call and the file's key again afterwards; false when
    // the subkey is missing and Create is false.
    template <class Call>
    bool InSection(const String& Section, bool Create, Call&& Body);

    String fileName_;
};
