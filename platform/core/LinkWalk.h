// Following symbolic links where the program resolves them itself (a save replaces the file a
// link leads to, so it must know that file), by the rule the kernel keeps for its own walks when
// it guards shared folders: a link in a sticky, world-writable folder (such as /tmp) is followed
// only when it belongs to the follower (the effective user) or to the folder's owner. Otherwise
// another user could plant a link there that makes a save by root replace a system file. The
// rule holds whatever the system's own setting for it says, as the kernel never sees these
// links.
#pragma once

#include <string>

// The file a chain of links ends at, existing or not (the path itself when it is no link).
// Error is 0, an errno that stopped the walk (ELOOP, ENAMETOOLONG...), or kForeignLink; then
// Path is where the walk stopped (for kForeignLink, the link it refused).
// The folder part of a path with its final slash, or "" for a name in the working folder.
std::string FolderOf(const std::string& Path);

struct FollowedPath {
    std::string path;
    int error = 0;
};
FollowedPath FollowLinks(std::string Path);
