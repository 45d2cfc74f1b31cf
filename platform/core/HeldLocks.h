// Whether any process holds a flock on a file, as the kernel's lock table (/proc/locks) lists it:
// for a writer who may not open a lock file, and so cannot try its lock, before it replaces that
// file.
//
// The table names a file by its inode and the device of its file system as the kernel keeps it,
// the one /proc/self/mountinfo gives the file's mount, which is not always the st_dev that stat
// gives: btrfs gives each subvolume a device of its own. And it lists only what this kernel keeps
// and its reader may see: the locks of the processes of the PID namespace its /proc belongs to
// (a container sees none of the host's, nor of another container's), and on a network or FUSE
// file system none that a process of another machine, or the server, holds. So the table tells
// for certain only in the machine's first PID namespace, on a local file system whose locks this
// kernel keeps alone (ext2, ext3, ext4, XFS, btrfs, F2FS, tmpfs, ramfs); elsewhere it cannot tell.
#pragma once

#include <sys/types.h>

#include <functional>

class WaitBound;

class HeldLocks {
public:
    // The table as it lists the files of the folder the existing file at Path is in: the device it
    // names them by, and whether it tells for certain who holds them.
    explicit HeldLocks(const char* Path);

    // Whether the table tells for certain who holds a file there (see above).
    bool Tells() const { return tells_; }
    // Waits, within what is left of Bound, until no process holds or waits for a lock on the file
    // of Inode there: 0, kLockHeld when one still did at the bound, or the errno of a table that
    // cannot be read. EACCES where the table cannot tell. Where StillThere is given, the wait
    // ends with EAGAIN once it no longer holds: the inode of a file removed may soon be another
    // file's, held by another writer.
    int WaitTillNobodyLocks(ino_t Inode, const WaitBound& Bound,
                            const std::function<bool()>& StillThere = {}) const;

private:
    dev_t device_ = 0;
    bool tells_ = false;
};
