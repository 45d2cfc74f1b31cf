#include "platform/core/AtomicFile.h"

#include "platform/core/CheckedOpen.h"
#include "platform/core/ContentLock.h"
#include "platform/core/Exception.h"
#include "platform/core/ExtendedAttributes.h"
#include "platform/core/FileLock.h"
#include "platform/core/FileOwners.h"
#include "platform/core/FileRoom.h"
#include "platform/core/FileSizeSignal.h"
#include "platform/core/FileSystemCalls.h"
#include "platform/core/HookedDescriptor.h"
#include "platform/core/InodeFlags.h"
#include "platform/core/LeftCopies.h"
#include "platform/core/LinkWalk.h"
#include "platform/core/NameBeside.h"
#include "platform/core/RegularFile.h"
#include "platform/core/SysError.h"
#include "platform/core/WritersTurn.h"

#include <QtCore/QFile>

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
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

// The new content's file beside the target (or the old content's, while the target is written in
// place), removed when it goes unless it took the target's place or is kept.
class TemporaryFile {
public:
    // Mode: the new file's bits until the save sets them; Suffix: kNewContentSuffix or
    // kOldContentSuffix.
    TemporaryFile(const std::string& target, mode_t mode, std::string_view suffix) {
        constexpr int kTries = 100;
        for (int attempt = 0; attempt < kTries && !file_; ++attempt) {
            path_ = NameBeside(target, suffix);
            const int fd = OpenCheckedForWriting(path_, std::nullopt, O_WRONLY, mode);
            if (fd >= 0) {
                file_.emplace(fd);
            } else if (errno != EEXIST) {
                break;
            }
        }
        error_ = file_ ? 0 : errno;
    }
    ~TemporaryFile() {
        if (file_ && !kept_) {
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
        kept_ = true;
        return 0;
    }
    // Leaves the file where it is: it holds what the target no longer does.
    void Keep() { kept_ = true; }

private:
    std::string path_;
    std::optional<HookedDescriptor> file_;
    int error_ = 0;
    bool kept_ = false;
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

// Whether the new file took the old one's owner and group: root may give both, another user only
// a group it belongs to, and no owner but itself.
bool TookOwnersOf(int fd, const struct stat& old) {
    GiveOwnersOf(fd, old);
    struct stat made {};
    return ::fstat(fd, &made) == 0 && made.st_uid == old.st_uid && made.st_gid == old.st_gid;
}

// The new file, which has the old one's owner and group, takes its extended attributes with its
// ACL, then its permission bits (a change of owner drops some): 0, or the errno that refuses the
// save. The setuid bit never comes over to new content. Nobody who could not open the old file
// may open the new one: a save whose ACL or attributes could not be kept is refused, and so is
// one whose bits could not be set where the file's bits would be wider than the old one's (a
// file system with fixed modes gives all its files the same).
int KeepMode(int fd, const std::string& oldPath, const struct stat& old) {
    if (const int error = CopyExtendedAttributes(oldPath.c_str(), fd)) {
        return error;
    }
    if (fs::Chmod(fd, old.st_mode & (0777 | S_ISVTX | S_ISGID)) == 0) {
        return 0;
    }
    const int error = errno;
    struct stat made {};
    const bool wider = ::fstat(fd, &made) != 0 || (made.st_mode & 0777 & ~old.st_mode) != 0;
    return wider ? error : 0;
}

// The whole content of the file open as fd, read from where it stands: 0 or the errno.
int ReadRest(int fd, AnsiString& bytes) {
    char buffer[65536];
    for (;;) {
        const ssize_t got = Uninterrupted([&] { return fs::Read(fd, buffer, sizeof buffer); });
        if (got < 0) {
            return errno;
        }
        if (got == 0) {
            return 0;
        }
        bytes.append(buffer, std::size_t(got));
    }
}

// Makes the file open as fd hold bytes alone, on the disk: 0 or the first errno.
int Rewrite(int fd, std::string_view bytes) {
    if (::lseek(fd, 0, SEEK_SET) != 0) {
        return errno;
    }
    if (const int error = WriteAll(fd, bytes)) {
        return error;
    }
    if (Uninterrupted([&] { return fs::Truncate(fd, off_t(bytes.size())); }) != 0) {
        return errno;
    }
    return Uninterrupted([&] { return fs::Sync(fd); }) == 0 ? 0 : errno;
}

// Copies the old content, read from the file open as fd, to the copy beside it, which the file's
// owner may read, and brings both the copy and its folder entry to the disk: 0 or the errno.
int CopyOldContent(int fd, const std::string& target, const struct stat& checked,
                   TemporaryFile& copy, AnsiString& old) {
    MarkAsCopyOf(copy.File().Fd(), checked);
    LetOwnerRead(copy.File().Fd(), checked);
    if (const int error = ReadRest(fd, old)) {
        return error;
    }
    if (const int error = WriteSyncClose(copy.File(), old)) {
        return error;
    }
    return SyncFolder(FolderOf(target));
}

// Why an in-place writer may not go on without its turn: any refusal of the lock file but that of
// a folder that takes no new file, where no lock file can be, and the writers take turns by the
// file's content lock alone.
int TurnRefusal(const WritersTurn& Turn) {
    if (Turn.Held()) {
        return 0;
    }
    const ExclusiveFileLock& lock = *Turn.Lock();
    const int error = lock.Error();
    const bool folderClosed = error == EACCES || error == EPERM || error == EROFS;
    return lock.Refused() == ExclusiveFileLock::Refusal::Making && folderClosed ? 0 : error;
}

// Writes the new content into the file itself, the one the save checked, which keeps its owner,
// group, bits, ACL and attributes (and every other name it has). It holds the writers' turn at the
// file, so that another in-place save waits for it, and the file's content lock while it writes,
// so that no read of this program takes the file half written. Nothing is touched before the new
// content is known to fit. With a copy (a new file beside the target), the old content goes there
// first, brought to the disk, so that a process killed while the file is written leaves it whole in
// the copy; a failure writes it back into the file, and where that fails too, or the close fails,
// the copy stays. A save that ends whole, its close included, removes the copies earlier ones of
// its user left (see LeftCopies.h). Without one (a folder that takes no new
// file, or a file that cannot be read), the new content must fit before the file is touched, and a
// failure while it is written can leave the file mixed.
std::optional<SaveFailure> WriteInPlace(const std::string& target, const struct stat& checked,
                                        std::string_view bytes, bool keepCopy) {
    const WritersTurn turn(
        QFile::encodeName(RealFileName(QFile::decodeName(QByteArray::fromStdString(target)))));
    if (const int refused = TurnRefusal(turn)) {
        return SaveFailure{SaveStep::Create, refused};
    }
    int fd = keepCopy ? OpenCheckedForWriting(target, checked, O_RDWR) : -1;
    if (fd < 0 && (!keepCopy || errno == EACCES)) {
        keepCopy = false;  // a file its saver may write but not read has no copy
        fd = OpenCheckedForWriting(target, checked, O_WRONLY);
    }
    if (fd < 0) {
        return SaveFailure{SaveStep::Create, errno};
    }
    HookedDescriptor file(fd);
    std::optional<TemporaryFile> copy;
    AnsiString old;
    if (keepCopy) {
        copy.emplace(target, S_IRUSR | S_IWUSR, kOldContentSuffix);
        if (const int error = copy->Error()) {
            return SaveFailure{SaveStep::Create, error};
        }
        if (const int error = CopyOldContent(fd, target, checked, *copy, old)) {
            return SaveFailure{SaveStep::Create, error};
        }
    }
    // This program's reads keep off the file from its first change until it is closed.
    if (const int busy = LockContent(fd, ContentUse::Writing)) {
        return SaveFailure{SaveStep::Create, busy};
    }
    // The reservation is the first change to the file (its times).
    const OldContent kept = keepCopy ? OldContent::Kept : OldContent::NotKept;
    if (const int error = ReserveRoom(fd, bytes.size(), kept)) {
        return SaveFailure{SaveStep::Create, error};
    }
    if (const int error = Rewrite(fd, bytes)) {
        if (keepCopy && Rewrite(fd, old) != 0) {
            copy->Keep();
        }
        return SaveFailure{SaveStep::Write, error};
    }
    // The close may still report a failure (a network file system writes there): the copies go
    // only once it is done, while a second descriptor still holds the file's lock.
    const HookedDescriptor stillHeld(::fcntl(fd, F_DUPFD_CLOEXEC, 0));
    if (const int error = file.Close()) {
        if (copy) {
            copy->Keep();
        }
        return SaveFailure{SaveStep::Write, error};
    }
    copy.reset();
    if (stillHeld.Fd() >= 0) {
        RemoveLeftCopies(target, checked);
    }
    return std::nullopt;
}

struct stat NoStatus() {
    return {};
}

}  // namespace

SaveTarget CheckSaveTarget(const String& FileName) {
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
    // Another user's file planted in a shared folder: writing it would hand what is saved to
    // that user, and the new file, given its owner, too.
    if (S_ISREG(old.st_mode) || S_ISFIFO(old.st_mode)) {
        if (const int foreign = SharedFolderRule(old.st_uid, FolderOf(path), kForeignFile)) {
            return {std::move(path), {}, foreign};
        }
    }
    // A FIFO, a socket or a device node serves other programs: it is never replaced.
    if (const int kind = NotRegularFileError(old)) {
        return {std::move(path), {}, kind};
    }
    // A file its user may not write is not replaced, though its folder would take a new one: a
    // read-only file stays as it is.
    if (fs::Access(path.c_str(), W_OK) != 0) {
        return {std::move(path), {}, errno};
    }
    return {std::move(path), old, 0};
}

int SaveTargetError(const String& FileName) {
    return CheckSaveTarget(FileName).error;
}

std::optional<SaveFailure> ReplaceFileContent(const String& FileName, std::string_view Bytes,
                                              WhenNoFileCanBeMade Fallback) {
    const SaveTarget checked = CheckSaveTarget(FileName);
    if (checked.error) {
        return SaveFailure{SaveStep::Create, checked.error};
    }
    const std::string& target = checked.path;
    const bool exists = checked.old.has_value();
    const struct stat old = exists ? *checked.old : NoStatus();
    // Open to the saver alone until it takes the old file's owner, ACL and bits: a descriptor
    // another user opened meanwhile would read the new content whatever the bits say after.
    std::optional<TemporaryFile> made;
    TemporaryFile& temporary =
        made.emplace(target, exists ? S_IRUSR | S_IWUSR : 0666, kNewContentSuffix);
    if (const int error = temporary.Error()) {
        const bool folderClosed = error == EACCES || error == EPERM;
        if (exists && folderClosed && Fallback == WhenNoFileCanBeMade::WriteInPlace) {
            return WriteInPlace(target, old, Bytes, false);
        }
        return SaveFailure{SaveStep::Create, error};
    }
    const int fd = temporary.File().Fd();
    if (exists && !TookOwnersOf(fd, old)) {
        // A new file would be the saver's, and its group and ACL would stand for others: the file
        // itself takes the content, and keeps who may open it.
        made.reset();
        return WriteInPlace(target, old, Bytes, true);
    }
    if (exists) {
        if (const int error = KeepMode(fd, target, old)) {
            return SaveFailure{SaveStep::Create, error};
        }
    } else if (const auto owners = OwnersForNewEntryIn(FolderOf(target).c_str())) {
        fs::Chown(fd, owners->owner, owners->group);  // failing, the file stays root's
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
        throw EFOpenError(String("Cannot open file \"%1\". %2").arg(FileName, ReadErrorText(read)));
    }
    return std::move(read.bytes);
}

AnsiString ReadWholeFile(const String& FileName) {
    if (std::optional<AnsiString> bytes = ReadFileIfPresent(FileName)) {
        return std::move(*bytes);
    }
    throw EFOpenError(String("Cannot open file \"%1\". %2").arg(FileName, SysErrorMessage(ENOENT)));
}
