#include "platform/core/ContentLock.h"

#include "platform/core/BoundedWait.h"
#include "platform/core/FileErrors.h"
#include "platform/core/FileSystemCalls.h"
#include "platform/core/RanOutWaits.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

namespace {

namespace fs = FileSystemCalls;

bool ContentLockUnavailable(int Error) {
    return Error == ENOLCK || Error == EOPNOTSUPP || Error == EBADF || Error == EINVAL;
}

// A file whose lock a wait for Use gave up on.
struct HeldContent {
    dev_t device;
    ino_t inode;
    ContentUse use;
    auto operator<=>(const HeldContent&) const = default;
};

RanOutWaits<HeldContent>& ContentWaitsRunOut() {
    static RanOutWaits<HeldContent> waits(kContentWaitLimitMs);
    return waits;
}

}  // namespace

int LockContent(int Fd, ContentUse Use) {
    struct stat file {};
    if (fs::FileStat(Fd, &file) != 0) {
        return errno;
    }
    const short type = Use == ContentUse::Writing ? F_WRLCK : F_RDLCK;
    int error = 0;
    short inTheWay = F_UNLCK;
    const auto taken = [&] {
        if (fs::RangeLock(Fd, type) == 0) {
            return true;
        }
        error = errno;
        if (error != EAGAIN && error != EACCES) {
            return true;  // a failure, not a holder
        }
        // A holder whose lock cannot be told is taken for a writer.
        if (fs::RangeTest(Fd, type, &inTheWay) != 0) {
            inTheWay = F_WRLCK;
        }
        error = 0;
        return false;
    };
    const HeldContent held{file.st_dev, file.st_ino, Use};
    RanOutWaits<HeldContent>& waits = ContentWaitsRunOut();
    const bool lately = waits.Lately(held);
    const bool done = WaitWithinTheLimit(lately ? 0 : kContentWaitLimitMs, taken);
    if (done) {
        return ContentLockUnavailable(error) ? 0 : error;
    }
    if (!lately) {
        waits.Remember(held);
    }
    // A read lock held past the bound is another program's (this one's last a read): a writer
    // goes on; a write lock stops it as it stops a read.
    return Use == ContentUse::Writing && inTheWay != F_WRLCK ? 0 : kContentBusy;
}
