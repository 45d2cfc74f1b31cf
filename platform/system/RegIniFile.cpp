#include "platform/system/RegIniFile.h"

#include "platform/core/NumberFormat.h"
#include "platform/core/NumberParse.h"

TRegIniFile::TRegIniFile(const String& FileName) : fileName_(FileName) {
    SetRootKey(HKEY_CURRENT_USER);
    OpenKey(FileName, true);
}

template <class Call>
bool TRegIniFile::InSection(const String& Section, bool Create, Call&& Body) {
    if (Section.isEmpty()) {
        Body();
        return true;
    }
    const String file = CurrentPath();
    const bool opened = OpenKey(Section, Create);
    if (opened) {
        Body();
    }
    OpenKey(QStringLiteral("\\") + file, false);
    return opened;
}

bool TRegIniFile::ValueExists(const String& Section, const String& Ident) {
    bool exists = false;
    InSection(Section, false, [&] { exists = TRegistry::ValueExists(Ident); });
    return exists;
}

String TRegIniFile::ReadString(const String& Section, const String& Ident, const String& Default) {
    String result = Default;
    InSection(Section, false, [&] {
        if (TRegistry::ValueExists(Ident)) {
            result = TRegistry::ReadString(Ident);
        }
    });
    return result;
}

int TRegIniFile::ReadInteger(const String& Section, const String& Ident, int Default) {
    int value = Default;
    if (!TryStrToInt(ReadString(Section, Ident, String()), value)) {
        value = Default;
    }
    return value;
}

void TRegIniFile::WriteString(const String& Section, const String& Ident, const String& Value) {
    InSection(Section, true, [&] { TRegistry::WriteString(Ident, Value); });
}

void TRegIniFile::WriteInteger(const String& Section, const String& Ident, int Value) {
    WriteString(Section, Ident, IntToStr(Value));
}
