// The modem buttons as the port receives their texts, under the fake clock: the set-up line,
// dialling, the hang-up with its guard times, the free-text and clock SMS, a raw command, and
// the log's "Clear"; none of them writes into a pending SMS.
#include "comms/LinkState.h"
#include "comms/ModemCommands.h"
#include "comms/SmsSender.h"
#include "edits/AdvEdit.h"
#include "instruments/AbCBitBt.h"
#include "platform/core/DateTime.h"
#include "platform/ui/Memo.h"
#include "platform/ui/Timer.h"
#include "tests/comms/SmsPortFixture.h"

#include <gtest/gtest.h>

namespace {

class ModemCommandTest : public SmsPortFixture {
protected:
    TAdvEdit* CommandText() { return Named<TAdvEdit>("SMSCommandText"); }
    void SendCommand(const char* Text) {
        CommandText()->SetText(QString::fromLatin1(Text));
        Click("AdvSmoothButton8");
    }
    // Enables the button by hand because no page read runs here, and the first read answer is what
    // otherwise enables it. Checking it starts the poll, whose first request is due a second
    // later.
    void StartPoll() {
        auto* const status = Named<TAbColBitBtn>("StatusRequestButton");
        status->SetEnabled(true);
        status->SetChecked(true);
    }
};

TEST_F(ModemCommandTest, SetUpDialAndRawCommandWriteTheirLines) {
    Click("AdvSmoothButton10");
    // One command line carries all four settings: SMS in text mode, new messages passed straight
    // to the port, the caller's number, and extended ring codes.
    const std::string setUp = "AT+CMGF=1;+CNMI=2,2,0,0,0;+CLIP=1;+CRC=1\r\n";
    EXPECT_EQ(Expect(setUp), setUp);
    Click("AdvSmoothButton4");
    EXPECT_EQ(Expect("ATD" + kNumber + "\r\n"), "ATD" + kNumber + "\r\n");
    SendCommand("AT");
    EXPECT_EQ(Expect("\x41\x54\x0D\x0A"), "AT\r\n");
    // An empty command is not refused: the line end goes out alone.
    SendCommand("");
    EXPECT_EQ(Expect("\r\n"), "\r\n");
    EXPECT_TRUE(shown_.isEmpty()) << shown_.join(u'|').toStdString();
}

TEST_F(ModemCommandTest, SendSmsWritesHeaderTextAndCtrlZAtOnce) {
    Click("AdvSmoothButton7");
    // Header, text and Ctrl-Z leave in one go, so no body stays pending. Button16 works
    // differently: its body follows 250 ms after the header.
    const std::string sms = kHeader + "Test Message\x1A";
    EXPECT_EQ(Expect(sms), sms);
    EXPECT_FALSE(SmsBodyPending(Form()));
    EXPECT_TRUE(Logged().isEmpty());
}

TEST_F(ModemCommandTest, TheClockSmsIsShownInTheCommandFieldAndSent) {
    clock_.SetNow(EncodeDate(2015, 7, 5) + EncodeTime(9, 3, 7, 0));  // a Sunday
    Click("AdvSmoothButton12");
    // The digits are hour 09, minute 03, second 07, day 05, month 07, year 15 and weekday 7 for
    // Sunday.
    const std::string body = "ppw*40528#setrtc*0903070507157#";
    EXPECT_EQ(CommandText()->Text().toStdString(), body);
    EXPECT_EQ(Expect(kHeader + body + "\x1A"), kHeader + body + "\x1A");

    // A ten-character password makes a body longer than the field takes typed: read back whole.
    Named<TAdvEdit>("ProgPassword")->SetText(QStringLiteral("ABCDEFGHIJ"));
    Click("AdvSmoothButton12");
    const std::string longer = "ppw*ABCDEFGHIJ#setrtc*0903070507157#";
    // 4 for "ppw*", 10 for the password, 1 for "#", 7 for "setrtc*", 13 digits and a closing "#"
    // make 36.
    ASSERT_EQ(longer.size(), 36u);
    EXPECT_EQ(CommandText()->Text().toStdString(), longer);
    EXPECT_EQ(Expect(kHeader + longer + "\x1A"), kHeader + longer + "\x1A");
}

TEST(ClockSmsBody, WeekdayDigitAndYear) {
    // The last digit counts from Monday as 1, so 6 July 2015 ends in 1 and Saturday the 11th in 6.
    // The 1999 date sends 00 as its year but keeps its own weekday, 5 for Friday.
    const struct {
        TDateTime when;
        const char* body;
    } cases[] = {
        {EncodeDate(2015, 7, 6) + EncodeTime(23, 59, 58, 0), "ppw*P#setrtc*2359580607151#"},
        {EncodeDate(2015, 7, 11) + EncodeTime(0, 0, 0, 0), "ppw*P#setrtc*0000001107156#"},
        {EncodeDate(1999, 12, 31) + EncodeTime(12, 0, 0, 0), "ppw*P#setrtc*1200003112005#"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ClockSmsBody(QStringLiteral("P"), c.when), QString::fromLatin1(c.body));
    }
}

// A modem takes "+++" as an escape only with silence around it. On the fake clock the poll goes
// out at 1000 ms, the click comes at 1200, the escape at 2100 and ATH at 4100. The second click,
// at 2700, must not move ATH, which stays 2000 ms after the escape.
TEST_F(ModemCommandTest, DisconnectStopsThePollAndEscapesAfterQuiet) {
    StartPoll();
    clock_.Advance(1000);
    const std::string poll = "*PCGD" + kFrameEnd;
    ASSERT_EQ(Expect(poll), poll);
    clock_.Advance(200);
    Click("AdvSmoothButton9");
    EXPECT_FALSE(Named<TTimer>("Timer1")->Enabled());
    EXPECT_FALSE(Named<TAbColBitBtn>("StatusRequestButton")->Checked());
    EXPECT_TRUE(HangUpUnderWay(Form()));
    // 1.1 s after the last poll.
    clock_.Advance(899);
    EXPECT_TRUE(Silent());
    clock_.Advance(1);
    EXPECT_EQ(Expect("+++"), "+++");
    // A second click 1.5 s after the first writes nothing.
    clock_.Advance(600);
    Click("AdvSmoothButton9");
    EXPECT_TRUE(Silent());
    clock_.Advance(1399);
    EXPECT_TRUE(Silent());
    clock_.Advance(1);
    EXPECT_EQ(Expect("ATH\r\n"), "ATH\r\n");
    EXPECT_FALSE(HangUpUnderWay(Form()));
    clock_.Advance(5000);
    EXPECT_TRUE(Silent()) << "one escape, one ATH";
}

TEST_F(ModemCommandTest, DisconnectAfterQuietEscapesAtOnceAndAWriteInTheWaitPutsItOff) {
    clock_.Advance(5000);
    Click("AdvSmoothButton9");
    EXPECT_EQ(Expect("+++"), "+++");
    clock_.Advance(2000);
    EXPECT_EQ(Expect("ATH\r\n"), "ATH\r\n");

    SendCommand("AT");
    ASSERT_EQ(Expect("AT\r\n"), "AT\r\n");
    Click("AdvSmoothButton9");
    clock_.Advance(500);
    SendCommand("AT");
    ASSERT_EQ(Expect("AT\r\n"), "AT\r\n");
    // Counted from the first AT, the escape would be due 600 ms after the second one. The silence
    // up to 1099 ms shows that the second write restarted the 1100 ms of quiet.
    clock_.Advance(1099);
    EXPECT_TRUE(Silent());
    clock_.Advance(1);
    EXPECT_EQ(Expect("+++"), "+++");
}

// With the line gone the escape cannot be written. One message appears and Timer2 must not be left
// running, or an ATH would follow an escape that was not sent.
TEST_F(ModemCommandTest, AFailingEscapeStartsNoHangUp) {
    clock_.Advance(5000);
    Peer().HangUp();
    Click("AdvSmoothButton9");
    EXPECT_EQ(shown_.size(), 1);
    EXPECT_FALSE(Named<TTimer>("Timer2")->Enabled());
    EXPECT_FALSE(HangUpUnderWay(Form()));
}

TEST_F(ModemCommandTest, AFailingHangUpCommandIsNotTriedAgain) {
    clock_.Advance(5000);
    Click("AdvSmoothButton9");
    ASSERT_EQ(Expect("+++"), "+++");
    Peer().HangUp();
    clock_.Advance(2000);
    EXPECT_EQ(shown_.size(), 1);
    EXPECT_FALSE(Named<TTimer>("Timer2")->Enabled());
    // Two more periods of 2000 ms pass. Timer2 has to stop although its write failed, otherwise
    // each tick would bring another message.
    clock_.Advance(4000);
    EXPECT_EQ(shown_.size(), 1);
}

TEST_F(ModemCommandTest, WithThePortClosedTheClockStillShowsAndTimer2StillTicks) {
    Click("CommsOpenCloseButton");
    Click("AdvSmoothButton12");
    EXPECT_TRUE(CommandText()->Text().contains(QStringLiteral("#setrtc*")));
    Click("AdvSmoothButton9");
    EXPECT_TRUE(Named<TTimer>("Timer2")->Enabled());
    // With the port closed the hang-up timer still runs out its one period and stops, and neither
    // step reports an error.
    clock_.Advance(2000);
    EXPECT_FALSE(Named<TTimer>("Timer2")->Enabled());
    EXPECT_TRUE(shown_.isEmpty()) << shown_.join(u'|').toStdString();
}

TEST_F(ModemCommandTest, ButtonsThatWriteWaitForAPendingSmsAndClearSparesIt) {
    Click("Button16");
    ASSERT_EQ(Expect(kHeader), kHeader);
    // AdvSmoothButton12 normally puts its body into this field, so an unchanged text shows that it
    // is refused before it gets that far.
    const String before = CommandText()->Text();
    // The fake clock stands still during the loop, so the pending body cannot fall due and be
    // mistaken for a button's output.
    for (const char* button : {"AdvSmoothButton10", "AdvSmoothButton4", "AdvSmoothButton9",
                               "AdvSmoothButton7", "AdvSmoothButton8", "AdvSmoothButton12"}) {
        SCOPED_TRACE(button);
        Click(button);
        EXPECT_TRUE(Silent());
        EXPECT_EQ(Logged().last(), kModemPendingText);
    }
    EXPECT_EQ(CommandText()->Text(), before);
    EXPECT_FALSE(HangUpUnderWay(Form()));
    Click("AdvSmoothButton6");
    EXPECT_TRUE(Named<TMemo>("DatacallMemo")->Lines()->Text().isEmpty());
    clock_.Advance(250);
    const std::string body = "ppw*40528#SMSconfr*0100#\x1A";
    EXPECT_EQ(Expect(body), body);
    TStrings* const memo = Named<TMemo>("DatacallMemo")->Lines();
    // Clearing removed the design line too, so the entry written with the body is row 0, which
    // Logged would skip.
    ASSERT_EQ(memo->Count(), 1);
    EXPECT_EQ(memo->Get(0), QStringLiteral("Request Input1 On via SMS"));
}

}  // namespace
