// Each fault switch, seen from the port.
#include "tests/kit/SimFixture.h"
#include "tools/sim/DefaultImage.h"
#include "tools/sim/FaultPlan.h"
#include "tools/sim/SimError.h"

#include <gmock/gmock.h>

namespace {

using ::testing::MatchesRegex;

// Each test starts the simulator with a switch text, sends commands over the port and compares the
// answers with those of an undisturbed controller. The number in a switch counts from 1.
class FaultSwitch : public SimFixture {
protected:
    void StartWith(std::string_view switches) {
        SimulatorSettings settings;
        // The faults have to be in the settings before the simulator starts with them.
        settings.faults.Add(switches);
        StartSimulator(settings);
    }
    // The digits are the address as the answer spells it and must agree with the numeric one. An
    // answer is 5 + 4 + 128 + 2 = 139 bytes long.
    static std::string PageAnswer(std::uint32_t address, const char* digits) {
        return std::string("*CPER") + digits + DefaultImage().Hex(address) + "\r\n";
    }
};

TEST_F(FaultSwitch, DropLosesTheNthAnswerOnly) {
    StartWith("drop=2");
    SendCommand("*PCER0000");
    SendCommand("*PCER0040");
    SendCommand("*PCER0080");
    EXPECT_EQ(ReadLine(), PageAnswer(0x0000, "0000"));
    EXPECT_EQ(ReadLine(), PageAnswer(0x0080, "0080"));
}

// ReadLine puts the pieces together again, so only the write count shows the split. The status
// line is longer than 8 bytes and adds at least two writes to the 18 of the page.
TEST_F(FaultSwitch, SplitSendsEachLineInSeveralWritesIntact) {
    StartWith("split");
    SendCommand("*PCER0000");
    SendCommand("*PCGD");
    EXPECT_EQ(ReadLine(), PageAnswer(0x0000, "0000"));
    EXPECT_THAT(ReadLine().value_or(""), MatchesRegex("Quorv.*;\r\n"));
    // 139 bytes in chunks of at most 8 take at least 18 writes.
    EXPECT_GE(Sim().WritesMade(), 18u + 2u);
}

TEST_F(FaultSwitch, NoiseLineGoesBeforeEveryAnswer) {
    StartWith("noise");
    for (const char* address : {"0000", "0040"}) {
        SendCommand(std::string("*PCER") + address);
        // A tilde, then 8 to 40 printable ASCII characters, so noise can't be taken for an answer,
        // which starts with an asterisk.
        EXPECT_THAT(ReadLine().value_or(""), MatchesRegex("~[ -~]{8,40}\r\n"));
        EXPECT_THAT(ReadLine().value_or(""), MatchesRegex(std::string("\\*CPER") + address + ".*"));
    }
}

TEST_F(FaultSwitch, LongLineOfMoreThan999CharactersBeforeTheNthLine) {
    StartWith("long=2");
    SendCommand("*PCER0000");
    SendCommand("*PCER0040");
    EXPECT_EQ(ReadLine(), PageAnswer(0x0000, "0000"));
    const auto longLine = ReadLine();
    ASSERT_TRUE(longLine);
    // The two characters taken off are the CR LF, which don't count towards the length.
    EXPECT_GT(longLine->size() - 2, 999u);
    EXPECT_EQ(longLine->find('\r'), longLine->size() - 2) << "one line, one line end";
    EXPECT_EQ(ReadLine(), PageAnswer(0x0040, "0040"));
}

TEST_F(FaultSwitch, NulGoesIntoTheNthLine) {
    StartWith("nul=1");
    SendCommand("*PCCTP40528#");
    SendCommand("*PCCTP40528#");
    // The length is given because a plain literal would end at the NUL: 6 characters, the NUL and
    // CR LF make 9.
    EXPECT_EQ(ReadLine(), std::string("*CPCTP\0\r\n", 9));
    EXPECT_EQ(ReadLine(), "*CPCTP\r\n");
}

TEST_F(FaultSwitch, HangUpAfterTheNthLine) {
    StartWith("hangup=2");
    SendCommand("*PCCTP40528#");
    SendCommand("*PCCTP40528#");
    EXPECT_EQ(ReadLine(), "*CPCTP\r\n");
    EXPECT_EQ(ReadLine(), "*CPCTP\r\n");
    // Both answers are read first, which shows that the second line still arrives whole before the
    // port hangs up.
    EXPECT_TRUE(simwire::WaitHangUp(PortFd()));
    EXPECT_TRUE(Sim().HungUp());
}

TEST_F(FaultSwitch, SdFreEndsEveryDay) {
    StartWith("sdfre");
    for (const char* day : {"150701", "150702"}) {
        SendCommand(std::string("*SDCR") + day);
        std::string line;
        do {
            line = ReadLine().value_or("<none>");
        } while (line.starts_with("*SDREC"));
        EXPECT_EQ(line, "*SDFRE\r\n");
    }
}

TEST_F(FaultSwitch, GarbleTurnsTheLastHexDigitOfTheNthLineIntoG) {
    StartWith("garble=2");
    SendCommand("*PCER0000");
    SendCommand("*PCER0040");
    SendCommand("*PCER0080");
    EXPECT_EQ(ReadLine(), PageAnswer(0x0000, "0000"));
    std::string garbled = PageAnswer(0x0040, "0040");
    // The last two characters are CR LF, so the last hex digit is the third from the end, index
    // 136 of 139.
    garbled[garbled.size() - 3] = 'G';
    EXPECT_EQ(ReadLine(), garbled);
    EXPECT_EQ(ReadLine(), PageAnswer(0x0080, "0080"));
}

TEST_F(FaultSwitch, DupSendsTheNthLineTwice) {
    StartWith("dup=1");
    SendCommand("*PCER0000");
    SendCommand("*PCER0040");
    EXPECT_EQ(ReadLine(), PageAnswer(0x0000, "0000"));
    EXPECT_EQ(ReadLine(), PageAnswer(0x0000, "0000"));
    EXPECT_EQ(ReadLine(), PageAnswer(0x0040, "0040"));
}

TEST_F(FaultSwitch, ShortKeepsTheFirstHalfOfTheNthLineAndItsLineEnd) {
    StartWith("short=1");
    SendCommand("*PCER0000");
    SendCommand("*PCER0040");
    const std::string whole = PageAnswer(0x0000, "0000");
    // Without its line end the answer has 137 characters, and half of that rounds down to 68: the
    // 9 of "*CPER0000" and 59 page digits.
    EXPECT_EQ(ReadLine(), whole.substr(0, (whole.size() - 2) / 2) + "\r\n");
    EXPECT_EQ(ReadLine(), PageAnswer(0x0040, "0040"));
}

TEST_F(FaultSwitch, MuteSendsNothingAfterTheNthLineAndKeepsThePortOpen) {
    StartWith("mute=1");
    SendCommand("*PCER0000");
    SendCommand("*PCER0040");
    Settle();
    EXPECT_EQ(ReadLine(), PageAnswer(0x0000, "0000"));
    // Silence alone would also fit a closed port, so the check after this one tells mute from
    // hangup.
    EXPECT_EQ(ReadLine(std::chrono::milliseconds(200)), std::nullopt);
    EXPECT_FALSE(Sim().HungUp());
}

TEST(FaultPlan, ReadsEverySwitch) {
    FaultPlan plan;
    // The switch "long" stands without a number here and counts as 1, unlike "drop" or "hangup",
    // which are refused without one.
    plan.Add("drop=3,split,noise,long,nul=4,hangup=10,sdfre,garble=5,dup=6,short=7,mute=8");
    EXPECT_EQ(plan.garbleLine, 5);
    EXPECT_EQ(plan.duplicateLine, 6);
    EXPECT_EQ(plan.shortLine, 7);
    EXPECT_EQ(plan.muteAfter, 8);
    EXPECT_EQ(plan.dropLine, 3);
    EXPECT_TRUE(plan.split);
    EXPECT_TRUE(plan.noise);
    EXPECT_EQ(plan.longLineBefore, 1);
    EXPECT_EQ(plan.nulLine, 4);
    EXPECT_EQ(plan.hangUpAfter, 10);
    EXPECT_TRUE(plan.sdDayEndsFree);
}

TEST(FaultPlan, RejectsBadSwitchesWithTheirName) {
    // The cases cover a missing, zero, negative or non-numeric count, text after the number, a
    // value given to a plain on/off switch, and an unknown name.
    for (const char* switches :
         {"drop", "drop=0", "drop=x", "drop=3x", "hangup", "split=2", "sdfre=1", "explode",
          "long=-1", "garble", "dup=0", "short=x", "mute"}) {
        SCOPED_TRACE(switches);
        FaultPlan plan;
        try {
            plan.Add(switches);
            ADD_FAILURE() << "accepted";
        } catch (const ESimError& error) {
            // "drop=3x" gives "drop"; without an equals sign find returns npos and substr keeps
            // the whole text, as for "explode".
            const std::string name =
                std::string(switches).substr(0, std::string(switches).find('='));
            EXPECT_TRUE(error.Message().contains(QString::fromStdString(name)))
                << error.Message().toStdString();
        }
    }
}

}  // namespace
