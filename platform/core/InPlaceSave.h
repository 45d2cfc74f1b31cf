// The save that writes a file's new content into the file itself: for a file whose replacement
// could not keep who may open it (a user who may write another user's file through its group or
// an ACL entry, whose new file would be that user's), and, where the caller asks, for a file in a
// folder that takes no new file (see AtomicFile.h). The file keeps its inode, and with it its
// owner, group, bits, ACL, attributes and every other name it has, which all show the new
// content. It is opened once, without following a link, and only while it is still the file that
// was checked; the save holds the writers' turn at the file (the lock file beside it, see
// WritersTurn.h), and keeps this program's reads off the file from its first change until it is
// closed (see ContentLock.h), but another program that reads it meanwhile may find it half
// written. The file is not changed before the room for the new content is sure (see FileRoom.h):
// a save refused up to there leaves it byte for byte. After that it depends on the copy. With a
// copy of the old content ("<name>.<six letters>.qv61-old", which the file's owner may read, made
// and brought to the disk before the first change), a write that fails puts the old content back,
// and where that fails too, or the close fails, the copy stays and holds it; a process killed
// while it writes leaves the old content whole in the file or in the copy, and the next in-place
// save of the same user that ends whole removes such copies, and nothing else beside the file
// (see LeftCopies.h). Without a copy (a folder that takes no new file, or a file its saver may
// write but not read), a write that fails, or a process killed while it writes, can leave the
// file mixed: the new content's first bytes over the rest of the old.
#pragma once

#include "platform/core/FileRoom.h"
#include "platform/core/SaveFailure.h"

#include <sys/stat.h>

#include <optional>
#include <string>
#include <string_view>

// Writes Bytes into the file at Target, the one a save's checks found there as Checked. Wanted
// asks for a copy of the old content, which a file its saver may not read goes without. Nothing
// when the file now holds Bytes.
std::optional<SaveFailure> WriteInPlace(const std::string& Target, const struct stat& Checked,
                                        std::string_view Bytes, OldContent Wanted);
