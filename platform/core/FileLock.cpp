#include "platform/core/FileLock.h"

#include "platform/core/FileSystemCalls.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>

ExclusiveFileLock::ExclusiveFileLock(const QByteArray& GuardedPath)
    : handle_(FileSystemCalls::Open((GuardedPath + ".lock").constData(), O_RDWR | O_CREAT, 0666)) {
    if (handle_ < 0) {
        return;
    }
    int locked = 0;
    do {
        locked = FileSystemCalls::Lock(handle_, LOCK_EX);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        FileSystemCalls::Close(handle_);
        handle_ = -1;
    }
}

ExclusiveFileLock::~ExclusiveFileLock() {
    if (handle_ >= 0) {
        FileSystemCalls::Close(handle_);  // which unlocks it
    }
}
