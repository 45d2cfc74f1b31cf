#include "platform/core/FileLock.h"

#include "platform/core/FileOwners.h"
#include "platform/core/FileSystemCalls.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>

namespace {

namespace fs = FileSystemCalls;

// A descriptor of the lock file, or -1 with the refusal and its errno.
struct OpenedLock {
    int handle = -1;
    ExclusiveFileLock::Refusal refusal = ExclusiveFileLock::Refusal::None;
    int error = 0;
};

// The refusal of a lock file that could not be opened or made, as errno tells it.
OpenedLock Refused(const QByteArray& LockPath) {
    const int error = errno;
    struct stat there {};
    const bool found = fs::Stat(LockPath.constData(), &there) == 0;
    return {-1, found ? ExclusiveFileLock::Refusal::Opening : ExclusiveFileLock::Refusal::Making,
            error};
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
        fs::Chmod(made, mode);  // the umask cut the bits the file's other writers need
    }
    return made;
}

// Opens the lock file, making it when it is missing.
OpenedLock OpenLockFile(const QByteArray& LockPath, const QByteArray& GuardedPath) {
    // Another process may make the file between the tries; the next try opens it.
    constexpr int kTries = 3;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        int handle = fs::Open(LockPath.constData(), O_RDWR);
        if (handle < 0 && errno == EACCES) {
            handle = fs::Open(LockPath.constData(), O_RDONLY);
        }
        if (handle >= 0) {
            return {handle};
        }
        if (errno != ENOENT) {
            return Refused(LockPath);
        }
        struct stat guarded {};
        handle = fs::Stat(GuardedPath.constData(), &guarded) == 0
                     ? MakeLockFile(LockPath, guarded)
                     : fs::Open(LockPath.constData(), O_RDWR | O_CREAT | O_EXCL, 0666);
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
        errno = error_;  // for callers that read it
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
