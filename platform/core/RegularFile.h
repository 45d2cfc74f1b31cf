// Reading a file that must be a regular one (a settings file, a configuration file, a file
// loaded whole). A FIFO, a socket or a device node is refused before it is opened: the open of
// a FIFO with no writer waits for one, and a device may never end (/dev/zero) or may act on
// being opened (a serial line). The open itself never waits (O_NONBLOCK), and the file is
// checked again once open, in case another program put something else in its place. Nor does a
// read wait: a file that calls itself regular but has no data yet (/proc/kmsg) is refused, not
// waited on. A file larger than the process could hold is refused before anything is read.
#pragma once

#include "platform/core/String.h"

#include <QtCore/QByteArray>

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <limits>

// Errors of the reads and saves of files, besides the errno values.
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

// The most a settings file (an INI file, the registry store) may hold: far above any a user
// keeps, and a bound on what a file that never ends costs.
constexpr std::size_t kSettingsFileLimit = std::size_t(16) << 20;
// FileErrorText, naming that bound for kOverLimit.
String SettingsFileErrorText(int Error);

struct RegularFileRead {
    // 0, an errno (ENOENT: there is no file), kNotRegularFile, kOverLimit, kWouldWait,
    // kTooLargeToHold, kContentBusy or kChangedWhileRead.
    int error = 0;
    AnsiString bytes;
    std::int64_t size = 0;  // the file's size as the system gave it, once known
};
// FileErrorText for a read, naming the file's size where it is too large to hold.
String ReadErrorText(const RegularFileRead& Read);
// The whole content of the file a path names (in the file system's encoding), links followed,
// when it is a regular file of at most Limit bytes and smaller than the process could hold (see
// HoldLimits). The read waits, within a bound, while another process writes the file in place (see
// ContentLock.h), and is made again where the file changed while it was read (a writer that went
// on past the bound of a lock another program held), a few times at most.
RegularFileRead ReadRegularFile(const QByteArray& NativePath,
                                std::size_t Limit = std::numeric_limits<std::size_t>::max());

// What a whole-file read may take at most, in bytes (0: no bound): less than the machine's memory,
// and than the address space the process may have. A larger file would end the process (an
// allocation of its size fails) or the machine's swap before the read came to its end.
struct HoldLimits {
    std::uint64_t memory = 0;
    std::uint64_t addressSpace = 0;
};
// The limits as the system tells them.
HoldLimits SystemHoldLimits();
// For tests: the limits the reads take while it lives, in place of the system's.
class ScopedHoldLimits {
public:
    explicit ScopedHoldLimits(HoldLimits Limits);
    ~ScopedHoldLimits();
    ScopedHoldLimits(const ScopedHoldLimits&) = delete;
    ScopedHoldLimits& operator=(const ScopedHoldLimits&) = delete;
};
