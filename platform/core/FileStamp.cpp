#include "platform/core/FileStamp.h"

#include "platform/core/FileSystemCalls.h"

#include <algorithm>
#include <atomic>
#include <ctime>

#include <sys/stat.h>

namespace {

constexpr std::int64_t kSecond = 1'000'000'000;
// FAT stamps in two seconds, the coarsest step of the file systems met in use.
constexpr std::int64_t kWholeSecondsStep = 2 * kSecond;
// File systems that stamp finer take the time at the scheduler's tick, 10 ms at the slowest;
// twice that, as the tick the file was stamped in may have begun before the clock read.
constexpr std::int64_t kFineStep = 20'000'000;

// Set by tests: file times cut to this step.
std::atomic<std::int64_t> simulatedStep{0};

std::int64_t Nanoseconds(const timespec& t) {
    return std::int64_t(t.tv_sec) * kSecond + t.tv_nsec;
}

std::int64_t Stepped(std::int64_t Time) {
    const std::int64_t step = simulatedStep.load();
    return step > 0 ? Time - Time % step : Time;
}

}  // namespace

FileStamp FileStamp::Of(const QByteArray& NativePath) {
    struct stat info {};
    if (FileSystemCalls::Stat(NativePath.constData(), &info) != 0) {
        return FileStamp{};
    }
    return FileStamp{true, std::int64_t(info.st_size), Stepped(Nanoseconds(info.st_mtim)),
                     Stepped(Nanoseconds(info.st_ctim)), std::uint64_t(info.st_ino)};
}

bool FileStamp::MayChangeUnseen(std::int64_t Moment) const {
    const bool wholeSeconds = modified % kSecond == 0 && changed % kSecond == 0;
    const std::int64_t step = simulatedStep.load() > 0 ? simulatedStep.load()
                              : wholeSeconds           ? kWholeSecondsStep
                                                       : kFineStep;
    const std::int64_t latest = std::max(modified, changed);
    return exists && latest > Moment - step && latest <= Moment + step;
}

std::int64_t FileClockNow() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return Stepped(Nanoseconds(now));
}

CoarseFileTimes::CoarseFileTimes(std::int64_t Step) {
    simulatedStep = Step;
}

CoarseFileTimes::~CoarseFileTimes() {
    simulatedStep = 0;
}
