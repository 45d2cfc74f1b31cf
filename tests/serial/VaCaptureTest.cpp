/*
 * Checks how a capture cuts a byte stream into messages, first behind the fixture's port and then
 * with bytes fed straight in. In the port tests the peer's chunks are read by the port and passed
 * to the capture, which calls OnMessage for each finished message, and a log keeps the text and
 * the thread. A byte counter on the port lets a test wait until one chunk has been read before it
 * sends the next. The settings tests call CommData directly and need neither port nor message
 * loop.
 */
#include "serial/VaCapture.h"
#include "tests/serial/CommFixture.h"

#include <string>
#include <thread>
#include <vector>

namespace {

using Messages = std::vector<std::string>;

// Records the messages of a capture and the thread each arrived on.
struct MessageLog {
    // The handler keeps a pointer to this log, so the log must stay where it is while the capture
    // can call it. Assigning an empty log over it clears both lists and leaves the handler valid.
    void Attach(TVaCapture& capture) {
        capture.OnMessage = [this](TObject*, const AnsiString& data) {
            messages.push_back(data);
            threads.push_back(std::this_thread::get_id());
        };
    }
    Messages messages;
    std::vector<std::thread::id> threads;
};

// A capture set up as the main window sets it up (no start, CR LF finish), on the fixture's
// port. Each chunk written by the peer is read before the next one goes, so a boundary
// between chunks is a boundary between reads.
class VaCaptureOverPort : public CommFixture {
protected:
    VaCaptureOverPort() {
        capture_.SetComm(comm_.get());
        capture_.SetDataFinish("\r\n");
        log_.Attach(capture_);
        // Counts at the port, not in the capture, so the total also advances while the capture is
        // inactive or holds an unfinished line.
        comm_->OnRxBuf = [this](TObject*, PVaData, int count) { received_ += std::size_t(count); };
        comm_->Open();
    }

    // The wait target is the running total plus the chunk: with 8 bytes received and 5 to send, it
    // ends at 13. A failed ASSERT_TRUE leaves this helper only, and the calling test goes on.
    void SendAsSeparateReads(const std::vector<std::string>& chunks) {
        for (const std::string& chunk : chunks) {
            const std::size_t expected = received_ + chunk.size();
            peer_.Send(chunk);
            ASSERT_TRUE(PumpMessagesUntil([&] { return received_ >= expected; }))
                << received_ << " of " << expected << " bytes arrived";
        }
    }

