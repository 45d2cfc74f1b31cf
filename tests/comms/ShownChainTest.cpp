// The cable chains on the shown program form, clicked as a user clicks them, against the
// simulator: a second transfer clicked while one runs is refused, and a read that ends early
// (a dropped or garbled answer, a hang-up, the simulator program killed) leaves every field
// of the window as it was and says how far it came; the next whole read says it is complete.
#include "comms/ChainRun.h"
#include "comms/ChainWatch.h"
#include "comms/LinkIndicators.h"
#include "comms/PortControl.h"
#include "device/PageTable.h"
#include "edits/AdvEdit.h"
#include "instruments/AbNumSpin.h"
#include "platform/ui/Edit.h"
#include "serial/VaComm.h"
#include "tests/comms/ShownFormFixture.h"
#include "tests/kit/ChildProcess.h"
#include "tools/sim/DefaultImage.h"

#include <gtest/gtest.h>

#include <csignal>

namespace {

// Every page of the window as the encoders read it.
std::vector<ConfigPage> WindowPages(TQV61umM& Form) {
    std::vector<ConfigPage> pages;
    for (const int address : ChainAddresses()) {
        pages.push_back(FindPageByAddress(address)->Encode(Form));
    }
    return pages;
}

const String kOwnSitename = QStringLiteral("SN:Depot;");

class ShownChainTest : public ShownFormFixture {
protected:
    // The user's edits, which the factory image does not hold.
    void EditSettings() {
        Named<TAdvEdit>("Sitename")->SetText(kOwnSitename);
        Named<TAdvEdit>("CellNumber1")->SetText(QStringLiteral("+27821234567"));
        Named<TAbNumSpin>("On_Timer_DI_1")->SetValue(4321);
        Named<TEdit>("GPRS_APN_Edit")->SetText(QStringLiteral("depot.apn"));
    }
    bool Enabled(const char* Name) { return Named<TControl>(Name)->Enabled(); }

    // First clicked, then Second while First's chain runs; First's chain runs to its end.
    void ClickDuringChain(const char* First, const char* Second, const String& Running) {
        StartSimulator();
        OpenPortByClick();
        EditSettings();
        ClickOn(First);
        EXPECT_FALSE(Enabled(Second));
        ClickOn(Second);
        EXPECT_EQ(LinkStatus(Form()), Running);
        ASSERT_TRUE(PumpUntil([&] { return LinesHandled() == kChainPages; }));
        PumpAWhile();
        EXPECT_TRUE(Enabled(Second));
        EXPECT_TRUE(shown_.isEmpty()) << shown_.join(u'|').toStdString();
    }
};

TEST_F(ShownChainTest, AWriteClickedDuringAReadIsRefused) {
    ClickDuringChain("Read_Button", "Program_Button", kReadRunningText);
    EXPECT_EQ(Received(), ChainRequests("*PCER"));
    const PageImage image = Sim().Image();
    const PageImage factory = DefaultImage();
    for (const int address : ChainAddresses()) {
        EXPECT_TRUE(image.At(address) == factory.At(address)) << "written: " << std::hex << address;
    }
    EXPECT_EQ(LinkStatus(Form()), QStringLiteral("Read complete: 65 pages"));
}

TEST_F(ShownChainTest, AReadClickedDuringAWriteIsRefused) {
    ClickDuringChain("Program_Button", "Read_Button", kWriteRunningText);
    EXPECT_EQ(RequestHeads(), ChainRequests("*PCEW"));
    EXPECT_EQ(Named<TAdvEdit>("Sitename")->Text(), kOwnSitename) << "the user's edits stay";
    const PageImage image = Sim().Image();
    const std::vector<ConfigPage> window = WindowPages(Form());
    for (std::size_t i = 0; i < window.size(); ++i) {
        const int address = ChainAddresses()[i];
        EXPECT_TRUE(std::equal(window[i].begin(), window[i].end(), image.At(address).begin()))
            << std::hex << address;
    }
    EXPECT_EQ(LinkStatus(Form()), QStringLiteral("Write complete: 65 pages"));
}

// The simulator gone after its answer came: the request the program writes for the next page
// fails before the port reports the loss itself. The read ends as when the port reports it
// first: the port closed, its loss and the count in the status bar, no message.
TEST_F(ShownChainTest, AWriteRefusedByALostPortEndsTheReadAsThePortsLoss) {
    StartSimulator();
    OpenPortByClick();
    BeginPageChain(Form(), PageChainKind::Read);
    EXPECT_NO_THROW(RunChainStep(
        Form(), [] { throw EVaCommError(QStringLiteral("Write error (5), Input/output error")); }));
    EXPECT_EQ(
        LinkStatus(Form()),
        QStringLiteral("Port COM1 lost. Read stopped after 0 of 65 pages; nothing was changed"));
    EXPECT_FALSE(Named<TVaComm>("ModemComPort")->Active());
    EXPECT_TRUE(shown_.isEmpty()) << shown_.join(u'|').toStdString();

    const String said = LinkStatus(Form());
    ModemComPortError(Form());  // the port's own report, late
    EXPECT_EQ(LinkStatus(Form()), said) << "the count overwritten";
}

// How a read ends early, and what the status bar blames.
enum class EndedBy { Watch, Error, PortLost };

struct EarlyEnd {
    const char* name;
    const char* faults;  // nullptr: the simulator program, killed after 30 answers
    EndedBy end;
};

class EarlyEndTest : public ShownChainTest, public ::testing::WithParamInterface<EarlyEnd> {
protected:
    // Starts the simulator program and maps COM1 to its port.
    void StartSimulatorProgram() {
        program_ = std::make_unique<ChildProcess>(QV61_SIM_PATH, ChildProcess::Options{});
        const ChildLine port = program_->ReadLine();
        ASSERT_TRUE(port) << port;
        MapCom1(*port);
    }

