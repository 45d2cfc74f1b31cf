/*
 * Checks both ways of writing: direct, where the caller waits for the line, and queued, where
 * WriteBuf puts the bytes in a queue that a write thread sends. The tests compare what the peer
 * receives with what the port accepted. Where a write must time out, it runs on a second thread
 * while the test advances the fixture's clock. Tests that drain a busy queue pump messages
 * meanwhile, as the write thread reports through the main thread.
 */
#include "tests/kit/AwaitTimedWait.h"
#include "tests/serial/CommFixture.h"

#include <future>

namespace {

class VaCommWrite : public CommFixture {};

TEST_F(VaCommWrite, ADirectWriteArrivesWhole) {
    comm_->Open();
    AnsiString frame = "*PCER0000";
    frame += AnsiString(128, 'F') + "\r\n";
    EXPECT_TRUE(comm_->WriteText(frame));
    EXPECT_EQ(peer_.Receive(frame.size()), frame);
    EXPECT_TRUE(comm_->WriteText(""));
}

TEST_F(VaCommWrite, AClosedPortWritesNothing) {
    EXPECT_FALSE(comm_->WriteText("*PCRS\r\n"));
    EXPECT_FALSE(comm_->WriteChar('x'));
    EXPECT_EQ(comm_->WriteBuf("abc", 3), 0);
    // Empty text has nothing to send and succeeds even here, so a true result does not prove that
    // the port is open.
    EXPECT_TRUE(comm_->WriteText(""));
    comm_->Open();
    comm_->Close();
    EXPECT_FALSE(comm_->WriteText("late"));
    // Checked last, so it covers the writes before Open as well as the one after Close.
    EXPECT_EQ(peer_.ReceivePending(), "");
}

TEST_F(VaCommWrite, ADirectWriteGivesUpAfterTheWriteTimeout) {
    comm_->Open();
    const AnsiString flood(1 << 20, 'z');  // the peer reads nothing: most of it stays pending
    const std::uint64_t deadline = GetTickCount() + 500;
    // The write blocks until the clock moves, and this thread is the one that moves it.
    auto write = std::async(std::launch::async,
                            [&] { return comm_->WriteBuf(flood.data(), int(flood.size())); });
    AwaitTimedWait(deadline);
    // Tests the edge of the timeout: after 499 of 500 the write is still pending, and one more
    // ends it. It then returns 0 although the line has taken part of the data, so 0 does not mean
    // that nothing was sent.
    clock_.Advance(499);
    EXPECT_EQ(write.wait_for(std::chrono::milliseconds(0)), std::future_status::timeout);
    clock_.Advance(1);
    EXPECT_EQ(write.get(), 0);
    // The port is usable afterwards: the abandoned write no longer holds the line.
    peer_.ReceivePending();
    EXPECT_TRUE(comm_->WriteText("next"));
    const std::string tail = peer_.Receive(4);
    EXPECT_EQ(tail, "next");
}

class VaCommQueuedWrite : public CommFixture {
protected:
    VaCommQueuedWrite() {
        comm_->SetDirectWrite(false);
        // Small enough to fill at will: 65 bytes never fit, and two chunks of 40 do not fit
        // together.
        comm_->Buffers()->SetWriteSize(64);
    }
};

TEST_F(VaCommQueuedWrite, AcceptedAtOnceAndReportedEmpty) {
    std::vector<std::thread::id> emptied;
    comm_->OnTxEmpty = [&](TObject*) { emptied.push_back(std::this_thread::get_id()); };
    comm_->Open();
    EXPECT_EQ(comm_->WriteBuf("queued", 6), 6);
    EXPECT_EQ(peer_.Receive(6), "queued");
    ASSERT_TRUE(PumpMessagesUntil([&] { return !emptied.empty(); }));
    EXPECT_EQ(emptied.front(), mainThread_);
    EXPECT_GE(comm_->WriteBufUsed(), 0);
}

TEST_F(VaCommQueuedWrite, MoreThanTheQueueHoldsIsRefusedAfterTheWriteTimeout) {
    comm_->Buffers()->SetWriteTimeout(200);
    comm_->Open();
    const AnsiString tooBig(65, 'q');
    const std::uint64_t deadline = GetTickCount() + 200;
    // One byte more than the queue can hold, so even an empty queue has no room and the writer
    // waits out the timeout. The lambda turns the exception into its text; an empty result would
    // mean that the write was accepted.
    auto write = std::async(std::launch::async, [&]() -> QString {
        try {
            comm_->WriteBuf(tooBig.data(), int(tooBig.size()));
        } catch (const EVaCommError& error) {
            return error.Message();
        }
        return QString();
    });
    AwaitTimedWait(deadline);
    clock_.Advance(200);
    EXPECT_EQ(write.get(), QStringLiteral("Output buffer is full. Please check comm status."));
    // A refusal is all or nothing: not even the 64 bytes that would fit are sent.
    EXPECT_EQ(peer_.ReceivePending(), "");
}

TEST_F(VaCommQueuedWrite, PurgesKeepTheQueueConsistent) {
    comm_->Open();
    for (int round = 0; round < 20; ++round) {
        ASSERT_EQ(comm_->WriteBuf("0123456789", 10), 10);
        comm_->PurgeWrite();  // re-armed each time: every purge waits for its own acknowledgement
        const int used = comm_->WriteBufUsed();
        // A value below 0 would mean that the same bytes were taken off twice, by the purge and by
        // the write thread.
        EXPECT_GE(used, 0);
        EXPECT_LE(used, 64);
    }
    // Bytes of earlier rounds may have gone out before their purge, so they are drained to leave
    // only the last write to compare.
    peer_.ReceivePending();
    EXPECT_EQ(comm_->WriteBuf("intact", 6), 6);
    // The write thread reports through the main thread, which keeps serving meanwhile.
    std::string received;
    EXPECT_TRUE(PumpMessagesUntil([&] {
        received += peer_.ReceivePending();
        return received.size() >= 6;
    }));
    EXPECT_EQ(received, "intact");
}

TEST_F(VaCommQueuedWrite, APurgeDropsAWriteTheLineHasNotTaken) {
    constexpr int kFlood = 1 << 20;  // far more than the line holds while the peer reads nothing
    comm_->Buffers()->SetWriteSize(kFlood);
    comm_->Open();
    const AnsiString flood(kFlood, 'z');
    ASSERT_EQ(comm_->WriteBuf(flood.data(), kFlood), kFlood);
    ASSERT_EQ(peer_.Receive(1), "z");  // the write thread is on the line, its write pending
    comm_->PurgeWrite();
    EXPECT_EQ(comm_->WriteBufUsed(), 0);

    EXPECT_EQ(comm_->WriteBuf("intact", 6), 6);
    std::string received;
    // How many bytes slipped out before the purge is a matter of timing, so the wait looks at the
    // end of the text, not at its length.
    ASSERT_TRUE(PumpMessagesUntil([&] {
        received += peer_.ReceivePending();
        return received.ends_with("intact");
    })) << received.size()
        << " bytes, not ending in the later write";
    // Without the purge the peer would get 1,048,576 bytes less the one already taken, plus 6 for
    // the later write: 1,048,581, which is over this bound.
    EXPECT_LT(received.size(), std::size_t(kFlood)) << "the purged bytes were still sent";
    // Once the thread has removed what it wrote, the queue is empty, not below it.
    EXPECT_TRUE(PumpMessagesUntil([&] { return comm_->WriteBufUsed() == 0; }));
}

TEST_F(VaCommQueuedWrite, ConcurrentWritersNeverOverfillTheQueue) {
    constexpr int kChunks = 100;
    constexpr std::size_t kChunk = 40;  // two never fit the 64-byte queue at once
    comm_->Open();
    // A writer that finds no room waits until the write thread has made some. Nothing advances the
    // clock here, so that wait does not run into the write timeout.
    auto writer = [&](char letter) {
        const AnsiString chunk(kChunk, letter);
        for (int i = 0; i < kChunks; ++i) {
            EXPECT_EQ(comm_->WriteBuf(chunk.data(), int(kChunk)), int(kChunk));
        }
    };
    std::thread first(writer, 'a');
    std::thread second(writer, 'b');
    std::string received;
    // Waits for 2 * 100 * 40 = 8000 bytes. Draining the peer is what frees the line, and with it
    // room in the queue for the blocked writers.
    const bool complete = PumpMessagesUntil([&] {
        received += peer_.ReceivePending();
        return received.size() >= 2 * kChunks * kChunk;
    });
    first.join();
    second.join();
    ASSERT_TRUE(complete) << received.size();
    ASSERT_EQ(received.size(), 2 * kChunks * kChunk);
    int letters[2] = {0, 0};
    // The two writers may take turns in any order, but each accepted write must come out in one
    // piece. Every block of 40 counted from the start therefore holds a single letter; a mixed
    // block would mean that two writes were interleaved.
    for (std::size_t at = 0; at < received.size(); at += kChunk) {
        const std::string chunk = received.substr(at, kChunk);
        ASSERT_EQ(chunk, std::string(kChunk, chunk[0])) << "chunk at " << at << " was cut";
        ++letters[chunk[0] == 'a' ? 0 : 1];
    }
    EXPECT_EQ(letters[0], kChunks);
    EXPECT_EQ(letters[1], kChunks);
}

}  // namespace
