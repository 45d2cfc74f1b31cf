/*
 * Checks the event objects, the waits on them and the last-error value. Waits with a zero or
 * unlimited timeout run on their own, while timed waits run in a second thread as the test moves a
 * FakeClock, so no real time has to pass. Each test owns its events through EventHandle.
 */
#include "platform/comm/Events.h"
#include "platform/comm/KernelObjects.h"
#include "platform/comm/LastError.h"
#include "tests/kit/AwaitTimedWait.h"
#include "tests/kit/FakeClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <future>
#include <thread>

using namespace comm;

namespace {

// Closes the handle when the test ends.
struct EventHandle {
    EventHandle(bool manualReset, bool initial)
        : handle(CreateEventW(nullptr, manualReset, initial, nullptr)) {}
    ~EventHandle() { CloseHandle(handle); }
    HANDLE handle;
};

TEST(Events, ManualResetStaysSignalledUntilReset) {
    EventHandle event(true, false);
    EXPECT_EQ(WaitForSingleObject(event.handle, 0), WAIT_TIMEOUT);
    ASSERT_TRUE(SetEvent(event.handle));
    EXPECT_EQ(WaitForSingleObject(event.handle, 0), WAIT_OBJECT_0);
    // An unlimited wait returns here only because the waits before it left the signal in place.
    EXPECT_EQ(WaitForSingleObject(event.handle, INFINITE), WAIT_OBJECT_0);
    ASSERT_TRUE(ResetEvent(event.handle));
    EXPECT_EQ(WaitForSingleObject(event.handle, 0), WAIT_TIMEOUT);
}

TEST(Events, AutoResetReleasesOneWait) {
    EventHandle event(false, true);
    EXPECT_EQ(WaitForSingleObject(event.handle, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(event.handle, 0), WAIT_TIMEOUT);
}

TEST(Events, FirstSignalledInArrayOrderWins) {
    EventHandle first(true, false), second(true, true), third(true, true);
    const HANDLE handles[] = {first.handle, second.handle, third.handle};
    // The second and third are both signalled, and the lower index, 1, is reported.
    EXPECT_EQ(WaitForMultipleObjects(3, handles, false, 0), WAIT_OBJECT_0 + 1);
    SetEvent(first.handle);
    EXPECT_EQ(WaitForMultipleObjects(3, handles, false, 0), WAIT_OBJECT_0);
}

TEST(Events, SetFromAnotherThreadWakesAnUnlimitedWait) {
    EventHandle event(true, false);
    auto waiter =
        std::async(std::launch::async, [&] { return WaitForSingleObject(event.handle, INFINITE); });
    // May run before the other thread starts waiting; a manual-reset event stays signalled, so
    // either order passes.
    SetEvent(event.handle);
    EXPECT_EQ(waiter.get(), WAIT_OBJECT_0);
}

TEST(Events, InvalidHandlesFail) {
    EventHandle live(true, true);
    const HANDLE closed = CreateEventW(nullptr, true, false, nullptr);
    ASSERT_TRUE(CloseHandle(closed));
    EXPECT_FALSE(SetEvent(closed));
    EXPECT_EQ(GetLastError(), DWORD(EBADF));
    // The live event is signalled and stands first, yet one closed handle fails the whole call.
    const HANDLE mixed[] = {live.handle, closed};
    EXPECT_EQ(WaitForMultipleObjects(2, mixed, false, 0), WAIT_FAILED);
    EXPECT_FALSE(CloseHandle(closed));
}

class TimedEventWait : public ::testing::Test {
protected:
    FakeClock clock_;
    EventHandle event_{true, false};
};

TEST_F(TimedEventWait, EndsWhenTheClockPassesTheTimeout) {
    const std::uint64_t deadline = GetTickCount() + 500;
    auto waiter =
        std::async(std::launch::async, [&] { return WaitForSingleObject(event_.handle, 500); });
    // The clock may move only once the wait is under way. Moved earlier, the wait would count its
    // 500 ms from the later time and nothing would advance the clock again.
    AwaitTimedWait(deadline);
    clock_.Advance(500);
    EXPECT_EQ(waiter.get(), WAIT_TIMEOUT);
}

TEST_F(TimedEventWait, IsStillWaitingJustBeforeTheTimeout) {
    const std::uint64_t deadline = GetTickCount() + 500;
    auto waiter =
        std::async(std::launch::async, [&] { return WaitForSingleObject(event_.handle, 500); });
    AwaitTimedWait(deadline);
    // One millisecond short of the limit, so the wait must still be there for SetEvent to end; a
    // wait that ended early would return WAIT_TIMEOUT.
    clock_.Advance(499);
    SetEvent(event_.handle);
    EXPECT_EQ(waiter.get(), WAIT_OBJECT_0);
}

TEST(LastError, TextsComeFromTheSystem) {
    EXPECT_EQ(SysErrorMessage(2), QStringLiteral("No such file or directory"));
    // This code is no errno, so its text is the Win32 wording.
    EXPECT_EQ(SysErrorMessage(ERROR_IO_PENDING),
              QStringLiteral("Overlapped I/O operation is in progress."));
    SetLastError(42);
    EXPECT_EQ(GetLastError(), 42u);
    // The last error belongs to each thread: a new one starts at 0 although this one has just set
    // 42.
    std::thread([] { EXPECT_EQ(GetLastError(), 0u); }).join();
}

}  // namespace
