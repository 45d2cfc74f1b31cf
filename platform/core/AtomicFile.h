// Saving a file's content, and reading one whole. A save goes one of two ways, each with its own
// promise. Most are renamed saves, which this file makes: the bytes go to a temporary file beside
// the file ("<name>.<six letters>.tmp"), open to the saver alone, which is written, brought to the
// disk and closed, each step checked, and given the old file's owner and group, its permission
// bits with the setgid and sticky bits (never the setuid bit), its POSIX ACL and extended
// attributes (a save by root over a user's file leaves it the user's), before it is renamed into
// the file's place and the folder is brought to the disk. A save that could not keep the ACL or
// attributes, or would leave the file open to more than before, is refused. A new file gets the
// bits the umask leaves, and, made by root in another user's folder, that folder's owner and
// group. A renamed save that fails before its rename is done leaves the old file byte for byte
// (or no file, where there was none) and removes its temporary file; one whose folder sync fails
// after the rename (SaveStep::Replace) has put the new content in place, perhaps not yet on the
// disk. A process killed in the middle leaves the old file or the new one whole, and at most its
// temporary file, which no later save uses or removes (another program's save may be writing a
// file of that pattern at the same moment). No reader ever finds the file half written; another
// hard link of the file keeps the old content.
//
// Where the new file cannot get the old one's owner and group (a user who may write another
// user's file through its group or an ACL entry), or, for a caller that asks, the folder takes no
// new file, the content is written into the file itself instead, which keeps who may open it but
// promises less when it fails: see InPlaceSave.h.
//
// Before either, the save's checks refuse what it must not write. A link is followed: the file
// it points to is saved and the link stays. A file the process may not write is refused (EACCES,
// or EROFS on a read-only file system), and stays as it was, and so is anything there that is
// not a regular file (a FIFO, a socket, a device node): replacing it would take the node away
// from every program that uses it. So is a file that is append-only or immutable, or in an
// append-only or immutable folder (EPERM): the new file could never take its place, nor be
// removed again. An existing file or FIFO in a sticky folder that everyone may write, which
// belongs neither to the saver nor to the folder's owner, is refused (kForeignFile), as the
// kernel refuses it.
#pragma once

#include "platform/core/FileErrors.h"
#include "platform/core/SaveFailure.h"
#include "platform/core/String.h"

#include <sys/stat.h>

#include <optional>
#include <string>
#include <string_view>

// A file that is writable in a folder where no new file can be made: refused, or (for callers
// that have always written such files in place) written in place without a copy of the old
// content, after the room for the new one is sure, each write still checked.
enum class WhenNoFileCanBeMade { Fail, WriteInPlace };

// 0 when a save to FileName may go on to make its temporary file, or why it is refused
// before anything is made: an empty name (ENOENT), links that lead nowhere (ELOOP...), another
// user's link in a shared folder (kForeignLink, see LinkWalk.h), another user's file there
// (kForeignFile), a folder (EISDIR), something that
// is not a regular file (kNotRegularFile), a file this process may not write (EACCES, EROFS), an
// append-only or immutable file or folder (EPERM).
int SaveTargetError(const String& FileName);

// The file a save to FileName writes, as those checks find it: the end of the name's links, with
// the file's state where there is one, or the error that refuses the save.
struct SaveTarget {
    std::string path;
    std::optional<struct stat> old;
    int error = 0;
};
SaveTarget CheckSaveTarget(const String& FileName);

// Saves Bytes to FileName, by the renamed save or, where it must, in place (see above): nothing
// when FileName now holds Bytes.
std::optional<SaveFailure> ReplaceFileContent(
    const String& FileName, std::string_view Bytes,
    WhenNoFileCanBeMade Fallback = WhenNoFileCanBeMade::Fail);
// The same, raising EFCreateError 'Cannot create file "<name>". <system text>' on a failure
// ('Is not a regular file' for a FIFO, a socket or a device node).
void WriteFileAtomically(const String& FileName, std::string_view Bytes,
                         WhenNoFileCanBeMade Fallback = WhenNoFileCanBeMade::Fail);
// The whole content of a regular file; raises EFOpenError 'Cannot open file "<name>". <system
// text>' when it cannot be opened or a read fails (a folder included), and 'Is not a regular
// file' for a FIFO, a socket or a device node, which it never opens: the open of a FIFO with no
// writer would wait for one, and a device such as /dev/zero would be read until memory ran out.
AnsiString ReadWholeFile(const String& FileName);
// The same, with nothing for a file that does not exist.
std::optional<AnsiString> ReadFileIfPresent(const String& FileName);
