#include "platform/core/TextFile.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/CheckedOpen.h"
#include "platform/core/CodePages.h"
#include "platform/core/Exception.h"
#include "platform/core/FileErrors.h"
#include "platform/core/FileSizeSignal.h"
#include "platform/core/FileSystemCalls.h"
#include "platform/core/HookedDescriptor.h"
#include "platform/core/SysError.h"

#include <QtCore/QFile>

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

namespace {

constexpr int kFileNotFound = 2;
constexpr int kInvalidFilename = 3;
constexpr int kTooManyOpenFiles = 4;
constexpr int kAccessDenied = 5;
constexpr int kDiskFull = 101;
constexpr int kFileNotAssigned = 102;
constexpr int kFileNotOpen = 103;
constexpr int kNotOpenForInput = 104;
constexpr int kNotOpenForOutput = 105;

[[noreturn]] void RaiseInOut(int code) {
    const char* text = nullptr;
    switch (code) {
        case kFileNotFound:
            text = "File not found";
            break;
        case kInvalidFilename:
            text = "Invalid filename";
            break;
        case kTooManyOpenFiles:
            text = "Too many open files";
            break;
        case kAccessDenied:
            text = "File access denied";
            break;
        case kDiskFull:
            text = "Disk full";
            break;
        default:
            throw EInOutError(String("I/O error %1").arg(code), code);
    }
    throw EInOutError(text, code);
}

// Turns the errno of a failed call into the platform's error; `missingFileCode` is what a
// missing file means for the call (not found when opening, invalid name when creating). A name
// the save's checks refuse for this program's own reasons (not a regular file, another user's
// link in a shared folder) is access denied, told with that reason.
[[noreturn]] void RaiseSystem(int error, int missingFileCode) {
    if (error < 0) {
        throw EInOutError(FileErrorText(error), kAccessDenied);
    }
    switch (error) {
        case ENOENT:
            RaiseInOut(missingFileCode);
        case ENOTDIR:
        case ENAMETOOLONG:
            RaiseInOut(kInvalidFilename);
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
        case ETXTBSY:
            RaiseInOut(kAccessDenied);
        case EMFILE:
        case ENFILE:
            RaiseInOut(kTooManyOpenFiles);
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            RaiseInOut(kDiskFull);
        default:
            throw EInOutError(SysErrorMessage(error), error);
    }
}

}  // namespace

void TextFile::FileCloser::operator()(std::FILE* f) const {
    const FileSizeSignalHeld held;
    std::fclose(f);
}

TextFile::TextFile() = default;

TextFile::~TextFile() {
    CloseQuietly();
}

void TextFile::CloseQuietly() {
    file_.reset();
    if (mode_ != Mode::Unassigned) {
        mode_ = Mode::Closed;
    }
}

void TextFile::Require(Mode mode) const {
    if (mode_ == Mode::Unassigned || mode_ == Mode::Closed) {
        RaiseInOut(kFileNotOpen);
    }
    if (mode_ != mode) {
        RaiseInOut(mode == Mode::Input ? kNotOpenForInput : kNotOpenForOutput);
    }
}

void TextFile::CheckWrite(bool ok) {
    if (!ok) {
        RaiseSystem(errno, kAccessDenied);
    }
}

void TextFile::Open(const char* mode, Mode newMode, int missingFileCode) {
    if (mode_ == Mode::Unassigned) {
        RaiseInOut(kFileNotAssigned);
    }
    if (mode_ != Mode::Closed) {
        CloseFile(*this);
    }
    if (name_.isEmpty()) {
        RaiseInOut(missingFileCode);
    }
    std::FILE* f = newMode == Mode::Output ? OpenForWriting(mode, missingFileCode)
                                           : std::fopen(QFile::encodeName(name_).constData(), mode);
    if (f == nullptr) {
        RaiseSystem(errno, missingFileCode);
    }
    file_.reset(f);
    struct stat info {};
    if (::fstat(::fileno(f), &info) == 0 && S_ISDIR(info.st_mode)) {
        file_.reset();  // a folder opens for reading on this system, but holds no text
        RaiseInOut(kAccessDenied);
    }
    mode_ = newMode;
}

