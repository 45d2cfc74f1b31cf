/*
 * Closes the descriptor held before taking over the new one.
 */
#include "tools/sim/UniqueFd.h"

#include <unistd.h>

void UniqueFd::Reset(int fd) {
    if (fd_ >= 0) {
        ::close(fd_);
    }
    fd_ = fd;
}
