// The GSM modem in front of the controller, driven over a raw pseudo-terminal.
#include "tests/kit/FakeClock.h"
#include "tests/kit/SimFixture.h"
#include "tools/sim/DefaultImage.h"

#include <gmock/gmock.h>

namespace {

using ::testing::MatchesRegex;

constexpr char kCtrlZ = '\x1A';
const std::string kSetUp = "AT+CMGF=1;+CNMI=2,2,0,0,0;+CLIP=1;+CRC=1\r\n";
const std::string kSmsHeader = "AT+CMGF=1;+CMGS=\"0821234567\"\r\n";

class Modem : public SimFixture {
protected:
    void SetUp() override {
        SimulatorSettings settings;
        settings.mode = SimMode::Modem;
        StartSimulator(settings);
    }

    std::string Command(const std::string& line) {
        Send(line);
        return ReadResult().value_or("<no result>");
    }

    // Sends an SMS as the tool does: header, then body and Ctrl-Z; returns the results of the
    // send ("+CMGS: n", "OK").
    std::vector<std::string> SendSms(const std::string& body) {
        Send(kSmsHeader);
        EXPECT_EQ(ReadCount(4), "\r\n> ");
        Send(body + kCtrlZ);
        return {ReadResult().value_or("<none>"), ReadResult().value_or("<none>")};
    }

    // The next "+CMT:" header and its body line.
    std::pair<std::string, std::string> ReadSms() {
        const std::string header = ReadResult().value_or("<no header>");
        const std::string body = ReadLine().value_or("<no body>");
        return {header, body};
    }

