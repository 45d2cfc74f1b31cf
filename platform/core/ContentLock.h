// A lock on a file's own content, apart from the lock file beside an INI file that orders its
// syncs: a save that writes a file in place holds it exclusively while it writes, and a read of
// the whole file holds it shared, so that two in-place writes never mix and no read of this
// program takes a file half written. The waits are bounded: a writer that holds the file past
// the bound (stopped, or on a hung disk) gets the other writer or reader refused, not held for
// ever. The lock is advisory: another program that takes none is not kept out.
#pragma once

#include "platform/core/BoundedLock.h"

enum class ContentUse { Reading, Writing };

// 0 when the file open as Fd is locked for Use until the descriptor closes, kContentBusy when
// another process held it for longer than kLockWaitLimitMs, or the errno of the lock. A file system
// that takes no such lock (or none through a descriptor open for this use) is used without it.
int LockContent(int Fd, ContentUse Use);
