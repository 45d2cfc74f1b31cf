// Whether any process holds a flock on a file, as /proc/locks tells everyone: for a writer who
// may not open a lock file, and so cannot try its lock, before it replaces that file.
#pragma once

#include <sys/stat.h>

// Waits, within kLockWaitLimitMs on the program's clock, until no process holds or waits for a
// lock on the file File describes (its device and inode): 0, kLockHeld when one still did at
// the bound, or the errno of a /proc/locks that cannot be read (ENOENT without /proc).
int WaitTillNobodyLocks(const struct stat& File);
