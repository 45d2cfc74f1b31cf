/*
 * Checks what a port does when its line fails and how it shuts down, also when its own handlers
 * ask for the close. The peer hangs up or sends bytes, the port's threads notice, and the test
 * pumps messages until the handler has run. A failed direct write throws to its caller, while a
 * failed queued write is reported through OnError. Several tests open the device again at the end,
 * which shows that the close released it.
 */
#include "serial/VaCapture.h"
#include "tests/kit/PortStatusPoll.h"
#include "tests/kit/TestLimits.h"
#include "tests/serial/CommFixture.h"
#include "tests/serial/RecordingClient.h"

namespace {

class VaCommError : public CommFixture {};

TEST_F(VaCommError, APeerHangUpRaisesOnErrorOnTheMainThread) {
    std::vector<int> errors;
    std::thread::id errorThread;
    comm_->OnError = [&](TObject*, int mask) {
        errors.push_back(mask);
        errorThread = std::this_thread::get_id();
    };
    comm_->Open();
    peer_.HangUp();
    ASSERT_TRUE(PumpMessagesUntil([&] { return !errors.empty(); }));
    EXPECT_NE(errors.front(), 0);
    EXPECT_EQ(errorThread, mainThread_);
    // The failed wait ends the event thread: no stream of further errors.
    PumpMessagesUntil([] { return false; }, std::chrono::milliseconds(100));
    EXPECT_EQ(errors.size(), 1u);
    comm_->Close();
    EXPECT_FALSE(comm_->Active());
}

TEST_F(VaCommError, TheLastLineBeforeAHangUpReachesTheCaptureBeforeOnError) {
    TVaCapture capture(nullptr);
    capture.SetComm(comm_.get());
    capture.SetDataFinish("\r\n");
    std::vector<std::string> seen;
    capture.OnMessage = [&](TObject*, const AnsiString& line) {
        seen.push_back(line);
        if (line == "first\r") {
            // While this dispatch runs, the last line comes and the line drops.
            peer_.Send("tail\r\n");
            // Polls the status because this handler is itself inside a dispatch, so the new bytes
            // can only be seen waiting in the input queue. The text tail with CR LF makes the 6
            // bytes.
            EXPECT_TRUE(PollPortStatus(
                comm_->Handle(), [](comm::DWORD, comm::DWORD inQueue) { return inQueue == 6; }));
            peer_.HangUp();
            // The handler returns only once the error is set as well, so the port finds data and
            // failure pending together and its own order decides which is delivered first.
            EXPECT_TRUE(PollPortStatus(comm_->Handle(), [](comm::DWORD errors, comm::DWORD) {
                return errors & comm::CE_IOE;
            }));
        }
    };
    comm_->OnError = [&](TObject*, int) { seen.push_back("error"); };
    comm_->Open();
    peer_.Send("first\r\n");
    // The wait ends when error is the last entry, so a dropped last line would leave just two
    // entries in seen.
    ASSERT_TRUE(PumpMessagesUntil([&] { return !seen.empty() && seen.back() == "error"; }));
    EXPECT_EQ(seen, (std::vector<std::string>{"first\r", "tail\r", "error"}));
}

TEST_F(VaCommError, AnOnErrorHandlerMayCloseThePort) {
    int closes = 0;
    bool activeInHandler = true;
    comm_->OnClose = [&](TObject*) { ++closes; };
    comm_->OnError = [&](TObject*, int) {
        comm_->Close();
        activeInHandler = comm_->Active();
    };
    comm_->Open();
    peer_.HangUp();
    ASSERT_TRUE(PumpMessagesUntil([&] { return closes == 1; }));
    EXPECT_FALSE(activeInHandler);  // counts as closed at once
    EXPECT_FALSE(comm_->Active());
    EXPECT_FALSE(comm_->WriteText("after"));

    // The first line is dead, so the same port object is pointed at a new peer to show that it can
    // be used again.
    PtyPeer next;
    comm_->SetDeviceName(QString::fromStdString(next.DevicePath()));
    comm_->Open();
    EXPECT_TRUE(comm_->WriteText("again"));
    EXPECT_EQ(next.Receive(5), "again");
}

TEST_F(VaCommError, ACloseRequestedByADataHandlerCompletesAfterTheDispatch) {
    RecordingClient client(nullptr);
    client.SetComm(comm_.get());
    client.onData = [&] { comm_->Close(); };
    int closes = 0;
    comm_->OnClose = [&](TObject*) { ++closes; };
    comm_->Open();
    peer_.Send("bye");
    // Waits for OnClose rather than for Active to turn false: the port counts as closed at once,
    // but the device is free only when the close has completed.
    ASSERT_TRUE(PumpMessagesUntil([&] { return closes == 1; }));
    EXPECT_EQ(client.data, "bye");
    comm_->Open();  // the device was released
    EXPECT_TRUE(comm_->Active());
}

TEST_F(VaCommError, AFailedQueuedWriteRaisesOnError) {
    std::vector<int> errors;
    comm_->OnError = [&](TObject*, int mask) { errors.push_back(mask); };
    comm_->SetDirectWrite(false);
    comm_->SetMonitorEvents({});  // no event thread: only the write thread can report
    comm_->Open();
    peer_.HangUp();
    EXPECT_EQ(comm_->WriteBuf("lost", 4), 4);  // queued; the line fails behind the caller
    ASSERT_TRUE(PumpMessagesUntil([&] { return !errors.empty(); }));
    // Tests the one bit, as the mask may carry other error bits beside it.
    EXPECT_EQ(errors.front() & comm::CE_IOE, comm::CE_IOE);
}

TEST_F(VaCommError, ADirectWriteOnAHungUpLineRaisesTheWriteError) {
    comm_->Open();
    peer_.HangUp();
    QString message;
    // Direct writing is left on, so the write runs on this thread and its failure comes back as an
    // exception. Error 5 is EIO, whose system text ends the message.
    try {
        comm_->WriteText("lost");
    } catch (const EVaCommError& error) {
        message = error.Message();
    }
    EXPECT_EQ(message, QStringLiteral("Write error (5), Input/output error"));
    EXPECT_TRUE(comm_->Active()) << "an error on the line does not close the port";
}

TEST_F(VaCommError, AfterAHangUpCloseEndsBothThreadsInBoundedTime) {
    bool failed = false;
    comm_->OnError = [&](TObject*, int) { failed = true; };
    // Queued writing gives the port a write thread beside its event thread, and Close has to end
    // both although the line is dead.
    comm_->SetDirectWrite(false);
    comm_->Open();
    peer_.HangUp();
    ASSERT_TRUE(PumpMessagesUntil([&] { return failed; }));
    const auto start = std::chrono::steady_clock::now();
    comm_->Close();
    EXPECT_LT(std::chrono::steady_clock::now() - start, ScaledLimit(std::chrono::seconds(2)));
    EXPECT_FALSE(comm_->Active());
}

TEST_F(VaCommError, ClosingEndsAnIdlePortsThreads) {
    comm_->SetDirectWrite(false);
    comm_->Open();
    comm_->Close();  // neither thread ever had an event: both must still end
    EXPECT_FALSE(comm_->Active());
    comm_->Open();
    EXPECT_TRUE(comm_->Active());
}

TEST_F(VaCommError, DestroyingAnOpenPortClosesItWithoutOnClose) {
    int closes = 0;
    comm_->OnClose = [&](TObject*) { ++closes; };
    comm_->Open();
    comm_.reset();
    EXPECT_EQ(closes, 0);
    // Opening the same device through a second object shows that the destructor gave it back.
    TVaComm reopened(nullptr);
    reopened.SetDeviceName(QString::fromStdString(peer_.DevicePath()));
    reopened.Open();
    EXPECT_TRUE(reopened.Active());
}

}  // namespace
