/*
 * Runs each system call through one template, Made, which asks an optional hook before and after
 * it. Open, Read and the other wrappers hand Made a Site that describes the call and a lambda that
 * makes it; Ask numbers the call and passes the Site on. The hook, its flag and the count are
 * shared by the whole process and set by ScopedHook. The pointers in a Site lead to the caller's
 * own data, so what the hook changes there reaches the lambda or the caller.
 */
#include "platform/core/FileSystemCalls.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <mutex>
#include <utility>

namespace FileSystemCalls {
namespace {

// Tests set the hook from one thread while no file call runs; a plain mutex keeps its
// replacement and the calls of other threads apart all the same.
std::mutex hookMutex;
// Guarded by hookMutex, as is callCount; only the flag is read without it.
Hook currentHook;
std::atomic<bool> hooked{false};
long callCount = 0;

// Asks the hook, if any, about the call Site tells of (its number left to count); an errno to
// fail with, or 0.
int Ask(Site site) {
    // Without a hook a call costs one atomic read and never takes the mutex.
    if (!hooked.load(std::memory_order_acquire)) {
        return 0;
    }
    std::lock_guard lock(hookMutex);
    // The ScopedHook may have ended between the test above and the lock.
    if (!currentHook) {
        return 0;
    }
    // Only Before counts, so an After reports its own call's number as long as no other thread
    // calls in between.
    if (site.phase == Phase::Before) {
        ++callCount;
    }
    site.number = callCount;
    // The mutex is held while the hook runs, so a file call made by the hook would try to lock it
    // again.
    return currentHook(site);
}

template <typename Result, typename Make>
Result Made(Site site, Make&& make) {
    site.phase = Phase::Before;
    // A refused call is not made and gets no After.
    if (const int error = Ask(site)) {
        errno = error;
        return Result(-1);
    }
    const Result result = make();
    // The hook may disturb errno, which the caller still has to read, so it is put back.
    const int saved = errno;
    site.phase = Phase::After;
    Ask(site);
    errno = saved;
    return result;
}

template <typename Result, typename Make>
Result Made(Call call, Make&& make) {
    return Made<Result>(Site{call, Phase::Before, 0}, std::forward<Make>(make));
}

}  // namespace

int Open(const char* path, int flags, mode_t mode) {
    // The hook sees the flags as the caller gave them; O_CLOEXEC, added for the call alone, keeps
    // the descriptor from programs started by exec.
    return Made<int>(Site{Call::Open, Phase::Before, 0, nullptr, path, flags},
                     [&] { return ::open(path, flags | O_CLOEXEC, mode); });
}

ssize_t Read(int fd, void* buffer, std::size_t length) {
    return Made<ssize_t>(Call::Read, [&] { return ::read(fd, buffer, length); });
}

ssize_t Write(int fd, const void* buffer, std::size_t length) {
    // The lambda reads this after the hook has run. Taking the smaller value lets a hook cut a
    // write of 100 bytes to 10, but not stretch it past the buffer.
    std::size_t asked = length;
    return Made<ssize_t>(Site{Call::Write, Phase::Before, 0, &asked},
                         [&] { return ::write(fd, buffer, asked < length ? asked : length); });
}

int Sync(int fd) {
    return Made<int>(Call::Sync, [&] { return ::fsync(fd); });
}

int Truncate(int fd, off_t length) {
    return Made<int>(Call::Truncate, [&] { return ::ftruncate(fd, length); });
}

int Rename(const char* from, const char* to) {
    return Made<int>(Call::Rename, [&] { return ::rename(from, to); });
}

int Exchange(const char* one, const char* other) {
    return Made<int>(Call::Exchange,
                     [&] { return ::renameat2(AT_FDCWD, one, AT_FDCWD, other, RENAME_EXCHANGE); });
}

int Unlink(const char* path) {
    return Made<int>(Call::Unlink, [&] { return ::unlink(path); });
}

int Lock(int fd, int operation) {
    return Made<int>(Call::Lock, [&] { return ::flock(fd, operation); });
}

int Stat(const char* path, struct stat* status) {
    Site site{Call::Stat, Phase::Before, 0, nullptr, path};
    site.status = status;
    return Made<int>(site, [&] { return ::stat(path, status); });
}

int Close(int fd) {
    return Made<int>(Call::Close, [&] { return ::close(fd); });
}

int Chmod(int fd, mode_t mode) {
    return Made<int>(Call::Chmod, [&] { return ::fchmod(fd, mode); });
}

ssize_t ReadLink(const char* path, char* buffer, std::size_t size) {
    return Made<ssize_t>(Call::ReadLink, [&] { return ::readlink(path, buffer, size); });
}

int Access(const char* path, int mode) {
    return Made<int>(Call::Access, [&] { return ::faccessat(AT_FDCWD, path, mode, AT_EACCESS); });
}

int Chown(int fd, uid_t owner, gid_t group) {
    return Made<int>(Call::Chown, [&] { return ::fchown(fd, owner, group); });
}

ssize_t ListAttributes(const char* path, char* names, std::size_t size) {
    return Made<ssize_t>(Call::ListAttributes, [&] { return ::listxattr(path, names, size); });
}

ssize_t GetAttribute(const char* path, const char* name, void* value, std::size_t size) {
    return Made<ssize_t>(Call::GetAttribute, [&] { return ::getxattr(path, name, value, size); });
}

int SetAttribute(int fd, const char* name, const void* value, std::size_t size) {
    return Made<int>(Call::SetAttribute, [&] { return ::fsetxattr(fd, name, value, size, 0); });
}

int RemoveAttribute(int fd, const char* name) {
    return Made<int>(Call::RemoveAttribute, [&] { return ::fremovexattr(fd, name); });
}

int FileStat(int fd, struct stat* status) {
    Site site{Call::FileStat, Phase::Before, 0};
    site.status = status;
    return Made<int>(site, [&] { return ::fstat(fd, status); });
}

int MountId(const char* path, std::uint64_t* id) {
    Site site{Call::MountId, Phase::Before, 0, nullptr, path};
    site.mount = id;
    return Made<int>(site, [&] {
        struct statx status {};
        if (::statx(AT_FDCWD, path, AT_SYMLINK_NOFOLLOW, STATX_MNT_ID, &status) != 0) {
            return -1;
        }
        // statx can succeed without giving the id; the mask tells which fields it filled.
        if ((status.stx_mask & STATX_MNT_ID) == 0) {
            errno = ENOSYS;  // a kernel before 5.8
            return -1;
        }
        *id = status.stx_mnt_id;
        return 0;
    });
}

int Reserve(int fd, off_t length) {
    return Made<int>(Call::Reserve,
                     [&] { return ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, length); });
}

