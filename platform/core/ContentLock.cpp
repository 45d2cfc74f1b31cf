#include "platform/core/ContentLock.h"

#include "platform/core/Clock.h"
#include "platform/core/FileSystemCalls.h"
#include "platform/core/RegularFile.h"

#include <sys/file.h>

#include <cerrno>

namespace {

// The step between tries: short beside a save, long enough not to spin.
constexpr std::uint32_t kRetryMs = 10;

bool LockUnavailable(int Error) {
    return Error == ENOLCK || Error == EOPNOTSUPP || Error == EBADF || Error == EINVAL;
}

}  // namespace

int LockContent(int Fd, ContentUse Use) {
    const int operation = (Use == ContentUse::Writing ? LOCK_EX : LOCK_SH) | LOCK_NB;
    Clock& clock = CurrentClock();
    const std::uint64_t deadline = clock.TickCount() + kContentLockWaitMs;
    for (;;) {
        if (FileSystemCalls::Lock(Fd, operation) == 0) {
            return 0;
        }
        if (LockUnavailable(errno)) {
            return 0;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            return errno;
        }
        if (clock.TickCount() >= deadline) {
            return kContentBusy;
        }
        clock.Sleep(kRetryMs);
    }
}
