/*
 * Takes the section's values once, in the constructor, and answers later lookups from that copy.
 * The typed readers build on each other: a Boolean is read as an integer and an integer as a
 * string.
 */
#include "office/toolbar/StoredSection.h"

#include "platform/core/IniFile.h"
#include "platform/core/NumberParse.h"

namespace AdvToolBar {

// entryCount_ is counted from values_, so values_ must stay declared before it.
TStoredSection::TStoredSection(const TCustomIniFile& Store, const String& Section)
    : section_(Section),
      values_(Store.ReadSectionDocument(Section)),
      entryCount_(int(values_.Keys(Section).size())) {}

String TStoredSection::ReadString(const String& Ident, const String& Default) const {
    return values_.Value(section_, Ident).value_or(Default);
}

int TStoredSection::ReadInteger(const String& Ident, int Default) const {
    return StrToIntDef(ReadString(Ident, String()), Default);
}

bool TStoredSection::ReadBool(const String& Ident, bool Default) const {
    return ReadInteger(Ident, Default ? 1 : 0) != 0;
}

bool TStoredSection::ValueExists(const String& Ident) const {
    return values_.Value(section_, Ident).has_value();
}

}  // namespace AdvToolBar
