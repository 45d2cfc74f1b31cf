// The controller on a direct cable, driven over a raw pseudo-terminal.
#include "tests/kit/FakeClock.h"
#include "tests/kit/SimFixture.h"
#include "tools/sim/CivilTime.h"
#include "tools/sim/DefaultImage.h"
#include "tools/sim/HexText.h"
#include "tools/sim/SdCardLog.h"

#include <gmock/gmock.h>

#include <regex>

namespace {

using ::testing::MatchesRegex;
using namespace std::chrono_literals;

class CableProtocol : public SimFixture {
protected:
    void SetUp() override { StartSimulator(); }

    // Sends a command and returns the one line that answers it.
    std::string Ask(std::string_view command) {
        SendCommand(command);
        return ReadLine().value_or("<no answer>");
    }

    // Fields of a status line as tag -> value, read the way the tool reads them: from the
    // first occurrence of the tag up to the next ";".
    static std::string Field(const std::string& line, const std::string& tag) {
        const std::size_t at = line.find(tag);
        if (at == std::string::npos) {
            return "<absent>";
        }
        const std::size_t end = line.find(';', at + tag.size());
        return end == std::string::npos ? "<unterminated>"
                                        : line.substr(at + tag.size(), end - at - tag.size());
    }

    FakeClock clock_{ToDays(2026, 12, 12, 11, 39, 4)};

