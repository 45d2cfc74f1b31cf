// A descriptor that the file system calls opened, closed through them when it goes, so that a
// test's hook sees every close; Close() reports the close's failure instead.
#pragma once

#include "platform/core/FileSystemCalls.h"

#include <cerrno>

class HookedDescriptor {
public:
    explicit HookedDescriptor(int fd) : fd_(fd) {}
    ~HookedDescriptor() {
        if (fd_ >= 0) {
            FileSystemCalls::Close(fd_);
        }
    }
    HookedDescriptor(const HookedDescriptor&) = delete;
    HookedDescriptor& operator=(const HookedDescriptor&) = delete;

    int Fd() const { return fd_; }
    // Hands the descriptor on to another owner (a stdio stream), which closes it.
    int Release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }
    // 0 or the errno; an interrupted close has closed the descriptor all the same.
    int Close() {
        const int result = FileSystemCalls::Close(fd_);
        fd_ = -1;
        return result != 0 && errno != EINTR ? errno : 0;
    }

private:
    int fd_;
};
