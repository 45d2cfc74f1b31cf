#include "platform/core/ContentLock.h"

#include "platform/core/BoundedLock.h"
#include "platform/core/RegularFile.h"

#include <sys/file.h>

#include <cerrno>

namespace {

bool LockUnavailable(int Error) {
    return Error == ENOLCK || Error == EOPNOTSUPP || Error == EBADF || Error == EINVAL;
}

}  // namespace

int LockContent(int Fd, ContentUse Use) {
    const int error = LockWithinTheLimit(Fd, Use == ContentUse::Writing ? LOCK_EX : LOCK_SH);
    if (error == EWOULDBLOCK) {
        return kContentBusy;
    }
    return LockUnavailable(error) ? 0 : error;
}
