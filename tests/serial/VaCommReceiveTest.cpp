/*
 * Checks the way of received bytes from the peer through the port to OnRxBuf, OnRxChar or an
 * attached client, and the thread the handlers run on. With a client attached the bytes are handed
 * to it; without one, OnRxChar reports a count and the bytes wait in the queue to be read. The
 * main thread has to pump messages for handlers to run, except where thread syncing is switched
 * off.
 */
#include "tests/kit/AwaitTimedWait.h"
#include "tests/kit/TestLimits.h"
#include "tests/serial/CommFixture.h"
#include "tests/serial/RecordingClient.h"

#include <algorithm>
#include <future>
#include <random>

namespace {

class VaCommReceive : public CommFixture {
protected:
    RecordingClient client_{nullptr};
};

TEST_F(VaCommReceive, AMegabyteInRandomChunksArrivesInOrderOnTheMainThread) {
    std::string sent;
    // A fixed seed repeats the same bytes in each run. The low eight bits of each number are sent,
    // so NULs and control characters occur and must pass as plain data.
    std::mt19937 random(61);
    for (std::size_t i = 0; i < (1u << 20); ++i) {
        sent += char(random());
    }
    std::string viaRxBuf;
    comm_->OnRxBuf = [&](TObject*, PVaData data, int count) {
        viaRxBuf.append(data, std::size_t(count));
    };
    client_.SetComm(comm_.get());
    comm_->Open();

    // Sends from a thread of its own because the main thread must keep pumping: sending there
    // could block on a full line while no handler runs.
    std::thread sender([&] {
        std::uniform_int_distribution<std::size_t> chunk(1, 5000);
        std::mt19937 sizes(7);
        for (std::size_t at = 0; at < sent.size();) {
            // The last chunk is cut to what is left: with 300 bytes to go and 4000 drawn, 300 are
            // sent.
            const std::size_t size = std::min(chunk(sizes), sent.size() - at);
            peer_.Send(std::string_view(sent).substr(at, size));
            at += size;
        }
    });
    const bool complete = PumpMessagesUntil([&] { return client_.data.size() >= sent.size(); });
    // Joined before the assertion, which may return from the test: destroying a thread that is
    // still joinable ends the program.
    sender.join();
    ASSERT_TRUE(complete) << client_.data.size() << " of " << sent.size();
    EXPECT_TRUE(client_.data == sent) << "bytes lost, duplicated or reordered";
    EXPECT_TRUE(viaRxBuf == sent);
    EXPECT_TRUE(std::all_of(client_.threads.begin(), client_.threads.end(),
                            [&](std::thread::id id) { return id == mainThread_; }));
}

TEST_F(VaCommReceive, WithoutClientsOnRxCharReportsTheCountAndTheBytesStay) {
    std::vector<int> counts;
    comm_->OnRxChar = [&](TObject*, int count) { counts.push_back(count); };
    comm_->Open();
    peer_.Send("12345");
    // The count is of bytes queued, not of new arrivals. If the text comes in two reads it may
    // report 3 and then 5, so the last value is the one to wait for.
    ASSERT_TRUE(PumpMessagesUntil([&] { return !counts.empty() && counts.back() == 5; }));
    AnsiString text;
    comm_->ReadText(text);
    EXPECT_EQ(text, "12345");
    comm_->ReadText(text);
    EXPECT_EQ(text, "");
}

TEST_F(VaCommReceive, WithAClientOnRxCharNeverFires) {
    int rxChars = 0;
    comm_->OnRxChar = [&](TObject*, int) { ++rxChars; };
    client_.SetComm(comm_.get());
    comm_->Open();
    peer_.Send("line\r\n");
    ASSERT_TRUE(PumpMessagesUntil([&] { return client_.data == "line\r\n"; }));
    EXPECT_EQ(rxChars, 0);
}

TEST_F(VaCommReceive, DisabledControlsStarveClientsButNotOnRxBuf) {
    std::string viaRxBuf;
    comm_->OnRxBuf = [&](TObject*, PVaData data, int count) {
        viaRxBuf.append(data, std::size_t(count));
    };
    client_.SetComm(comm_.get());
    comm_->Open();
    // This switch acts at the port, the dispatcher's Active on one client. In both cases the bytes
    // are used up rather than kept for later, so the client ends with seen alone.
    comm_->DisableControls();
    peer_.Send("lost");
    ASSERT_TRUE(PumpMessagesUntil([&] { return viaRxBuf == "lost"; }));
    comm_->EnableControls();
    client_.Dispatcher().Active = false;
    peer_.Send("also");
    ASSERT_TRUE(PumpMessagesUntil([&] { return viaRxBuf == "lostalso"; }));
    client_.Dispatcher().Active = true;
    peer_.Send("seen");
    ASSERT_TRUE(PumpMessagesUntil([&] { return client_.data == "seen"; }));
}

TEST_F(VaCommReceive, AFailingHandlerIsReportedAndTheNextDataStillArrives) {
    bool failNext = true;
    client_.onData = [&] {
        // The exchange yields true once, so only the first delivery throws. The client has stored
        // its bytes by then, which is why first is still there at the end.
        if (std::exchange(failNext, false)) {
            throw Exception(QStringLiteral("bad line"));
        }
    };
    client_.SetComm(comm_.get());
    comm_->Open();
    peer_.Send("first");
    ASSERT_TRUE(PumpMessagesUntil([&] { return !shown_.isEmpty(); }));
    EXPECT_EQ(shown_, QStringList{QStringLiteral("bad line")});
    peer_.Send("second");
    ASSERT_TRUE(PumpMessagesUntil([&] { return client_.data == "firstsecond"; }));
}

TEST_F(VaCommReceive, WithoutSyncThreadsHandlersRunOnTheEventThread) {
    comm_->SetSyncThreads(false);
    client_.SetComm(comm_.get());
    std::promise<void> received;
    client_.onData = [&] { received.set_value(); };
    comm_->Open();
    peer_.Send("x");
    // Waits without pumping, so a handler that needed the main thread would time out here. A
    // promise can be set only once, hence the single byte.
    ASSERT_EQ(received.get_future().wait_for(ConditionLimit()), std::future_status::ready);
    ASSERT_EQ(client_.threads.size(), 1u);
    EXPECT_NE(client_.threads.front(), mainThread_);
}

TEST_F(VaCommReceive, WaitCharSeesQueuedBytesAndOtherwiseTimesOutOnTheClock) {
    comm_->OnRxChar = [](TObject*, int) {};  // no client: bytes stay queued
    comm_->Open();
    const std::uint64_t deadline = GetTickCount() + 50;
    auto nothing = std::async(std::launch::async, [&] { return comm_->WaitChar(50); });
    // The clock may move only after the other thread has begun to wait. A wait begun after the
    // advance would count its 50 from the later time and not end.
    AwaitTimedWait(deadline);
    clock_.Advance(50);
    EXPECT_FALSE(nothing.get());

    peer_.Send("k");
    ASSERT_TRUE(PumpMessagesUntil([&] { return comm_->ReadBufUsed() == 1; }));
    // WaitChar only looks: the byte stays queued for ReadCharWait.
    EXPECT_TRUE(comm_->WaitChar(50));
    char ch = 0;
    EXPECT_TRUE(comm_->ReadCharWait(ch, 50));
    EXPECT_EQ(ch, 'k');
}

}  // namespace
