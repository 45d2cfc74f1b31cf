/*
 * Checks that the two ends of a pseudo-terminal carry bytes as a plain line would: unchanged in
 * both directions, with no echo, and with a hang-up on the slave when the master end goes. Each
 * test makes its own pair; the slave is reached through the descriptor the pair holds or by
 * opening its path.
 */
#include "tools/sim/PseudoTerminal.h"

#include "tests/kit/SimWire.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Every byte value, control characters included, in both directions.
std::string AllByteValues() {
    std::string bytes;
    for (int value = 0; value < 256; ++value) {
        bytes.push_back(char(value));
    }
    return bytes;
}

TEST(PseudoTerminal, PassesEveryByteUnchangedBothWays) {
    const PseudoTerminal pty;
    // A terminal in its default mode would turn CR into LF on input and LF into CR LF on output,
    // so both line ends are tried in several orders.
    const std::string bytes = AllByteValues() + "\r\n\n\r";
    std::string pending;

    simwire::WriteAll(pty.MasterFd(), bytes);
    EXPECT_EQ(simwire::ReadCount(pty.SlaveFd(), pending, bytes.size()), bytes);

    simwire::WriteAll(pty.SlaveFd(), bytes);
    EXPECT_EQ(simwire::ReadCount(pty.MasterFd(), pending, bytes.size()), bytes);
}

TEST(PseudoTerminal, DoesNotEcho) {
    const PseudoTerminal pty;
    simwire::WriteAll(pty.SlaveFd(), "AT\r\n");
    std::string pending;
    EXPECT_EQ(simwire::ReadCount(pty.MasterFd(), pending, 4), "AT\r\n");
    pollfd entry{pty.SlaveFd(), POLLIN, 0};
    EXPECT_EQ(::poll(&entry, 1, 0), 0) << "the written bytes came back to the writer";
}

TEST(PseudoTerminal, SlavePathOpensTheSamePort) {
    const PseudoTerminal pty;
    struct stat byPath {
    }, byFd{};
    ASSERT_EQ(::stat(pty.SlavePath().c_str(), &byPath), 0);
    ASSERT_EQ(::fstat(pty.SlaveFd(), &byFd), 0);
    // st_rdev is the number of the device itself, so equal values mean one and the same terminal.
    EXPECT_EQ(byPath.st_rdev, byFd.st_rdev);

    const UniqueFd second(::open(pty.SlavePath().c_str(), O_RDWR | O_NOCTTY));
    ASSERT_TRUE(second.Valid());
    simwire::WriteAll(second.Get(), "x");
    std::string pending;
    EXPECT_EQ(simwire::ReadCount(pty.MasterFd(), pending, 1), "x");
}

TEST(PseudoTerminal, ClosingTheMasterHangsUpTheSlave) {
    PseudoTerminal pty;
    pty.CloseMaster();
    EXPECT_TRUE(simwire::WaitHangUp(pty.SlaveFd()));
}

}  // namespace
