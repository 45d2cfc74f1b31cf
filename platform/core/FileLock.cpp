#include "platform/core/FileLock.h"

#include "platform/core/FileSystemCalls.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>

namespace {

namespace fs = FileSystemCalls;

// Opens the lock file, making it when it is missing: a descriptor, or -1 with errno set.
int OpenLockFile(const QByteArray& LockPath, const QByteArray& GuardedPath) {
    // Another process may make the file between the tries; the next try opens it.
    constexpr int kTries = 3;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        const int handle = fs::Open(LockPath.constData(), O_RDWR);
        if (handle >= 0) {
            return handle;
        }
        if (errno == EACCES) {
            return fs::Open(LockPath.constData(), O_RDONLY);
        }
        if (errno != ENOENT) {
            return -1;
        }
        struct stat guarded {};
        const bool guardedExists = fs::Stat(GuardedPath.constData(), &guarded) == 0;
        // The file's bits, and reading for whoever may write it: the lock is taken through a
        // read-only descriptor where no other can be had.
        const mode_t bits = guarded.st_mode & 0777;
        const mode_t mode = guardedExists ? bits | ((bits & 0222) << 1) : 0666;
        const int made = fs::Open(LockPath.constData(), O_RDWR | O_CREAT | O_EXCL, mode);
        if (made >= 0) {
            if (guardedExists) {
                fs::Chmod(made, mode);  // the umask cut the bits the file's other writers need
            }
            return made;
        }
        if (errno != EEXIST) {
            return -1;
        }
    }
    return -1;
}

}  // namespace

ExclusiveFileLock::ExclusiveFileLock(const QByteArray& GuardedPath)
    : handle_(OpenLockFile(GuardedPath + ".lock", GuardedPath)) {
    if (handle_ < 0) {
        return;
    }
    int locked = 0;
    do {
        locked = fs::Lock(handle_, LOCK_EX);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        fs::Close(handle_);
        handle_ = -1;
    }
}

ExclusiveFileLock::~ExclusiveFileLock() {
    if (handle_ >= 0) {
        fs::Close(handle_);  // which unlocks it
    }
}