    TVaCapture capture_{nullptr};
    MessageLog log_;
    std::size_t received_ = 0;
};

std::string LetterRun(std::size_t length) {
    std::string text;
    for (std::size_t i = 0; i < length; ++i) {
        text += char('a' + i % 26);
    }
    return text;
}

TEST_F(VaCaptureOverPort, LinesAreCutOnTheMainThreadHoweverTheBytesArrive) {
    const std::string longLine = LetterRun(1500);
    // The finish is CR LF, yet each expected line ends in CR: only the last byte of the delimiter
    // is left out. A CR LF with no text before it does not end a message but leads the next one,
    // and NULs arrive as spaces. The long line makes 1500 + 1 = 1501 bytes with its CR, of which
    // the last 999 are kept, so the expected text starts at offset 502.
    const struct {
        const char* what;
        std::vector<std::string> chunks;
        Messages expected;
    } cases[] = {
        {"line split inside its text", {"*CPER00", "00ABCD\r\n"}, {"*CPER0000ABCD\r"}},
        {"CR and LF in separate reads", {"Quorv;IN:1;\r", "\n"}, {"Quorv;IN:1;\r"}},
        {"back-to-back lines in one read",
         {"one\r\ntwo\r\nthree\r\n"},
         {"one\r", "two\r", "three\r"}},
        {"modem reply after an empty line",
         {"OK\r\n", "\r\n+CMT: \"+4412\"\r\n"},
         {"OK\r", "\r\n+CMT: \"+4412\"\r"}},
        {"NUL inside a line", {std::string("A\0B\0\r\n", 6)}, {"A B \r"}},
        {"1,500-byte line",
         {longLine.substr(0, 700), longLine.substr(700) + "\r\n"},
         {(longLine + "\r").substr(longLine.size() + 1 - 999)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        capture_.Reset();
        log_ = {};
        SendAsSeparateReads(c.chunks);
        EXPECT_EQ(log_.messages, c.expected);
        for (const std::thread::id thread : log_.threads) {
            EXPECT_EQ(thread, mainThread_);
        }
    }
}

TEST_F(VaCaptureOverPort, WhileInactiveTheBytesReadAreLostToTheCapture) {
    capture_.SetActive(false);
    EXPECT_FALSE(capture_.Active());
    // This returns after the port has read the bytes, so they are gone before the capture is
    // switched on again.
    SendAsSeparateReads({"lost\r\n"});
    capture_.SetActive(true);
    SendAsSeparateReads({"kept\r\n"});
    EXPECT_EQ(log_.messages, (Messages{"kept\r"}));
}

TEST_F(VaCaptureOverPort, AFailingHandlerIsReportedAndTheNextLineOfTheSameReadArrives) {
    // Takes the place of the log's handler, so it records the text itself, before it throws.
    capture_.OnMessage = [this](TObject*, const AnsiString& data) {
        log_.messages.push_back(data);
        if (data == "bad\r") {
            throw Exception(QStringLiteral("bad line"));
        }
    };
    SendAsSeparateReads({"bad\r\ngood\r\n"});
    EXPECT_EQ(log_.messages, (Messages{"bad\r", "good\r"}));
    EXPECT_EQ(shown_, QStringList{QStringLiteral("bad line")});
}

// The settings themselves, fed as the port feeds them.
class VaCaptureSettings : public ::testing::Test {
protected:
    VaCaptureSettings() { log_.Attach(capture_); }
    // Runs the capture on the calling thread, so the log can be checked as soon as this returns.
    void Feed(const std::string& bytes) { capture_.CommData(bytes.data(), int(bytes.size())); }

    TVaCapture capture_{nullptr};
    MessageLog log_;
};

TEST_F(VaCaptureSettings, Defaults) {
    EXPECT_EQ(capture_.DataStart(), "");
    EXPECT_EQ(capture_.DataFinish(), "");
    EXPECT_EQ(capture_.MaxMsgLen(), 999);
    EXPECT_TRUE(capture_.Active());
    EXPECT_EQ(capture_.Comm(), nullptr);
    // Without a finish delimiter nothing is ever delivered.
    Feed("text\r\nmore\r\n");
    EXPECT_TRUE(log_.messages.empty());
}

TEST_F(VaCaptureSettings, DelimitersAreWrittenInCaretNotationAndKeptAsWritten) {
    capture_.SetDataStart("^B");
    capture_.SetDataFinish("^c");
    EXPECT_EQ(capture_.DataStart(), "^B");
    EXPECT_EQ(capture_.DataFinish(), "^c");
    // ^B is byte 0x02 and ^c, in either case, is 0x03. Text outside a start and finish pair, here
    // noise and junk, is dropped.
    Feed("noise\x02one\x03junk\x02two\x03");
    EXPECT_EQ(log_.messages, (Messages{"one", "two"}));
}

TEST_F(VaCaptureSettings, ADelimiterWrittenMidMessageKeepsTheCollectedBytes) {
    capture_.SetDataFinish("^M^J");
    Feed("ab\r");
    capture_.SetDataFinish("^M^J");  // unchanged: the pending CR still completes CR LF
    Feed("\ncd");
    // A new finish applies to text already collected: cd stays, and the exclamation mark completes
    // cdef.
    capture_.SetDataFinish("!");
    Feed("ef!");
    EXPECT_EQ(log_.messages, (Messages{"ab\r", "cdef"}));
}

TEST_F(VaCaptureSettings, MaxMsgLenIsStoredAsGivenAndKeepsTheLastBytes) {
    // With its CR the message has 7 bytes, and a limit of 3 leaves ef and CR. A limit of zero or
    // below keeps no bytes, but the message is still delivered, as an empty string.
    const struct {
        int limit;
        std::string message;
    } cases[] = {{3, "ef\r"}, {0, ""}, {-7, ""}};
    capture_.SetDataFinish("\r\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limit);
        log_ = {};
        capture_.SetMaxMsgLen(c.limit);
        EXPECT_EQ(capture_.MaxMsgLen(), c.limit);
        Feed("abcdef\r\n");
        EXPECT_EQ(log_.messages, (Messages{c.message}));
    }
}

TEST_F(VaCaptureSettings, ResetDropsAPartialMessage) {
    capture_.SetDataFinish("\r\n");
    Feed("stale\r");
    capture_.Reset();
    // Without the Reset this LF would complete the pending CR and deliver the stale text; after
    // it, the LF is ordinary text.
    Feed("\nfresh\r\n");
    EXPECT_EQ(log_.messages, (Messages{"\nfresh\r"}));
}

}  // namespace
