// An exclusive lock held on a lock file beside the file it guards while the object lives, so
// that the programs replacing that file take turns. The lock file stays: removing it would let
// a waiter lock a file that no longer guards anything.
#pragma once

#include <QtCore/QByteArray>

class ExclusiveFileLock {
public:
    // Locks the lock file of the file GuardedPath names (in the file system's encoding), making
    // it when it is missing, and waits for the lock. A new lock file gets the guarded file's
    // permission bits, whatever the umask, so that whoever may write the file may lock it (the
    // members of a group that share a folder); one this process may not write is locked through
    // a read-only descriptor, which flock takes as well. The descriptor is closed on exec.
    explicit ExclusiveFileLock(const QByteArray& GuardedPath);
    ~ExclusiveFileLock();
    ExclusiveFileLock(const ExclusiveFileLock&) = delete;
    ExclusiveFileLock& operator=(const ExclusiveFileLock&) = delete;

    // False when the lock file could not be made or locked.
    bool Held() const { return handle_ >= 0; }

private:
    int handle_ = -1;
};
