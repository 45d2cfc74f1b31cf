#include "platform/core/AtomicFile.h"

#include "platform/core/Exception.h"
#include "platform/core/ExtendedAttributes.h"
#include "platform/core/FileOwners.h"
#include "platform/core/FileSystemCalls.h"
#include "platform/core/HookedDescriptor.h"
#include "platform/core/InodeFlags.h"
#include "platform/core/RegularFile.h"
#include "platform/core/SysError.h"

#include <QtCore/QFile>
#include <QtCore/QRandomGenerator>

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace {

namespace fs = FileSystemCalls;

// Repeats a call that a signal interrupted.
template <typename Call>
auto Uninterrupted(Call call) {
    auto result = call();
    while (result < 0 && errno == EINTR) {
        result = call();
    }
    return result;
}

// The folder part of a path with its final slash, or "" for a name in the working folder.
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool IsUtf8Continuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The file a chain of links ends at, existing or not (the path itself when it is no link), or
// the errno that stopped the walk.
struct FollowedPath {
    std::string path;
    int error = 0;
};
FollowedPath FollowLinks(std::string path) {
    constexpr int kMostLinks = 40;  // as the kernel's own limit
    for (int hop = 0; hop < kMostLinks; ++hop) {
        char target[PATH_MAX];
        const ssize_t length = fs::ReadLink(path.c_str(), target, sizeof target);
        if (length < 0) {
            // Not a link, or nothing there yet: this is the file to write.
            const bool end = errno == EINVAL || errno == ENOENT;
            return {path, end ? 0 : errno};
        }
        if (length == 0 || std::size_t(length) == sizeof target) {
            return {path, ENAMETOOLONG};
        }
        const std::string link(target, std::size_t(length));
        path = link.front() == '/' ? link : FolderOf(path) + link;
    }
    return {path, ELOOP};
}

// A write past the process's file size limit raises SIGXFSZ, which by default ends the program
// with the user's work. Held back for this thread while a save writes, and taken back if the
// save raised it, so that the write fails with EFBIG and is reported like a full disk.
class FileSizeSignalHeld {
public:
    FileSizeSignalHeld() {
        sigemptyset(&signal_);
        sigaddset(&signal_, SIGXFSZ);
        pthread_sigmask(SIG_BLOCK, &signal_, &previous_);
        pendingBefore_ = Pending();
    }
    ~FileSizeSignalHeld() {
        if (!pendingBefore_ && Pending()) {
            const timespec now{};
            sigtimedwait(&signal_, nullptr, &now);
        }
        pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    }
    FileSizeSignalHeld(const FileSizeSignalHeld&) = delete;
    FileSizeSignalHeld& operator=(const FileSizeSignalHeld&) = delete;

private:
    static bool Pending() {
        sigset_t pending;
        sigpending(&pending);
        return sigismember(&pending, SIGXFSZ) == 1;
    }

    sigset_t signal_;
    sigset_t previous_;
    bool pendingBefore_ = false;
};

int WriteAll(int fd, std::string_view bytes) {
    const FileSizeSignalHeld held;
    while (!bytes.empty()) {
        const ssize_t written =
            Uninterrupted([&] { return fs::Write(fd, bytes.data(), bytes.size()); });
        if (written < 0) {
            return errno;
        }
        if (written == 0) {
            return EIO;  // a device that takes nothing and names no error
        }
        bytes.remove_prefix(std::size_t(written));
    }
    return 0;
}

// Writes the whole content, brings it to the disk and closes the file: 0 or the first errno.
int WriteSyncClose(HookedDescriptor& file, std::string_view bytes) {
    if (const int error = WriteAll(file.Fd(), bytes)) {
        return error;
    }
    if (Uninterrupted([&] { return fs::Sync(file.Fd()); }) != 0) {
        return errno;
    }
    return file.Close();
}

// The new content's file beside the target, removed when it goes unless it took the target's
// place.
class TemporaryFile {
public:
    // Mode: the new file's bits until the save sets them.
    TemporaryFile(const std::string& target, mode_t mode) {
        constexpr int kTries = 100;
        for (int attempt = 0; attempt < kTries && !file_; ++attempt) {
            path_ = NameBeside(target);
            const int fd = Uninterrupted(
                [&] { return fs::Open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL, mode); });
            if (fd >= 0) {
                file_.emplace(fd);
            } else if (errno != EEXIST) {
                break;
            }
        }
        error_ = file_ ? 0 : errno;
    }
    ~TemporaryFile() {
        if (file_ && !placed_) {
            file_.reset();
            fs::Unlink(path_.c_str());
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // 0 when the file was made, or the errno of the last try.
    int Error() const { return error_; }
    HookedDescriptor& File() { return *file_; }
    int Replace(const std::string& target) {
        if (Uninterrupted([&] { return fs::Rename(path_.c_str(), target.c_str()); }) != 0) {
            return errno;
        }
        placed_ = true;
        return 0;
    }

private:
    static std::string NameBeside(const std::string& target) {
        static constexpr char kLetters[] =
            "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
        std::string suffix = ".";
        for (int i = 0; i < 6; ++i) {
            suffix += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters - 1))];
        }
        suffix += ".tmp";
        // A long name is cut so that the temporary one still fits a folder entry, between whole
        // characters, so that a user who finds it left reads its name.
        const std::string folder = FolderOf(target);
        const std::string_view name = std::string_view(target).substr(folder.size());
        std::size_t kept = std::min(name.size(), NAME_MAX - suffix.size());
        constexpr int kLongestCharacter = 4;  // bytes of UTF-8
        for (int back = 1;
             back < kLongestCharacter && kept < name.size() && IsUtf8Continuation(name[kept]);
             ++back) {
            --kept;
        }
        return folder + std::string(name.substr(0, kept)) + suffix;
    }

    std::string path_;
    std::optional<HookedDescriptor> file_;
    int error_ = 0;
    bool placed_ = false;
};

