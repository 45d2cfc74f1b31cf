// The chains against every fault of the simulator, reading and writing: how each ends, what
// the status bar says of it, and a read that ends early leaving the window as it was.
#include "comms/ChainRun.h"
#include "comms/ChainWatch.h"
#include "comms/LinkIndicators.h"
#include "device/PageTable.h"
#include "edits/AdvEdit.h"
#include "platform/core/NumberFormat.h"
#include "serial/VaComm.h"
#include "tests/comms/ChainExpectations.h"
#include "tools/sim/DefaultImage.h"

#include <gtest/gtest.h>

namespace {

enum class Outcome {
    Raises,    // "No Hex-Number" after the faulty answer ends the chain; nothing more is sent
    NoAnswer,  // the chain waits, then ends after 5 s
    HangUp,    // the port closes with the closed-state controls and the chain ends at once
    Whole,     // every request once
    Twice,     // from the faulty answer on, every request twice
};

// One row of the fault table. HangUp and Whole use neither count: a whole chain is always
// kChainPages requests, and a hang-up takes its pages from the lines handled.
struct FaultCase {
    const char* faults;
    bool write;
    Outcome outcome;
    int requests = 0;  // Raises, NoAnswer: requests sent in all; Twice: requests sent once
    int pages = 0;     // Raises, NoAnswer: the pages moved before the chain ended
};

const String kNumber = QStringLiteral("+27821234567");

class FaultTableTest : public ChainFixture {
protected:
    // The factory image with a phone number of its own in page 0x0000.
    PageImage Image() {
        // The number is put in the field only while page 0 is encoded, then cleared. The form
        // therefore starts without it, and finding it there later proves that a read brought it
        // in.
        auto* const number = Named<TAdvEdit>("CellNumber1");
        number->SetText(kNumber);
        const ConfigPage page = FindPageByAddress(0)->Encode(Form());
        number->SetText(String());
        PageImage image = DefaultImage();
        // Only page 0 is replaced; the other pages keep the default image.
        std::copy(page.begin(), page.end(), image.At(0).begin());
        return image;
    }

    // For Twice, the first c.requests addresses appear once and the later ones in pairs: with 2,
    // that is 2 + 63 * 2 = 128 heads for 65 pages. HangUp yields an empty list, which Run does not
    // compare.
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

    // Drives one fault from click to final state. The fatal checks leave only this method, so a
    // caller should do nothing after it that relies on the chain having ended.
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
            // Waits for at least the expected number, because the exact comparison comes later and
            // reports a surplus more clearly than a timeout would.
            ASSERT_TRUE(PumpUntil([&] { return Received().size() >= expected.size(); }))
                << Received().size();
        }
        // Gives late answers and unwanted extra requests time to arrive; without it a chain that
        // sends too much could still pass.
        PumpAWhile();
        // How many requests get out before a hang-up depends on timing, so they are not compared.
        if (c.outcome != Outcome::HangUp) {
            EXPECT_EQ(RequestHeads(), expected);
        }
        const PageChainKind kind = c.write ? PageChainKind::Write : PageChainKind::Read;
        // A hang-up may overtake the answer sent just before it: its pages are those handled.
        const int pages = c.outcome == Outcome::HangUp ? LinesHandled() : c.pages;
        const String stopped = ChainStoppedText(kind, pages);
        switch (c.outcome) {
            case Outcome::Raises:
                EXPECT_EQ(shown_, QStringList{"No Hex-Number"});
                EXPECT_EQ(LinkStatus(Form()), QStringLiteral("No Hex-Number. ") + stopped);
                break;
            case Outcome::NoAnswer:
                // The chain must still be waiting here, since the fake clock has not moved; the
                // next step lets the answer time run out.
                EXPECT_TRUE(ChainProgressVisible(Form()));
                clock_.Advance(kChainAnswerWaitMs);
                EXPECT_EQ(LinkStatus(Form()), kNoAnswerText + QStringLiteral(". ") + stopped);
                break;
            case Outcome::HangUp:
                // Only a lower bound can be set, as the count varies with timing; the status text
                // must still name the same count.
                EXPECT_GE(pages, 2);
                // At once: no time passes on the fake clock.
                EXPECT_EQ(LinkStatus(Form()), QStringLiteral("Port COM1 lost. ") + stopped);
                break;
            case Outcome::Whole:
            case Outcome::Twice:
                EXPECT_TRUE(shown_.isEmpty()) << shown_.join(u'|').toStdString();
                EXPECT_EQ(LinkStatus(Form()), ChainCompleteText(kind, kChainPages));
                break;
        }
        EXPECT_FALSE(ChainProgressVisible(Form()));
        const String ended = LinkStatus(Form());
        // Lets a second full answer time pass. A watch left running after the chain ended would
        // overwrite the status bar here.
        clock_.Advance(kChainAnswerWaitMs);
        EXPECT_EQ(LinkStatus(Form()), ended) << "the watch ended with the chain";
        // The lost port must leave the window as a closed one does: reading is disabled, while the
        // setup button stays available for another try.
        if (c.outcome == Outcome::HangUp) {
            EXPECT_FALSE(PortShownOpen(Form()));
            EXPECT_EQ(PortToggleCaption(Form()), QStringLiteral("Open Port"));
            EXPECT_FALSE(Named<TControl>("Read_Button")->Enabled());
            EXPECT_TRUE(Named<TControl>("CommsSetupButton")->Enabled());
        }
        if (!c.write) {
            // Doubled requests still finish the read, so Twice counts as whole. In the other
            // outcomes the field must still be empty, even though page 0 had been answered before
            // the fault.
            const bool whole = c.outcome == Outcome::Whole || c.outcome == Outcome::Twice;
            EXPECT_EQ(Named<TAdvEdit>("CellNumber1")->Text(), whole ? kNumber : String())
                << "only a whole read changes the window";
        }
    }
};

