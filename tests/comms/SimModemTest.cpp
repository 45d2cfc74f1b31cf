// The SMS protocol and the modem buttons against the simulator in modem mode on COM1, under the
// fake clock: the tool's SMS reach the controller, its answers reach the window, and a data
// call carries the cable protocol until the hang-up ends it.
#include "comms/LinkIndicators.h"
#include "comms/LinkState.h"
#include "device/PageTable.h"
#include "edits/AdvEdit.h"
#include "instruments/AbCBitBt.h"
#include "instruments/AbNumSpin.h"
#include "platform/core/DateTime.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Memo.h"
#include "tests/comms/LinkFormFixture.h"
#include "tests/kit/SimWire.h"
#include "tools/sim/DefaultImage.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>

namespace {

class SimModemTest : public LinkFormFixture {
protected:
    // The simulator as a modem with Image, the port open, every handled line kept.
    void Open(std::optional<PageImage> Image = std::nullopt) {
        if (!simulator_) {
            StartSimulator(std::string(), std::move(Image), SimMode::Modem);
        }
        OpenPort();
        WatchLines(nullptr, [this](const AnsiString& Line) { lines_.push_back(Line); });
        Named<TAdvEdit>("RemoteCellphoneNumber")->SetText(QStringLiteral("+27821234567"));
    }
    // Serves the port until a line after the last one found holds Text (found_ is its index);
    // false when none comes.
    bool AwaitLine(const std::string& Text) {
        return PumpUntil([&] {
            for (; seen_ < lines_.size(); ++seen_) {
                if (lines_[seen_].find(Text) != std::string::npos) {
                    found_ = seen_++;
                    return true;
                }
            }
            return false;
        });
    }
    void SetUpModem() {
        Click("AdvSmoothButton10");
        ASSERT_TRUE(AwaitLine("OK"));
    }
    // A launcher's click and the tick that writes its body.
    void SendSms(const char* Launcher) {
        Click(Launcher);
        clock_.Advance(250);
    }
    // DatacallMemo's lines that are not empty (answers keep their CR, modem results their
    // CR LF head).
    QStringList Written() {
        return Named<TMemo>("DatacallMemo")
            ->Lines()
            ->Text()
            .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
    // Waits until the simulator has taken every byte written so far (at the present time).
    void SimTakes(std::uint64_t Bytes) {
        ASSERT_TRUE(PumpUntil([&] { return Sim().BytesHandled() >= Bytes; }));
    }
    TAbNumSpin* HighAlarm8() { return Named<TAbNumSpin>("A8HALimit"); }

    std::vector<AnsiString> lines_;
    std::size_t seen_ = 0;
    std::size_t found_ = 0;
};

TEST_F(SimModemTest, SetUpIsAnsweredOk) {
    Open();
    SetUpModem();
    EXPECT_TRUE(Written().contains(QStringLiteral("OK")));
    EXPECT_TRUE(shown_.isEmpty()) << shown_.join(u'|').toStdString();
}

TEST_F(SimModemTest, APageIsRequestedAndWrittenBySms) {
    // The controller's analog 8 page 1 differs from the window's.
    PageImage image = DefaultImage();
    const double own = HighAlarm8()->Value();
    HighAlarm8()->SetValue(1234);
    const ConfigPage theirs = FindPageByAddress(0x0880)->Encode(Form());
    HighAlarm8()->SetValue(own);
    std::copy(theirs.begin(), theirs.end(), image.At(0x0880).begin());
    Open(image);
    SetUpModem();

    SendSms("Button43");  // "Get Analog8 Page1 via SMS"
    ASSERT_TRUE(AwaitLine("REQ:0880"));
    EXPECT_EQ(HighAlarm8()->Value(), 1234);
    EXPECT_TRUE(Written().contains(QStringLiteral("Request Analog 8 Page1 via SMS")));
    EXPECT_EQ(Written().last(), QStringLiteral("Analog8 Page1 Config Received"));
    EXPECT_EQ(LinkStatus(Form()), QStringLiteral("Analog8 Page1 Config Received"));

    HighAlarm8()->SetValue(777);
    SendSms("Button45");  // "SMS Analog8 Page1 Config"
    ASSERT_TRUE(AwaitLine("PRG:0880"));
    EXPECT_EQ(Sim().Image().Hex(0x0880),
              PageHexText(FindPageByAddress(0x0880)->Encode(Form())).toStdString());
    EXPECT_EQ(Written().last(), QStringLiteral("Analog8 Page1 Programmed successfully"));
    // The send's own texts: the memo's has an "On" too many.
    EXPECT_TRUE(Written().contains(QStringLiteral("Program Analog 8 Page1 On via SMS")));
    EXPECT_EQ(SentSms(Form()), QStringLiteral("Program Analog 8 Page1 via SMS"));
    EXPECT_TRUE(shown_.isEmpty()) << shown_.join(u'|').toStdString();
}

TEST_F(SimModemTest, AWrongPasswordGetsNoAnswer) {
    Open();
    SetUpModem();
    Named<TAdvEdit>("ProgPassword")->SetText(QStringLiteral("11111"));
    SendSms("Button43");
    ASSERT_TRUE(AwaitLine("+CMGS:"));
    ASSERT_TRUE(AwaitLine("OK"));
    PumpAWhile();
    EXPECT_FALSE(Link(Form()).SMSBodyFollows);
    for (const AnsiString& line : lines_) {
        EXPECT_EQ(line.find("+CMT:"), std::string::npos) << line;
    }
    EXPECT_FALSE(Written().last().contains(QStringLiteral("Received")));
}

TEST_F(SimModemTest, AfterAnEncoderErrorTheNextSmsIsAnswered) {
    Open();
    SetUpModem();
    Click("Button109");  // "SMS GPRS Config Page1": its encoder fails at the tick
    // Emptied after the click's own check of the page's fields.
    Named<TEdit>("GPRS_ServerIP_Edit2")->SetText(String());
    clock_.Advance(250);
    ASSERT_EQ(shown_.size(), 1);
    ASSERT_TRUE(AwaitLine("OK")) << "the modem cancels the SMS";
    EXPECT_NE(logBuffer_.Text().find("SMS cancelled"), std::string::npos);
    SendSms("Button43");
    ASSERT_TRUE(AwaitLine("REQ:0880"));
    EXPECT_EQ(Written().last(), QStringLiteral("Analog8 Page1 Config Received"));
    EXPECT_EQ(shown_.size(), 1);
}

TEST_F(SimModemTest, GprsSettingsAreAnsweredAsFreeText) {
    Open();
    SetUpModem();
    SendSms("Button112");  // "Program GPRS1 via SMS"
    ASSERT_TRUE(AwaitLine("GPRS settings 1 stored"));
    const QStringList logged = Written();
    ASSERT_GE(logged.size(), 2);
    EXPECT_EQ(logged.mid(logged.size() - 2),
              (QStringList{"From:+27820000061", "SMS Message:GPRS settings 1 stored"}));
}

TEST_F(SimModemTest, APollDueWhileABodyIsPendingLeavesTheSmsIntact) {
    Open();
    SetUpModem();
    auto* const status = Named<TAbColBitBtn>("StatusRequestButton");
    status->SetEnabled(true);
    status->SetChecked(true);
    clock_.Advance(900);
    SendSms("Button43");  // the poll falls due 100 ms after the click
    ASSERT_TRUE(AwaitLine("REQ:0880"));
    const std::vector<std::string> received = Received();
    EXPECT_NE(std::find(received.begin(), received.end(), "ppw*40528#SMSconfr*0880#"),
              received.end());
    EXPECT_EQ(Written().last(), QStringLiteral("Analog8 Page1 Config Received"));
}

TEST_F(SimModemTest, TheClockSmsSetsTheControllersClock) {
    clock_.SetNow(EncodeDate(2015, 7, 5) + EncodeTime(9, 3, 7, 0));
    StartSimulator(std::string(), std::nullopt, SimMode::Modem);
    // The controller's clock set apart, to 1 January 2001, before the tool opens the port.
    std::string pending;
    simwire::WriteAll(Sim().SlaveFd(), "AT+CMGF=1;+CMGS=\"1\"\r\n");
    ASSERT_EQ(simwire::ReadUntil(Sim().SlaveFd(), pending, "> "), "\r\n> ");
    simwire::WriteAll(Sim().SlaveFd(), "ppw*40528#setrtc*0000000101011#\x1A");
    ASSERT_TRUE(simwire::ReadUntil(Sim().SlaveFd(), pending, "OK\r\n"));
    Open();
    SetUpModem();
    // A request's answer carries the controller's time in its header.
    SendSms("Button43");
    ASSERT_TRUE(AwaitLine("+CMT:"));
    EXPECT_NE(lines_[found_].find("\"01/01/01,00:00"), std::string::npos) << lines_[found_];

    Click("AdvSmoothButton12");
    ASSERT_TRUE(AwaitLine("Date/Time set"));
    const AnsiString header = lines_[found_ - 1];
    EXPECT_NE(header.find("\"15/07/05,09:03:0"), std::string::npos) << header;
    EXPECT_EQ(Named<TAdvEdit>("SMSCommandText")->Text(),
              QStringLiteral("ppw*40528#setrtc*0903070507157#"));
}

TEST_F(SimModemTest, ADataCallCarriesTheCableProtocolUntilTheHangUp) {
    Open();
    Click("AdvSmoothButton4");  // "Connect to Remote Quorvan"
    ASSERT_TRUE(AwaitLine("CONNECT"));
    Click("AdvSmoothButton1");  // "Activate Data Communications"
    ASSERT_TRUE(AwaitLine("*CPCTP"));
    EXPECT_TRUE(Written().contains(QStringLiteral("Ready to control using Data Call")));

    Click("Read_Button");
    ASSERT_TRUE(AwaitLine("*CPER10C0"));
    EXPECT_EQ(Received().size(), 1u + 1u + 65u) << "dial, activation, the whole chain";
    EXPECT_FALSE(ChainProgressVisible(Form()));

    // The chain made the poll available; it runs while the user hangs up.
    Named<TAbColBitBtn>("StatusRequestButton")->SetChecked(true);
    clock_.Advance(1000);
    ASSERT_TRUE(AwaitLine("Quorv"));
    clock_.Advance(200);
    Click("AdvSmoothButton9");  // "Disconnect Remote Quorvan"
    const std::uint64_t before = Sim().BytesHandled();
    clock_.Advance(900);  // 1.1 s after the last poll: "+++"
    SimTakes(before + 3);
    clock_.Advance(1000);
    ASSERT_TRUE(AwaitLine("OK")) << "the escape's guard time passed";
    clock_.Advance(1000);  // 2 s after "+++": "ATH"
    ASSERT_TRUE(AwaitLine("OK"));
    EXPECT_NE(logBuffer_.Text().find("call ended"), std::string::npos) << logBuffer_.Text();

    Named<TAdvEdit>("SMSCommandText")->SetText(QStringLiteral("ATO"));
    Click("AdvSmoothButton8");
    ASSERT_TRUE(AwaitLine("NO CARRIER"));
    EXPECT_TRUE(shown_.isEmpty()) << shown_.join(u'|').toStdString();
}

}  // namespace
