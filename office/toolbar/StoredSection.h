// One section of a store (an INI file or a registry key), read whole at once: a load takes every
// value from one state of the store, whatever changes it meanwhile, and each lookup is a probe
// of the section's own document, with the document's rules, rather than a visit to the store.
#pragma once

#include "platform/core/IniDocument.h"
#include "platform/core/String.h"

class TCustomIniFile;

namespace AdvToolBar {

class TStoredSection {
public:
    TStoredSection(const TCustomIniFile& Store, const String& Section);

    // Names match without regard to case; the first value of a name counts.
    String ReadString(const String& Ident, const String& Default) const;
    // Decimal, or hexadecimal after "$" or "0x"; anything else reads as Default.
    int ReadInteger(const String& Ident, int Default) const;
    // An integer other than 0 is true.
    bool ReadBool(const String& Ident, bool Default) const;
    bool ValueExists(const String& Ident) const;
    // Every entry of the section, repeated names included.
    int EntryCount() const { return entryCount_; }

private:
    String section_;
    IniDocument values_;
    int entryCount_ = 0;
};

}  // namespace AdvToolBar
