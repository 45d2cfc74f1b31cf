#include "platform/core/FileStamp.h"

#include <algorithm>
#include <atomic>
#include <ctime>

#include <sys/stat.h>

namespace {

// The coarsest step of the file systems met in use: FAT stamps in two seconds; most others in a
// second or finer.
constexpr std::int64_t kCoarsestStep = 2'000'000'000;

// Set by tests: file times cut to this step.
std::atomic<std::int64_t> simulatedStep{0};

std::int64_t Nanoseconds(const timespec& t) {
    return std::int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

std::int64_t Stepped(std::int64_t Time) {
    const std::int64_t step = simulatedStep.load();
    return step > 0 ? Time - Time % step : Time;
}

FileStamp StampOf(const struct stat& info, std::uint64_t Writes) {
    return FileStamp{true,
                     std::int64_t(info.st_size),
                     Stepped(Nanoseconds(info.st_mtim)),
                     Stepped(Nanoseconds(info.st_ctim)),
                     std::uint64_t(info.st_ino),
                     Writes};
}

}  // namespace

FileStamp FileStamp::Of(const QByteArray& NativePath, std::uint64_t Writes) {
    struct stat info {};
    if (::stat(NativePath.constData(), &info) != 0) {
        return FileStamp{.writes = Writes};
    }
    return StampOf(info, Writes);
}

FileStamp FileStamp::OfHandle(int Handle, std::uint64_t Writes) {
    struct stat info {};
    if (::fstat(Handle, &info) != 0) {
        return FileStamp{.writes = Writes};
    }
    return StampOf(info, Writes);
}

bool FileStamp::MayChangeUnseen(std::int64_t Moment) const {
    const std::int64_t step = simulatedStep.load() > 0 ? simulatedStep.load() : kCoarsestStep;
    return exists && std::max(modified, changed) > Moment - step;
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
