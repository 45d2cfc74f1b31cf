// The files a save makes beside the file it saves: "<name>.<six letters>.tmp" for the new
// content of a save that renames it into place, "<name>.<six letters>.qv61-old" for the copy of
// the old content that a save writing the file in place keeps while it writes. A copy is marked
// with the file it copied (its device and inode, in an extended attribute), so that a later save
// removes only what a save of the program made, never a file a user made, whatever its name.
#pragma once

#include <sys/stat.h>

#include <string>
#include <string_view>

// The letters of the six.
inline constexpr std::string_view kBesideLetters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
inline constexpr std::string_view kNewContentSuffix = ".tmp";
inline constexpr std::string_view kOldContentSuffix = ".qv61-old";

// Marks the copy open as CopyFd as the copy of the file Copied describes. A file system that
// takes no such mark (or none more) leaves the copy unmarked, and it is never removed.
void MarkAsCopyOf(int CopyFd, const struct stat& Copied);

// Removes the copies of the old content of the file at Target (File: its state) that earlier
// in-place saves of this user left (killed while they wrote it, or unable to write the old content
// back), called once a save has made the file whole again, its close included, while it still
// holds the file for its in-place write, so that no copy removed is one a running save needs.
// Only what has every sign of such a copy goes: a regular file of this user, named after the
// file's whole name (none where the copies' names are cut to fit) with six of the letters and
// the copy's suffix, marked as a copy of this very file. A removal that fails is left.
void RemoveLeftCopies(const std::string& Target, const struct stat& File);
