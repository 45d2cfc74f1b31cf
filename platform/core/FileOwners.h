// A file made beside another (a save's new file, a lock file) takes the other's owner and group,
// so that a program run once as root leaves a user's files the user's.
#pragma once

#include <sys/stat.h>

// Gives the file open as Fd the owner and group of Model where the process may: root may give
// both, another user a group it belongs to. A file system without owners refuses, and the file
// keeps the process's.
void GiveOwnersOf(int Fd, const struct stat& Model);
