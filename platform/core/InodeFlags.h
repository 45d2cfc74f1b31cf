// The flags a file system keeps on a file or folder beside its permissions (those chattr sets):
// an append-only folder lets no entry go or be renamed over, and an append-only or immutable file
// cannot be replaced or rewritten, whoever asks, root included.
#pragma once

#include <string>

// EPERM when the file at Path (where there is one) or the folder that holds it is append-only or
// immutable, so that a save refuses before it makes anything it could not remove; 0 otherwise,
// and where the file system tells no such flags.
int RefusedByInodeFlags(const std::string& Path);
