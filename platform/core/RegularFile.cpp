#include "platform/core/RegularFile.h"

#include "platform/core/CheckedOpen.h"
#include "platform/core/ContentLock.h"
#include "platform/core/FileSystemCalls.h"
#include "platform/core/HookedDescriptor.h"
#include "platform/core/SysError.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <new>

namespace {

namespace fs = FileSystemCalls;

std::atomic<bool> holdLimitsGiven{false};
HoldLimits givenHoldLimits;

// Whether a file of Size bytes could be held in memory at all.
bool MayHold(std::int64_t Size) {
    const HoldLimits limits = holdLimitsGiven.load() ? givenHoldLimits : SystemHoldLimits();
    const auto under = [Size](std::uint64_t Limit) {
        return Limit == 0 || std::uint64_t(Size) < Limit;
    };
    return under(limits.memory) && under(limits.addressSpace);
}

// Reads to the end of the file, or past Limit: 0 or the error. The descriptor does not wait: a
// read that finds no data yet (EAGAIN) ends it.
int ReadAll(int Fd, std::size_t Limit, std::size_t SizeHint, AnsiString& Bytes) try {
    constexpr std::size_t kChunk = 64 * 1024;
    Bytes.reserve(std::min(SizeHint, Limit) + 1);
    ssize_t got = 0;
    do {
        const std::size_t used = Bytes.size();
        if (used > Limit) {
            return kOverLimit;  // the file grew while it was read
        }
        // One byte past the limit tells a file over it from one that just fits.
        const std::size_t room = Limit - used;
        const std::size_t asked = room >= kChunk ? kChunk : room + 1;
        Bytes.resize(used + asked);
        got = fs::Read(Fd, Bytes.data() + used, asked);
        Bytes.resize(used + std::size_t(std::max<ssize_t>(got, 0)));
    } while (got > 0 || (got < 0 && errno == EINTR));
    if (got < 0) {
        return errno == EAGAIN ? kWouldWait : errno;
    }
    return 0;
} catch (const std::bad_alloc&) {
    return kTooLargeToHold;
}

bool SameState(const struct stat& Before, const struct stat& After) {
    const auto same = [](const timespec& a, const timespec& b) {
        return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
    };
    return Before.st_size == After.st_size && same(Before.st_mtim, After.st_mtim) &&
           same(Before.st_ctim, After.st_ctim);
}

// Reads the whole file open as Fd (see ReadAll) while its size and times stay as they were: a read
// that saw them change is made again, and kChangedWhileRead reported after the last one.
int ReadUnchanged(int Fd, std::size_t Limit, AnsiString& Bytes) {
    constexpr int kReads = 3;
    for (int attempt = 0; attempt < kReads; ++attempt) {
        struct stat before {};
        struct stat after {};
        if (fs::FileStat(Fd, &before) != 0 || ::lseek(Fd, 0, SEEK_SET) != 0) {
            return errno;
        }
        Bytes.clear();
        if (const int error = ReadAll(Fd, Limit, std::size_t(before.st_size), Bytes)) {
            return error;
        }
        if (fs::FileStat(Fd, &after) != 0) {
            return errno;
        }
        if (SameState(before, after)) {
            return 0;
        }
    }
    return kChangedWhileRead;
}

}  // namespace

int NotRegularFileError(const struct stat& Status) {
    if (S_ISDIR(Status.st_mode)) {
        return EISDIR;
    }
    return S_ISREG(Status.st_mode) ? 0 : kNotRegularFile;
}

bool HeldByAnotherProcess(int Error) {
    return Error == kContentBusy || Error == kChangedWhileRead;
}

String FileErrorText(int Error) {
    switch (Error) {
        case kNotRegularFile:
            return QStringLiteral("Is not a regular file");
        case kOverLimit:
            return QStringLiteral("Larger than this file may be");
        case kForeignLink:
            return QStringLiteral("Is a link of another user in a shared folder");
        case kWouldWait:
            return QStringLiteral("Would wait for data, as no regular file does");
        case kTooLargeToHold:
            return QStringLiteral("More than this program can hold");
        case kForeignFile:
            return QStringLiteral("Is a file of another user in a shared folder");
        case kContentBusy:
            return QStringLiteral("Is locked by another process");
        case kReplacedMeanwhile:
            return QStringLiteral("Was replaced by another file while it was saved");
        case kLockHeld:
            return QStringLiteral("Held by another process");
        case kChangedWhileRead:
            return QStringLiteral("Was changed by another process while it was read");
        case kLinkedFile:
            return QStringLiteral("Is a file with several hard links in a shared folder");
        default:
            return SysErrorMessage(Error);
    }
}

String ReadErrorText(const RegularFileRead& Read) {
    return Read.error == kTooLargeToHold
               ? QStringLiteral("%1 bytes is more than this program can hold").arg(Read.size)
               : FileErrorText(Read.error);
}

String SettingsFileErrorText(int Error) {
    return Error == kOverLimit ? QStringLiteral("Larger than the %1 MiB a settings file may hold")
                                     .arg(kSettingsFileLimit >> 20)
                               : FileErrorText(Error);
}

RegularFileRead ReadRegularFile(const QByteArray& NativePath, std::size_t Limit) {
    struct stat status {};
    if (fs::Stat(NativePath.constData(), &status) != 0) {
        return {errno, {}};
    }
    if (const int error = NotRegularFileError(status)) {
        return {error, {}};
    }
    if (std::size_t(status.st_size) > Limit) {
        return {kOverLimit, {}, status.st_size};
    }
    const HookedDescriptor file(OpenWithoutWaiting(NativePath.constData(), O_RDONLY));
    if (file.Fd() < 0) {
        return {errno, {}};
    }
    // What was checked by name may have been replaced since: the open file is what counts.
    if (fs::FileStat(file.Fd(), &status) != 0) {
        return {errno, {}};
    }
    if (const int error = NotRegularFileError(status)) {
        return {error, {}};
    }
    if (!MayHold(status.st_size)) {
        return {kTooLargeToHold, {}, status.st_size};
    }
    // A file written in place is read once its writer is done (its size then only a hint).
    if (const int busy = LockContent(file.Fd(), ContentUse::Reading)) {
        return {busy, {}};
    }
    RegularFileRead read;
    read.size = status.st_size;
    read.error = ReadUnchanged(file.Fd(), Limit, read.bytes);
    if (read.error != 0) {
        read.bytes.clear();
    }
    return read;
}

HoldLimits SystemHoldLimits() {
    HoldLimits limits;
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pages > 0 && pageSize > 0) {
        limits.memory = std::uint64_t(pages) * std::uint64_t(pageSize);
    }
    rlimit space{};
    if (::getrlimit(RLIMIT_AS, &space) == 0 && space.rlim_cur != RLIM_INFINITY) {
        limits.addressSpace = space.rlim_cur;
    }
    return limits;
}

ScopedHoldLimits::ScopedHoldLimits(HoldLimits Limits) {
    givenHoldLimits = Limits;
    holdLimitsGiven = true;
}

ScopedHoldLimits::~ScopedHoldLimits() {
    holdLimitsGiven = false;
}
