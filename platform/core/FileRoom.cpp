#include "platform/core/FileRoom.h"

#include "platform/core/FileSystemCalls.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <cerrno>

namespace {

// 0 when the blocks that Length bytes add to the file open as Fd are free on its file system,
// with room for the blocks that map them (an indirect block per 1024 on ext3) and for a few more.
int FreeForGrowth(int Fd, std::size_t Length) {
    struct stat status {};
    if (FileSystemCalls::FileStat(Fd, &status) != 0) {
        return errno;
    }
    const std::size_t held = std::size_t(status.st_blocks) * 512;
    constexpr std::size_t kSlack = 64 * 1024;
    const std::size_t needed = (Length > held ? Length - held : 0) + Length / 512 + kSlack;
    struct statvfs room {};
    if (FileSystemCalls::FreeSpace(Fd, &room) != 0) {
        return errno;
    }
    // Only the blocks an ordinary user may take: those the file system keeps for root would let
    // a user's write in place run out of room part-way.
    const std::size_t free = std::size_t(room.f_bavail) * room.f_frsize;
    return free >= needed ? 0 : ENOSPC;
}

}  // namespace

int ReserveRoom(int Fd, std::size_t Length, OldContent Old) {
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
        Length > limit.rlim_cur) {
        return EFBIG;
    }
    if (Length == 0) {
        return 0;
    }
    int result = FileSystemCalls::Reserve(Fd, off_t(Length));
    while (result != 0 && errno == EINTR) {
        result = FileSystemCalls::Reserve(Fd, off_t(Length));
    }
    if (result == 0) {
        return 0;
    }
    if (errno != EOPNOTSUPP && errno != ENOSYS) {
        return errno;
    }
    return Old == OldContent::Kept ? 0 : FreeForGrowth(Fd, Length);
}
