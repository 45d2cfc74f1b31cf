// A stalled line under direct commands: the controller stops reading, the port's write
// time-out gives up on a command, and the command after it must reach the controller whole.
#include "comms/PortWriter.h"
#include "tests/comms/LinkFormFixture.h"
#include "tests/kit/TestLimits.h"
#include "tests/kit/WaitTimeouts.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

class StalledLine : public LinkFormFixture {
protected:
    void SetUp() override {
        LinkFormFixture::SetUp();
        peer_ = &UsePeer();
        OpenPort();
    }

    // What the controller reads once it reads again, up to and including `last`.
    std::string ReadThrough(const std::string& last) {
        std::string received = peer_->ReceivePending();
        const auto limit = std::chrono::steady_clock::now() + ConditionLimit();
        while (!received.ends_with(last) && std::chrono::steady_clock::now() < limit) {
            received += peer_->Receive(1 << 16, std::chrono::milliseconds(50));
        }
        return received;
    }

    PtyPeer* peer_ = nullptr;
};

// Page requests keep coming while the controller reads nothing, until the line takes no more
// and one write runs out of time; then the controller reads again and a counter request
// follows. Every line it gets is a whole command: nothing of the abandoned write goes out
// later in front of the next one.
TEST_F(StalledLine, ATimedOutWriteLeavesNoFragmentBeforeTheNextCommand) {
    const std::string request = "*PCER0000" + kFrameEnd;
    const std::string next = "*PCCTC" + kFrameEnd;
    const WaitTimeouts timeouts(clock_);
    for (int sent = 0; timeouts.Expired() == 0; ++sent) {
        ASSERT_LT(sent, 100000) << "the line never stalled";
        SendDirectCommand(Form(), QStringLiteral("*PCER"), QStringLiteral("0000"));
    }
    SendDirectCommand(Form(), QStringLiteral("*PCCTC"));
    const std::string received = ReadThrough(next);
    ASSERT_TRUE(received.ends_with(next))
        << "ends with: "
        << received.substr(received.size() - std::min<std::size_t>(60, received.size()));
    for (std::size_t start = 0; start < received.size();) {
        const std::size_t end = received.find("\r\n", start);
        ASSERT_NE(end, std::string::npos) << "a line without its end at " << start;
        const std::string line = received.substr(start, end + 2 - start);
        ASSERT_TRUE(line == request || line == next)
            << "a broken line at " << start << ": " << line;
        start = end + 2;
    }
}

}  // namespace
