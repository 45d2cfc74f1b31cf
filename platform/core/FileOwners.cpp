#include "platform/core/FileOwners.h"

#include "platform/core/FileSystemCalls.h"

#include <sys/types.h>
#include <unistd.h>

void GiveOwnersOf(int Fd, const struct stat& Model) {
    struct stat made {};
    const bool sameOwners =
        ::fstat(Fd, &made) == 0 && made.st_uid == Model.st_uid && made.st_gid == Model.st_gid;
    if (!sameOwners && FileSystemCalls::Chown(Fd, Model.st_uid, Model.st_gid) != 0) {
        FileSystemCalls::Chown(Fd, uid_t(-1), Model.st_gid);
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
