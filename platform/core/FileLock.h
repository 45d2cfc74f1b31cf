// An exclusive lock held on a lock file beside the file it guards while the object lives, so
// that the programs replacing that file take turns. The lock file stays: removing it would let
// a waiter lock a file that no longer guards anything.
#pragma once

#include "platform/core/BoundedLock.h"
#include "platform/core/String.h"

#include <QtCore/QByteArray>

#include <cstdint>

#include <sys/types.h>

class ExclusiveFileLock {
public:
    // Locks the lock file of the file GuardedPath names (in the file system's encoding), making
    // it when it is missing, and waits for the lock up to kLockWaitLimitMs on the program's
    // clock. The lock file is open to the guarded file's writers alone (see LockFileAccess.h): a
    // new one gets the guarded file's owner and group where the process may give them (one root
    // makes beside a user's file is the user's; beside no file yet, in a folder of another user,
    // the folder's), and one whose access is other than that (an older version made lock files
    // with the guarded file's bits, open to its readers) is given it where the process may. It
    // is opened for writing alone, all its flock needs (a writer its access lets write but not
    // read takes the lock): one this process may not write is refused, never locked
    // through a descriptor for reading, which a reader could hold as well, unless the process
    // may write the guarded file: then it replaces the lock file while nobody holds it (see
    // LockFileReplacement.h). Once locked, the lock file is checked to be still the one the name
    // leads to, and taken again where it was replaced meanwhile. A lock file that is no
    // regular file (a FIFO, whose open would wait for a writer, a socket, a device, a link) is
    // refused at once, never waited on: no lock file is opened, or given access, through a link.
    // The descriptor is closed on exec.
    //
    // All the waits of one take (for the lock, for the holders of a lock file it replaces, for a
    // name replaced meanwhile) share the one bound; and where a take of the same lock file waited
    // the whole bound in vain less than kLockWaitLimitMs ago, it looks once and waits no more.
    explicit ExclusiveFileLock(const QByteArray& GuardedPath);
    ~ExclusiveFileLock();
    ExclusiveFileLock(const ExclusiveFileLock&) = delete;
    ExclusiveFileLock& operator=(const ExclusiveFileLock&) = delete;

    // Why the lock is not held: no lock file could be made (a missing or closed folder, a name
    // too long), or the one there could not be opened (one the user may not write, such as one
    // an older version run as root left to root alone; one that is no regular file) or locked
    // (another process held it past the wait: kLockHeld).
    enum class Refusal { None, Making, Opening, Locking };

    bool Held() const { return handle_ >= 0; }
    Refusal Refused() const { return refusal_; }
    // The errno of the refusal (kNotRegularFile for a lock file that is none, kLockHeld for a
    // lock another process held past the wait), 0 while the lock is held.
    int Error() const { return error_; }
    // For a lock file this process may not open (EACCES) and could not replace safely: its owner,
    // who (or root) alone may mend it. uid_t(-1) otherwise.
    uid_t LockFileOwner() const { return lockFileOwner_; }

private:
    QByteArray guardedPath_;
    int handle_ = -1;
    bool fitOnRelease_ = false;
    Refusal refusal_ = Refusal::None;
    int error_ = 0;
    uid_t lockFileOwner_ = uid_t(-1);
};

// The file that a save to Path replaces, as the saves follow links: the folder's real path and
// the name at the end of the links, which may not exist yet. Its lock file is the one beside it,
// so that every name of one file takes one lock. A path that cannot be resolved (a missing
// folder, a loop) stays as it is; writing to it fails all the same.
String RealFileName(const String& Path);