    static TDateTime ToDays(int year, int month, int day, int hour, int minute, int second) {
        return *FromCivil(CivilTime{year, month, day, hour, minute, second, 0});
    }
};

TEST_F(CableProtocol, ReadsAPageAsUpperCaseHex) {
    const std::string answer = Ask("*PCER0000");
    EXPECT_EQ(answer, "*CPER0000" + DefaultImage().Hex(0x0000) + "\r\n");
    EXPECT_THAT(answer, MatchesRegex("\\*CPER0000[0-9A-F]{128}\r\n"));
    // The system page carries the default programming password "40528".
    EXPECT_EQ(Ask("*PCER0E00").substr(9, 10), "3430353238");
}

TEST_F(CableProtocol, WrittenPageIsReadBack) {
    std::string page;
    for (int byte = 0; byte < 64; ++byte) {
        page += hextext::FromNumber(std::uint32_t(byte * 37 + 11), 2);
    }
    EXPECT_EQ(Ask("*PCEW0040" + page), "*CPEW0040\r\n");
    EXPECT_EQ(Ask("*PCER0040"), "*CPER0040" + page + "\r\n");
    // Lower-case digits are accepted; the answer is upper case.
    std::string lower = page;
    std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
    EXPECT_EQ(Ask("*PCEW10c0" + lower), "*CPEW10C0\r\n");
    EXPECT_EQ(Ask("*PCER10C0"), "*CPER10C0" + page + "\r\n");
}

TEST_F(CableProtocol, EveryCommandGetsItsAnswer) {
    const std::string zeros(128, '0');
    const std::pair<std::string, std::string> table[] = {
        {"*PCER0AC0", "\\*CPER0AC0[0-9A-F]{128}\r\n"},
        {"*PCEW0B00" + zeros, "\\*CPEW0B00\r\n"},
        {"*PCGD", "Quorv[^\r\n]*;\r\n"},
        {"*PCCTR0904030507157", "\\*CPCTR\r\n"},
        {"*PCCTC", "\\*CPCTC[0-9]+(,[0-9]+){7}#\r\n"},
        {"*PCCTH", "\\*CPCTH[0-9]+:[0-9]{2}(,[0-9]+:[0-9]{2}){7}#\r\n"},
        {"*PCCTP40528#", "\\*CPCTP\r\n"},
        {"*PCCTP40529#", "\\*CPCTp\r\n"},
        {"*PCCTP#", "\\*CPCTp\r\n"},
        {"*PCSSRQV-42", "\\*CPSSRQV-42\r\n"},
        {"*PCSSPSite 7", "\\*CPSSPSite 7\r\n"},
        {"*SDCR150701", "(\\*SDREC[^\r\n]{9,}\r\n)*\\*SDEND\r\n"},
    };
    // Each answer line, SD-card records and end of day together, matches its pattern.
    for (const auto& [command, pattern] : table) {
        SCOPED_TRACE(command);
        SendCommand(command);
        std::string answer;
        do {
            const auto line = ReadLine();
            ASSERT_TRUE(line) << "no answer";
            answer += *line;
        } while (answer.starts_with("*SDREC") && !answer.ends_with("*SDEND\r\n"));
        EXPECT_TRUE(std::regex_match(answer, std::regex(pattern))) << answer;
    }
}

TEST_F(CableProtocol, MalformedOrUnknownCommandsGetNoAnswerAndDoNotDisturbTheNext) {
    const std::string page(128, 'A');
    const std::string noAnswer[] = {
        "*PCER0000",                                  // without the password field
        "*PCER0000TLG*22196",                         // password field cut short
        "*PCXX0000TLG*22196#",                        // unknown command
        "*PCER0020TLG*22196#",                        // not a page address
        "*PCER1100TLG*22196#",                        // past the last page
        "*PCER00G0TLG*22196#",                        // not hexadecimal
        "*PCER000TLG*22196#",                         // address too short
        "*PCEW0040" + page.substr(2) + "TLG*22196#",  // page too short
        "*PCEW0040" + page + "ZZTLG*22196#",          // page too long
        "*PCCTR2504030507157TLG*22196#",              // hour 25
        "*PCCTR0904030507151TLG*22196#",              // 5 July 2015 was a Sunday, not a Monday
        "*PCCTR09040305071TLG*22196#",                // fields missing
        "*PCCTCxTLG*22196#",                          // counters take no argument
        "*PCCTP40528TLG*22196#",                      // password without its "#"
        "*PCSSXQV1TLG*22196#",                        // neither R nor P
        "*PCSSRTLG*22196#",                           // empty serial number
        "*PCSSRA;BTLG*22196#",                        // ";" would break the status line
        "*PCSSR" + std::string(33, 'S') + "TLG*22196#",
        "*PCGDxTLG*22196#",
        "*SDCR151301TLG*22196#",  // month 13
        "*SDCR1507TLG*22196#",
        " *PCER0000TLG*22196#",  // commands start at the line's first character
        "AT",
        "AT+CMGF=1;+CNMI=2,2,0,0,0;+CLIP=1;+CRC=1",
        std::string(2000, '*'),  // over-long garbage
        std::string("*PCER\0"
                    "000TLG*22196#",
                    19),
    };
    for (const std::string& line : noAnswer) {
        SCOPED_TRACE(line.substr(0, 60));
        Send(line + "\r\n");
        EXPECT_EQ(Ask("*PCER0040"), "*CPER0040" + DefaultImage().Hex(0x0040) + "\r\n");
    }
    // A page write with bad data leaves the page as it was.
    Send("*PCEW0040" + std::string(126, '1') + "XYTLG*22196#\r\n");
    EXPECT_EQ(Ask("*PCER0040"), "*CPER0040" + DefaultImage().Hex(0x0040) + "\r\n");
}

TEST_F(CableProtocol, LinesMayArriveSplitAndEndInCrOrLf) {
    Send("*PCER");
    Send("0000TLG*2");
    Send("2196#\r");
    EXPECT_THAT(ReadLine().value_or(""), MatchesRegex("\\*CPER0000[0-9A-F]{128}\r\n"));
    Send("\n*PCER0040TLG*22196#\n*PCER0080TLG*22196#\r\n");
    EXPECT_THAT(ReadLine().value_or(""), MatchesRegex("\\*CPER0040.*"));
    EXPECT_THAT(ReadLine().value_or(""), MatchesRegex("\\*CPER0080.*"));
}

TEST_F(CableProtocol, StatusLineCarriesEveryFieldTheToolReads) {
    const std::string line = Ask("*PCGD");
    ASSERT_TRUE(line.starts_with("Quorv"));
    ASSERT_TRUE(line.ends_with(";\r\n"));
    const char* const tags[] = {
        "AN[1]:", "AN[2]:", "AN[3]:",  "AN[4]:", "AN[5]:", "AN[6]:",   "AN[7]:",
        "AN[8]:", "AN[9]:", "AN[10]:", "CHG:",   "BAT:",   "BATLOAD:", "Quorvan-DT:",
        "SN:",    "Ver:",   "SDC:",    "Mode:",  "HSM:",   "HSMCT:",   "HSMPCT:",
        "Sig:",   "MI:",    "Tamper:", "Link:",  "In:",    "OUT:"};
    for (const std::string tag : tags) {
        SCOPED_TRACE(tag);
        const std::string value = Field(line, tag);
        EXPECT_FALSE(value.empty());
        EXPECT_NE(value, "<absent>");
        EXPECT_NE(value, "<unterminated>");
    }
    for (int channel = 1; channel <= 10; ++channel) {
        EXPECT_THAT(Field(line, "AN[" + std::to_string(channel) + "]:"),
                    MatchesRegex("[0-9]+\\.[0-9]"));
    }
    for (const char* tag : {"CHG:", "BAT:", "BATLOAD:", "Sig:"}) {
        EXPECT_THAT(Field(line, tag), MatchesRegex("[0-9]+")) << tag;
    }
    EXPECT_THAT(Field(line, "In:"), MatchesRegex("[1-][2-][3-][4-][5-][6-][7-][8-]"));
    EXPECT_EQ(Field(line, "OUT:"), "--------");
    EXPECT_EQ(Field(line, "SDC:"), "0");
    EXPECT_EQ(Field(line, "Quorvan-DT:"), "12/12/26 11:39:04");
}

TEST_F(CableProtocol, StatusShowsOutputsClockAndSerialNumberSet) {
    SendCommand("*PCSO85");  // no answer of its own
    EXPECT_EQ(Ask("*PCCTR0904030507157"), "*CPCTR\r\n");
    // A serial number that looks like a field does not hide the real one.
    EXPECT_EQ(Ask("*PCSSPOUT:11111111"), "*CPSSPOUT:11111111\r\n");
    clock_.Advance(61000);
    const std::string line = Ask("*PCGD");
    EXPECT_EQ(Field(line, "OUT:"), "1-1----1");
    EXPECT_EQ(Field(line, "Quorvan-DT:"), "05/07/15 09:05:04");
    EXPECT_EQ(Field(line, "SN:"), "OUT:11111111");
}

TEST_F(CableProtocol, SerialNumberWithResetClearsCountersAndHourMeters) {
    for (int poll = 0; poll < 40; ++poll) {
        Ask("*PCGD");  // inputs change, counters count
        clock_.Advance(10 * 60 * 1000);
    }
    EXPECT_NE(Ask("*PCCTC"), "*CPCTC0,0,0,0,0,0,0,0#\r\n");
    EXPECT_EQ(Ask("*PCSSPKEEP"), "*CPSSPKEEP\r\n");
    EXPECT_NE(Ask("*PCCTC"), "*CPCTC0,0,0,0,0,0,0,0#\r\n");
    EXPECT_NE(Ask("*PCCTH"), "*CPCTH0:00,0:00,0:00,0:00,0:00,0:00,0:00,0:00#\r\n");
    EXPECT_EQ(Ask("*PCSSRNEW"), "*CPSSRNEW\r\n");
    EXPECT_EQ(Ask("*PCCTC"), "*CPCTC0,0,0,0,0,0,0,0#\r\n");
    EXPECT_EQ(Ask("*PCCTH"), "*CPCTH0:00,0:00,0:00,0:00,0:00,0:00,0:00,0:00#\r\n");
}

// Collects the answer lines of one SD-card day, the end-of-day line included.
class SdCardDays : public CableProtocol {
protected:
    std::vector<std::string> Day(const std::string& yymmdd) {
        SendCommand("*SDCR" + yymmdd);
        std::vector<std::string> lines;
        while (lines.empty() || lines.back().starts_with("*SDREC")) {
            const auto line = ReadLine();
            if (!line) {
                ADD_FAILURE() << "the day did not end";
                break;
            }
            lines.push_back(*line);
        }
        return lines;
    }
};

TEST_F(SdCardDays, RecordsThenExactlyOneEndOfDay) {
    const SdCardLog log(1);
    int fullDays = 0, emptyDays = 0;
    for (int day = 1; day <= 20; ++day) {
        char yymmdd[8];
        std::snprintf(yymmdd, sizeof yymmdd, "2607%02d", day);
        SCOPED_TRACE(yymmdd);
        const std::vector<std::string> lines = Day(yymmdd);
        const auto records = log.Day(2026, 7, day);
        ASSERT_EQ(lines.size(), records.size() + 1);
        for (std::size_t index = 0; index < records.size(); ++index) {
            EXPECT_EQ(lines[index], "*SDREC" + records[index] + "\r\n");
            EXPECT_GE(lines[index].size() - 1, 16u) << "a record line has at least 16 characters";
        }
        EXPECT_EQ(lines.back(), "*SDEND\r\n");
        (records.empty() ? emptyDays : fullDays)++;
    }
    EXPECT_GT(fullDays, 0);
    EXPECT_GT(emptyDays, 0) << "some days have no records";
    // The same day gives the same records again.
    EXPECT_EQ(Day("260703"), Day("260703"));
}

TEST(SdCardLog, SameSeedSameRecordsOtherSeedOthers) {
    EXPECT_EQ(SdCardLog(5).Day(2015, 7, 1), SdCardLog(5).Day(2015, 7, 1));
    bool differs = false;
    for (int day = 1; day <= 10 && !differs; ++day) {
        differs = SdCardLog(5).Day(2015, 7, day) != SdCardLog(6).Day(2015, 7, day);
    }
    EXPECT_TRUE(differs);
}

}  // namespace
