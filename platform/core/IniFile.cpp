#include "platform/core/IniFile.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/CodePages.h"
#include "platform/core/Exception.h"
#include "platform/core/IniDocument.h"
#include "platform/core/NumberParse.h"
#include "platform/core/StringUtils.h"
#include "platform/core/Strings.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>

#include <mutex>

#include <sys/stat.h>

namespace {

bool BreaksLines(const String& s) {
    return s.contains(u'\r') || s.contains(u'\n');
}

// How many times this process has written each INI file, by absolute path.
class WriteCounts {
public:
    std::uint64_t Of(const String& Path) const {
        const std::lock_guard lock(mutex_);
        return counts_.value(Path, 0);
    }
    void Count(const String& Path) {
        const std::lock_guard lock(mutex_);
        ++counts_[Path];
    }

private:
    mutable std::mutex mutex_;
    QHash<String, std::uint64_t> counts_;
};

WriteCounts& Writes() {
    static WriteCounts writes;
    return writes;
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

TIniFile::TIniFile(const String& FileName)
    : TCustomIniFile(FileName), path_(QFileInfo(FileName).absoluteFilePath()) {}

TIniFile::FileStamp TIniFile::Stamp() const {
    const std::uint64_t writes = Writes().Of(path_);
    struct stat info {};
    if (::stat(QFile::encodeName(path_).constData(), &info) != 0) {
        return FileStamp{.writes = writes};
    }
    const auto nanoseconds = [](const timespec& t) {
        return std::int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
    };
    return FileStamp{true,
                     std::int64_t(info.st_size),
                     nanoseconds(info.st_mtim),
                     nanoseconds(info.st_ctim),
                     std::uint64_t(info.st_ino),
                     writes};
}

const IniDocument& TIniFile::Load() const {
    const FileStamp now = Stamp();
    if (loadedStamp_ == now) {
        return loaded_;
    }
    loaded_ = IniDocument();
    if (now.exists) {
        try {
            loaded_ = IniDocument::Parse(DecodeWindows1252(ReadWholeFile(FileName())));
        } catch (const EStreamError&) {
            // an unreadable file holds no values
        }
    }
    loadedStamp_ = now;
    return loaded_;
}

void TIniFile::Save(IniDocument Document) {
    try {
        WriteFileAtomically(FileName(), EncodeWindows1252(Document.Text()));
    } catch (const EStreamError&) {
        RaiseWriteError();
    }
    Writes().Count(path_);
    loaded_ = std::move(Document);
    loadedStamp_ = Stamp();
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
    Save(std::move(doc));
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
    const IniDocument& doc = Load();
    Strings.BeginUpdate();
    Strings.Clear();
    for (const String& key : doc.Keys(Section)) {
        Strings.Add(key + u'=' + doc.Value(Section, key).value_or(String()));
    }
    Strings.EndUpdate();
}

void TIniFile::EraseSection(const String& Section) {
    if (Load().HasSection(Section)) {
        IniDocument doc = Load();
        doc.EraseSection(Section);
        Save(std::move(doc));
    }
}

void TIniFile::DeleteKey(const String& Section, const String& Ident) {
    if (Load().Value(Section, Ident)) {
        IniDocument doc = Load();
        doc.DeleteKey(Section, Ident);
        Save(std::move(doc));
    }
}

bool TIniFile::SectionExists(const String& Section) const {
    return !Load().Keys(Section).empty();
}

bool TIniFile::ValueExists(const String& Section, const String& Ident) const {
    return Load().Value(Section, Ident).has_value();
}
