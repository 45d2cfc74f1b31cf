/*
 * Gives typed access to named values and, for an INI file, passes the calls to an IniFileStore
 * shared by the TIniFile objects on that file. Reads run as a callback on the store's current
 * text; writes and deletions become an IniEdit that the store applies in memory and brings to the
 * file at a sync. Integers and booleans go through ReadString and WriteString, so a derived class
 * need only handle text.
 */
#include "platform/core/IniFile.h"

#include "platform/core/Exception.h"
#include "platform/core/IniFileStore.h"
#include "platform/core/NumberParse.h"
#include "platform/core/StringList.h"
#include "platform/core/StringUtils.h"
#include "platform/core/Strings.h"

#include <QtCore/QFileInfo>

namespace {

bool BreaksLines(const String& s) {
    return s.contains(u'\r') || s.contains(u'\n');
}

}  // namespace

IniDocument TCustomIniFile::ReadSectionDocument(const String& Section) const {
    TStringList values;
    ReadSectionValues(Section, values);
    String text = u'[' + Section + QStringLiteral("]\r\n");
    for (int i = 0; i < values.Count(); ++i) {
        const String& entry = values.Get(i);
        const qsizetype equals = entry.indexOf(u'=');
        // Quoted, the value keeps its blanks and quotes; a line break in it would make a line
        // of its own.
        String value = entry.mid(equals + 1);
        value.replace(u'\r', u' ').replace(u'\n', u' ');
        // A value that has quotes of its own reads back with them, because IniDocument::Value
        // takes off just the outer pair added here.
        text += entry.left(equals) + QStringLiteral("=\"") + value + QStringLiteral("\"\r\n");
    }
    return IniDocument::Parse(text);
}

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

// The path is made absolute at once, so a later change of the working folder does not lead the
// writes elsewhere.
TIniFile::TIniFile(const String& FileName)
    : TCustomIniFile(FileName), store_(IniFileStore::Of(QFileInfo(FileName).absoluteFilePath())) {}

// An exception leaving a destructor would end the program. Writes that failed stay waiting in the
// store while another TIniFile holds it, and are lost with the last one.
TIniFile::~TIniFile() {
    try {
        store_->Sync();
    } catch (const Exception&) {
        // The file is as it was; a caller that must know calls UpdateFile first.
    }
}

void TIniFile::UpdateFile() {
    store_->Sync();
}

String TIniFile::ReadString(const String& Section, const String& Ident,
                            const String& Default) const {
    return store_->Reading([&](const IniFileText& text) {
        return text.document.Value(text.AsWritten(Section), text.AsWritten(Ident))
            .value_or(Default);
    });
}

void TIniFile::WriteString(const String& Section, const String& Ident, const String& Value) {
    // Checked before the edit reaches the store, since such text would read back as something
    // else: a section "a]b" as "a", a key "a=b" as "a", a blank key as no entry at all.
    if (BreaksLines(Section) || BreaksLines(Ident) || BreaksLines(Value) ||
        Section.contains(u']') || Ident.contains(u'=') || Trim(Ident).isEmpty()) {
        throw EIniFileException(String("Unable to write to %1").arg(FileName()));
    }
    store_->Edit(IniEdit{IniEdit::Kind::Set, Section, Ident, Value});
}

namespace {

// Callers read the items before this runs, so a read that raises leaves Strings as it was.
void Fill(TStrings& Strings, const std::vector<String>& Items) {
    Strings.BeginUpdate();
    Strings.Clear();
    for (const String& item : Items) {
        Strings.Add(item);
    }
    Strings.EndUpdate();
}

}  // namespace

void TIniFile::ReadSection(const String& Section, TStrings& Strings) const {
    Fill(Strings, store_->Reading([&](const IniFileText& text) {
        return text.document.Keys(text.AsWritten(Section));
    }));
}

void TIniFile::ReadSections(TStrings& Strings) const {
    Fill(Strings,
         store_->Reading([](const IniFileText& text) { return text.document.Sections(); }));
}

void TIniFile::ReadSectionValues(const String& Section, TStrings& Strings) const {
    Fill(Strings, store_->Reading([&](const IniFileText& text) {
        const String section = text.AsWritten(Section);
        std::vector<String> values;
        // Keys lists a repeated name each time, while Value finds its first entry: x=1 and X=2
        // come out as "x=1" and "X=1".
        for (const String& key : text.document.Keys(section)) {
            values.push_back(key + u'=' + text.document.Value(section, key).value_or(String()));
        }
        return values;
    }));
}

// Takes the section's lines as they stand, comments and quotes included, where the inherited
// method rebuilds them from names and values.
IniDocument TIniFile::ReadSectionDocument(const String& Section) const {
    return store_->Reading([&](const IniFileText& text) {
        return text.document.SectionDocument(text.AsWritten(Section));
    });
}

void TIniFile::EraseSection(const String& Section) {
    store_->Edit(IniEdit{IniEdit::Kind::Erase, Section, String(), String()});
}

void TIniFile::DeleteKey(const String& Section, const String& Ident) {
    store_->Edit(IniEdit{IniEdit::Kind::Delete, Section, Ident, String()});
}

// Asks for keys and not for the header, so a section with only comments or blank lines does not
// count.
bool TIniFile::SectionExists(const String& Section) const {
    return store_->Reading([&](const IniFileText& text) {
        return !text.document.Keys(text.AsWritten(Section)).empty();
    });
}

// An entry with nothing after its "=" exists; its value is empty text.
bool TIniFile::ValueExists(const String& Section, const String& Ident) const {
    return store_->Reading([&](const IniFileText& text) {
        return text.document.Value(text.AsWritten(Section), text.AsWritten(Ident)).has_value();
    });
}
