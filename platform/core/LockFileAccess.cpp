#include "platform/core/LockFileAccess.h"

#include "platform/core/FileSystemCalls.h"

#include <sys/xattr.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

namespace {

namespace fs = FileSystemCalls;

// The access ACL as the kernel keeps it in an extended attribute: a version, then entries ordered
// by tag and id.
constexpr char kLockAclAttribute[] = "system.posix_acl_access";
constexpr std::uint32_t kLockAclVersion = 2;
enum AclTag : std::uint16_t {
    kOwnerEntry = 0x01,
    kUserEntry = 0x02,
    kOwningGroupEntry = 0x04,
    kGroupEntry = 0x08,
    kMaskEntry = 0x10,
    kOthersEntry = 0x20,
};
constexpr std::uint32_t kNoId = std::uint32_t(-1);
constexpr std::uint16_t kWriteBit = 2;
constexpr std::uint16_t kReadWrite = 6;

struct AclEntry {
    std::uint16_t tag;
    std::uint16_t permissions;
    std::uint32_t id;
    bool operator==(const AclEntry&) const = default;
};
using Acl = std::vector<AclEntry>;

Acl Parsed(const char* Bytes, std::size_t Size) {
    constexpr std::size_t kEntrySize = 8;
    std::uint32_t version = 0;
    if (Size < sizeof version || (Size - sizeof version) % kEntrySize != 0) {
        return {};
    }
    std::memcpy(&version, Bytes, sizeof version);
    if (version != kLockAclVersion) {
        return {};
    }
    Acl acl;
    for (std::size_t at = sizeof version; at < Size; at += kEntrySize) {
        AclEntry entry{};
        std::memcpy(&entry.tag, Bytes + at, 2);
        std::memcpy(&entry.permissions, Bytes + at + 2, 2);
        std::memcpy(&entry.id, Bytes + at + 4, 4);
        acl.push_back(entry);
    }
    return acl;
}

std::vector<char> Encoded(const Acl& Entries) {
    std::vector<char> bytes(sizeof kLockAclVersion);
    std::memcpy(bytes.data(), &kLockAclVersion, sizeof kLockAclVersion);
    for (const AclEntry& entry : Entries) {
        const std::size_t at = bytes.size();
        bytes.resize(at + 8);
        std::memcpy(bytes.data() + at, &entry.tag, 2);
        std::memcpy(bytes.data() + at + 2, &entry.permissions, 2);
        std::memcpy(bytes.data() + at + 4, &entry.id, 4);
    }
    return bytes;
}

// An ACL read through Get(buffer, size), none where there is none or it cannot be read.
template <typename Get>
Acl AclRead(Get get) {
    char bytes[4096];
    const ssize_t size = get(bytes, sizeof bytes);
    return size > 0 ? Parsed(bytes, std::size_t(size)) : Acl();
}

// Who may write a file: users and groups by id, and whether everyone else may.
struct Writers {
    std::set<uid_t> users;
    std::set<gid_t> groups;
    bool others = false;
};

Writers WritersOf(const struct stat& File, const Acl& FileAcl) {
    Writers writers;
    if ((File.st_mode & S_IWUSR) != 0) {
        writers.users.insert(File.st_uid);
    }
    writers.others = (File.st_mode & S_IWOTH) != 0;
    if (FileAcl.empty()) {
        if ((File.st_mode & S_IWGRP) != 0) {
            writers.groups.insert(File.st_gid);
        }
        return writers;
    }
    // The mask bounds every entry of the group class.
    std::uint16_t mask = 7;
    for (const AclEntry& entry : FileAcl) {
        if (entry.tag == kMaskEntry) {
            mask = entry.permissions;
        }
    }
    for (const AclEntry& entry : FileAcl) {
        if ((entry.permissions & mask & kWriteBit) == 0) {
            continue;
        }
        if (entry.tag == kUserEntry) {
            writers.users.insert(entry.id);
        } else if (entry.tag == kOwningGroupEntry) {
            writers.groups.insert(File.st_gid);
        } else if (entry.tag == kGroupEntry) {
            writers.groups.insert(entry.id);
        }
    }
    return writers;
}

// The lock file's bits, and its ACL where the bits alone cannot name every writer (none
// otherwise).
struct Access {
    mode_t mode;
    Acl acl;
};

// Reading and writing for each writer and nobody else. The lock file's owner has both always:
// it is the guarded file's owner, or the writer or root that made the lock file.
Access AccessFor(const Writers& Writers, const struct stat& Lock) {
    const std::uint16_t owningGroup = Writers.groups.count(Lock.st_gid) != 0 ? kReadWrite : 0;
    const std::uint16_t others = Writers.others ? kReadWrite : 0;
    Acl named;
    for (const uid_t user : Writers.users) {
        if (user != Lock.st_uid) {
            named.push_back({kUserEntry, kReadWrite, user});
        }
    }
    const std::size_t users = named.size();
    for (const gid_t group : Writers.groups) {
        if (group != Lock.st_gid) {
            named.push_back({kGroupEntry, kReadWrite, group});
        }
    }
    const mode_t bits = S_IRUSR | S_IWUSR | mode_t(owningGroup << 3) | mode_t(others);
    if (named.empty()) {
        return {bits, {}};
    }
    Acl acl{{kOwnerEntry, kReadWrite, kNoId}};
    acl.insert(acl.end(), named.begin(), named.begin() + std::ptrdiff_t(users));
    acl.push_back({kOwningGroupEntry, owningGroup, kNoId});
    acl.insert(acl.end(), named.begin() + std::ptrdiff_t(users), named.end());
    acl.push_back({kMaskEntry, kReadWrite, kNoId});
    acl.push_back({kOthersEntry, others, kNoId});
    // The group bits of a file with an ACL are its mask.
    return {S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | mode_t(others), std::move(acl)};
}

}  // namespace

void FitLockFileAccess(int LockFd, const struct stat& Lock, const char* GuardedPath) {
    struct stat guarded {};
    if (fs::Stat(GuardedPath, &guarded) != 0) {
        return;
    }
    const Acl guardedAcl = AclRead([&](char* Buffer, std::size_t Size) {
        return fs::GetAttribute(GuardedPath, kLockAclAttribute, Buffer, Size);
    });
    const Access wanted = AccessFor(WritersOf(guarded, guardedAcl), Lock);
    const Acl current = AclRead([&](char* Buffer, std::size_t Size) {
        return ::fgetxattr(LockFd, kLockAclAttribute, Buffer, Size);
    });
    if (current == wanted.acl && (Lock.st_mode & 0777) == wanted.mode) {
        return;
    }
    // Failing (another user's lock file), it stays as it is. Without ACLs (a file system that has
    // none) the bits alone serve: a writer they do not name, such as the file's owner beside a
    // lock file another writer made, cannot open it and is refused, naming it.
    if (!wanted.acl.empty()) {
        const std::vector<char> bytes = Encoded(wanted.acl);
        if (fs::SetAttribute(LockFd, kLockAclAttribute, bytes.data(), bytes.size()) == 0) {
            return;
        }
    } else if (!current.empty()) {
        fs::RemoveAttribute(LockFd, kLockAclAttribute);
    }
    fs::Chmod(LockFd, wanted.mode);
}
