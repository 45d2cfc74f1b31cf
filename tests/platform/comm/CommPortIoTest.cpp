/*
 * Drives a comm handle against the peer at the far end of its PTY: overlapped writes that finish,
 * stay pending, are cancelled or are purged, and reads that take what is queued. Writes and the
 * event waits inside NextEvent share one overlapped_ record and its manual-reset event, so a test
 * finishes one operation before starting the next. Reading more than is already queued relies on
 * the event mask that SetUp sets.
 */
#include "tests/platform/comm/PortFixture.h"

using namespace comm;

namespace {

class CommPortIo : public PortFixture {
protected:
    // ReadAll and NextEvent wait on the mask set here; without EV_RXCHAR, ReadAll would give up
    // after its first read if the bytes had not arrived yet. A failed ASSERT in SetUp keeps the
    // test body from running.
    void SetUp() override {
        ASSERT_NE(port_, INVALID_HANDLE_VALUE);
        ASSERT_TRUE(SetCommMask(port_, EV_RXCHAR));
    }
};

TEST_F(CommPortIo, EveryByteValuePassesUnchangedBothWays) {
    std::string all;
    // The counter is an int because a char could not reach 256. The values include 0x03, 0x0D,
    // 0x11 and 0x13, which a terminal outside raw mode would act on or translate.
    for (int value = 0; value < 256; ++value) {
        all += char(value);
    }
    DWORD written = 0;
    ASSERT_TRUE(WriteFile(port_, all.data(), DWORD(all.size()), &written, &overlapped_));
    EXPECT_EQ(written, all.size());
    EXPECT_EQ(peer_.Receive(all.size()), all);

    peer_.Send(all);
    EXPECT_EQ(ReadAll(all.size()), all);
}

TEST_F(CommPortIo, AnOverlappedWriteSignalsItsEventWithTheCount) {
    DWORD written = 0;
    ASSERT_TRUE(WriteFile(port_, "*PCRS\r\n", 7, &written, &overlapped_));
    // A zero timeout only looks: the event must be signalled by the time WriteFile returns.
    ASSERT_EQ(WaitForSingleObject(event_, 0), WAIT_OBJECT_0);
    DWORD transferred = 0;
    ASSERT_TRUE(GetOverlappedResult(port_, &overlapped_, &transferred, false));
    EXPECT_EQ(transferred, 7u);
    EXPECT_EQ(peer_.Receive(7), "*PCRS\r\n");
}

TEST_F(CommPortIo, AWriteThePeerDoesNotTakeStaysPendingUntilCancelled) {
    const std::string big(1 << 20, 'x');  // far more than a PTY buffers
    DWORD written = 0;
    // Nobody reads at the other end, so the 1,048,576 bytes cannot all be taken and the write
    // stays in progress.
    ASSERT_FALSE(WriteFile(port_, big.data(), DWORD(big.size()), &written, &overlapped_));
    ASSERT_EQ(GetLastError(), ERROR_IO_PENDING);
    DWORD transferred = 0;
    EXPECT_FALSE(GetOverlappedResult(port_, &overlapped_, &transferred, false));
    EXPECT_EQ(GetLastError(), ERROR_IO_INCOMPLETE);

    ASSERT_TRUE(CancelIoEx(port_, &overlapped_));
    EXPECT_EQ(WaitForSingleObject(event_, 0), WAIT_OBJECT_0);
    EXPECT_FALSE(GetOverlappedResult(port_, &overlapped_, &transferred, true));
    EXPECT_EQ(GetLastError(), ERROR_OPERATION_ABORTED);
    // Bytes the PTY took before the cancel may be counted, but never the whole buffer.
    EXPECT_LT(transferred, big.size());
    EXPECT_FALSE(CancelIoEx(port_, &overlapped_));  // nothing pending any more
}

TEST_F(CommPortIo, APendingWriteCompletesWholeOnceThePeerReads) {
    std::string big;
    for (int i = 0; i < 300000; ++i) {
        // A repeating alphabet shows lost or reordered blocks that a run of one letter would hide.
        big += char('a' + i % 26);
    }
    DWORD written = 0;
    ASSERT_FALSE(WriteFile(port_, big.data(), DWORD(big.size()), &written, &overlapped_));
    ASSERT_EQ(GetLastError(), ERROR_IO_PENDING);
    // The peer has to drain the PTY before the waiting GetOverlappedResult below, or nothing would
    // make room for the rest.
    const std::string received = peer_.Receive(big.size());
    DWORD transferred = 0;
    ASSERT_TRUE(GetOverlappedResult(port_, &overlapped_, &transferred, true));
    EXPECT_EQ(transferred, big.size());
    EXPECT_EQ(received, big);
}

TEST_F(CommPortIo, ReadsReturnAtOnceWithWhatIsQueued) {
    EXPECT_EQ(ReadQueued(), "");
    peer_.Send("OK\r\n");
    EXPECT_EQ(ReadAll(4), "OK\r\n");
    EXPECT_EQ(InputQueued(), 0u);
}

TEST_F(CommPortIo, ASmallInputQueueLosesNothing) {
    ASSERT_TRUE(SetupComm(port_, 16, 16));
    std::string sent;
    for (int i = 0; i < 5000; ++i) {
        sent += char('0' + i % 10);
    }
    peer_.Send(sent);
    std::string received;
    while (received.size() < sent.size()) {
        // Waits only when the queue is empty. If no event comes within kIoLimitMs, NextEvent gives
        // 0 and the loop ends, leaving the final comparison to show what is missing.
        if (InputQueued() == 0 && !(NextEvent() & EV_RXCHAR)) {
            break;
        }
        EXPECT_LE(InputQueued(), 16u);
        received += ReadQueued();
    }
    EXPECT_EQ(received, sent);
}

TEST_F(CommPortIo, PurgeDropsTheQueuedInput) {
    peer_.Send("stale");
    // Makes sure the input has arrived before the purge; otherwise it could come in afterwards and
    // mix with the next bytes.
    ASSERT_EQ(NextEvent(), EV_RXCHAR);
    ASSERT_TRUE(PurgeComm(port_, PURGE_RXABORT | PURGE_RXCLEAR));
    EXPECT_EQ(InputQueued(), 0u);
    peer_.Send("fresh");
    EXPECT_EQ(ReadAll(5), "fresh");
}

TEST_F(CommPortIo, PurgeAbortsAPendingWrite) {
    const std::string big(1 << 20, 'y');
    DWORD written = 0;
    ASSERT_FALSE(WriteFile(port_, big.data(), DWORD(big.size()), &written, &overlapped_));
    ASSERT_TRUE(PurgeComm(port_, PURGE_TXABORT | PURGE_TXCLEAR));
    DWORD transferred = 0;
    EXPECT_FALSE(GetOverlappedResult(port_, &overlapped_, &transferred, true));
    EXPECT_EQ(GetLastError(), ERROR_OPERATION_ABORTED);
}

TEST_F(CommPortIo, NulBytesAreStrippedOnlyWhenAsked) {
    DCB dcb;
    ASSERT_TRUE(GetCommState(port_, &dcb));
    // The explicit length keeps the NUL; built from the literal alone, the string would end after
    // "a".
    peer_.Send(std::string("a\0b", 3));
    EXPECT_EQ(ReadAll(3), std::string("a\0b", 3));
    dcb.Flags |= DCB_fNull;
    ASSERT_TRUE(SetCommState(port_, &dcb));
    peer_.Send(std::string("c\0d", 3));
    // Asks for 2 bytes, not 3: waiting for the stripped NUL would run into the time limit.
    EXPECT_EQ(ReadAll(2), "cd");
}

}  // namespace