class FaultTable : public FaultTableTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(FaultTable, ChainMeetsTheFault) {
    Run(GetParam());
}

// The same fault can end differently by direction: a short third answer raises on a read but
// counts as no answer on a write. Dropping answer 3 leaves 3 requests and 2 pages, while mute=3
// still lets the third page through, so a fourth request goes out and waits: 4 and 3.
INSTANTIATE_TEST_SUITE_P(Faults, FaultTable,
                         ::testing::Values(FaultCase{"garble=3", false, Outcome::Raises, 3, 2},
                                           FaultCase{"short=3", false, Outcome::Raises, 3, 2},
                                           FaultCase{"garble=3", true, Outcome::Raises, 3, 2},
                                           FaultCase{"drop=3", false, Outcome::NoAnswer, 3, 2},
                                           FaultCase{"drop=3", true, Outcome::NoAnswer, 3, 2},
                                           FaultCase{"mute=3", false, Outcome::NoAnswer, 4, 3},
                                           FaultCase{"mute=3", true, Outcome::NoAnswer, 4, 3},
                                           FaultCase{"short=3", true, Outcome::NoAnswer, 3, 2},
                                           FaultCase{"hangup=3", false, Outcome::HangUp},
                                           FaultCase{"hangup=3", true, Outcome::HangUp},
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
                             // Test names may hold only letters, digits and underscores, and must
                             // be unique. The equals sign is replaced and the direction added, so
                             // garble=3 on a write becomes garble_3_write.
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
    // The third request is out and its answer is dropped, so the chain stands still at exactly
    // three.
    ASSERT_TRUE(PumpUntil([&] { return Received().size() == 3; }));
    PumpAWhile();
    // Ends the first read by timeout, so that the next click starts a new chain from the first
    // page.
    clock_.Advance(kChainAnswerWaitMs);
    Click("Read_Button");
    // 3 requests of the broken read and 65 of the new one make 68.
    ASSERT_TRUE(PumpUntil([&] { return Received().size() == 3 + kChainPages; }));
    PumpAWhile();
    const std::vector<std::string> whole = ChainRequests("*PCER");
    // The first three requests, then the whole chain from its start: the new read repeats the
    // pages already fetched and does not resume at the third. Full lines are compared here, not
    // just their heads.
    std::vector<std::string> expected(whole.begin(), whole.begin() + 3);
    expected.insert(expected.end(), whole.begin(), whole.end());
    EXPECT_EQ(Received(), expected);
}

}  // namespace
