#include "platform/core/FileLock.h"

#include "platform/core/BoundedWait.h"
#include "platform/core/CheckedOpen.h"
#include "platform/core/FileErrors.h"
#include "platform/core/FileOwners.h"
#include "platform/core/FileSystemCalls.h"
#include "platform/core/LinkWalk.h"
#include "platform/core/LockFileAccess.h"
#include "platform/core/LockFileReplacement.h"
#include "platform/core/RanOutWaits.h"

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
    uid_t owner = uid_t(-1);  // of a lock file there that could not be opened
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
    OpenedLock refused;
    refused.refusal =
        found ? ExclusiveFileLock::Refusal::Opening : ExclusiveFileLock::Refusal::Making;
    refused.error = error;
    refused.owner = found ? there.st_uid : uid_t(-1);
    return refused;
}

// Opens an existing lock file for writing alone (see LockFileAccess.h), through the checked open
// (CheckedOpen.h): never through a link, so that no lock file leads a write or the access it is
// given to the file a link names, and only the lock file that was looked at.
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
    const int handle = OpenCheckedForWriting(path, found, O_WRONLY);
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
        OpenCheckedForWriting(LockPath.toStdString(), std::nullopt, O_WRONLY, S_IRUSR | S_IWUSR);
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
        if (existing.error == kReplacedMeanwhile) {
            continue;  // replaced between the look and the open: the next try opens the new one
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

// A lock file this process may not open is replaced where it may write the guarded file (see
// LockFileReplacement.h); the new one comes locked.
OpenedLock Replaced(const QByteArray& LockPath, const QByteArray& GuardedPath,
                    const OpenedLock& Refused, const WaitBound& Bound) {
    const ReplacedLock replaced = ReplaceLockFile(
        LockPath, GuardedPath,
        [&](const std::string& Path) {
            return MakeLockFile(QByteArray::fromStdString(Path), GuardedPath).handle;
        },
        Bound);
    if (replaced.handle < 0) {
        OpenedLock result = Refused;
        if (replaced.error == EAGAIN) {
            result.refusal = ExclusiveFileLock::Refusal::None;
        } else if (replaced.error == kLockHeld) {
            result.refusal = ExclusiveFileLock::Refusal::Locking;
        }
        result.error = replaced.error == EACCES ? Refused.error : replaced.error;
        return result;
    }
    OpenedLock taken;
    taken.handle = replaced.handle;
    taken.madeBeforeTheFile = !replaced.guardedThere;
    return taken;
}

// Opens the lock file (making it when it is missing, replacing it where this process may not
// open it) and locks it within what is left of Bound: the descriptor, or -1 with the refusal;
// Refusal::None with -1 when the name is to be opened again.
OpenedLock TakeLockFile(const QByteArray& LockPath, const QByteArray& GuardedPath,
                        const WaitBound& Bound) {
    OpenedLock opened = OpenLockFile(LockPath, GuardedPath);
    if (opened.handle < 0) {
        return opened.refusal == ExclusiveFileLock::Refusal::Opening && opened.error == EACCES
                   ? Replaced(LockPath, GuardedPath, opened, Bound)
                   : opened;
    }
    // An older version's lock file, open to the file's readers, is narrowed before the wait, so
    // that no reader opens it again. One whose file is missing yet is fitted at the release,
    // once the sync that holds it has made the file.
    opened.madeBeforeTheFile =
        !FitLockFileAccess(opened.handle, opened.status, GuardedPath.constData());
    if (const int error = LockWithinTheLimit(opened.handle, LOCK_EX, Bound)) {
        fs::Close(opened.handle);
        opened.handle = -1;
        opened.refusal = ExclusiveFileLock::Refusal::Locking;
        opened.error = error == EWOULDBLOCK ? kLockHeld : error;
    }
    return opened;
}

// Whether the name still leads to the lock file open as Handle: a writer that replaced it since
// this process opened it may hold the new one.
bool StillNamed(const QByteArray& LockPath, int Handle) {
    struct stat named {};
    struct stat locked {};
    return fs::Stat(LockPath.constData(), &named) == 0 && fs::FileStat(Handle, &locked) == 0 &&
           named.st_dev == locked.st_dev && named.st_ino == locked.st_ino;
}

// The lock files whose holder a take waited for till the bound, lately.
RanOutWaits<QByteArray>& LockWaitsRunOut() {
    static RanOutWaits<QByteArray> waits(kLockWaitLimitMs);
    return waits;
}

}  // namespace

ExclusiveFileLock::ExclusiveFileLock(const QByteArray& GuardedPath) : guardedPath_(GuardedPath) {
    const QByteArray lockPath = GuardedPath + ".lock";
    // Every wait of the take (for the lock, for the holders of a lock file it replaces, for a
    // name replaced meanwhile) shares one bound; and a lock file another process held till the
    // bound lately is looked at once, not waited for again, so that an action that writes a held
    // file value by value waits once.
    RanOutWaits<QByteArray>& ranOut = LockWaitsRunOut();
    const bool lately = ranOut.Lately(lockPath);
    const WaitBound bound(lately ? 0 : kLockWaitLimitMs);
    // A lock file found replaced after its lock follows a writer that replaced it: the name is
    // taken again, within the bound, after which it counts as held by the others.
    OpenedLock taken;
    WaitWithinTheLimit(bound, [&] {
        taken = TakeLockFile(lockPath, GuardedPath, bound);
        if (taken.handle >= 0 && StillNamed(lockPath, taken.handle)) {
            return true;
        }
        if (taken.handle >= 0) {
            fs::Close(taken.handle);
            taken = {-1, Refusal::None, 0};
        }
        return taken.refusal != Refusal::None;
    });
    if (taken.handle >= 0) {
        handle_ = taken.handle;
        fitOnRelease_ = taken.madeBeforeTheFile;
        return;
    }
    refusal_ = taken.refusal == Refusal::None ? Refusal::Locking : taken.refusal;
    error_ = taken.refusal == Refusal::None ? kLockHeld : taken.error;
    if (error_ == kLockHeld && !lately) {
        ranOut.Remember(lockPath);
    }
    if (refusal_ == Refusal::Opening && error_ == EACCES) {
        lockFileOwner_ = taken.owner;
    }
    errno = error_ > 0 ? error_ : EINVAL;  // for callers that read it
}

ExclusiveFileLock::~ExclusiveFileLock() {
    if (handle_ >= 0) {
        // A lock file whose guarded file was missing when it was taken is fitted to the file's
        // writers now that the sync holding it may have made the file.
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
