// File system faults for the save tests, made through the file system calls' seam: a disk with a
// few bytes of room left, and a child process that a call ends.
#pragma once

#include "platform/core/FileSystemCalls.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <functional>

// While it lives, writes take what still fits in Room bytes and then fail with Error, as a
// full disk does.
class FullDisk {
public:
    explicit FullDisk(std::size_t Room, int Error = ENOSPC) : room_(Room), error_(Error) {}

private:
    std::size_t room_;
    int error_;
    const FileSystemCalls::ScopedHook hook_{[this](const FileSystemCalls::Site& site) {
        if (site.call != FileSystemCalls::Call::Write ||
            site.phase != FileSystemCalls::Phase::Before) {
            return 0;
        }
        if (room_ == 0) {
            return error_;
        }
        *site.length = std::min(*site.length, room_);
        room_ -= *site.length;
        return 0;
    }};
};

// Runs Work in a forked child and gives its status as waitpid reports it; Work's answer is the
// child's exit code. The child leaves without running this process's exit handlers.
inline int RunForked(const std::function<int()>& Work) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(Work());
    }
    int status = -1;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}
