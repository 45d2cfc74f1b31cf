// An exclusive lock held on a lock file beside the file it guards while the object lives, so
// that the programs replacing that file take turns. The lock file stays: removing it would let
// a waiter lock a file that no longer guards anything.
#pragma once

#include "platform/core/String.h"

#include <QtCore/QByteArray>

#include <optional>

#include <sys/types.h>

class ExclusiveFileLock {
public:
    // Locks the lock file of the file GuardedPath names (in the file system's encoding), making
    // it when it is missing, and waits for the lock. A new lock file gets the guarded file's
    // owner and group where the process may give them (one root makes beside a user's file is
    // the user's; beside no file yet, in a folder of another user, the folder's), and its
    // permission bits, whatever the umask, so that whoever may write the file may lock it (the
    // members of a group that share a folder); one this process may not write is locked through
    // a read-only descriptor, which flock takes as well. A lock file that is no regular file (a
    // FIFO, whose open would wait for a writer, a socket, a device) is refused at once, never
    // waited on. The descriptor is closed on exec.
    explicit ExclusiveFileLock(const QByteArray& GuardedPath);
    ~ExclusiveFileLock();
    ExclusiveFileLock(const ExclusiveFileLock&) = delete;
    ExclusiveFileLock& operator=(const ExclusiveFileLock&) = delete;

    // Why the lock is not held: no lock file could be made (a missing or closed folder, a name
    // too long), or the one there could not be opened (one an older version, run as root, left
    // to root alone; one that is no regular file) or locked.
    enum class Refusal { None, Making, Opening, Locking };

    bool Held() const { return handle_ >= 0; }
    Refusal Refused() const { return refusal_; }
    // The errno of the refusal (kNotRegularFile for a lock file that is none), 0 while the lock
    // is held.
    int Error() const { return error_; }

private:
    int handle_ = -1;
    Refusal refusal_ = Refusal::None;
    int error_ = 0;
};

// The file that a save to Path replaces, as the saves follow links: the folder's real path and
// the name at the end of the links, which may not exist yet. Its lock file is the one beside it,
// so that every name of one file takes one lock. A path that cannot be resolved (a missing
// folder, a loop) stays as it is; writing to it fails all the same.
String RealFileName(const String& Path);
