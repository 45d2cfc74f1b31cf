// The configuration SMS as the modem's port receives them, under the fake clock: the header at
// the launcher's click, the body and Ctrl-Z 250 ms later, what is logged, and the mends: a
// closed port, a failing write or encoder, and a second send while a body is pending.
#include "comms/LinkIndicators.h"
#include "comms/LinkState.h"
#include "comms/SmsCodeTable.h"
#include "comms/SmsSender.h"
#include "device/PageTable.h"
#include "edits/AdvEdit.h"
#include "instruments/AbCBitBt.h"
#include "instruments/AbLED.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Memo.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/Timer.h"
#include "serial/VaComm.h"
#include "smooth/AdvSmoothTabPager.h"
#include "tests/comms/LauncherComponents.h"
#include "tests/comms/SmsPortFixture.h"

#include <gtest/gtest.h>

namespace {

class SmsSenderTest : public SmsPortFixture {
protected:
    // The body the tick writes for Code, as the port receives it: header first, then 250 ms.
    std::string SendAndReceiveBody(int Code) {
        EXPECT_TRUE(LaunchSms(Form(), Code));
        EXPECT_EQ(Expect(kHeader), kHeader);
        clock_.Advance(250);
        return Peer().Receive(400, std::chrono::milliseconds(300));
    }
    TAdvSmoothTabPager* Pager(const char* Name) { return Named<TAdvSmoothTabPager>(Name); }
};

TEST_F(SmsSenderTest, ARequestGoesOutAsHeaderThenBodyAfter250Ms) {
    Pager("AdvSmoothTabPager5")->SetActivePageIndex(4);
    Pager("Test_Page")->SetActivePageIndex(0);
    ShowLinkStatus(Form(), QStringLiteral("last answer"));
    Click("Button71");  // "Get Out3 and 4 Config"
    EXPECT_EQ(Expect(kHeader), kHeader);
    EXPECT_TRUE(SmsBodyPending(Form()));
    clock_.Advance(249);
    EXPECT_TRUE(Silent());
    clock_.Advance(1);
    const std::string body = "ppw*40528#SMSconfr*0a40#\x1A";
    EXPECT_EQ(Expect(body), body);
    EXPECT_FALSE(SmsBodyPending(Form()));
    EXPECT_EQ(Logged(), QStringList{"Request Output 3 and 4 Config via SMS"});
    EXPECT_EQ(SentSms(Form()), QStringLiteral("Request Output 3 and 4 Config via SMS"));
    EXPECT_TRUE(LinkStatus(Form()).isEmpty());
    EXPECT_EQ(Pager("AdvSmoothTabPager5")->ActivePage(),
              Named<TAdvSmoothTabPage>("SystemsParameters_Tab"));
    EXPECT_EQ(Pager("Test_Page")->ActivePageIndex(), 0);
    EXPECT_EQ(Link(Form()).PendingSMSCode, 11002);
    clock_.Advance(1000);
    EXPECT_TRUE(Silent()) << "one body per launcher";
    EXPECT_TRUE(shown_.isEmpty()) << shown_.join(u'|').toStdString();
}

TEST_F(SmsSenderTest, PageBodiesCarryThePageEncodedAtTheTick) {
    const struct {
        int address;
        const char* password;
    } cases[] = {{0x0000, "40528"}, {0x0E00, "ABCDEFGHIJ"}, {0x0AC0, ""}, {0x10C0, "40528"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        Named<TAdvEdit>("ProgPassword")->SetText(QString::fromLatin1(c.password));
        ASSERT_TRUE(LaunchSms(Form(), *ProgramCodeOf(c.address)));
        ASSERT_EQ(Expect(kHeader), kHeader);
        // A setting changed after the click goes out with the body.
        Named<TAdvEdit>("CellNumber1")->SetText(QStringLiteral("+2782%1").arg(c.address));
        const String digits = PageHexText(FindPageByAddress(c.address)->Encode(Form()));
        clock_.Advance(250);
        const std::string body = "ppw*" + std::string(c.password) + "#SMSconfw*" +
                                 SmsPageAddressText(c.address).toStdString() +
                                 digits.toStdString() + "#\x1A";
        EXPECT_EQ(body.size(), 147 + std::strlen(c.password) + 1);
        EXPECT_EQ(Expect(body), body);
    }
    EXPECT_EQ(SmsPageAddressText(0x0AC0), QStringLiteral("0aC0"));
}

TEST_F(SmsSenderTest, GprsBodies) {
    for (int octet = 1; octet <= 4; ++octet) {
        Named<TEdit>(QStringLiteral("GPRS_ServerIP_Edit%1").arg(octet).toLatin1().constData())
            ->SetText(QString::number(octet == 1   ? 10
                                      : octet == 4 ? 1
                                                   : 0));
    }
    // The GPRS page's number mirrors the remote number the fixture typed.
    const std::string settings2 =
        "ppw*40528#pgprs2*8.8.8.8,8.8.4.4,www.example.com,+27821234567;#\x1A";
    const std::pair<const char*, std::string> buttons[] = {
        {"Button112", "ppw*40528#pgprs1*10.0.0.1,50000,1,1,internet,vomba,vomba,1,1,trelkin;#\x1A"},
        {"Button113", settings2},
        {"Button114", "ppw*40528#setgprs*1#\x1A"},
        {"Button115", "ppw*40528#setgprs*0#\x1A"},
    };
    for (const auto& [button, body] : buttons) {
        SCOPED_TRACE(button);
        Click(button);
        ASSERT_EQ(Expect(kHeader), kHeader);
        clock_.Advance(250);
        EXPECT_EQ(Expect(body), body);
    }
    EXPECT_EQ(Logged(), (QStringList{"Send PGPRS1 via SMS", "Send PGPRS2 via SMS",
                                     "Send Enable GPRS via SMS", "Send Disable GPRS via SMS"}));
    // The domain lamp chosen instead of the address lamp.
    auto* const byAddress = Named<TAbLED>("Connection_IP_or_Domain");
    byAddress->SetStatusInt(2);
    ASSERT_FALSE(byAddress->Checked());
    EXPECT_EQ(SendAndReceiveBody(kGprsSettings1Code),
              "ppw*40528#pgprs1*10.0.0.1,50000,2,1,internet,vomba,vomba,1,1,trelkin;#\x1A");
}

TEST_F(SmsSenderTest, ExceptionCodesLogTheirOwnTexts) {
    for (const int code : {63, 74, 84, 173, 1504}) {
        SCOPED_TRACE(code);
        SendAndReceiveBody(code);
        const SmsCodeEntry* const entry = FindSmsCode(code);
        EXPECT_EQ(Logged().last(), entry->memoText);
        EXPECT_EQ(SentSms(Form()), entry->panelText);
    }
    EXPECT_EQ(Logged()[1], QStringLiteral("Program Analog 7 Page2 via SMS"));
    EXPECT_EQ(SentSms(Form()), QStringLiteral("Program Analog 10 Page2 via SMS"));
}

TEST_F(SmsSenderTest, NamesItemsNoteTheClickAndTheTickLogsTheFamilyText) {
    ClickItem("SMSNames141");
    EXPECT_EQ(Logged(), QStringList{"Program Names 1-4 via SMS"});
    clock_.Advance(250);
    EXPECT_EQ(Logged(),
              (QStringList{"Program Names 1-4 via SMS", "Names 1-4 Programmed successfully"}));
    ClickItem("RequestNames9121");
    clock_.Advance(250);
    EXPECT_EQ(Logged().mid(2),
              (QStringList{"Get Names 9-12 via SMS", "Request Names 9-12 via SMS"}));
}

TEST_F(SmsSenderTest, PartnerComponentsSendWhatTheirPartnersSend) {
    int partners = 0;
    for (const LauncherComponent& launcher : LauncherComponents()) {
        const std::string own = std::string(launcher.component) + "Click";
        if (own == launcher.handler) {
            continue;
        }
        ++partners;
        SCOPED_TRACE(launcher.component);
        const std::string partner = own.substr(0, own.size() - 5);
        const std::string partnerHandler(launcher.handler);
        const auto sent = [&](const std::string& Component) {
            Click(Component.c_str());
            clock_.Advance(250);
            return Peer().Receive(400, std::chrono::milliseconds(200));
        };
        const std::string byPartner = sent(partnerHandler.substr(0, partnerHandler.size() - 5));
        EXPECT_EQ(sent(partner), byPartner);
        EXPECT_NE(byPartner.find("#SMSconf"), std::string::npos);
    }
    EXPECT_EQ(partners, 10);
}

TEST_F(SmsSenderTest, APortClosedAtTheTickIsSaidInsteadOfASend) {
    Click("Button16");  // "Get Input1 On Config via SMS"
    EXPECT_EQ(Expect(kHeader), kHeader);
    Click("CommsOpenCloseButton");
    ASSERT_FALSE(Named<TVaComm>("ModemComPort")->Active());
    clock_.Advance(250);
    const String notSent = QStringLiteral("Request Input1 On via SMS (not sent: port closed)");
    EXPECT_EQ(Logged(), QStringList{notSent});
    EXPECT_EQ(SentSms(Form()), notSent);
    EXPECT_FALSE(SmsBodyPending(Form()));
    // A click while the port is closed stores its code and starts the timer all the same.
    Click("Button2");
    EXPECT_EQ(Link(Form()).PendingSMSCode, 11);
    clock_.Advance(250);
    EXPECT_EQ(Logged().last(), QStringLiteral("Program Input1 On via SMS (not sent: port closed)"));
    EXPECT_TRUE(shown_.isEmpty()) << shown_.join(u'|').toStdString();
}

TEST_F(SmsSenderTest, APortErrorBeforeTheTickIsSaidInsteadOfASend) {
    Click("Button16");
    EXPECT_EQ(Expect(kHeader), kHeader);
    Peer().HangUp();
    ASSERT_TRUE(PumpUntil([&] { return !Named<TVaComm>("ModemComPort")->Active(); }));
    clock_.Advance(250);
    EXPECT_EQ(Logged(), QStringList{"Request Input1 On via SMS (not sent: port closed)"});
    EXPECT_TRUE(shown_.isEmpty()) << shown_.join(u'|').toStdString();
}

TEST_F(SmsSenderTest, AFailingWriteAtTheTickStopsTheTimerAndLogsNothing) {
    Click("Button16");
    EXPECT_EQ(Expect(kHeader), kHeader);
    ShowSentSms(Form(), QStringLiteral("before"));
    // The line drops; the port learns of it only from the write.
    Peer().HangUp();
    clock_.Advance(250);
    ASSERT_EQ(shown_.size(), 1);
    EXPECT_FALSE(SmsBodyPending(Form()));
    clock_.Advance(1000);
    EXPECT_EQ(shown_.size(), 1) << "the body is not tried again";
    EXPECT_TRUE(Logged().isEmpty());
    EXPECT_EQ(SentSms(Form()), QStringLiteral("before"));
}

TEST_F(SmsSenderTest, AFailingWriteAtTheLauncherStoresNoCode) {
    Link(Form()).PendingSMSCode = 0;
    Peer().HangUp();
    Click("Button16");
    ASSERT_EQ(shown_.size(), 1);
    EXPECT_EQ(Link(Form()).PendingSMSCode, 0);
    EXPECT_FALSE(SmsBodyPending(Form()));
}

// A field spoiled after the click's check, before the tick builds the page: an octet the
// encoder cannot take, a date the encoder would pack into nibbles.
TEST_F(SmsSenderTest, AFieldSpoiledBeforeTheTickCancelsTheModemsSmsOnce) {
    const struct {
        const char* launcher;
        const char* field;
        const char* spoiled;
    } cases[] = {
        {"Button109", "GPRS_ServerIP_Edit2", ""},  // "SMS GPRS Config Page1"
        {"Button86", "DateProg01", "31/12/"},      // "SMS Shedular Config Page1"
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        shown_.clear();
        ShowSentSms(Form(), QStringLiteral("before"));
        Click(c.launcher);
        EXPECT_EQ(Expect(kHeader), kHeader);
        auto* const field = Named<TEdit>(c.field);
        const String good = field->Text();
        field->SetText(QString::fromLatin1(c.spoiled));
        clock_.Advance(250);
        EXPECT_EQ(Expect("\x1B"), "\x1B");
        ASSERT_EQ(shown_.size(), 1);
        EXPECT_FALSE(SmsBodyPending(Form()));
        clock_.Advance(1000);
        EXPECT_EQ(shown_.size(), 1) << "the error shows once";
        EXPECT_TRUE(Silent());
        EXPECT_TRUE(Logged().isEmpty());
        EXPECT_EQ(SentSms(Form()), QStringLiteral("before"));
        field->SetText(good);
    }
    // The next send goes out whole.
    EXPECT_EQ(SendAndReceiveBody(11001), "ppw*40528#SMSconfr*0a00#\x1A");
}

// A page SMS checks its own page's number fields at the click: a bad one names the field and
// nothing goes to the modem; a bad field on another page does not hold the SMS back.
TEST_F(SmsSenderTest, APageSmsStopsAtItsOwnFieldWithoutANumber) {
    Named<TEdit>("GPRS_ServerIP_Edit2")->SetText(QStringLiteral("abc"));
    Link(Form()).PendingSMSCode = 0;
    Click("Button109");  // "SMS GPRS Config Page1"
    ASSERT_EQ(shown_.size(), 1);
    EXPECT_EQ(
        shown_[0].toStdString(),
        "System Setup / GPRS Setup - GPRS SVR IP address: 'abc' is not a valid integer value");
    EXPECT_TRUE(Silent());
    EXPECT_FALSE(SmsBodyPending(Form()));
    EXPECT_EQ(Link(Form()).PendingSMSCode, 0);

    ASSERT_TRUE(LaunchSms(Form(), *ProgramCodeOf(0x0000)));
    EXPECT_EQ(Expect(kHeader), kHeader);
}

TEST_F(SmsSenderTest, ASecondLauncherWhileABodyIsPendingSendsNothing) {
    Click("Button16");
    EXPECT_EQ(Expect(kHeader), kHeader);
    clock_.Advance(100);
    Click("Button17");
    ClickItem("SMSNames141");
    EXPECT_TRUE(Silent());
    EXPECT_EQ(Logged(), (QStringList{kSmsPendingText, kSmsPendingText}));
    EXPECT_EQ(Link(Form()).PendingSMSCode, 111);
    clock_.Advance(150);
    EXPECT_EQ(Expect("ppw*40528#SMSconfr*0100#\x1A"), "ppw*40528#SMSconfr*0100#\x1A");
    // Once the body is out, the next launcher sends again.
    EXPECT_EQ(SendAndReceiveBody(112), "ppw*40528#SMSconfr*0140#\x1A");
}

TEST_F(SmsSenderTest, APollDueWhileABodyIsPendingSendsNothing) {
    auto* const status = Named<TAbColBitBtn>("StatusRequestButton");
    status->SetEnabled(true);
    status->SetChecked(true);
    clock_.Advance(900);
    Click("Button16");
    EXPECT_EQ(Expect(kHeader), kHeader);
    clock_.Advance(250);  // the poll due 100 ms after the click comes first
    const std::string body = "ppw*40528#SMSconfr*0100#\x1A";
    EXPECT_EQ(Expect(body), body);
    EXPECT_EQ(Link(Form()).PollMissCount, 0);
    clock_.Advance(850);
    const std::string poll = "*PCGD" + kFrameEnd;
    EXPECT_EQ(Expect(poll), poll) << "the next tick polls";
}

}  // namespace
