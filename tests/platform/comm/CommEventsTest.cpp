/*
 * Checks how a serial port's event mask, its overlapped waits and its error word work together,
 * with a peer on the line that sends, receives and hangs up. A test sets the mask, then either
 * starts a wait on the fixture's shared overlapped_ and event_ and does something to end it, or
 * lets things happen first and collects them with NextEvent. Pending waits end through an arriving
 * byte, a new mask, a hang-up, a cancel or the closing of the handle. Other tests show which
 * events are kept, left out or refused while no wait is running, and that queued bytes are
 * reported before a failure.
 */
#include "tests/kit/PortStatusPoll.h"
#include "tests/platform/comm/PortFixture.h"

#include <algorithm>
#include <future>

using namespace comm;

namespace {

class CommEvents : public PortFixture {
protected:
    void SetUp() override { ASSERT_NE(port_, INVALID_HANDLE_VALUE); }

    // Starts a wait that must stay pending.
    void StartPendingWait(DWORD* mask) {
        // The mask is filled in when the wait ends, not here, so the caller's variable must still
        // exist then. ERROR_IO_PENDING tells a started wait from a refused one.
        ASSERT_FALSE(WaitCommEvent(port_, mask, &overlapped_));
        ASSERT_EQ(GetLastError(), ERROR_IO_PENDING);
    }
};

TEST_F(CommEvents, ArrivingBytesEndAPendingWait) {
    ASSERT_TRUE(SetCommMask(port_, EV_RXCHAR | EV_ERR));
    DWORD mask = 0;
    StartPendingWait(&mask);
    peer_.Send("x");
    ASSERT_EQ(WaitForSingleObject(event_, kIoLimitMs), WAIT_OBJECT_0);
    EXPECT_EQ(mask, EV_RXCHAR);
    EXPECT_EQ(ReadQueued(), "x");
}

TEST_F(CommEvents, EventsWithoutAWaitAreKeptForTheNextOne) {
    ASSERT_TRUE(SetCommMask(port_, EV_RXCHAR | EV_TXEMPTY));
    DWORD written = 0;
    ASSERT_TRUE(WriteFile(port_, "ping", 4, &written, &overlapped_));
    ASSERT_EQ(peer_.Receive(4), "ping");
    peer_.Send("pong");
    // Both happened while nobody waited; the next waits report them.
    DWORD seen = 0;
    // Both events may come in one mask or in two, in either order, so the masks are gathered until
    // both bits are set. An empty mask stops the test instead of looping on.
    while ((seen & (EV_RXCHAR | EV_TXEMPTY)) != (EV_RXCHAR | EV_TXEMPTY)) {
        const DWORD mask = NextEvent();
        ASSERT_NE(mask, 0u);
        seen |= mask;
    }
    EXPECT_EQ(ReadQueued(), "pong");
}

TEST_F(CommEvents, UnmaskedEventsAreNotReported) {
    ASSERT_TRUE(SetCommMask(port_, EV_TXEMPTY));
    // These bytes arrive before the write, yet the wait reports only the write's event because
    // EV_RXCHAR is not in the mask.
    peer_.Send("ignored");
    DWORD written = 0;
    ASSERT_TRUE(WriteFile(port_, "!", 1, &written, &overlapped_));
    EXPECT_EQ(NextEvent(), EV_TXEMPTY);
}

TEST_F(CommEvents, TheEventCharacterRaisesRxFlag) {
    DCB dcb;
    ASSERT_TRUE(GetCommState(port_, &dcb));
    dcb.EvtChar = '\n';
    ASSERT_TRUE(SetCommState(port_, &dcb));
    ASSERT_TRUE(SetCommMask(port_, EV_RXFLAG));
    // These 10 bytes lack the event character and raise nothing; the newline in the next 5 does.
    // All 15 stay readable.
    peer_.Send("no end yet");
    peer_.Send("line\n");
    EXPECT_EQ(NextEvent(), EV_RXFLAG);
    EXPECT_EQ(ReadAll(15), "no end yetline\n");
}

TEST_F(CommEvents, AQueueFourFifthsFullRaisesRx80Full) {
    ASSERT_TRUE(SetupComm(port_, 100, 100));
    ASSERT_TRUE(SetCommMask(port_, EV_RX80FULL));
    // 80 of the 100 bytes asked for as input queue are exactly four fifths.
    peer_.Send(std::string(80, 'f'));
    EXPECT_EQ(NextEvent(), EV_RX80FULL);
}

TEST_F(CommEvents, ANewMaskEndsThePendingWaitWithNoEvent) {
    ASSERT_TRUE(SetCommMask(port_, EV_RXCHAR));
    // Starts at a value other than 0, so the 0 at the end proves that the wait wrote it.
    DWORD mask = 0xFF;
    StartPendingWait(&mask);
    ASSERT_TRUE(SetCommMask(port_, EV_RXCHAR | EV_ERR));
    // No waiting time: the old wait must already be over when SetCommMask returns.
    ASSERT_EQ(WaitForSingleObject(event_, 0), WAIT_OBJECT_0);
    EXPECT_EQ(mask, 0u);
}

TEST_F(CommEvents, OnlyOneWaitAtATimeAndNeverWithAnEmptyMask) {
    DWORD mask = 0;
    EXPECT_FALSE(WaitCommEvent(port_, &mask, &overlapped_));
    EXPECT_EQ(GetLastError(), DWORD(EINVAL));
    ASSERT_TRUE(SetCommMask(port_, EV_RXCHAR));
    StartPendingWait(&mask);
    // A structure of its own, so the refusal is due to the pending wait and not to a reused
    // OVERLAPPED.
    OVERLAPPED second{};
    EXPECT_FALSE(WaitCommEvent(port_, &mask, &second));
    EXPECT_EQ(GetLastError(), DWORD(EINVAL));
}

TEST_F(CommEvents, HangUpFailsTheWaitAndLeavesALastingError) {
    ASSERT_TRUE(SetCommMask(port_, EV_RXCHAR | EV_ERR));
    DWORD mask = 0;
    StartPendingWait(&mask);
    peer_.HangUp();
    ASSERT_EQ(WaitForSingleObject(event_, kIoLimitMs), WAIT_OBJECT_0);
    DWORD transferred = 0;
    EXPECT_FALSE(GetOverlappedResult(port_, &overlapped_, &transferred, false));
    EXPECT_EQ(GetLastError(), DWORD(EIO));

    // Every later wait fails at once instead of blocking, and the error word stays set.
    EXPECT_FALSE(WaitCommEvent(port_, &mask, &overlapped_));
    EXPECT_EQ(GetLastError(), DWORD(EIO));
    // Asked twice, because ClearCommError normally resets what it reports; after a hang-up CE_IOE
    // must come back again.
    for (int query = 0; query < 2; ++query) {
        DWORD errors = 0;
        ASSERT_TRUE(ClearCommError(port_, &errors, nullptr));
        EXPECT_EQ(errors & CE_IOE, CE_IOE);
    }
    DWORD written = 0;
    EXPECT_FALSE(WriteFile(port_, "x", 1, &written, &overlapped_));
    EXPECT_EQ(GetLastError(), DWORD(EIO));
}

TEST_F(CommEvents, BytesSentBeforeAHangUpCanStillBeRead) {
    ASSERT_TRUE(SetCommMask(port_, EV_RXCHAR));
    peer_.Send("last words");
    // The event shows that the port has taken bytes in before the line drops.
    ASSERT_EQ(NextEvent(), EV_RXCHAR);
    peer_.HangUp();
    EXPECT_EQ(ReadAll(10), "last words");
}

TEST_F(CommEvents, BytesQueuedBeforeTheMaskIsSetAreReportedByTheFirstWait) {
    // Also when they filled the input queue, after which no further byte can arrive to
    // raise the event.
    for (const std::size_t sent : {std::size_t(5), std::size_t(6000)}) {
        SCOPED_TRACE(sent);
        // An empty mask first, since the second round would otherwise still have EV_RXCHAR set
        // from the first and note the bytes as they arrive.
        ASSERT_TRUE(SetCommMask(port_, 0));
        const std::string bytes(sent, 'q');
        peer_.Send(bytes);
        // The queue holds 4096: 5 bytes give 5, while 6000 give 4096 and the other 1904 come in
        // only as ReadAll makes room.
        const DWORD queued = DWORD(std::min<std::size_t>(sent, 4096));
        ASSERT_TRUE(PollPortStatus(port_, [&](DWORD, DWORD inQueue) { return inQueue == queued; }));
        ASSERT_TRUE(SetCommMask(port_, EV_RXCHAR));
        EXPECT_EQ(NextEvent(), EV_RXCHAR);
        EXPECT_EQ(ReadAll(sent), bytes);
    }
}

TEST_F(CommEvents, BytesReceivedJustBeforeAHangUpAreReportedBeforeTheFailure) {
    ASSERT_TRUE(SetCommMask(port_, EV_RXCHAR | EV_ERR));
    // No wait is pending (its thread is busy elsewhere) when the last bytes and the hang-up come.
    // (The kernel drops what the port has not taken in yet when the line hangs up.)
    peer_.Send("tail\r\n");
    // All 6 bytes must be queued before the hang-up, and the error must be noted before the wait
    // starts; otherwise the order under test would be left to chance.
    ASSERT_TRUE(PollPortStatus(port_, [](DWORD, DWORD inQueue) { return inQueue == 6; }));
    peer_.HangUp();
    ASSERT_TRUE(PollPortStatus(port_, [](DWORD errors, DWORD) { return errors & CE_IOE; }));
    DWORD mask = 0;
    // Succeeds at once without pending, since the bytes are already there. Only the next wait
    // reports the failure.
    ASSERT_TRUE(WaitCommEvent(port_, &mask, &overlapped_));
    EXPECT_EQ(mask, EV_RXCHAR);
    EXPECT_EQ(ReadQueued(), "tail\r\n");
    EXPECT_FALSE(WaitCommEvent(port_, &mask, &overlapped_));
    EXPECT_EQ(GetLastError(), DWORD(EIO));
}

TEST_F(CommEvents, ClosingTheHandleAbortsThePendingWait) {
    ASSERT_TRUE(SetCommMask(port_, EV_RXCHAR));
    DWORD mask = 0;
    StartPendingWait(&mask);
    // port_ is emptied before the close so that nothing later uses the closed handle through it.
    const HANDLE closing = std::exchange(port_, INVALID_HANDLE_VALUE);
    ASSERT_TRUE(CloseHandle(closing));
    ASSERT_EQ(WaitForSingleObject(event_, 0), WAIT_OBJECT_0);
    // Read straight from the structure, as there is no open handle left to pass to
    // GetOverlappedResult.
    EXPECT_EQ(overlapped_.Internal, ERROR_OPERATION_ABORTED);
}

TEST_F(CommEvents, CancelEndsThePendingWait) {
    ASSERT_TRUE(SetCommMask(port_, EV_RXCHAR));
    DWORD mask = 0;
    StartPendingWait(&mask);
    ASSERT_TRUE(CancelIoEx(port_, nullptr));
    DWORD transferred = 0;
    // Cancelling only asks for the end, so this call waits until the request has really finished.
    EXPECT_FALSE(GetOverlappedResult(port_, &overlapped_, &transferred, true));
    EXPECT_EQ(GetLastError(), ERROR_OPERATION_ABORTED);
}

}  // namespace
