#include "platform/core/IniFile.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/CodePages.h"
#include "platform/core/Exception.h"
#include "platform/core/IniDocument.h"
#include "platform/core/NumberParse.h"
#include "platform/core/StringList.h"
#include "platform/core/StringUtils.h"
#include "platform/core/Strings.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <string_view>

#include <mutex>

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

std::size_t DigestOf(const AnsiString& Bytes) {
    return std::hash<std::string_view>{}(Bytes);
}

// The file opened for writing in place and locked against the other writers of this program
// while the object lives; not open when it cannot be (a missing file among others).
class LockedFile {
public:
    explicit LockedFile(const QByteArray& NativePath) {
        // Another writer may replace the file while this one waits for the lock: the lock on
        // the old file guards nothing, so the file the path names now is opened again.
        constexpr int kAttempts = 100;
        for (int attempt = 0; attempt < kAttempts && handle_ < 0; ++attempt) {
            handle_ = ::open(NativePath.constData(), O_RDWR | O_CLOEXEC);
            if (handle_ < 0) {
                return;
            }
            if (::flock(handle_, LOCK_EX) != 0 || !NamedBy(NativePath)) {
                Close();
            }
        }
    }
    ~LockedFile() { Close(); }
    LockedFile(const LockedFile&) = delete;
    LockedFile& operator=(const LockedFile&) = delete;

    bool IsOpen() const { return handle_ >= 0; }
    int Handle() const { return handle_; }

private:
    bool NamedBy(const QByteArray& NativePath) const {
        struct stat locked {};
        struct stat named {};
        return ::fstat(handle_, &locked) == 0 && ::stat(NativePath.constData(), &named) == 0 &&
               locked.st_dev == named.st_dev && locked.st_ino == named.st_ino;
    }

    void Close() {
        if (handle_ >= 0) {
            ::close(handle_);  // which unlocks it
            handle_ = -1;
        }
    }

    int handle_ = -1;
};

bool WriteAll(int Handle, const AnsiString& Bytes, std::int64_t Offset) {
    std::size_t done = 0;
    while (done < Bytes.size()) {
        const ssize_t n =
            ::pwrite(Handle, Bytes.data() + done, Bytes.size() - done, off_t(Offset + done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += std::size_t(n);
    }
    return true;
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

TIniFile::TIniFile(const String& FileName)
    : TCustomIniFile(FileName),
      path_(QFileInfo(FileName).absoluteFilePath()),
      nativePath_(QFile::encodeName(path_)) {}

TIniFile::~TIniFile() {
    try {
        UpdateFile();
    } catch (const Exception&) {
        // The values are in the file; only the tidying or the sync failed.
    }
}

FileStamp TIniFile::Stamp() const {
    return FileStamp::Of(nativePath_, Writes().Of(path_));
}

FileStamp TIniFile::Stamp(int Handle) const {
    return FileStamp::OfHandle(Handle, Writes().Of(path_));
}

IniDocument& TIniFile::Load() const {
    return LoadAt(Stamp());
}

IniDocument& TIniFile::LoadAt(const FileStamp& Now) const {
    if (loadedStamp_ == Now && !recheck_) {
        return loaded_;
    }
    const std::int64_t moment = FileClockNow();
    AnsiString bytes;
    bool read = false;
    if (Now.exists) {
        try {
            bytes = ReadWholeFile(FileName());
            read = true;
        } catch (const EStreamError&) {
            // an unreadable file holds no values
        }
    }
    const std::size_t digest = DigestOf(bytes);
    if (loadedStamp_ != Now || digest != loadedDigest_) {
        loaded_ = read ? IniDocument::Parse(DecodeWindows1252(bytes)) : IniDocument();
    }
    loadedStamp_ = Now;
    loadedDigest_ = digest;
    recheck_ = Now.MayChangeUnseen(moment);
    return loaded_;
}

void TIniFile::Write(const std::function<void(IniDocument&)>& Edit) {
    // Locked before it is read, so that no other writer of this program comes between.
    const LockedFile file(nativePath_);
    IniDocument& doc = file.IsOpen() ? LoadAt(Stamp(file.Handle())) : Load();
    Edit(doc);
    const std::optional<IniDocument::Change> change = doc.TakeChange();
    if (!change) {
        return;
    }
    // A new file, one that cannot be opened to write in place, or a change of every byte (the
    // first write to a file with other line ends) replaces the file whole.
    const bool inPlace = file.IsOpen() && !(change->offset == 0 && change->toEnd);
    try {
        if (inPlace) {
            WriteInPlace(file.Handle(), *change);
        } else {
            WriteWhole(doc);
        }
    } catch (const Exception&) {
        loadedStamp_.reset();  // the next access reads what the file holds
        RaiseWriteError();
    }
    Writes().Count(path_);
    loadedStamp_ = inPlace ? Stamp(file.Handle()) : Stamp();
    // What this process wrote it knows: no later access needs to compare the bytes.
    recheck_ = false;
    unsynced_ = true;
}

void TIniFile::WriteInPlace(int Handle, const IniDocument::Change& Change) const {
    const AnsiString bytes = EncodeWindows1252(Change.text);
    const std::int64_t size = Change.offset + std::int64_t(bytes.size());
    // The room is taken before a byte moves, so a full disk leaves the file as it was.
    if (Change.toEnd && size > loadedStamp_->size &&
        ::posix_fallocate(Handle, off_t(loadedStamp_->size), off_t(size - loadedStamp_->size)) !=
            0) {
        RaiseWriteError();
    }
    if (!WriteAll(Handle, bytes, Change.offset) ||
        (Change.toEnd && ::ftruncate(Handle, off_t(size)) != 0)) {
        RaiseWriteError();
    }
}

void TIniFile::WriteWhole(const IniDocument& Document) const {
    WriteFileAtomically(FileName(), EncodeWindows1252(Document.Image()));
}

void TIniFile::UpdateFile() {
    if (!unsynced_) {
        return;
    }
    unsynced_ = false;
    const LockedFile file(nativePath_);
    if (!file.IsOpen() || Stamp(file.Handle()) != loadedStamp_) {
        return;  // another program has written the file since: it is theirs to tidy
    }
    try {
        if (loaded_.HasBlanks()) {
            loaded_.Compact();
            WriteWhole(loaded_);  // replaced whole, and on the disk
        } else if (::fdatasync(file.Handle()) != 0) {
            RaiseWriteError();
        }
    } catch (const Exception&) {
        loadedStamp_.reset();  // compacted or not, the next access reads what the file holds
        RaiseWriteError();
    }
    Writes().Count(path_);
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
    // The document holds what the file will: characters the code page lacks become what it
    // writes for them, so each line's length in the document is its length in bytes.
    const auto asWritten = [](const String& Text) {
        return DecodeWindows1252(EncodeWindows1252(Text));
    };
    Write([&](IniDocument& doc) {
        doc.SetValue(asWritten(Section), asWritten(Ident), asWritten(Value));
    });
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

IniDocument TIniFile::ReadSectionDocument(const String& Section) const {
    return Load().SectionDocument(Section);
}

void TIniFile::EraseSection(const String& Section) {
    Write([&](IniDocument& doc) { doc.EraseSection(Section); });
}

void TIniFile::DeleteKey(const String& Section, const String& Ident) {
    Write([&](IniDocument& doc) { doc.DeleteKey(Section, Ident); });
}

bool TIniFile::SectionExists(const String& Section) const {
    return !Load().Keys(Section).empty();
}

bool TIniFile::ValueExists(const String& Section, const String& Ident) const {
    return Load().Value(Section, Ident).has_value();
}
