// Following symbolic links where the program resolves them itself (a save replaces the file a
// link leads to, so it must know that file), by the rule the kernel keeps for its own walks when
// it guards shared folders: a link in a sticky, world-writable folder (such as /tmp) is followed
// only when it belongs to the follower (the effective user) or to the folder's owner. Otherwise
// another user could plant a link there that makes a save by root replace a system file. The
// rule holds whatever the system's own setting for it says, as the kernel never sees these
// links.
#pragma once

#include <string>

#include <sys/types.h>

// The folder part of a path with its final slash, or "" for a name in the working folder.
std::string FolderOf(const std::string& Path);

// The rule of sticky, world-writable folders for a node of Owner in Folder: 0 when the node
// belongs to this process's effective user or to the folder's owner, or the folder is no such
// folder; Refusal otherwise; an errno when the folder cannot be looked at. The kernel keeps it
// for links and, where a write could have made the file, for regular files and FIFOs, each by a
// setting of its own; the program keeps it whatever they say.
int SharedFolderRule(uid_t Owner, const std::string& Folder, int Refusal);

// The rule of sticky, world-writable folders for a file of Links names in Folder: 0 for a file of
// one name or a folder that is no such folder, kLinkedFile otherwise, whoever owns the file; an
// errno when the folder cannot be looked at. Anyone may put there a hard link to a file of
// another's (where the system's own guard of hard links is off), as the name a writer of the
// folder uses: a write to it, or the access a lock file is given, would go to that file.
int SharedFolderLinksRule(nlink_t Links, const std::string& Folder);

// The file a chain of links ends at, existing or not (the path itself when it is no link).
// Error is 0, an errno that stopped the walk (ELOOP, ENAMETOOLONG...), or kForeignLink; then
// Path is where the walk stopped (for kForeignLink, the link it refused).

struct FollowedPath {
    std::string path;
    int error = 0;
};
FollowedPath FollowLinks(std::string Path);
