// A file made beside another (a save's new file, a lock file) takes the other's owner and group,
// so that a program run once as root leaves a user's files the user's; a new entry root makes
// in a user's folder becomes that user's.
#pragma once

#include <sys/stat.h>

#include <optional>

// Gives the file open as Fd the owner and group of Model where the process may: root may give
// both, another user a group it belongs to. A file system without owners refuses, and the file
// keeps the process's.
void GiveOwnersOf(int Fd, const struct stat& Model);

// Lets the owner of the file Model describes read the file open as Fd (the saver's own, 0600):
// an ACL entry naming the owner, or where the file system takes no ACL, the file's group where
// it may read the file and the process may give it. Nothing where neither can be had, nor for a
// file the process owns itself.
void LetOwnerRead(int Fd, const struct stat& Model);

struct EntryOwners {
    uid_t owner;
    gid_t group;
};
// The owner and group a new file or folder made in Folder ("" for the working folder) is given:
// the folder's, when the process runs as root and the folder is another user's, so that a run
// under sudo -E leaves no root's files in the user's home. Nothing otherwise (the entry keeps
// the process's owner and the group the system gives), and for a folder that cannot be reached.
std::optional<EntryOwners> OwnersForNewEntryIn(const char* Folder);
