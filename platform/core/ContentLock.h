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

// How long a read waits for an in-place write, and an in-place write for reads: what a window may
// wait for a file before it is taken for hung. A read holds its lock while it reads, from the page
// cache or the disk: milliseconds for a settings file. A write holds its lock through its writes
// and its fsync, which waits for the disk: on a local disk that is well inside the bound (the
// locked part of an in-place write took 1 to 4 ms for 16 KiB and 11 to 303 ms for 16 MiB,
// measured on ext4 at a load of 40 on 8 cores), but a slow or busy disk, or a network file
// system, can take seconds. The bound does not cover such a write, and is not meant to: the read
// that meets one gives up at the bound with kContentBusy (the file's content unknown, not
// missing, see HeldByAnotherProcess), and the reads of that file meanwhile give up at once,
// rather than hold the window for as long as the disk takes.
constexpr std::uint32_t kContentWaitLimitMs = 2000;

// 0 when the file open as Fd may be used as Use asks, locked until the descriptor closes (a writer
// that met only read locks past the bound goes on unlocked); kContentBusy when another process
// held a write lock on it for longer than kContentWaitLimitMs; or the errno of the lock. A file
// system that takes no such lock is used without it.
int LockContent(int Fd, ContentUse Use);
