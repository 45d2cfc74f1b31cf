// A lock file that a writer of the file it guards may not open (one made before that writer could
// write the file, or by a writer who no longer may, that only its owner or root could fit) is
// replaced by that writer while nobody holds it, so that every writer of the file may write it.
//
// The writer makes a new lock file beside the old (its access fitted to the file's writers now),
// locks it, waits till the kernel's lock table shows no lock on the old one (see HeldLocks.h),
// and swaps the two names at once. A taker that locked the old one meanwhile is one of two: one
// that finds, after its lock, that the name no longer leads to the file it locked, lets go and
// opens the name again (every taker checks that); one that found the name still its file holds
// the old one, so the writer waits (within the bound) till the table shows the old one free, and
// where it does not, swaps the names back and refuses.
//
// So two writers hold the file's lock at once only where the table missed a holder or the names
// could not be swapped back. The first is ruled out where the table cannot tell for certain (a
// network or FUSE file system, a PID namespace other than the machine's first, no /proc): no
// replacement is made there. The second needs the folder changed between the two swaps (another
// process renaming the names), or a file system that swaps names once and then refuses: the old
// lock file then stays beside the name, still held, while the name leads to the new one, free.
#pragma once

#include <QtCore/QByteArray>

#include <functional>
#include <string>

// Makes a new lock file at Path (O_EXCL, given its owners): the descriptor, or -1 with errno.
using LockFileMaker = std::function<int(const std::string& Path)>;

class WaitBound;

struct ReplacedLock {
    int handle = -1;  // the new lock file, locked, at LockPath
    // 0; EACCES where it may not be replaced (the process may not write the guarded file, the
    // folder takes no new entry or no swap of another user's file, the file system swaps no
    // names, the lock table cannot be read or cannot tell who holds the old one); kLockHeld where
    // another process held the old one past the bound; EAGAIN where the name changed meanwhile and
    // is to be opened again.
    int error = 0;
    bool guardedThere = false;  // so that the new one's access was fitted to the file's writers
};

// Waits for the old one's holders within what is left of Bound.
ReplacedLock ReplaceLockFile(const QByteArray& LockPath, const QByteArray& GuardedPath,
                             const LockFileMaker& Make, const WaitBound& Bound);
