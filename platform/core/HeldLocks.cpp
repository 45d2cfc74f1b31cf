#include "platform/core/HeldLocks.h"

#include "platform/core/BoundedWait.h"
#include "platform/core/FileErrors.h"
#include "platform/core/FileSystemCalls.h"
#include "platform/core/HookedDescriptor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>

namespace {

namespace fs = FileSystemCalls;

// The whole of a file of /proc, or the errno.
struct ProcFile {
    std::string text;
    int error = 0;
};

ProcFile ReadProcFile(const char* Path) {
    const HookedDescriptor file(fs::Open(Path, O_RDONLY));
    if (file.Fd() < 0) {
        return {{}, errno};
    }
    ProcFile read;
    char chunk[4096];
    for (;;) {
        const ssize_t got = fs::Read(file.Fd(), chunk, sizeof chunk);
        if (got == 0) {
            return read;
        }
        if (got > 0) {
            read.text.append(chunk, std::size_t(got));
        } else if (errno != EINTR) {
            return {{}, errno};
        }
    }
}

// A mount as /proc/self/mountinfo lists it: "<id> <parent> <major>:<minor> <root> <mount point>
// <options> [<optional fields>...] - <type> <source> <super options>".
struct Mount {
    dev_t device;
    std::string type;
};

std::optional<Mount> MountOf(const std::string& Table, std::uint64_t Id) {
    std::istringstream lines(Table);
    std::string line;
    while (std::getline(lines, line)) {
        std::uint64_t id = 0;
        unsigned major = 0;
        unsigned minor = 0;
        if (std::sscanf(line.c_str(), "%" SCNu64 " %*u %u:%u", &id, &major, &minor) != 3 ||
            id != Id) {
            continue;
        }
        const std::size_t separator = line.find(" - ");
        if (separator == std::string::npos) {
            return std::nullopt;
        }
        std::istringstream rest(line.substr(separator + 3));
        Mount mount{makedev(major, minor), {}};
        rest >> mount.type;
        return mount;
    }
    return std::nullopt;
}

// File systems whose locks this kernel keeps alone, so that its table lists every holder.
bool LocksKeptHere(const std::string& Type) {
    constexpr const char* kLocal[] = {"ext2",  "ext3", "ext4",  "xfs",
                                      "btrfs", "f2fs", "tmpfs", "ramfs"};
    return std::find(std::begin(kLocal), std::end(kLocal), Type) != std::end(kLocal);
}

// Whether this process's /proc shows the machine's first PID namespace, whose table lists the
// locks of every process. Its namespace file has an inode of its own (the kernel's
// PROC_PID_INIT_INO).
bool InTheFirstPidNamespace() {
    constexpr ino_t kFirstPidNamespace = 0xEFFFFFFCU;
    struct stat space {};
    return fs::Stat("/proc/self/ns/pid", &space) == 0 && space.st_ino == kFirstPidNamespace;
}

// Whether the table lists a lock, held or waited for, on the file: each line names it as
// " <major>:<minor>:<inode> ", the device's numbers in hexadecimal.
bool ListsALockOn(const std::string& Table, dev_t Device, ino_t Inode) {
    char key[64];
    std::snprintf(key, sizeof key, " %02x:%02x:%llu ", major(Device), minor(Device),
                  static_cast<unsigned long long>(Inode));
    return Table.find(key) != std::string::npos;
}

}  // namespace

HeldLocks::HeldLocks(const char* Path) {
    std::uint64_t mountId = 0;
    if (!InTheFirstPidNamespace() || fs::MountId(Path, &mountId) != 0) {
        return;
    }
    const ProcFile mounts = ReadProcFile("/proc/self/mountinfo");
    const std::optional<Mount> mount = MountOf(mounts.text, mountId);
    if (mounts.error != 0 || !mount || !LocksKeptHere(mount->type)) {
        return;
    }
    device_ = mount->device;
    tells_ = true;
}

int HeldLocks::WaitTillNobodyLocks(ino_t Inode, const WaitBound& Bound,
                                   const std::function<bool()>& StillThere) const {
    if (!tells_) {
        return EACCES;
    }
    int result = kLockHeld;
    WaitWithinTheLimit(Bound, [&] {
        if (StillThere && !StillThere()) {
            result = EAGAIN;
            return true;
        }
        const ProcFile table = ReadProcFile("/proc/locks");
        if (table.error != 0) {
            result = table.error;
            return true;
        }
        if (ListsALockOn(table.text, device_, Inode)) {
            return false;
        }
        result = 0;
        return true;
    });
    return result;
}
