// Who may open a lock file: the writers of the file it guards, and nobody else. A lock is taken
// with flock, which any descriptor takes, one opened for reading too: a user who could open the
// lock file at all could hold it, and every write of the file would wait on that user. So the
// lock file is open to exactly the file's writers (its owner, its group where the group may write
// it, others where they may, each user and group its ACL lets write). This program opens it for
// writing alone, all the flock needs, and never reads it: a writer that a lock file's access
// (set by hand, say) lets write but not read takes the lock all the same. Each writer is still
// given reading and writing: earlier versions of this program open the lock file for both, and
// reading lets in nobody who may not write it.
#pragma once

#include <sys/stat.h>

// Gives the lock file open as LockFd the access of the writers of the file at GuardedPath, where
// the process may (the lock file's owner and root may; others leave it as it is). Nothing changes
// when it has that access already, nor while the guarded file is missing (a new lock file is then
// its owner's alone until the file is there). Lock is the lock file's state as last seen.
// Whether the guarded file was there to fit it to.
bool FitLockFileAccess(int LockFd, const struct stat& Lock, const char* GuardedPath);
