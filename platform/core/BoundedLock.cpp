/*
 * Turns a flock that might block for good into a bounded one, by trying without blocking again and
 * again until it succeeds, fails or the bound passes.
 */
#include "platform/core/BoundedLock.h"

#include "platform/core/BoundedWait.h"
#include "platform/core/FileSystemCalls.h"

#include <sys/file.h>

#include <cerrno>

int LockWithinTheLimit(int Fd, int Operation, const WaitBound& Bound) {
    // Remains the answer when the wait ends with the lock still held.
    int result = EWOULDBLOCK;
    WaitWithinTheLimit(Bound, [&] {
        while (FileSystemCalls::Lock(Fd, Operation | LOCK_NB) != 0) {
            if (errno == EWOULDBLOCK) {
                return false;
            }
            if (errno != EINTR) {
                result = errno;
                return true;
            }
        }
        result = 0;
        return true;
    });
    return result;
}
