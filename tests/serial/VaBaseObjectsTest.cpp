/*
 * Exercises the small parts beneath the serial port without opening one: change notification in
 * the settings objects, the wait event, the lock and the byte queue. The fixture counts the
 * OnChange calls of one flow-control object, and its tests compare that count after each setter or
 * bracket. The other tests build their own objects, so nothing carries over between tests.
 */
#include "serial/VaCommBuffer.h"
#include "serial/VaObjects.h"
#include "serial/VaPrst.h"
#include "tests/kit/FakeClock.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

class ChangeCounter : public ::testing::Test {
protected:
    ChangeCounter() {
        flow_.OnChange = [this](TObject*) { ++changes_; };
    }
    TVaFlowControl flow_;
    int changes_ = 0;
};

TEST_F(ChangeCounter, UpdateBracketsHoldBackTheNotification) {
    flow_.BeginUpdate();
    flow_.BeginUpdate();
    flow_.SetXonXoffIn(true);
    // The nesting depth went 1, 2 and is now back to 1, so the change is still held; the next
    // EndUpdate reaches 0 and announces it.
    flow_.EndUpdate();
    EXPECT_EQ(changes_, 0);
    flow_.EndUpdate();
    EXPECT_EQ(changes_, 1);
    flow_.EndUpdate();  // unbalanced: the count stays 0 and the change is announced
    EXPECT_EQ(changes_, 2);
    flow_.SetXonXoffIn(true);  // unchanged value: nothing
    EXPECT_EQ(changes_, 2);
}

TEST_F(ChangeCounter, AssignAnnouncesOnce) {
    TVaFlowControl source;
    source.SetControlRts(rtsEnabled);
    source.SetXonXoffOut(true);
    source.SetDsrSensitivity(true);
    flow_.Assign(&source);
    EXPECT_EQ(changes_, 1);
    EXPECT_EQ(flow_.ControlRts(), rtsEnabled);
    EXPECT_TRUE(flow_.XonXoffOut());
    EXPECT_TRUE(flow_.DsrSensitivity());
}

TEST(VaBuffers, ARefusedChangeKeepsTheEarlierValue) {
    TVaBuffers buffers;
    int changes = 0;
    buffers.OnChange = [&](TObject*) { ++changes; };
    // Throwing from OnChanging is how a listener vetoes a change: the setter passes the exception
    // on to its caller.
    buffers.OnChanging = [] { throw Exception(QStringLiteral("refused")); };
    EXPECT_THROW(buffers.SetReadSize(100), Exception);
    EXPECT_EQ(buffers.ReadSize(), 4096);
    EXPECT_EQ(changes, 0);
    buffers.SetWriteTimeout(500);  // plain value: neither asked nor announced
    EXPECT_EQ(buffers.WriteTimeout(), 500);
    EXPECT_EQ(changes, 0);
}

TEST(VaWaitEvent, StaysSignalledUntilReset) {
    FakeClock clock;
    TVaWaitEvent event;
    EXPECT_EQ(event.WaitFor(0), wrTimeout);
    event.SetEvent();
    EXPECT_EQ(event.WaitFor(0), wrSignaled);
    EXPECT_EQ(event.WaitFor(1000), wrSignaled);
    event.ResetEvent();
    EXPECT_EQ(event.WaitFor(0), wrTimeout);
}

TEST(VaCriticalSection, IsReentrantForItsHolder) {
    TVaCriticalSection section;
    section.Enter();
    section.Acquire();
    bool otherGotIn = true;
    // The attempt needs another thread: the holder would simply be let in again. The join makes
    // the result safe to read.
    std::thread([&] { otherGotIn = section.try_lock(); }).join();
    EXPECT_FALSE(otherGotIn);
    section.Release();
    section.Leave();
    std::thread([&] {
        otherGotIn = section.try_lock();
        if (otherGotIn) {
            section.unlock();
        }
    }).join();
    EXPECT_TRUE(otherGotIn);
}

TEST(VaCommBuffer, NeverHoldsMoreThanItsCapacityOrLessThanNothing) {
    TVaCommBuffer buffer(8);
    // Six of the eight places fill first, so g and h are all that fit of the next five. Remove(2)
    // then drops ab, leaving cdefgh.
    EXPECT_EQ(buffer.Write("abcdef", 6), 6);
    EXPECT_EQ(buffer.Write("ghijk", 5), 2);  // only the room left is taken
    char out[8] = {};
    EXPECT_EQ(buffer.Peek(out, 3), 3);
    EXPECT_EQ(std::string(out, 3), "abc");
    buffer.Remove(2);
    EXPECT_EQ(buffer.Read(out, 10), 6);
    EXPECT_EQ(std::string(out, 6), "cdefgh");
    buffer.Remove(5);  // more than is queued: the size stops at 0
    EXPECT_EQ(buffer.Size(), 0);
    // After the oversized Remove, reading and writing must still agree on a position, or xy would
    // not come back.
    EXPECT_EQ(buffer.Write("xy", 2), 2);
    EXPECT_EQ(buffer.Read(out, 2), 2);
    EXPECT_EQ(std::string(out, 2), "xy");
}

}  // namespace
