// When a file read a moment ago may have changed since without its stamp showing it: only while
// the clock the file system stamps with has not left the step of the file's last change.
#include "platform/core/FileStamp.h"

#include <gtest/gtest.h>

namespace {

constexpr std::int64_t kMillisecond = 1'000'000;
constexpr std::int64_t kSecond = 1'000 * kMillisecond;
// A moment of the coarse clock, between two ticks of any step.
constexpr std::int64_t kMoment = 1'765'000'000 * kSecond + 123'456'789;

TEST(FileStamp, AFileMayChangeUnseenOnlyWithinTheStepOfItsLastChange) {
    const struct {
        const char* what;
        std::int64_t modified;
        std::int64_t changed;
        bool mayChangeUnseen;
    } cases[] = {
        {"nanosecond times, changed in the clock's present tick", kMoment - kSecond, kMoment, true},
        {"nanosecond times, read from a clock finer than the coarse one", kMoment,
         kMoment + 3 * kMillisecond, true},
        {"nanosecond times, changed a tick before the read", kMoment - 4 * kMillisecond,
         kMoment - 4 * kMillisecond, false},
        {"nanosecond times, changed 15 ms before the read", kMoment - 15 * kMillisecond,
         kMoment - 15 * kMillisecond, false},
        {"times in 10 ms, the read within their step", 1'765'000'000 * kSecond + 120 * kMillisecond,
         1'765'000'000 * kSecond + 120 * kMillisecond, true},
        {"times in 10 ms, the read past their step", 1'765'000'000 * kSecond + 110 * kMillisecond,
         1'765'000'000 * kSecond + 110 * kMillisecond, false},
        {"whole seconds, within two", 1'765'000'000 * kSecond - kSecond,
         1'765'000'000 * kSecond - kSecond, true},
        {"whole seconds, three before", 1'765'000'000 * kSecond - 3 * kSecond,
         1'765'000'000 * kSecond - 3 * kSecond, false},
        {"a time an hour ahead, set by no write", kMoment + 3600 * kSecond,
         kMoment + 3600 * kSecond, false},
    };
    for (const auto& c : cases) {
        const FileStamp stamp{true, 100, c.modified, c.changed, 7};
        EXPECT_EQ(stamp.MayChangeUnseen(kMoment), c.mayChangeUnseen) << c.what;
    }
    EXPECT_FALSE(FileStamp{}.MayChangeUnseen(kMoment)) << "no file";
}

}  // namespace
