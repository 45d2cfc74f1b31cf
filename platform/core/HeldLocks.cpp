#include "platform/core/HeldLocks.h"

#include "platform/core/BoundedLock.h"
#include "platform/core/BoundedWait.h"
#include "platform/core/FileErrors.h"
#include "platform/core/FileSystemCalls.h"
#include "platform/core/HookedDescriptor.h"

#include <fcntl.h>
#include <sys/sysmacros.h>

#include <cerrno>
#include <cstdio>
#include <string>

namespace {

namespace fs = FileSystemCalls;

// The whole of /proc/locks, or the errno.
struct LockTable {
    std::string text;
    int error = 0;
};

LockTable ReadLockTable() {
    const HookedDescriptor table(fs::Open("/proc/locks", O_RDONLY));
    if (table.Fd() < 0) {
        return {{}, errno};
    }
    LockTable read;
    char chunk[4096];
    for (;;) {
        const ssize_t got = fs::Read(table.Fd(), chunk, sizeof chunk);
        if (got == 0) {
            return read;
        }
        if (got > 0) {
            read.text.append(chunk, std::size_t(got));
        } else if (errno != EINTR) {
            return {{}, errno};
        }
    }
}

// Whether the table lists a lock, held or waited for, on the file: each line names it as
// " <major>:<minor>:<inode> ", the device's numbers in hexadecimal.
bool ListsALockOn(const std::string& Table, const struct stat& File) {
    char key[64];
    std::snprintf(key, sizeof key, " %02x:%02x:%llu ", major(File.st_dev), minor(File.st_dev),
                  static_cast<unsigned long long>(File.st_ino));
    return Table.find(key) != std::string::npos;
}

}  // namespace

int WaitTillNobodyLocks(const struct stat& File) {
    int result = kLockHeld;
    WaitWithinTheLimit(kLockWaitLimitMs, [&] {
        const LockTable table = ReadLockTable();
        if (table.error != 0) {
            result = table.error;
            return true;
        }
        if (ListsALockOn(table.text, File)) {
            return false;
        }
        result = 0;
        return true;
    });
    return result;
}
