#include "platform/core/FileLock.h"

#include "platform/core/FileOwners.h"
#include "platform/core/FileSystemCalls.h"
#include "platform/core/LinkWalk.h"
#include "platform/core/RegularFile.h"

#include <QtCore/QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

namespace {

namespace fs = FileSystemCalls;

// A descriptor of the lock file, or -1 with the refusal and its errno.
struct OpenedLock {
    int handle = -1;
    ExclusiveFileLock::Refusal refusal = ExclusiveFileLock::Refusal::None;
    int error = 0;
};

// The refusal of a lock file that could not be opened or made, as errno tells it; a node there
// that is no regular file (a socket refuses its open) is named as such.
OpenedLock Refused(const QByteArray& LockPath) {
    int error = errno;
    struct stat there {};
    const bool found = fs::Stat(LockPath.constData(), &there) == 0;
    if (found && NotRegularFileError(there) == kNotRegularFile) {
        error = kNotRegularFile;
    }
    return {-1, found ? ExclusiveFileLock::Refusal::Opening : ExclusiveFileLock::Refusal::Making,
            error};
}

// Opens an existing lock file without waiting (the open of a FIFO waits for a writer) and
// without taking a terminal as the process's own, checked to be a regular file once open.
OpenedLock OpenExisting(const QByteArray& LockPath) {
    // The kernel's open follows links: another user's link in a shared folder is refused first,
    // as the saves refuse it, so that no lock file leads a write of root's to the file it names.
    if (FollowLinks(LockPath.toStdString()).error == kForeignLink) {
        return {-1, ExclusiveFileLock::Refusal::Opening, kForeignLink};
    }
    constexpr int kFlags = O_NONBLOCK | O_NOCTTY;
    int handle = fs::Open(LockPath.constData(), O_RDWR | kFlags);
    if (handle < 0 && errno == EACCES) {
        handle = fs::Open(LockPath.constData(), O_RDONLY | kFlags);
    }
    if (handle < 0) {
        return {-1, ExclusiveFileLock::Refusal::None, errno};
    }
    struct stat opened {};
    const int kind = fs::FileStat(handle, &opened) == 0 ? NotRegularFileError(opened) : errno;
    if (kind != 0) {
        fs::Close(handle);
        return {-1, ExclusiveFileLock::Refusal::Opening, kind};
    }
    return {handle};
}

// Makes the lock file of a guarded file that does not exist yet: the folder's owner and group
// where root makes it in another user's folder.
int MakeLockFileAlone(const QByteArray& LockPath) {
    const int made = fs::Open(LockPath.constData(), O_RDWR | O_CREAT | O_EXCL, 0666);
    const qsizetype slash = LockPath.lastIndexOf('/');
    const QByteArray folder =
        slash < 0 ? QByteArray(".") : LockPath.left(qMax<qsizetype>(slash, 1));
    if (made >= 0) {
        if (const std::optional<EntryOwners> owners = OwnersForNewEntryIn(folder.constData())) {
            fs::Chown(made, owners->owner, owners->group);
        }
    }
    return made;
}

// Makes the lock file beside an existing guarded file: its owner and group where the process
// may give them, then its bits, and reading for whoever may write it: the lock is taken through
// a read-only descriptor where no other can be had.
int MakeLockFile(const QByteArray& LockPath, const struct stat& Guarded) {
    const mode_t bits = Guarded.st_mode & 0777;
    const mode_t mode = bits | ((bits & 0222) << 1);
    const int made = fs::Open(LockPath.constData(), O_RDWR | O_CREAT | O_EXCL, mode);
    if (made >= 0) {
        GiveOwnersOf(made, Guarded);
        // A lock file left another's (a writer the file's ACL lets in) is readable to all, so
        // that the file's owner, who may no longer write it, can still lock it.
        struct stat given {};
        const bool ownerKept = fs::FileStat(made, &given) == 0 && given.st_uid == Guarded.st_uid;
        // The umask cut the bits the file's other writers need.
        fs::Chmod(made, ownerKept ? mode : mode | S_IRUSR | S_IRGRP | S_IROTH);
    }
    return made;
}

// Opens the lock file, making it when it is missing.
OpenedLock OpenLockFile(const QByteArray& LockPath, const QByteArray& GuardedPath) {
    // Another process may make the file between the tries; the next try opens it.
    constexpr int kTries = 3;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        const OpenedLock existing = OpenExisting(LockPath);
        if (existing.handle >= 0 || existing.refusal != ExclusiveFileLock::Refusal::None) {
            return existing;
        }
        if (existing.error != ENOENT) {
            errno = existing.error;
            return Refused(LockPath);
        }
        struct stat guarded {};
        const int handle = fs::Stat(GuardedPath.constData(), &guarded) == 0
                               ? MakeLockFile(LockPath, guarded)
                               : MakeLockFileAlone(LockPath);
        if (handle >= 0) {
            return {handle};
        }
        if (errno != EEXIST) {
            return Refused(LockPath);
        }
    }
    return Refused(LockPath);
}

}  // namespace

ExclusiveFileLock::ExclusiveFileLock(const QByteArray& GuardedPath) {
    const OpenedLock opened = OpenLockFile(GuardedPath + ".lock", GuardedPath);
    if (opened.handle < 0) {
        refusal_ = opened.refusal;
        error_ = opened.error;
        errno = error_ > 0 ? error_ : EINVAL;  // for callers that read it
        return;
    }
    handle_ = opened.handle;
    int locked = 0;
    do {
        locked = fs::Lock(handle_, LOCK_EX);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        refusal_ = Refusal::Locking;
        error_ = errno;
        fs::Close(handle_);
        handle_ = -1;
        errno = error_;
    }
}

ExclusiveFileLock::~ExclusiveFileLock() {
    if (handle_ >= 0) {
        fs::Close(handle_);  // which unlocks it
    }
}

String RealFileName(const String& Path) {
    std::string path = FollowLinks(QFile::encodeName(Path).toStdString()).path;
    const std::size_t slash = path.rfind('/');
    char real[PATH_MAX];
    if (slash != std::string::npos &&
        ::realpath(slash == 0 ? "/" : path.substr(0, slash).c_str(), real) != nullptr) {
        const std::string realFolder = real;
        path = (realFolder == "/" ? "" : realFolder) + path.substr(slash);
    }
    return QFile::decodeName(QByteArray::fromStdString(path));
}
