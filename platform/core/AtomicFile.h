// Replacing a file's content so that a failure never leaves it half written: the bytes go to a
// temporary file beside it ("<name>.<six letters>.tmp"), which is written, brought to the disk
// and closed, each step checked, before it takes the file's place. A link is followed: the file
// it points to is replaced and the link stays; another hard link keeps the old content. A file
// that existed keeps its owner and group, its permission bits with the setgid and sticky bits,
// its POSIX ACL and extended attributes (a save by root over a user's file leaves it the
// user's); a save that could not keep the ACL or attributes, or would leave the file open to
// more than before, is refused. A new file gets the bits the umask leaves, and, made by root in
// another user's folder, that folder's owner and group. A file the process may not write is
// refused (EACCES, or EROFS on a read-only file system), and stays as it was, and so is anything
// there that is not a regular file (a FIFO, a socket, a device node): replacing it would take the
// node away from every program that uses it. So is a file that is append-only or immutable, or
// in an append-only or immutable folder (EPERM): the new file could never take its place, nor
// be removed again.
//
// Where the new file cannot get the old one's owner and group (a user who may write another
// user's file through its group or an ACL entry), the content is written into the file itself,
// which keeps who may open it: opened once, without following a link, and only if it is still
// the file that was checked; in the writers' turn at the file, by the lock file beside it (see
// WritersTurn.h), and kept from this program's reads while it is written (see ContentLock.h);
// and only after
// the room for it is sure (the file size limit, the blocks reserved where the file system can)
// and the old content is copied to "<name>.<six letters>.qv61-old", which the file's owner may
// read, and brought to the disk. A failure there writes the old content back, or where it cannot
// (or the close fails), leaves the copy; a process killed there leaves the old content whole in
// the file or the copy, and the next in-place save of the same user that ends whole removes such
// copies, and nothing else beside the file (see LeftCopies.h). A file that cannot be read
// keeps no copy: where no blocks can be reserved, its save needs the room free on the file
// system.
//
// A save that fails leaves the old file byte for byte and removes its temporary file. A process
// killed in the middle leaves the old file or the new one whole, and at most its temporary file,
// which no later save uses or removes (another program's save may be writing a file of that
// pattern at the same moment).
//
// An existing file or FIFO in a sticky folder that everyone may write, which belongs neither to
// the saver nor to the folder's owner, is refused (kForeignFile), as the kernel refuses it.
#pragma once

#include "platform/core/RegularFile.h"
#include "platform/core/String.h"

#include <sys/stat.h>

#include <optional>
#include <string>
#include <string_view>

// What a save did last before it stopped: making the temporary file, writing the content (the
// writes, the sync and the close), or putting it in the file's place (the rename, and the
// folder's sync, after which the new content is in place but perhaps not yet on the disk).
enum class SaveStep { Create, Write, Replace };
struct SaveFailure {
    SaveStep step;
    int error;  // errno, or kNotRegularFile
};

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

// Nothing when FileName now holds Bytes.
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
