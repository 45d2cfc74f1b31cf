// A file's extended attributes, its POSIX ACL among them, carried over to the file that takes its
// place, so that a save keeps who may read the file and what other programs noted on it.
#pragma once

// Gives the file open as To the extended attributes of the file at From: its access ACL exactly
// (none when From has none, whatever the folder's default ACL gave To), and every other
// attribute the process may read and set (an attribute of a namespace the process may not use,
// such as trusted.* for a user, is left out). 0, or the errno that stopped the copy: the ACL could
// not be made the same, or an attribute the process may set could not be (a full disk or quota).
int CopyExtendedAttributes(const char* From, int To);
