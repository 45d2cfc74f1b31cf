#include "platform/core/IniFile.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/CodePages.h"
#include "platform/core/Exception.h"
#include "platform/core/IniDocument.h"
#include "platform/core/NumberParse.h"
#include "platform/core/StringUtils.h"
#include "platform/core/Strings.h"

#include <QtCore/QFileInfo>

namespace {

bool BreaksLines(const String& s) {
    return s.contains(u'\r') || s.contains(u'\n');
}

}  // namespace

int TCustomIniFile::ReadInteger(const String& Section, const String& Ident, int Default) const {
    return StrToIntDef(ReadString(Section, Ident, String()), Default);
}

bool TCustomIniFile::ReadBool(const String& Section, const String& Ident, bool Default) const {
    return ReadInteger(Section, Ident, Default ? 1 : 0) != 0;
}

void TCustomIniFile::WriteInteger(const String& Section, const String& Ident, int Value) {
    WriteString(Section, Ident, String::number(Value));
}

void TCustomIniFile::WriteBool(const String& Section, const String& Ident, bool Value) {
    WriteInteger(Section, Ident, Value ? 1 : 0);
}

TIniFile::TIniFile(const String& FileName) : TCustomIniFile(FileName) {}

IniDocument TIniFile::Load() const {
    if (!QFileInfo::exists(FileName())) {
        return IniDocument();
    }
    try {
        return IniDocument::Parse(DecodeWindows1252(ReadWholeFile(FileName())));
    } catch (const EStreamError&) {
        return IniDocument();  // an unreadable file holds no values
    }
}

void TIniFile::Save(const IniDocument& Document) const {
    try {
        WriteFileAtomically(FileName(), EncodeWindows1252(Document.Text()));
    } catch (const EStreamError&) {
        RaiseWriteError();
    }
}

void TIniFile::RaiseWriteError() const {
    throw EIniFileException(String("Unable to write to %1").arg(FileName()));
}

String TIniFile::ReadString(const String& Section, const String& Ident,
                            const String& Default) const {
    return Load().Value(Section, Ident).value_or(Default);
}

void TIniFile::WriteString(const String& Section, const String& Ident, const String& Value) {
    if (BreaksLines(Section) || BreaksLines(Ident) || BreaksLines(Value) ||
        Section.contains(u']') || Ident.contains(u'=') || Trim(Ident).isEmpty()) {
        RaiseWriteError();
    }
    IniDocument doc = Load();
    doc.SetValue(Section, Ident, Value);
    Save(doc);
}

void TIniFile::ReadSection(const String& Section, TStrings& Strings) const {
    Strings.BeginUpdate();
    Strings.Clear();
    for (const String& key : Load().Keys(Section)) {
        Strings.Add(key);
    }
    Strings.EndUpdate();
}

void TIniFile::ReadSections(TStrings& Strings) const {
    Strings.BeginUpdate();
    Strings.Clear();
    for (const String& section : Load().Sections()) {
        Strings.Add(section);
    }
    Strings.EndUpdate();
}

void TIniFile::ReadSectionValues(const String& Section, TStrings& Strings) const {
    const IniDocument doc = Load();
    Strings.BeginUpdate();
    Strings.Clear();
    for (const String& key : doc.Keys(Section)) {
        Strings.Add(key + u'=' + doc.Value(Section, key).value_or(String()));
    }
    Strings.EndUpdate();
}

void TIniFile::EraseSection(const String& Section) {
    IniDocument doc = Load();
    if (doc.HasSection(Section)) {
        doc.EraseSection(Section);
        Save(doc);
    }
}

void TIniFile::DeleteKey(const String& Section, const String& Ident) {
    IniDocument doc = Load();
    if (doc.Value(Section, Ident)) {
        doc.DeleteKey(Section, Ident);
        Save(doc);
    }
}

bool TIniFile::SectionExists(const String& Section) const {
    return !Load().Keys(Section).empty();
}

bool TIniFile::ValueExists(const String& Section, const String& Ident) const {
    return Load().Value(Section, Ident).has_value();
}
