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
// Nearly every file system stamps with the clock's own tick; a stamp ahead of the clock by less
// than the slowest tick may come from a clock read finer than the coarse one.
constexpr std::int64_t kSlowestTick = 20'000'000;

// Set by tests: file times cut to this step.
std::atomic<std::int64_t> simulatedStep{0};

std::int64_t Nanoseconds(const timespec& t) {
    return std::int64_t(t.tv_sec) * kSecond + t.tv_nsec;
}

std::int64_t Stepped(std::int64_t Time) {
    const std::int64_t step = simulatedStep.load();
    return step > 0 ? Time - Time % step : Time;
}

// The step a file system cuts its times to, as far as the times' trailing zeros show (a step
// taken too coarse only costs a read more).
std::int64_t StepOf(std::int64_t Modified, std::int64_t Changed) {
    std::int64_t step = 1;
    while (step < kSecond && Modified % (step * 10) == 0 && Changed % (step * 10) == 0) {
        step *= 10;
    }
    return step == kSecond ? kWholeSecondsStep : step;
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
    const std::int64_t simulated = simulatedStep.load();
    const std::int64_t step = simulated > 0 ? simulated : StepOf(modified, changed);
    const std::int64_t latest = std::max(modified, changed);
    return exists && latest > Moment - step && latest <= Moment + std::max(step, kSlowestTick);
}

std::int64_t FileClockNow() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
    return Stepped(Nanoseconds(now));
}

CoarseFileTimes::CoarseFileTimes(std::int64_t Step) {
    simulatedStep = Step;
}

CoarseFileTimes::~CoarseFileTimes() {
    simulatedStep = 0;
}
