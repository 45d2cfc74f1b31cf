// The single commands byte for byte, the serial number on a closed port, the output mask, the
// replies and their memos, the service password, and "Clear Memo".
#include "comms/DirectCommands.h"
#include "comms/LinkIndicators.h"
#include "comms/ReplyDispatcher.h"
#include "edits/AdvEdit.h"
#include "instruments/AbLED.h"
#include "instruments/AbSwitch.h"
#include "platform/core/DateTime.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/Memo.h"
#include "serial/VaComm.h"
#include "tests/comms/LinkFormFixture.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>

namespace {

// The fields run hour, minute, second, day, month, two-digit year, then weekday with Monday as 1
// and Sunday as 7. So 09:04:03 on 5 July 2015 packs as 09 04 03 05 07 15 7.
TEST(ClockArguments, PackedFieldsAndWeekday) {
    const struct {
        int year, month, day, hour, minute, second;
        const char* arguments;
    } cases[] = {
        {2015, 7, 5, 9, 4, 3, "0904030507157"},     // a Sunday
        {2015, 7, 6, 23, 59, 58, "2359580607151"},  // a Monday
        {2015, 7, 11, 0, 0, 0, "0000001107156"},    // a Saturday
        {2099, 12, 31, 12, 30, 45, "1230453112994"},
        {2100, 1, 1, 0, 0, 0, "0000000101105"},    // year 100 keeps its first two digits
        {1999, 12, 31, 8, 0, 0, "0800003112005"},  // before 2000: year 00
    };
    for (const auto& c : cases) {
        const TDateTime when =
            EncodeDate(c.year, c.month, c.day) + EncodeTime(c.hour, c.minute, c.second, 0);
        EXPECT_EQ(ClockArguments(when), QString::fromLatin1(c.arguments)) << c.arguments;
    }
}

class DirectCommandTest : public LinkFormFixture {
protected:
    // The peer has to be in place before the port opens, so each test body starts with an open
    // port and a valid peer_.
    void SetUp() override {
        LinkFormFixture::SetUp();
        peer_ = &UsePeer();
        OpenPort();
    }
    std::string Frame(const std::string& Command) { return Command + kFrameEnd; }
    // The next frame the port sent.
    std::string Sent(const std::string& Expected) { return peer_->Receive(Expected.size()); }
    // Empty parts are dropped, so a cleared memo compares equal to an empty list, and blank lines
    // in a memo go unnoticed.
    QStringList Lines(const char* Memo) {
        return Named<TMemo>(Memo)->Lines()->Text().split(QStringLiteral("\r\n"),
                                                         Qt::SkipEmptyParts);
    }
    // Hands the line straight to the message handler, so a reply test neither writes through the
    // peer nor waits for the port to deliver.
    void Reply(const std::string& Line) { MessageCaptureModuleMessage(Form(), Line); }
    // The button's state is the answer, and the field and the reset LED must agree with it; a
    // mismatch fails the test but still returns.
    bool SerialControlsShown() {
        const bool shown = Named<TControl>("SetSerialButton")->Visible();
        EXPECT_EQ(Named<TControl>("SNTextEdit")->Visible(), shown);
        EXPECT_EQ(Named<TControl>("ResetHMC")->Visible(), shown);
        return shown;
    }
    PtyPeer* peer_ = nullptr;
};

TEST_F(DirectCommandTest, ButtonsSendTheirFrames) {
    // The clock is fixed because the date and time command packs the current time; this moment
    // gives the 0904030507157 expected below.
    clock_.SetNow(EncodeDate(2015, 7, 5) + EncodeTime(9, 4, 3, 0));
    // The serial number field holds its design placeholder.
    const std::string serial = Named<TAdvEdit>("SNTextEdit")->Text().toStdString();
    ASSERT_EQ(serial.size(), 12u);
    const std::pair<const char*, std::string> cases[] = {
        {"SetDateTimeButton", "*PCCTR0904030507157"},
        {"GetCountersButton", "*PCCTC"},
        {"GetHourmetersButton", "*PCCTH"},
        {"AdvSmoothButton1", "*PCCTP40528#"},
        {"SetSerialButton", "*PCSSP" + serial},
    };
    // Each pass reads exactly one frame's length, so a surplus byte from one button would shift
    // the next comparison and fail it.
    for (const auto& [button, command] : cases) {
        Click(button);
        const std::string frame = Frame(command);
        EXPECT_EQ(Sent(frame), frame) << button;
    }
    Named<TAdvEdit>("SNTextEdit")->SetText(QStringLiteral("QV61-77"));
    // With the reset LED checked the same button sends *PCSSR in place of *PCSSP, and the
    // seven-character serial goes out without padding.
    Named<TAbLED>("ResetHMC")->SetChecked(true);
    Click("SetSerialButton");
    EXPECT_EQ(Sent(Frame("*PCSSRQV61-77")), Frame("*PCSSRQV61-77"));
    EXPECT_TRUE(shown_.isEmpty()) << shown_.join(u'|').toStdString();
}

// The serial-number button stands behind the service password, not behind the port's state:
// with the port closed it says the command was not sent; sent, it leaves the status bar.
TEST_F(DirectCommandTest, SetSerialNumberOnAClosedPortSaysItWasNotSent) {
    // Kept to show that a successful send leaves the status text exactly as opening the port set
    // it.
    const String opened = LinkStatus(Form());
    Click("SetSerialButton");
    const std::string frame = Frame("*PCSSP" + Named<TAdvEdit>("SNTextEdit")->Text().toStdString());
    EXPECT_EQ(Sent(frame), frame);
    EXPECT_EQ(LinkStatus(Form()), opened);
    Click("CommsOpenCloseButton");
    // Fatal, because the checks after it mean something only once the button has really closed the
    // port.
    ASSERT_FALSE(Named<TVaComm>("ModemComPort")->Active());
    Click("SetSerialButton");
    EXPECT_EQ(LinkStatus(Form()), QStringLiteral("Set Serial Number (not sent: port closed)"));
    // Asks for a single byte with a short wait: an empty result shows that the click on the closed
    // port put nothing on the wire.
    EXPECT_EQ(peer_->Receive(1, std::chrono::milliseconds(50)), "");
    EXPECT_TRUE(shown_.isEmpty()) << shown_.join(u'|').toStdString();
}

TEST_F(DirectCommandTest, OutputClicksToggleAndSendTheWholeMask) {
    // Output n is bit n-1 of a two-digit hex mask, and each click flips one bit and keeps the
    // rest: Out3 gives 04, Out8 adds 80 for 84, Out3 again leaves 80, and Out1 makes 81.
    const std::pair<const char*, const char*> clicks[] = {
        {"Out3Switch", "04"}, {"Out8Switch", "84"}, {"Out3Switch", "80"}, {"Out1Switch", "81"}};
    for (const auto& [output, mask] : clicks) {
        Click(output);
        const std::string frame = Frame(std::string("*PCSO") + mask);
        EXPECT_EQ(Sent(frame), frame) << output;
    }
    // The switches on the form must match the last mask, 81: output 8 on, output 3 off.
    EXPECT_TRUE(Named<TAbToggleSwitch>("Out8Switch")->Checked());
    EXPECT_FALSE(Named<TAbToggleSwitch>("Out3Switch")->Checked());
}

TEST_F(DirectCommandTest, RepliesGoToTheirMemos) {
    const QStringList datacallBefore = Lines("DatacallMemo");
    // The letter after *CPCT picks the text, and its case matters: P and p give opposite answers,
    // and only these two also go to the datacall memo. An unknown letter, or none at all, writes
    // nothing. For the counters and hourmeters the text stops before the "#".
    const struct {
        std::string reply;
        QStringList test;
        bool datacall;
    } cases[] = {
        {"*CPCTR\r", {"Date/Time Set Successfully"}, false},
        {"*CPCTC12,0,5#\r", {"Counters:12,0,5"}, false},
        {"*CPCTH1:05,0:00#\r", {"Hourmeters:1:05,0:00"}, false},
        {"*CPCTP\r", {"Ready to control using Data Call"}, true},
        {"*CPCTp\r", {"Wrong Password!!!!"}, true},
        {"*CPCTx\r", {}, false},
        {"*CPCT\r", {}, false},
        {"*CPSSRQV61-77\r", {"Serial Number Set Successfully:*CPSSRQV61-77"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        // Clears the test memo so that each case sees only its own line. The datacall memo
        // survives the click and grows from case to case, so it is compared with its content just
        // before the reply.
        Click("Button1");
        const QStringList datacall = Lines("DatacallMemo");
        Reply(c.reply);
        EXPECT_EQ(Lines("TestMemo"), c.test);
        QStringList expected = datacall;
        if (c.datacall) {
            expected += c.test;
        }
        EXPECT_EQ(Lines("DatacallMemo"), expected);
    }
    // Without its "#" the counters text runs to the line's end and no further.
    Click("Button1");
    Reply("*CPCTC12,0,5\r");
    EXPECT_EQ(Named<TMemo>("TestMemo")->Lines()->Get(0), QStringLiteral("Counters:12,0,5"));
    EXPECT_TRUE(shown_.isEmpty()) << shown_.join(u'|').toStdString();
}

TEST_F(DirectCommandTest, ClearMemoSparesTheDatacallMemo) {
    // This reply writes to both memos, so the click that follows has something to clear in one and
    // something to spare in the other.
    Reply("*CPCTP\r");
    Click("Button1");
    EXPECT_EQ(Named<TMemo>("TestMemo")->Lines()->Count(), 0);
    EXPECT_TRUE(Lines("DatacallMemo").contains(QStringLiteral("Ready to control using Data Call")));
}

TEST_F(DirectCommandTest, TheServicePasswordShowsTheSerialControls) {
    // The order matters, since the controls keep their state between cases. A wrong entry in the
    // second case and a cancelled prompt in the fourth each follow a success, so they must hide
    // controls that were showing; the last two start hidden and must stay so.
    const struct {
        bool answered;
        const char* typed;
        bool shown;
    } cases[] = {{true, "mirtalosk", true},   {true, "MIRTALOSK", false}, {true, "mirtalosk", true},
                 {false, "mirtalosk", false}, {true, "mirtalos", false},  {true, "", false}};
    auto* const bar = Named<TControl>("Sigbar");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        QStringList asked;
        // Stands in for the password prompt during one pass. It captures the list by reference, so
        // the list is declared first and outlives it.
        const TInputQueryHookScope hook(
            [&](const String& Caption, const String& Prompt, String& Value) {
                // The value is recorded before it is overwritten, which proves that the prompt
                // opens empty each time and does not offer the last entry.
                asked << Caption << Prompt << Value;
                Value = QString::fromLatin1(c.typed);
                return c.answered;
            });
        bar->OnDblClick(bar);
        EXPECT_EQ(asked, (QStringList{"Password:", "Please type your Password", ""}));
        EXPECT_EQ(SerialControlsShown(), c.shown);
    }
    // Checked once after all the cases: neither a right nor a wrong password sends anything to the
    // device.
    EXPECT_EQ(peer_->Receive(1, std::chrono::milliseconds(50)), "");
}

}  // namespace