int FreeSpace(int fd, struct statvfs* room) {
    Site site{Call::FreeSpace, Phase::Before, 0};
    site.room = room;
    return Made<int>(site, [&] { return ::fstatvfs(fd, room); });
}

namespace {

struct flock WholeFile(short type) {
    // The zeroed l_len means to the end of the file, and the OFD commands require the zeroed
    // l_pid.
    struct flock range {};
    range.l_type = type;
    range.l_whence = SEEK_SET;  // from the start to beyond the end, however the file grows
    return range;
}

}  // namespace

int RangeLock(int fd, short type) {
    return Made<int>(Call::RangeLock, [&] {
        struct flock range = WholeFile(type);
        return ::fcntl(fd, F_OFD_SETLK, &range);
    });
}

int RangeTest(int fd, short type, short* found) {
    return Made<int>(Call::RangeTest, [&] {
        struct flock range = WholeFile(type);
        // The kernel sets l_type to F_UNLCK when nothing conflicts, or else to the type of a
        // conflicting lock.
        const int result = ::fcntl(fd, F_OFD_GETLK, &range);
        *found = range.l_type;
        return result;
    });
}

ScopedHook::ScopedHook(Hook hook) {
    std::lock_guard lock(hookMutex);
    currentHook = std::move(hook);
    callCount = 0;
    // The flag goes up last, so a thread that sees it finds the hook in place.
    hooked.store(true, std::memory_order_release);
}

ScopedHook::~ScopedHook() {
    // Waiting for the mutex lets a running hook finish before it is destroyed.
    std::lock_guard lock(hookMutex);
    hooked.store(false, std::memory_order_release);
    currentHook = nullptr;
}

}  // namespace FileSystemCalls
