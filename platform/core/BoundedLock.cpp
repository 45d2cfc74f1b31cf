#include "platform/core/BoundedLock.h"

#include "platform/core/Clock.h"
#include "platform/core/FileSystemCalls.h"

#include <sys/file.h>

#include <algorithm>
#include <cerrno>

int LockWithinTheLimit(int Fd, int Operation) {
    Clock& clock = CurrentClock();
    const std::uint64_t start = clock.TickCount();
    std::uint32_t pause = 1;
    for (;;) {
        if (FileSystemCalls::Lock(Fd, Operation | LOCK_NB) == 0) {
            return 0;
        }
        if (errno == EINTR) {
            continue;
        }
        if (errno != EWOULDBLOCK) {
            return errno;
        }
        const std::uint64_t waited = clock.TickCount() - start;
        if (waited >= kLockWaitLimitMs) {
            return EWOULDBLOCK;
        }
        // Soon after a short hold, and seldom during a long one.
        constexpr std::uint32_t kLongestPause = 50;
        pause = std::min({pause * 2, kLongestPause, std::uint32_t(kLockWaitLimitMs - waited)});
        clock.Sleep(pause);
    }
}
