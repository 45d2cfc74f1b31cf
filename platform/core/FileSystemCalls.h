// The file system calls that saves and the INI files make, in one place, so that a test can make
// any one of them fail, or end the process just before or after it, as a full disk, a failing
// device or a kill would. Each returns what the system call returns, with errno set.
#pragma once

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <functional>

namespace FileSystemCalls {

enum class Call {
    Open,
    Read,
    Write,
    Sync,
    Truncate,
    Rename,
    Unlink,
    Lock,
    Stat,
    Close,
    Chmod,
    ReadLink,
    Access,
    Chown,
    ListAttributes,
    GetAttribute,
    SetAttribute,
    RemoveAttribute,
    FileStat,
    Reserve,
    FreeSpace,
    Exchange,
    RangeLock,
    RangeTest,
    MountId
};
enum class Phase { Before, After };

int Open(const char* path, int flags, mode_t mode = 0);
ssize_t Read(int fd, void* buffer, std::size_t length);
// May write fewer bytes than asked, as write(2) may.
ssize_t Write(int fd, const void* buffer, std::size_t length);
int Sync(int fd);  // fsync
int Truncate(int fd, off_t length);
int Rename(const char* from, const char* to);
// Swaps the two names' files at once (renameat2 with RENAME_EXCHANGE); EINVAL where the file
// system cannot.
int Exchange(const char* one, const char* other);
int Unlink(const char* path);
int Lock(int fd, int operation);  // flock
int Stat(const char* path, struct stat* status);
int Close(int fd);
int Chmod(int fd, mode_t mode);                                      // fchmod
ssize_t ReadLink(const char* path, char* buffer, std::size_t size);  // readlink
// Whether this process, as its effective user, may use the file as Mode asks (faccessat with
// AT_EACCESS): 0, or -1 with errno.
int Access(const char* path, int mode);
int Chown(int fd, uid_t owner, gid_t group);  // fchown
// A file's extended attributes, its POSIX ACL among them: listed and read by path (links
// followed), set and removed on a descriptor (listxattr, getxattr, fsetxattr, fremovexattr).
ssize_t ListAttributes(const char* path, char* names, std::size_t size);
ssize_t GetAttribute(const char* path, const char* name, void* value, std::size_t size);
int SetAttribute(int fd, const char* name, const void* value, std::size_t size);
int RemoveAttribute(int fd, const char* name);
int FileStat(int fd, struct stat* status);  // fstat
// The id of the mount the file at Path (a link itself, not followed) is reached through, as
// /proc/self/mountinfo names mounts (statx's STATX_MNT_ID): ENOSYS on a kernel that gives none.
int MountId(const char* path, std::uint64_t* id);
// Reserves the blocks of the file's first Length bytes, keeping its size (fallocate with
// FALLOC_FL_KEEP_SIZE).
int Reserve(int fd, off_t length);
// The state of the file system of the open file, its free blocks among it (fstatvfs).
int FreeSpace(int fd, struct statvfs* room);
// A lock on the whole file held by the open file description, as Type asks (F_RDLCK, F_WRLCK or
// F_UNLCK), never waiting (fcntl F_OFD_SETLK): a read lock needs a descriptor open for reading, a
// write lock one open for writing, so that only the file's writers can take a write lock.
int RangeLock(int fd, short type);
// The type of a lock of another open file that a lock of Type on the whole file would meet (F_RDLCK
// or F_WRLCK), or F_UNLCK for none, in *Found (fcntl F_OFD_GETLK).
int RangeTest(int fd, short type, short* found);

// One call as a test sees it. Number counts the calls from 1 since the hook was set. Before a
// Write, Length points at the bytes asked for; the hook may lower it to cut the write short.
// After a FreeSpace, Room points at the file system's state, which the hook may change as a
// fuller disk would. An Open gives its path and flags, so that a test can fail the opens of one
// file for reading alone, and a Stat its path, so that a test can change what is there just
// after a writer looked. After a Stat or a FileStat, Status points at the state found, which the
// hook may change as another file system would give it (a btrfs subvolume's own device). A
// MountId gives its path, and after it Mount points at the id found, which the hook may change to
// another mount's.
struct Site {
    Call call;
    Phase phase;
    long number;
    std::size_t* length = nullptr;
    const char* path = nullptr;
    int flags = 0;
    struct statvfs* room = nullptr;
    struct stat* status = nullptr;
    std::uint64_t* mount = nullptr;
};
// Before a call: an errno makes the call fail with it, untried; 0 lets it go on. After a call
// the answer is ignored (the hook may end the process there).
using Hook = std::function<int(const Site&)>;

// Sees every call of the process while it lives; hooks do not nest, and a hook makes no file
// call itself.
class ScopedHook {
public:
    explicit ScopedHook(Hook hook);
    ~ScopedHook();
    ScopedHook(const ScopedHook&) = delete;
    ScopedHook& operator=(const ScopedHook&) = delete;
};

}  // namespace FileSystemCalls
