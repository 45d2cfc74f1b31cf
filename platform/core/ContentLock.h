// A lock on a file's own content, so that no read of this program takes a file that another
// process writes in place half written. It is a record lock of the open file (fcntl's OFD lock),
// not flock: a write lock needs a descriptor open for writing, so only the file's writers can take
// one, and a user who may only read the file can take no more than a read lock, which stops no
// read. An in-place writer that meets read locks waits for them within kContentWaitLimitMs and
// then writes all the same: this program's reads hold theirs for the milliseconds a read takes,
// so one held longer is another program's, and a reader may not hold a writer up. Writers take
// turns apart from this lock (the lock file beside the file, see WritersTurn.h). A wait that runs
// out is remembered for the file (its device and inode) for the length of the bound, and a wait
// on it meanwhile gives up at once: one action that reads a held file key by key waits once. The
// lock is advisory: another program that takes none is not kept out.
#pragma once

#include <cstdint>

enum class ContentUse { Reading, Writing };

// How long a read waits for an in-place write, and an in-place write for reads: far longer than
// this program holds the lock (a read of a settings file, or the write of one in place, takes
// milliseconds; 16 MiB go to the page cache in well under a second on a loaded machine), and short
// enough that a window waiting on it is not taken for hung.
constexpr std::uint32_t kContentWaitLimitMs = 2000;

// 0 when the file open as Fd may be used as Use asks, locked until the descriptor closes (a writer
// that met only read locks past the bound goes on unlocked); kContentBusy when another process
// held a write lock on it for longer than kContentWaitLimitMs; or the errno of the lock. A file
// system that takes no such lock is used without it.
int LockContent(int Fd, ContentUse Use);
