#include "platform/core/LockFileAccess.h"

#include "platform/core/FileSystemCalls.h"
#include "platform/core/PosixAcl.h"

#include <sys/xattr.h>

#include <cerrno>
#include <cstdint>
#include <set>
#include <vector>

namespace {

namespace fs = FileSystemCalls;

using PosixAcl::Entries;
using PosixAcl::kNoId;
using PosixAcl::kReadWrite;

// An ACL read through Get(buffer, size), none where there is none or it cannot be read.
template <typename Get>
Entries AclRead(Get get) {
    char bytes[4096];
    const ssize_t size = get(bytes, sizeof bytes);
    return size > 0 ? PosixAcl::Decode(bytes, std::size_t(size)) : Entries();
}

// Who may write a file: users and groups by id, and whether everyone else may.
struct Writers {
    std::set<uid_t> users;
    std::set<gid_t> groups;
    bool others = false;
};

Writers WritersOf(const struct stat& File, const Entries& FileAcl) {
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
    // The group bits of a file with an ACL are its mask: the owning group's entry tells.
    for (const PosixAcl::Entry& entry : FileAcl) {
        if ((PosixAcl::Granted(FileAcl, entry) & PosixAcl::kWrite) == 0) {
            continue;
        }
        if (entry.tag == PosixAcl::kUser) {
            writers.users.insert(entry.id);
        } else if (entry.tag == PosixAcl::kOwningGroup) {
            writers.groups.insert(File.st_gid);
        } else if (entry.tag == PosixAcl::kGroup) {
            writers.groups.insert(entry.id);
        }
    }
    return writers;
}

// The lock file's bits, and its ACL where the bits alone cannot name every writer (none
// otherwise).
struct Access {
    mode_t mode;
    Entries acl;
};

// Reading and writing for each writer and nobody else. The lock file's owner has both always:
// it is the guarded file's owner, or the writer or root that made the lock file.
Access AccessFor(const Writers& Writers, const struct stat& Lock) {
    const std::uint16_t owningGroup = Writers.groups.count(Lock.st_gid) != 0 ? kReadWrite : 0;
    const std::uint16_t others = Writers.others ? kReadWrite : 0;
    Entries named;
    for (const uid_t user : Writers.users) {
        if (user != Lock.st_uid) {
            named.push_back({PosixAcl::kUser, kReadWrite, user});
        }
    }
    const std::size_t users = named.size();
    for (const gid_t group : Writers.groups) {
        if (group != Lock.st_gid) {
            named.push_back({PosixAcl::kGroup, kReadWrite, group});
        }
    }
    const mode_t bits = S_IRUSR | S_IWUSR | mode_t(owningGroup << 3) | mode_t(others);
    if (named.empty()) {
        return {bits, {}};
    }
    Entries acl{{PosixAcl::kOwner, kReadWrite, kNoId}};
    acl.insert(acl.end(), named.begin(), named.begin() + std::ptrdiff_t(users));
    acl.push_back({PosixAcl::kOwningGroup, owningGroup, kNoId});
    acl.insert(acl.end(), named.begin() + std::ptrdiff_t(users), named.end());
    acl.push_back({PosixAcl::kMask, kReadWrite, kNoId});
    acl.push_back({PosixAcl::kOthers, others, kNoId});
    // The group bits of a file with an ACL are its mask.
    return {S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | mode_t(others), std::move(acl)};
}

}  // namespace

bool FitLockFileAccess(int LockFd, const struct stat& Lock, const char* GuardedPath) {
    struct stat guarded {};
    if (fs::Stat(GuardedPath, &guarded) != 0) {
        return false;
    }
    const Entries guardedAcl = AclRead([&](char* Buffer, std::size_t Size) {
        return fs::GetAttribute(GuardedPath, PosixAcl::kAccessAttribute, Buffer, Size);
    });
    const Access wanted = AccessFor(WritersOf(guarded, guardedAcl), Lock);
    const Entries current = AclRead([&](char* Buffer, std::size_t Size) {
        return ::fgetxattr(LockFd, PosixAcl::kAccessAttribute, Buffer, Size);
    });
    if (current == wanted.acl && (Lock.st_mode & 0777) == wanted.mode) {
        return true;
    }
    // Failing (another user's lock file), it stays as it is. Without ACLs (a file system that has
    // none) the bits alone serve: a writer they do not name, such as the file's owner beside a
    // lock file another writer made, cannot open it and is refused, naming it.
    if (!wanted.acl.empty()) {
        const std::vector<char> bytes = PosixAcl::Encode(wanted.acl);
        if (fs::SetAttribute(LockFd, PosixAcl::kAccessAttribute, bytes.data(), bytes.size()) == 0) {
            return true;
        }
    } else if (!current.empty()) {
        fs::RemoveAttribute(LockFd, PosixAcl::kAccessAttribute);
    }
    fs::Chmod(LockFd, wanted.mode);
    return true;
}
