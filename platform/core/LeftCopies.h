// The files a save makes beside the file it saves: "<name>.<six letters>.tmp" for the new
// content of a save that renames it into place, "<name>.<six letters>.old" for the copy of the
// old content that a save writing the file in place keeps while it writes.
#pragma once

#include <string>
#include <string_view>

// The letters of the six.
inline constexpr std::string_view kBesideLetters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
inline constexpr std::string_view kNewContentSuffix = ".tmp";
inline constexpr std::string_view kOldContentSuffix = ".old";

// Removes the copies of the old content that earlier in-place saves of the file at Target left
// (killed while they wrote it, or unable to write the old content back), called once a save has
// made the file whole again while it holds the file for its in-place write, so that no copy
// removed is one a running save still needs. Only regular files named after the file's whole
// name (none where the copies' names are cut to fit) go; a removal that fails is left.
void RemoveLeftCopies(const std::string& Target);