    FakeClock clock_;
};

TEST_F(Modem, AnswersCommandLinesWithFramedResults) {
    const std::pair<std::string, std::string> table[] = {
        {"AT\r", "OK"},
        {"at\r\n", "OK"},
        {kSetUp, "OK"},
        {"AT+CMGF?\r", "+CMGF: 1"},
        {"ATE0V1\r", "OK"},
        {"AT+CSQ\r", "+CSQ: 20,0"},
        {"AT+XYZ\r", "ERROR"},
        {"AT+CMGF=7\r", "ERROR"},
        {"AT+CNMI=2,9\r", "ERROR"},
        {"ATH\r", "OK"},
        {"ATO\r", "NO CARRIER"},
        {"ATD\r", "ERROR"},
        {"ATD0821234567;\r", "NO CARRIER"},
        {"AT" + std::string(600, 'E') + "\r", "ERROR"},
    };
    for (const auto& [line, result] : table) {
        SCOPED_TRACE(line.substr(0, 40));
        EXPECT_EQ(Command(line), result);
        if (line.starts_with("AT+CMGF?")) {
            EXPECT_EQ(ReadResult(), "OK");
        }
        if (line.starts_with("AT+CSQ")) {
            EXPECT_EQ(ReadResult(), "OK");
        }
    }
}

TEST_F(Modem, TextThatIsNoCommandGetsNoResult) {
    Send("*PCER0000TLG*22196#\r\nhello\r\n");
    EXPECT_EQ(Command("AT\r"), "OK");
}

TEST_F(Modem, SmsPageRequestIsAnsweredWithTheReqBody) {
    EXPECT_EQ(Command(kSetUp), "OK");
    const auto results = SendSms("ppw*40528#SMSconfr*0aC0#");
    EXPECT_EQ(results[0], "+CMGS: 1");
    EXPECT_EQ(results[1], "OK");
    const auto [header, body] = ReadSms();
    EXPECT_THAT(header, MatchesRegex("\\+CMT: \"\\+[0-9]+\",,\"[0-9/,:+]+\""));
    EXPECT_EQ(body, "REQ:0AC0MEM:" + DefaultImage().Hex(0x0AC0) + ";\r\n");
}

TEST_F(Modem, SmsPageWriteProgramsThePage) {
    EXPECT_EQ(Command(kSetUp), "OK");
    const std::string page = std::string(64, '4') + std::string(64, 'b');
    SendSms("ppw*40528#SMSconfw*0e40" + page + "#");
    const auto [header, body] = ReadSms();
    std::string upper = page;
    std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
    EXPECT_EQ(body, "PRG:0E40MEM:" + upper + ";\r\n");
    EXPECT_EQ(Sim().Image().Hex(0x0E40), upper);
}

TEST_F(Modem, HeaderBodyAndCtrlZInOneWrite) {
    EXPECT_EQ(Command(kSetUp), "OK");
    Send(kSmsHeader + "ppw*40528#SMSconfr*0000#" + kCtrlZ);
    EXPECT_EQ(ReadCount(4), "\r\n> ");
    EXPECT_EQ(ReadResult(), "+CMGS: 1");
    EXPECT_EQ(ReadResult(), "OK");
    EXPECT_EQ(ReadSms().second, "REQ:0000MEM:" + DefaultImage().Hex(0x0000) + ";\r\n");
}

TEST_F(Modem, SmsBodiesWithoutPageAnswers) {
    EXPECT_EQ(Command(kSetUp), "OK");
    const std::pair<std::string, std::string> table[] = {
        {"ppw*40528#pgprs1*10.0.0.1,50000,1,1,apn,user,pw,1,1,login;#", "GPRS settings 1 stored"},
        {"ppw*40528#pgprs2*8.8.8.8,8.8.4.4,server.example,0820000000;#", "GPRS settings 2 stored"},
        {"ppw*40528#setgprs*1#", "GPRS enabled"},
        {"ppw*40528#setgprs*0#", "GPRS disabled"},
        {"ppw*40528#setrtc*0903070507157#", "Date/Time set"},
    };
    for (const auto& [body, answer] : table) {
        SCOPED_TRACE(body);
        SendSms(body);
        EXPECT_EQ(ReadSms().second, answer + "\r\n");
    }
}

TEST_F(Modem, UnansweredSmsBodies) {
    EXPECT_EQ(Command(kSetUp), "OK");
    const std::string noAnswer[] = {
        "ppw*40529#SMSconfr*0000#",                              // wrong password
        "ppw*#SMSconfr*0000#",                                   // empty password
        "ppw*40528#SMSconfr*0020#",                              // not a page address
        "ppw*40528#SMSconfw*0040" + std::string(10, '0') + "#",  // page too short
        "ppw*40528#setrtc*0903070507151#",                       // wrong weekday
        "ppw*40528#hello#",
        "Test Message",
    };
    for (const std::string& body : noAnswer) {
        SCOPED_TRACE(body);
        const auto results = SendSms(body);
        EXPECT_EQ(results[1], "OK");
        // Nothing follows the send: the next result is the one of the next command.
        EXPECT_EQ(Command("AT\r"), "OK");
    }
    EXPECT_EQ(Sim().Image(), DefaultImage());
}

TEST_F(Modem, SmsNeedsTextModeAndDirectDeliveryForCmt) {
    EXPECT_EQ(Command("AT+CMGS=\"0821234567\"\r\n"), "ERROR");  // still in PDU mode
    EXPECT_EQ(Command("AT+CMGF=1\r\n"), "OK");
    EXPECT_EQ(Command("AT+CMGS=\"\"\r\n"), "ERROR");
    SendSms("ppw*40528#SMSconfr*0000#");
    EXPECT_EQ(ReadResult(), "+CMTI: \"SM\",1");  // without +CNMI=2,2 the answer is stored
}

TEST_F(Modem, OverlongSmsIsRefusedAndEscapeCancels) {
    EXPECT_EQ(Command(kSetUp), "OK");
    Send(kSmsHeader);
    EXPECT_EQ(ReadCount(4), "\r\n> ");
    Send(std::string(161, 'x') + kCtrlZ);
    EXPECT_EQ(ReadResult(), "+CMS ERROR: 305");
    Send(kSmsHeader);
    EXPECT_EQ(ReadCount(4), "\r\n> ");
    Send("ppw*40528#SMSconfr*0000#\x1B");
    EXPECT_EQ(ReadResult(), "OK");
    EXPECT_EQ(Command("AT\r"), "OK");
}

class DataCall : public Modem {
protected:
    void Connect() {
        EXPECT_EQ(Command("ATD0821234567\r\n"), "CONNECT 9600");
        Settle();
    }
    // "+++" with the guard time of silence before and after it.
    void Escape() {
        Settle();
        clock_.Advance(1100);
        Send("+++");
        Settle();
        clock_.Advance(1100);
    }
};

TEST_F(DataCall, CarriesCableCommandsAndHangsUpCleanly) {
    Connect();
    SendCommand("*PCER0000");
    EXPECT_EQ(ReadLine(), "*CPER0000" + DefaultImage().Hex(0x0000) + "\r\n");
    SendCommand("*PCGD");
    EXPECT_THAT(ReadLine().value_or(""), MatchesRegex("Quorv.*;\r\n"));
    Send("AT\r\n");  // data for the controller, which ignores it
    Escape();
    EXPECT_EQ(ReadResult(), "OK");
    // Two seconds after "+++" the tool sends ATH.
    clock_.Advance(900);
    EXPECT_EQ(Command("ATH\r\n"), "OK");
    // Back in command state without a call: cable commands get nothing, AT gets OK.
    SendCommand("*PCER0000");
    EXPECT_EQ(Command("AT\r"), "OK");
    EXPECT_EQ(Command("ATO\r"), "NO CARRIER");
}

TEST_F(DataCall, EscapeKeepsTheCallForAto) {
    Connect();
    Escape();
    EXPECT_EQ(ReadResult(), "OK");
    EXPECT_EQ(Command("ATO\r"), "CONNECT 9600");
    SendCommand("*PCER0040");
    EXPECT_THAT(ReadLine().value_or(""), MatchesRegex("\\*CPER0040.*"));
}

TEST_F(DataCall, PlusesWithoutGuardTimeAreData) {
    Connect();
    const std::string command = "*PCSSP+++TLG*22196#\r\n";
    clock_.Advance(1100);
    Send(command);  // the "+" come right after other bytes: no escape
    EXPECT_EQ(ReadLine(), "*CPSSP+++\r\n");
    Send("+++");
    Settle();
    SendCommand("*PCGD");  // arrives within the guard time: the escape is off
    Settle();
    clock_.Advance(2000);
    // The held "+++" went to the controller ahead of the poll, which therefore is no command.
    SendCommand("*PCER0000");
    EXPECT_THAT(ReadLine().value_or(""), MatchesRegex("\\*CPER0000.*"));
}

TEST_F(DataCall, StatusPollsDuringHangUpKeepTheCall) {
    Connect();
    // The tool polls every second; "+++" falls between two polls, and the next poll and the
    // "ATH" two seconds later are data for the controller.
    SendCommand("*PCGD");
    EXPECT_THAT(ReadLine().value_or(""), MatchesRegex("Quorv.*"));
    clock_.Advance(400);
    Send("+++");
    Settle();
    clock_.Advance(600);
    SendCommand("*PCGD");
    Settle();
    clock_.Advance(1400);
    Send("ATH\r\n");
    Settle();
    clock_.Advance(2000);
    SendCommand("*PCGD");
    EXPECT_THAT(ReadLine().value_or(""), MatchesRegex("Quorv.*"));
}

}  // namespace
