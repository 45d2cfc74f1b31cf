#include "platform/core/FileLock.h"

#include "platform/core/CheckedOpen.h"
#include "platform/core/FileOwners.h"
#include "platform/core/FileSystemCalls.h"
#include "platform/core/LinkWalk.h"
#include "platform/core/LockFileAccess.h"
#include "platform/core/RegularFile.h"

#include <QtCore/QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

namespace fs = FileSystemCalls;

// A descriptor of the lock file with its state, or -1 with the refusal and its errno.
struct OpenedLock {
    int handle = -1;
    ExclusiveFileLock::Refusal refusal = ExclusiveFileLock::Refusal::None;
    int error = 0;
    struct stat status {};
    bool madeBeforeTheFile = false;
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
    return {-1,
            found ? ExclusiveFileLock::Refusal::Opening : ExclusiveFileLock::Refusal::Making,
            error,
            {}};
}

// Opens an existing lock file for writing (never for reading alone: see LockFileAccess.h), through
// the checked open (CheckedOpen.h): never through a link, so that no lock file leads a write or
// the access it is given to the file a link names, and only the lock file that was looked at.
OpenedLock OpenExisting(const QByteArray& LockPath) {
    const std::string path = LockPath.toStdString();
    // Another user's link in a shared folder is named as the saves name it; any other link is
    // refused all the same, as the lock file is no regular file then.
    const FollowedPath followed = FollowLinks(path);
    if (followed.error == kForeignLink) {
        return {-1, ExclusiveFileLock::Refusal::Opening, kForeignLink, {}};
    }
    if (followed.error == 0 && followed.path != path) {
        return {-1, ExclusiveFileLock::Refusal::Opening, kNotRegularFile, {}};
    }
    struct stat found {};
    if (fs::Stat(LockPath.constData(), &found) != 0) {
        return {-1, ExclusiveFileLock::Refusal::None, errno, {}};
    }
    const int handle = OpenCheckedForWriting(path, found, O_RDWR);
    if (handle < 0) {
        return {-1, ExclusiveFileLock::Refusal::None, errno, {}};
    }
    return {handle, ExclusiveFileLock::Refusal::None, 0, found};
}

// Makes the lock file, its owner's alone until it is given its access: beside an existing
// guarded file, that file's owner and group where the process may give them; beside none yet,
// the folder's where root makes it in another user's folder.
// The descriptor, or -1 with errno.
OpenedLock MakeLockFile(const QByteArray& LockPath, const QByteArray& GuardedPath) {
    OpenedLock made;
    made.handle =
        OpenCheckedForWriting(LockPath.toStdString(), std::nullopt, O_RDWR, S_IRUSR | S_IWUSR);
    if (made.handle < 0) {
        return made;
    }
    struct stat guarded {};
    made.madeBeforeTheFile = fs::Stat(GuardedPath.constData(), &guarded) != 0;
    if (!made.madeBeforeTheFile) {
        GiveOwnersOf(made.handle, guarded);
    } else if (const std::optional<EntryOwners> owners =
                   OwnersForNewEntryIn(FolderOf(LockPath.toStdString()).c_str())) {
        fs::Chown(made.handle, owners->owner, owners->group);
    }
    fs::FileStat(made.handle, &made.status);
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
        const OpenedLock made = MakeLockFile(LockPath, GuardedPath);
        if (made.handle >= 0) {
            return made;
        }
        if (errno != EEXIST) {
            return Refused(LockPath);
        }
    }
    return Refused(LockPath);
}

}  // namespace

ExclusiveFileLock::ExclusiveFileLock(const QByteArray& GuardedPath) : guardedPath_(GuardedPath) {
    const OpenedLock opened = OpenLockFile(GuardedPath + ".lock", GuardedPath);
    if (opened.handle < 0) {
        refusal_ = opened.refusal;
        error_ = opened.error;
        errno = error_ > 0 ? error_ : EINVAL;  // for callers that read it
        return;
    }
    handle_ = opened.handle;
    fitOnRelease_ = opened.madeBeforeTheFile;
    // An older version's lock file, open to the file's readers, is narrowed before the wait, so
    // that no reader opens it again.
    FitLockFileAccess(handle_, opened.status, guardedPath_.constData());
    if (const int error = LockWithinTheLimit(handle_, LOCK_EX)) {
        refusal_ = Refusal::Locking;
        error_ = error == EWOULDBLOCK ? kLockHeld : error;
        fs::Close(handle_);
        handle_ = -1;
        errno = error_ > 0 ? error_ : EINVAL;
    }
}

ExclusiveFileLock::~ExclusiveFileLock() {
    if (handle_ >= 0) {
        // The guarded file may be there now that it was not when its lock file was made: the
        // lock file, its maker's alone till then, opens to the file's other writers.
        struct stat lock {};
        if (fitOnRelease_ && fs::FileStat(handle_, &lock) == 0) {
            FitLockFileAccess(handle_, lock, guardedPath_.constData());
        }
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