// Brings the folder's new entry to the disk: 0 or the errno. A folder that cannot be opened or
// synced on its file system is left to the system.
int SyncFolder(const std::string& folder) {
    const int fd = Uninterrupted(
        [&] { return fs::Open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY); });
    if (fd < 0) {
        return 0;
    }
    HookedDescriptor directory(fd);
    if (Uninterrupted([&] { return fs::Sync(fd); }) != 0 && errno != EINVAL) {
        return errno;
    }
    return directory.Close();
}

// The new file takes the old one's owner and group where the process may (root may; another user
// may keep a group it belongs to), its extended attributes with its ACL, then its permission bits
// (a change of owner drops some): 0, or the errno that refuses the save. The setgid bit stays
// only with the group it was set for; the setuid bit never comes over to new content. Nobody who
// could not open the old file may open the new one: a save whose ACL or attributes could not be
// kept is refused, and so is one whose bits could not be set where the file's bits would be
// wider than the old one's (a file system with fixed modes gives all its files the same).
int KeepOwnerAndMode(int fd, const std::string& oldPath, const struct stat& old) {
    GiveOwnersOf(fd, old);
    if (const int error = CopyExtendedAttributes(oldPath.c_str(), fd)) {
        return error;
    }
    struct stat made {};
    if (::fstat(fd, &made) != 0) {
        return errno;
    }
    const mode_t kept = 0777 | S_ISVTX | (made.st_gid == old.st_gid ? S_ISGID : 0);
    if (fs::Chmod(fd, old.st_mode & kept) == 0) {
        return 0;
    }
    const int error = errno;
    const bool wider = ::fstat(fd, &made) != 0 || (made.st_mode & 0777 & ~old.st_mode) != 0;
    return wider ? error : 0;
}

