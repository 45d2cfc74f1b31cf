// The chains against every fault of the simulator, reading and writing.
#include "comms/ChainWatch.h"
#include "comms/LinkIndicators.h"
#include "device/PageTable.h"
#include "edits/AdvEdit.h"
#include "serial/VaComm.h"
#include "tests/comms/ChainExpectations.h"
#include "tools/sim/DefaultImage.h"

#include <gtest/gtest.h>

namespace {

enum class Outcome {
    Raises,    // "No Hex-Number" after the faulty answer; nothing more is sent
    NoAnswer,  // the chain waits, then ends after 5 s
    HangUp,    // the port closes with the closed-state controls, then the chain ends
    Whole,     // every request once
    Twice,     // from the faulty answer on, every request twice
};

struct FaultCase {
    const char* faults;
    bool write;
    Outcome outcome;
    int requests;  // Raises, NoAnswer: requests sent in all; Twice: requests sent once
};

const String kNumber = QStringLiteral("+27821234567");

class FaultTableTest : public ChainFixture {
protected:
    // The factory image with a phone number of its own in page 0x0000.
    PageImage Image() {
        auto* const number = Named<TAdvEdit>("CellNumber1");
        number->SetText(kNumber);
        const ConfigPage page = FindPageByAddress(0)->Encode(Form());
        number->SetText(String());
        PageImage image = DefaultImage();
        std::copy(page.begin(), page.end(), image.At(0).begin());
        return image;
    }

    std::vector<std::string> Expected(const FaultCase& c) const {
        std::vector<std::string> heads;
        const std::string command = c.write ? "*PCEW" : "*PCER";
        const int count =
            c.outcome == Outcome::Whole || c.outcome == Outcome::Twice ? kChainPages : c.requests;
        for (int i = 0; i < count; ++i) {
            const std::string head = command + IntToHex(ChainAddresses()[i], 4).toStdString();
            heads.push_back(head);
            if (c.outcome == Outcome::Twice && i >= c.requests) {
                heads.push_back(head);
            }
        }
        return heads;
    }

    void Run(const FaultCase& c) {
        StartSimulator(c.faults, Image());
        OpenPort();
        if (c.write) {
            Click("Program_Button");
        } else {
            Click("Read_Button");
        }
        const std::vector<std::string> expected = Expected(c);
        auto* const port = Named<TVaComm>("ModemComPort");
        if (c.outcome == Outcome::HangUp) {
            ASSERT_TRUE(PumpUntil([&] { return !port->Active(); }));
        } else if (c.outcome == Outcome::Raises) {
            ASSERT_TRUE(PumpUntil([&] { return !shown_.isEmpty(); }));
        } else {
            ASSERT_TRUE(PumpUntil([&] { return Received().size() >= expected.size(); }))
                << Received().size();
        }
        PumpAWhile();
        if (c.outcome != Outcome::HangUp) {
            EXPECT_EQ(RequestHeads(), expected);
        }
        switch (c.outcome) {
            case Outcome::Raises:
                EXPECT_EQ(shown_, QStringList{"No Hex-Number"});
                break;
            case Outcome::NoAnswer:
            case Outcome::HangUp:
                EXPECT_TRUE(ChainProgressVisible(Form()));
                clock_.Advance(kChainAnswerWaitMs);
                EXPECT_FALSE(ChainProgressVisible(Form()));
                EXPECT_EQ(LinkStatus(Form()), kNoAnswerText);
                break;
            case Outcome::Whole:
            case Outcome::Twice:
                EXPECT_TRUE(shown_.isEmpty()) << shown_.join(u'|').toStdString();
                EXPECT_FALSE(ChainProgressVisible(Form()));
                break;
        }
        if (c.outcome == Outcome::HangUp) {
            EXPECT_FALSE(PortShownOpen(Form()));
            EXPECT_EQ(PortToggleCaption(Form()), QStringLiteral("Open Port"));
            EXPECT_FALSE(Named<TControl>("Read_Button")->Enabled());
            EXPECT_TRUE(Named<TControl>("CommsSetupButton")->Enabled());
        }
        if (!c.write) {
            EXPECT_EQ(Named<TAdvEdit>("CellNumber1")->Text(), kNumber) << "decoded pages stay";
        }
    }
};

class FaultTable : public FaultTableTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(FaultTable, ChainMeetsTheFault) {
    Run(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Faults, FaultTable,
                         ::testing::Values(FaultCase{"garble=3", false, Outcome::Raises, 3},
                                           FaultCase{"short=3", false, Outcome::Raises, 3},
                                           FaultCase{"garble=3", true, Outcome::Raises, 3},
                                           FaultCase{"drop=3", false, Outcome::NoAnswer, 3},
                                           FaultCase{"drop=3", true, Outcome::NoAnswer, 3},
                                           FaultCase{"mute=3", false, Outcome::NoAnswer, 4},
                                           FaultCase{"mute=3", true, Outcome::NoAnswer, 4},
                                           FaultCase{"short=3", true, Outcome::NoAnswer, 3},
                                           FaultCase{"hangup=3", false, Outcome::HangUp, 0},
                                           FaultCase{"hangup=3", true, Outcome::HangUp, 0},
                                           FaultCase{"dup=2", false, Outcome::Twice, 2},
                                           FaultCase{"dup=2", true, Outcome::Twice, 2},
                                           FaultCase{"split", false, Outcome::Whole, 0},
                                           FaultCase{"split", true, Outcome::Whole, 0},
                                           FaultCase{"noise", false, Outcome::Whole, 0},
                                           FaultCase{"noise", true, Outcome::Whole, 0},
                                           FaultCase{"nul=5", false, Outcome::Whole, 0},
                                           FaultCase{"nul=5", true, Outcome::Whole, 0},
                                           FaultCase{"long=5", false, Outcome::Whole, 0},
                                           FaultCase{"long=5", true, Outcome::Whole, 0}),
                         [](const ::testing::TestParamInfo<FaultCase>& info) {
                             std::string name = info.param.faults;
                             for (char& ch : name) {
                                 if (ch == '=') {
                                     ch = '_';
                                 }
                             }
                             return name + (info.param.write ? "_write" : "_read");
                         });

TEST_F(FaultTableTest, AfterADroppedAnswerANewClickRunsAWholeChain) {
    StartSimulator("drop=3", Image());
    OpenPort();
    Click("Read_Button");
    ASSERT_TRUE(PumpUntil([&] { return Received().size() == 3; }));
    PumpAWhile();
    clock_.Advance(kChainAnswerWaitMs);
    Click("Read_Button");
    ASSERT_TRUE(PumpUntil([&] { return Received().size() == 3 + kChainPages; }));
    PumpAWhile();
    const std::vector<std::string> whole = ChainRequests("*PCER");
    std::vector<std::string> expected(whole.begin(), whole.begin() + 3);
    expected.insert(expected.end(), whole.begin(), whole.end());
    EXPECT_EQ(Received(), expected);
}

}  // namespace
