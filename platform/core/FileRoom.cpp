#include "platform/core/FileRoom.h"

#include <fcntl.h>
#include <sys/resource.h>

#include <cerrno>

int ReserveRoom(int Fd, std::size_t Length) {
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
        Length > limit.rlim_cur) {
        return EFBIG;
    }
    if (Length == 0) {
        return 0;
    }
    int result = ::fallocate(Fd, FALLOC_FL_KEEP_SIZE, 0, off_t(Length));
    while (result != 0 && errno == EINTR) {
        result = ::fallocate(Fd, FALLOC_FL_KEEP_SIZE, 0, off_t(Length));
    }
    if (result == 0 || errno == EOPNOTSUPP || errno == ENOSYS) {
        return 0;
    }
    return errno;
}