std::optional<SaveFailure> WriteInPlace(const std::string& target, std::string_view bytes) {
    // The file was checked by name; what is there now may be a FIFO, whose open for writing
    // would wait for a reader: the open never waits, and what it opened must be a regular file
    // before anything is written (the truncation leaves a FIFO or a device as it is).
    const int fd = Uninterrupted(
        [&] { return fs::Open(target.c_str(), O_WRONLY | O_TRUNC | O_NONBLOCK | O_NOCTTY); });
    if (fd < 0) {
        return SaveFailure{SaveStep::Create, errno};
    }
    HookedDescriptor file(fd);
    struct stat opened {};
    if (fs::FileStat(fd, &opened) != 0) {
        return SaveFailure{SaveStep::Create, errno};
    }
    if (!S_ISREG(opened.st_mode)) {
        return SaveFailure{SaveStep::Create, kNotRegularFile};
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (const int error = WriteSyncClose(file, bytes)) {
        return SaveFailure{SaveStep::Write, error};
    }
    return std::nullopt;
}

struct stat NoStatus() {
    return {};
}

// The file a save to a name replaces, with its state when there is one, or why the save is
// refused before anything is made.
struct SaveTarget {
    std::string path;
    std::optional<struct stat> old;
    int error = 0;
};
SaveTarget CheckedTarget(const String& FileName) {
    if (FileName.isEmpty()) {
        return {{}, {}, ENOENT};  // not the working folder's hidden "" + suffix
    }
    auto [path, unreachable] = FollowLinks(QFile::encodeName(FileName).toStdString());
    if (unreachable) {
        return {std::move(path), {}, unreachable};
    }
    // Nothing this save makes could take the file's place or be removed again.
    if (const int fixed = RefusedByInodeFlags(path)) {
        return {std::move(path), {}, fixed};
    }
    struct stat old {};
    if (fs::Stat(path.c_str(), &old) != 0) {
        return {std::move(path), {}, 0};  // a new file
    }
    if (S_ISDIR(old.st_mode)) {
        return {std::move(path), {}, EISDIR};
    }
    // A FIFO, a socket or a device node serves other programs: it is never replaced.
    if (!S_ISREG(old.st_mode)) {
        return {std::move(path), {}, kNotRegularFile};
    }
    // A file its user may not write is not replaced, though its folder would take a new one: a
    // read-only file stays as it is.
    if (fs::Access(path.c_str(), W_OK) != 0) {
        return {std::move(path), {}, errno};
    }
    return {std::move(path), old, 0};
}

}  // namespace

int SaveTargetError(const String& FileName) {
    return CheckedTarget(FileName).error;
}

std::optional<SaveFailure> ReplaceFileContent(const String& FileName, std::string_view Bytes,
                                              WhenNoFileCanBeMade Fallback) {
    const SaveTarget checked = CheckedTarget(FileName);
    if (checked.error) {
        return SaveFailure{SaveStep::Create, checked.error};
    }
    const std::string& target = checked.path;
    const bool exists = checked.old.has_value();
    const struct stat old = exists ? *checked.old : NoStatus();
    // Open to the saver alone until it takes the old file's owner, ACL and bits: a descriptor
    // another user opened meanwhile would read the new content whatever the bits say after.
    TemporaryFile temporary(target, exists ? S_IRUSR | S_IWUSR : 0666);
    if (const int error = temporary.Error()) {
        const bool folderClosed = error == EACCES || error == EPERM;
        if (exists && folderClosed && Fallback == WhenNoFileCanBeMade::WriteInPlace) {
            return WriteInPlace(target, Bytes);
        }
        return SaveFailure{SaveStep::Create, error};
    }
    if (exists) {
        if (const int error = KeepOwnerAndMode(temporary.File().Fd(), target, old)) {
            return SaveFailure{SaveStep::Create, error};
        }
    } else if (const auto owners = OwnersForNewEntryIn(FolderOf(target).c_str())) {
        // Failing, the file stays root's.
        fs::Chown(temporary.File().Fd(), owners->owner, owners->group);
    }
    if (const int error = WriteSyncClose(temporary.File(), Bytes)) {
        return SaveFailure{SaveStep::Write, error};
    }
    if (const int error = temporary.Replace(target)) {
        return SaveFailure{SaveStep::Replace, error};
    }
    if (const int error = SyncFolder(FolderOf(target))) {
        return SaveFailure{SaveStep::Replace, error};
    }
    return std::nullopt;
}

void WriteFileAtomically(const String& FileName, std::string_view Bytes,
                         WhenNoFileCanBeMade Fallback) {
    if (const auto failure = ReplaceFileContent(FileName, Bytes, Fallback)) {
        throw EFCreateError(
            String("Cannot create file \"%1\". %2").arg(FileName, FileErrorText(failure->error)));
    }
}

std::optional<AnsiString> ReadFileIfPresent(const String& FileName) {
    RegularFileRead read = ReadRegularFile(QFile::encodeName(FileName));
    if (read.error == ENOENT) {
        return std::nullopt;
    }
    if (read.error != 0) {
        throw EFOpenError(
            String("Cannot open file \"%1\". %2").arg(FileName, FileErrorText(read.error)));
    }
    return std::move(read.bytes);
}

AnsiString ReadWholeFile(const String& FileName) {
    if (std::optional<AnsiString> bytes = ReadFileIfPresent(FileName)) {
        return std::move(*bytes);
    }
    throw EFOpenError(String("Cannot open file \"%1\". %2").arg(FileName, SysErrorMessage(ENOENT)));
}