    std::unique_ptr<ChildProcess> program_;
};

TEST_P(EarlyEndTest, AReadEndedEarlyChangesNothingAndSaysHowFarItCame) {
    const EarlyEnd& c = GetParam();
    constexpr int kCut = 30;
    EditSettings();
    const std::vector<ConfigPage> before = WindowPages(Form());
    if (c.faults != nullptr) {
        StartSimulator(c.faults);
    } else {
        ASSERT_NO_FATAL_FAILURE(StartSimulatorProgram());
        WatchLines(nullptr, [this](const AnsiString&) {
            if (LinesHandled() == kCut) {
                program_->Signal(SIGKILL);
            }
        });
    }
    OpenPortByClick();
    ClickOn("Read_Button");
    auto* const port = Named<TVaComm>("ModemComPort");
    switch (c.end) {
        case EndedBy::Watch:
            ASSERT_TRUE(PumpUntil([&] { return LinesHandled() == kCut - 1; }));
            PumpAWhile();
            EXPECT_EQ(LinkStatus(Form()), kReadRunningText);
            clock_.Advance(kChainAnswerWaitMs);
            break;
        case EndedBy::Error:
            ASSERT_TRUE(PumpUntil([&] { return ChainMayStart(Link(Form())); }));
            break;
        case EndedBy::PortLost:
            ASSERT_TRUE(PumpUntil([&] { return !port->Active(); }));
            break;
    }
    // Every answer the form handled before the end moved a page, but a garbled one.
    const int moved = LinesHandled() - (c.end == EndedBy::Error ? 1 : 0);
    const String cause = c.end == EndedBy::Watch   ? kNoAnswerText
                         : c.end == EndedBy::Error ? QStringLiteral("No Hex-Number")
                                                   : QStringLiteral("Port COM1 lost");
    EXPECT_GE(moved, kCut - 1);
    EXPECT_EQ(
        LinkStatus(Form()),
        cause +
            QStringLiteral(". Read stopped after %1 of 65 pages; nothing was changed").arg(moved));
    EXPECT_EQ(shown_, c.end == EndedBy::Error ? QStringList{"No Hex-Number"} : QStringList{});
    EXPECT_FALSE(ChainProgressVisible(Form()));
    EXPECT_TRUE(WindowPages(Form()) == before) << "a field of the window changed";
    EXPECT_EQ(Named<TAdvEdit>("Sitename")->Text(), kOwnSitename);
    EXPECT_TRUE(Enabled("AdvSmoothButton2"));
    const String stopped = LinkStatus(Form());
    clock_.Advance(kChainAnswerWaitMs);
    EXPECT_EQ(LinkStatus(Form()), stopped) << "nothing more is said";
    if (c.end == EndedBy::PortLost) {
        return;
    }

    // The controller still answers: a new read runs whole and says so.
    shown_.clear();
    ASSERT_TRUE(Enabled("Read_Button"));
    const int handled = LinesHandled();
    ClickOn("Read_Button");
    ASSERT_TRUE(PumpUntil([&] { return LinesHandled() == handled + kChainPages; }));
    PumpAWhile();
    EXPECT_EQ(LinkStatus(Form()), QStringLiteral("Read complete: 65 pages"));
    EXPECT_NE(Named<TAdvEdit>("Sitename")->Text(), kOwnSitename) << "the controller's pages";
    EXPECT_TRUE(shown_.isEmpty()) << shown_.join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Ends, EarlyEndTest,
                         ::testing::Values(EarlyEnd{"drop", "drop=30", EndedBy::Watch},
                                           EarlyEnd{"garble", "garble=30", EndedBy::Error},
                                           EarlyEnd{"hangup", "hangup=30", EndedBy::PortLost},
                                           EarlyEnd{"killed", nullptr, EndedBy::PortLost}),
                         [](const ::testing::TestParamInfo<EarlyEnd>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
