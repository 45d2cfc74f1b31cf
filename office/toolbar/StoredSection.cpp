#include "office/toolbar/StoredSection.h"

#include "platform/core/IniFile.h"
#include "platform/core/NumberParse.h"
#include "platform/core/StringList.h"

namespace AdvToolBar {

TStoredSection::TStoredSection(const TCustomIniFile& Store, const String& Section) {
    TStringList entries;
    Store.ReadSectionValues(Section, entries);
    entryCount_ = entries.Count();
    for (int i = 0; i < entries.Count(); ++i) {
        const String& entry = entries.Get(i);
        const qsizetype equals = entry.indexOf(u'=');
        const String name = (equals < 0 ? entry : entry.left(equals)).toCaseFolded();
        if (!values_.contains(name)) {
            values_.insert(name, equals < 0 ? String() : entry.mid(equals + 1));
        }
    }
}

String TStoredSection::ReadString(const String& Ident, const String& Default) const {
    const auto found = values_.constFind(Ident.toCaseFolded());
    return found == values_.constEnd() ? Default : *found;
}

int TStoredSection::ReadInteger(const String& Ident, int Default) const {
    return StrToIntDef(ReadString(Ident, String()), Default);
}

bool TStoredSection::ReadBool(const String& Ident, bool Default) const {
    return ReadInteger(Ident, Default ? 1 : 0) != 0;
}

bool TStoredSection::ValueExists(const String& Ident) const {
    return values_.contains(Ident.toCaseFolded());
}

}  // namespace AdvToolBar
