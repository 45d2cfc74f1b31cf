// What tells one state of a file from another without reading it, and when that cannot be
// trusted: file systems stamp times in steps (a scheduler tick, a second, two), so a file read
// within one step of its last change may change again with the same stamp.
#pragma once

#include <QtCore/QByteArray>

#include <cstdint>

struct FileStamp {
    bool exists = false;
    std::int64_t size = 0;
    std::int64_t modified = 0;  // nanoseconds
    std::int64_t changed = 0;   // nanoseconds
    std::uint64_t inode = 0;
    bool operator==(const FileStamp&) const = default;

    // The file a path names (in the file system's encoding).
    static FileStamp Of(const QByteArray& NativePath);
    // Whether a file whose bytes were read after Moment (FileClockNow, taken before the stamp)
    // may since have changed without its stamp showing it. A write stamps the file with the
    // kernel's coarse clock, cut to the file system's step (as fine as a nanosecond, as coarse as
    // FAT's two seconds, shown by the times' trailing zeros): a later write can repeat the stamp
    // only while the clock has not left the step the stamp lies in. A time further ahead of Moment
    // than a step and the slowest tick was not set by a write that follows the clock, and the
    // next such write changes it.
    bool MayChangeUnseen(std::int64_t Moment) const;
};

// The clock file systems stamp with (the kernel's coarse clock), in nanoseconds.
std::int64_t FileClockNow();

// For tests: while one lives, file times advance in steps of Step nanoseconds, as on a file
// system with a coarse clock.
class CoarseFileTimes {
public:
    explicit CoarseFileTimes(std::int64_t Step);
    ~CoarseFileTimes();
    CoarseFileTimes(const CoarseFileTimes&) = delete;
    CoarseFileTimes& operator=(const CoarseFileTimes&) = delete;
};
