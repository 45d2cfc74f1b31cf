// An exclusive flock on a lock file. The kernel drops it when the holder ends in any way, so
// a killed instance never blocks the next start, and taking it is one atomic step, so of two
// simultaneous starts only one gets it.
#pragma once

#include "platform/core/String.h"
#include "platform/system/FileDescriptor.h"

#include <memory>

class InstanceLock {
public:
    // The lock of `path` (created 0600 when missing), or nullptr when another holds it.
    // Raises EOSError when the file cannot be opened or locked.
    static std::unique_ptr<InstanceLock> TryAcquire(const String& path);

private:
    explicit InstanceLock(FileDescriptor fd) : fd_(std::move(fd)) {}
    FileDescriptor fd_;  // closing it releases the lock
};
