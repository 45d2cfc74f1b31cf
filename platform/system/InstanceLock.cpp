/*
 * Opens or creates the lock file and tries for the lock without waiting. The returned object owns
 * the descriptor, and with it the lock.
 */
#include "platform/system/InstanceLock.h"

#include "platform/core/Exception.h"
#include "platform/core/SysError.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>

namespace {

[[noreturn]] void RaiseLockError(const String& path, int error) {
    throw EOSError(
        QStringLiteral("Cannot lock the instance file %1: %2").arg(path, SysErrorMessage(error)),
        error);
}

}  // namespace

std::unique_ptr<InstanceLock> InstanceLock::TryAcquire(const String& path) {
    // O_CLOEXEC keeps programs started from here from inheriting the descriptor, which would hold
    // the lock after this process ends.
    FileDescriptor fd(
        ::open(path.toLocal8Bit().constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (!fd.Valid()) {
        RaiseLockError(path, errno);
    }
    while (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            return nullptr;
        }
        // A signal only interrupted the call, so it is tried again.
        if (errno != EINTR) {
            RaiseLockError(path, errno);
        }
    }
    return std::unique_ptr<InstanceLock>(new InstanceLock(std::move(fd)));
}
