/*
 * Sets owners, groups and read access on open descriptors, trying the fullest grant first and
 * falling back to a narrower one. The two functions that change a file return nothing, so a caller
 * isn't told when a grant was refused.
 */
#include "platform/core/FileOwners.h"

#include "platform/core/FileSystemCalls.h"
#include "platform/core/PosixAcl.h"

#include <sys/types.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

namespace {

// The saver reads and writes the file, the user Reader reads it, nobody else may.
int SetReaderAcl(int Fd, uid_t Reader) {
    using namespace PosixAcl;
    // The mask caps what a named user gets, so without its read bit the Reader entry would grant
    // nothing.
    const std::vector<char> bytes = Encode({{kOwner, kReadWrite, kNoId},
                                            {kUser, kRead, std::uint32_t(Reader)},
                                            {kOwningGroup, 0, kNoId},
                                            {kMask, kRead, kNoId},
                                            {kOthers, 0, kNoId}});
    return FileSystemCalls::SetAttribute(Fd, kAccessAttribute, bytes.data(), bytes.size());
}

}  // namespace

void GiveOwnersOf(int Fd, const struct stat& Model) {
    struct stat made {};
    const bool sameOwners =
        ::fstat(Fd, &made) == 0 && made.st_uid == Model.st_uid && made.st_gid == Model.st_gid;
    if (!sameOwners && FileSystemCalls::Chown(Fd, Model.st_uid, Model.st_gid) != 0) {
        // An owner of -1 leaves the owner unchanged, so the group can still be given where
        // changing both was refused.
        FileSystemCalls::Chown(Fd, uid_t(-1), Model.st_gid);
    }
}

void LetOwnerRead(int Fd, const struct stat& Model) {
    if (Model.st_uid == ::geteuid() || SetReaderAcl(Fd, Model.st_uid) == 0) {
        return;
    }
    // The group is changed before the mode, so that the read bit never opens the file to the group
    // it had before.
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
