/*
 * INI-style reads and writes run as short visits to a subkey: InSection opens it, runs the body
 * and returns to the file's key, so between calls the object stands on that key. Numbers and
 * booleans pass through ReadString and WriteString, while ValueText lets integer values be read as
 * text too.
 */
#include "platform/system/RegIniFile.h"

#include "platform/core/NumberFormat.h"
#include "platform/core/NumberParse.h"
#include "platform/core/StringList.h"

TRegIniFile::TRegIniFile(const String& FileName) : fileName_(FileName) {
    SetRootKey(HKEY_CURRENT_USER);
    OpenKey(FileName, true);
}

template <class Call>
bool TRegIniFile::InSection(const String& Section, bool Create, Call&& Body) {
    if (!KeyOpen()) {
        return false;
    }
    if (Section.isEmpty()) {
        Body();
        return true;
    }
    const String file = CurrentPath();
    const bool opened = OpenKey(Section, Create);
    if (opened) {
        // The file's key comes back even when the body raises.
        try {
            Body();
        } catch (...) {
            // The leading backslash makes the path absolute. From "App\Sec", a plain "App" would
            // resolve to "App\Sec\App".
            OpenKey(QStringLiteral("\\") + file, false);
            throw;
        }
    }
    OpenKey(QStringLiteral("\\") + file, false);
    return opened;
}

std::optional<String> TRegIniFile::ValueText(const String& Ident) const {
    switch (GetDataType(Ident)) {
        case rdInteger:
            return IntToStr(TRegistry::ReadInteger(Ident));
        case rdString:
            return TRegistry::ReadString(Ident);
        default:
            return std::nullopt;
    }
}

bool TRegIniFile::ValueExists(const String& Section, const String& Ident) {
    bool exists = false;
    InSection(Section, false, [&] { exists = TRegistry::ValueExists(Ident); });
    return exists;
}

String TRegIniFile::ReadString(const String& Section, const String& Ident, const String& Default) {
    String result = Default;
    InSection(Section, false, [&] { result = ValueText(Ident).value_or(Default); });
    return result;
}

int TRegIniFile::ReadInteger(const String& Section, const String& Ident, int Default) {
    int value = Default;
    // A stored integer 7 arrives as "7" and reads as 7; text such as "abc" does not parse and
    // gives Default.
    if (!TryStrToInt(ReadString(Section, Ident, String()), value)) {
        value = Default;
    }
    return value;
}

bool TRegIniFile::ReadBool(const String& Section, const String& Ident, bool Default) {
    return ReadInteger(Section, Ident, Default ? 1 : 0) != 0;
}

void TRegIniFile::WriteString(const String& Section, const String& Ident, const String& Value) {
    // False here means that the file's key is closed or the section could not be opened or
    // created.
    if (!InSection(Section, true, [&] { TRegistry::WriteString(Ident, Value); })) {
        throw ERegistryException(QStringLiteral("Failed to set data for '%1'").arg(Ident));
    }
}

void TRegIniFile::WriteInteger(const String& Section, const String& Ident, int Value) {
    WriteString(Section, Ident, IntToStr(Value));
}

void TRegIniFile::WriteBool(const String& Section, const String& Ident, bool Value) {
    WriteInteger(Section, Ident, Value ? 1 : 0);
}

void TRegIniFile::ReadSection(const String& Section, TStrings& Strings) {
    Strings.Clear();
    InSection(Section, false, [&] { GetValueNames(Strings); });
}

void TRegIniFile::ReadSections(TStrings& Strings) {
    Strings.Clear();
    // GetKeyNames does not check for an open key: with none open it would list the root's own
    // subkeys.
    if (KeyOpen()) {
        GetKeyNames(Strings);
    }
}

void TRegIniFile::ReadSectionValues(const String& Section, TStrings& Strings) {
    Strings.BeginUpdate();
    Strings.Clear();
    InSection(Section, false, [&] {
        TStringList names;
        GetValueNames(names);
        for (int i = 0; i < names.Count(); ++i) {
            // An integer value Width of 640 gives "Width=640". Each lookup loads the store again,
            // so a value removed since the names were listed gives an empty text.
            Strings.Add(names[i] + u'=' + ValueText(names[i]).value_or(String()));
        }
    });
    Strings.EndUpdate();
}

void TRegIniFile::EraseSection(const String& Section) {
    // Both checks protect other keys: an empty section would resolve to the file's key itself, and
    // with no key open the name would resolve directly below the root.
    if (KeyOpen() && !Section.isEmpty()) {
        TRegistry::DeleteKey(Section);
    }
}

void TRegIniFile::DeleteKey(const String& Section, const String& Ident) {
    // Removes one value, not a subkey; a missing section is not created for it.
    InSection(Section, false, [&] { DeleteValue(Ident); });
}

bool TRegIniFile::SectionExists(const String& Section) {
    TStringList names;
    ReadSection(Section, names);
    // A subkey that holds only further subkeys, or nothing, counts as absent.
    return names.Count() > 0;
}
