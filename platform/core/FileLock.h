// An exclusive lock held on a lock file beside the file it guards while the object lives, so
// that the programs replacing that file take turns. The lock file stays: removing it would let
// a waiter lock a file that no longer guards anything.
#pragma once

#include <QtCore/QByteArray>

class ExclusiveFileLock {
public:
    // Locks the lock file of the file GuardedPath names (in the file system's encoding), making
    // it when it is missing, and waits for the lock. A new lock file gets the guarded file's
    // owner and group where the process may give them (one root makes beside a user's file is
    // the user's), and its permission bits, whatever the umask, so that whoever may write the
    // file may lock it (the members of a group that share a folder); one this process may not
    // write is locked through a read-only descriptor, which flock takes as well. The descriptor
    // is closed on exec.
    explicit ExclusiveFileLock(const QByteArray& GuardedPath);
    ~ExclusiveFileLock();
    ExclusiveFileLock(const ExclusiveFileLock&) = delete;
    ExclusiveFileLock& operator=(const ExclusiveFileLock&) = delete;

    // Why the lock is not held: no lock file could be made (a missing or closed folder, a name
    // too long), or the one there could not be opened (one an older version, run as root, left
    // to root alone) or locked.
    enum class Refusal { None, Making, Opening, Locking };

    bool Held() const { return handle_ >= 0; }
    Refusal Refused() const { return refusal_; }
    // The errno of the refusal, 0 while the lock is held.
    int Error() const { return error_; }

private:
    int handle_ = -1;
    Refusal refusal_ = Refusal::None;
    int error_ = 0;
};
