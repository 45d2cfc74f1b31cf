// The one way the program opens a file it writes (a save's new file and its copy of the old
// content, a file written in place, a lock file, a text file): the writer looks at the name first,
// and the open then makes sure that what it opened is what the writer looked at, so that nothing
// put in the name's place meanwhile (a link to a file of root's, a file another user planted) is
// written, truncated or given access. The open never follows a link, never waits for a FIFO's
// other end, never takes a terminal as the process's own and is closed on exec; what opened must
// be a regular file, the very one the writer found (its device and inode), or, where the writer
// found none, one this open made (O_CREAT | O_EXCL); and of an owner, and in a shared folder of
// one name alone, as the rules of shared folders allow (LinkWalk.h), whatever the system's own
// settings for such folders.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <optional>
#include <string>

// Opens Path with Flags (O_WRONLY or O_RDWR, with O_APPEND where wanted) as Found tells: the
// regular file the writer found there, or, for nothing, a file made new with NewMode. The
// descriptor, blocking, or -1 with errno: kReplacedMeanwhile where a link or another file is
// there now, EEXIST where something appeared where there was nothing, kNotRegularFile or EISDIR
// for what is no regular file, kForeignFile for another user's file in a shared folder,
// kLinkedFile for a file of several names there, or the open's own errno.
int OpenCheckedForWriting(const std::string& Path, const std::optional<struct stat>& Found,
                          int Flags, mode_t NewMode = 0);

// The part of that open that reads share: Path opened with Flags, never waiting for a FIFO's
// other end (the descriptor stays non-blocking, so that no read waits either) nor taking a
// terminal. The descriptor, or -1 with errno.
int OpenWithoutWaiting(const char* Path, int Flags, mode_t NewMode = 0);
