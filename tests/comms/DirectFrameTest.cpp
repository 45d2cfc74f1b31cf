// The direct command frame on the wire, byte for byte, and the writer's silence on a closed
// port.
#include "comms/ChainWatch.h"
#include "comms/LinkState.h"
#include "comms/PortWriter.h"
#include "device/PageTable.h"
#include "tests/comms/LinkFormFixture.h"

#include <gtest/gtest.h>

namespace {

class DirectFrameTest : public LinkFormFixture {};

TEST_F(DirectFrameTest, ReadAndWriteButtonsSendTheirFirstFrames) {
    PtyPeer& peer = UsePeer();
    OpenPort();
    const std::string read = "*PCER0000" + kFrameEnd;
    Click("Read_Button");
    EXPECT_EQ(peer.Receive(read.size()), read);

    // Page 0 is encoded from the form as it stands, so the expected digits follow the window's
    // present content and not a fixed copy.
    const String digits = PageHexText(FindPageByAddress(0)->Encode(Form()));
    const std::string write = "*PCEW0000" + digits.toStdString() + kFrameEnd;
    // Nine characters of command and address, 128 hex digits for 64 bytes of page, and 12 of frame
    // end make 149.
    ASSERT_EQ(write.size(), 9u + 128u + 12u);
    clock_.Advance(kChainAnswerWaitMs);  // the read, unanswered, ends
    Click("Program_Button");
    EXPECT_EQ(peer.Receive(write.size()), write);
    EXPECT_EQ(Link(Form()).LastWriteTick, GetTickCount());
    EXPECT_TRUE(shown_.isEmpty()) << shown_.join(u'|').toStdString();
}

TEST_F(DirectFrameTest, TextGoesOutInWindows1252) {
    PtyPeer& peer = UsePeer();
    OpenPort();
    // The euro sign becomes 80 and the accented e becomes E9, one byte each; the last character
    // has no place in the code page and becomes "?". With AT and the line end that makes seven
    // bytes.
    WriteToPort(Form(), QStringLiteral("AT\u20AC\u00E9\u4E00\r\n"));
    EXPECT_EQ(peer.Receive(7), "AT\x80\xE9?\r\n");
}

TEST_F(DirectFrameTest, AClosedPortSendsAndSaysNothing) {
    PtyPeer& peer = UsePeer();
    // Sent before the port opens and looked for afterwards, so a command that was merely held back
    // would show up as well.
    SendDirectCommand(Form(), QStringLiteral("*PCER"), QStringLiteral("0000"));
    OpenPort();
    EXPECT_EQ(peer.Receive(1, std::chrono::milliseconds(100)), "");
    EXPECT_EQ(Link(Form()).LastWriteTick, 0u);
    EXPECT_TRUE(shown_.isEmpty());
}

}  // namespace
