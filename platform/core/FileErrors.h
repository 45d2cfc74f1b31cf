// The errors the file layer reports besides the errno values (negative, so that no errno is
// taken for one), and their texts. Every read, save, lock and checked open of the layer speaks
// them, so they live apart from each of those.
#pragma once

#include "platform/core/String.h"

#include <sys/stat.h>

constexpr int kNotRegularFile = -1;     // a FIFO, a socket or a device node
constexpr int kOverLimit = -2;          // more bytes than the reader takes
constexpr int kForeignLink = -3;        // a link of another user in a shared folder, not followed
constexpr int kWouldWait = -4;          // a "regular" file whose read would wait for data
constexpr int kTooLargeToHold = -5;     // more bytes than the process can hold in memory
constexpr int kForeignFile = -6;        // a file of another user in a shared folder, not written
constexpr int kContentBusy = -7;        // locked for writing by another process for too long
constexpr int kReplacedMeanwhile = -8;  // no longer the file that was checked
constexpr int kLockHeld = -9;           // a lock file another process held past the wait
constexpr int kChangedWhileRead = -10;  // changed by another process at each of the reads tried
constexpr int kLinkedFile = -11;        // a file of several hard links in a shared folder

// 0 for a regular file, EISDIR for a folder, kNotRegularFile for anything else (a FIFO, a socket,
// a device node).
int NotRegularFileError(const struct stat& Status);

// Whether a read failed because another process had the file (kContentBusy, kChangedWhileRead):
// its content is unknown, not missing.
bool HeldByAnotherProcess(int Error);

// The system's text for an errno, and this program's for the errors above.
String FileErrorText(int Error);