std::FILE* TextFile::OpenForWriting(const char* mode, int missingFileCode) const {
    const bool append = mode[0] == 'a';
    // A file that appears where the check found none, or takes the checked one's place, is
    // looked at afresh: a file another user planted in a shared folder is then refused.
    constexpr int kTries = 3;
    int fd = -1;
    for (int attempt = 0; attempt < kTries && fd < 0; ++attempt) {
        // The checks every save makes of its name: no folder, nothing but a regular file, no link
        // or file of another user in a shared folder, a file the user may write.
        const SaveTarget target = CheckSaveTarget(name_);
        if (target.error != 0) {
            RaiseSystem(target.error, missingFileCode);
        }
        if (append && !target.old) {
            RaiseSystem(ENOENT, missingFileCode);
        }
        // The file checked, or where there was none, one made new: never what was put in the
        // name's place since, and never waiting for a FIFO's reader.
        fd = OpenCheckedForWriting(target.path, target.old, O_WRONLY | (append ? O_APPEND : 0),
                                   0666);
        const bool lookAgain = errno == EEXIST || errno == kReplacedMeanwhile;
        if (fd < 0 && (!lookAgain || attempt + 1 == kTries)) {
            RaiseSystem(errno, missingFileCode);
        }
    }
    HookedDescriptor opened(fd);
    if (!append && FileSystemCalls::Truncate(fd, 0) != 0) {
        RaiseSystem(errno, missingFileCode);
    }
    std::FILE* const f = ::fdopen(fd, mode);
    if (f == nullptr) {
        RaiseSystem(errno, missingFileCode);
    }
    opened.Release();
    return f;
}

void AssignFile(TextFile& F, const String& FileName) {
    F.CloseQuietly();
    F.name_ = FileName;
    F.mode_ = TextFile::Mode::Closed;
}

void Rewrite(TextFile& F) {
    F.Open("wbe", TextFile::Mode::Output, kInvalidFilename);
}

void Reset(TextFile& F) {
    F.Open("rbe", TextFile::Mode::Input, kFileNotFound);
}

void Append(TextFile& F) {
    F.Open("abe", TextFile::Mode::Output, kFileNotFound);
}

void CloseFile(TextFile& F) {
    if (F.mode_ == TextFile::Mode::Unassigned || F.mode_ == TextFile::Mode::Closed) {
        RaiseInOut(kFileNotOpen);
    }
    std::FILE* f = F.file_.release();
    F.mode_ = TextFile::Mode::Closed;
    const FileSizeSignalHeld held;  // the buffered rest is written now
    if (std::fclose(f) != 0) {
        RaiseSystem(errno, kAccessDenied);
    }
}

bool Eof(TextFile& F) {
    F.Require(TextFile::Mode::Input);
    const int c = std::getc(F.file_.get());
    if (c == EOF) {
        return true;
    }
    std::ungetc(c, F.file_.get());
    return false;
}

void ReadLn(TextFile& F, AnsiString& S) {
    F.Require(TextFile::Mode::Input);
    std::FILE* f = F.file_.get();
    S.clear();
    int c = std::getc(f);
    while (c != EOF && c != '\r' && c != '\n') {
        S.push_back(char(c));
        c = std::getc(f);
    }
    // A line ends at CR LF, LF or CR; extra CRs before an LF belong to the line end.
    while (c == '\r') {
        c = std::getc(f);
    }
    if (c != '\n' && c != EOF) {
        std::ungetc(c, f);
    }
    if (std::ferror(f)) {
        RaiseSystem(errno, kAccessDenied);
    }
}

void ReadLn(TextFile& F, String& S) {
    AnsiString bytes;
    ReadLn(F, bytes);
    S = DecodeWindows1252(bytes);
}

void ReadLn(TextFile& F) {
    AnsiString skipped;
    ReadLn(F, skipped);
}

void Write(TextFile& F, const AnsiString& S) {
    F.Require(TextFile::Mode::Output);
    const FileSizeSignalHeld held;
    F.CheckWrite(std::fwrite(S.data(), 1, S.size(), F.file_.get()) == S.size());
}

void Write(TextFile& F, const String& S) {
    Write(F, EncodeWindows1252(S));
}

void Write(TextFile& F, const char* S) {
    Write(F, String(S));
}

void WriteLn(TextFile& F, const AnsiString& S) {
    Write(F, S);
    Write(F, AnsiString("\r\n"));
}

void WriteLn(TextFile& F, const String& S) {
    WriteLn(F, EncodeWindows1252(S));
}

void WriteLn(TextFile& F, const char* S) {
    WriteLn(F, String(S));
}

void WriteLn(TextFile& F) {
    WriteLn(F, AnsiString());
}

void Flush(TextFile& F) {
    F.Require(TextFile::Mode::Output);
    const FileSizeSignalHeld held;
    F.CheckWrite(std::fflush(F.file_.get()) == 0);
}
