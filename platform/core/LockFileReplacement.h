// A lock file that a writer of the file it guards may not open (one made before that writer could
// write the file, or by a writer who no longer may, that only its owner or root could fit) is
// replaced by that writer while nobody holds it, so that every writer of the file may write it.
//
// The writer makes a new lock file beside the old (its access fitted to the file's writers now),
// locks it, waits till /proc/locks shows no lock on the old one, and swaps the two names at once.
// A taker that locked the old one meanwhile is one of two: one that finds, after its lock, that
// the name no longer leads to the file it locked, lets go and opens the name again (every taker
// checks that); one that found the name still its file holds the old one, so the writer waits
// (within the bound) till /proc/locks shows the old one free before it goes on. Either way two
// writers never hold the file's lock at once.
#pragma once

#include <QtCore/QByteArray>

#include <functional>
#include <string>

// Makes a new lock file at Path (O_EXCL, given its owners): the descriptor, or -1 with errno.
using LockFileMaker = std::function<int(const std::string& Path)>;

struct ReplacedLock {
    int handle = -1;  // the new lock file, locked, at LockPath
    // 0; EACCES where it may not be replaced (the process may not write the guarded file, the
    // folder takes no new entry or no swap of another user's file, the file system swaps no
    // names, /proc/locks cannot be read); kLockHeld where another process held the old one past
    // the wait; EAGAIN where the name changed meanwhile and is to be opened again.
    int error = 0;
    bool guardedThere = false;  // so that the new one's access was fitted to the file's writers
};

ReplacedLock ReplaceLockFile(const QByteArray& LockPath, const QByteArray& GuardedPath,
                             const LockFileMaker& Make);
