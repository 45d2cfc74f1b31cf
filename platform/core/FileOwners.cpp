#include "platform/core/FileOwners.h"

#include "platform/core/FileSystemCalls.h"

#include <sys/types.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>

namespace {

// An access ACL as the kernel takes it in its extended attribute: a version, then entries of a
// tag, the permission and an id, in the order of their tags.
struct AclEntry {
    std::uint16_t tag;
    std::uint16_t permission;
    std::uint32_t id;
};
constexpr std::uint32_t kAclVersion = 2;
constexpr std::uint16_t kOwnerTag = 0x01, kUserTag = 0x02, kGroupTag = 0x04, kMaskTag = 0x10,
                        kOthersTag = 0x20;
constexpr std::uint16_t kRead = 4, kWrite = 2;
constexpr std::uint32_t kNoId = std::uint32_t(-1);

// The saver reads and writes the file, the user Reader reads it, nobody else may.
int SetReaderAcl(int Fd, uid_t Reader) {
    const AclEntry entries[] = {{kOwnerTag, kRead | kWrite, kNoId},
                                {kUserTag, kRead, std::uint32_t(Reader)},
                                {kGroupTag, 0, kNoId},
                                {kMaskTag, kRead, kNoId},
                                {kOthersTag, 0, kNoId}};
    char value[sizeof kAclVersion + sizeof entries];
    std::memcpy(value, &kAclVersion, sizeof kAclVersion);
    std::memcpy(value + sizeof kAclVersion, entries, sizeof entries);
    return FileSystemCalls::SetAttribute(Fd, "system.posix_acl_access", value, sizeof value);
}

}  // namespace

void GiveOwnersOf(int Fd, const struct stat& Model) {
    struct stat made {};
    const bool sameOwners =
        ::fstat(Fd, &made) == 0 && made.st_uid == Model.st_uid && made.st_gid == Model.st_gid;
    if (!sameOwners && FileSystemCalls::Chown(Fd, Model.st_uid, Model.st_gid) != 0) {
        FileSystemCalls::Chown(Fd, uid_t(-1), Model.st_gid);
    }
}

void LetOwnerRead(int Fd, const struct stat& Model) {
    if (Model.st_uid == ::geteuid() || SetReaderAcl(Fd, Model.st_uid) == 0) {
        return;
    }
    if ((Model.st_mode & S_IRGRP) != 0 &&
        FileSystemCalls::Chown(Fd, uid_t(-1), Model.st_gid) == 0) {
        FileSystemCalls::Chmod(Fd, S_IRUSR | S_IWUSR | S_IRGRP);
    }
}

std::optional<EntryOwners> OwnersForNewEntryIn(const char* Folder) {
    struct stat folder {};
    if (::geteuid() != 0 || FileSystemCalls::Stat(*Folder ? Folder : ".", &folder) != 0 ||
        folder.st_uid == 0) {
        return std::nullopt;
    }
    return EntryOwners{folder.st_uid, folder.st_gid};
}
