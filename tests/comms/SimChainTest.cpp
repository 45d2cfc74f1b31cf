// Whole chains against the simulator on COM1: a read of a tool-saved configuration with the
// bar's timeline, a write that leaves the controller holding the window's pages, and a
// setting changed while the write runs.
#include "comms/LinkIndicators.h"
#include "device/ConfigFile.h"
#include "device/PageTable.h"
#include "edits/AdvEdit.h"
#include "instruments/AbCBitBt.h"
#include "instruments/AbNumSpin.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/NumberFormat.h"
#include "platform/ui/Edit.h"
#include "tests/comms/ChainExpectations.h"
#include "tools/sim/QxdFile.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

namespace {

// What the window showed after one answer.
struct AfterAnswer {
    std::string head;  // the answer's marker and address
    bool barVisible;
    // In percent; the read test expects the page address divided by 35.84, at most 100.
    double progress;
    bool statusEnabled;
};

// Gives the tests a set of edited settings, a save to disk and a record of the window at each
// answer. RecordAnswers has to come before the click that starts the chain, as earlier lines are
// not recorded.
class SimChainTest : public ChainFixture {
protected:
    // Settings the factory image does not hold.
    void ChangeSettings() {
        Named<TAdvEdit>("CellNumber1")->SetText(QStringLiteral("+27821234567"));
        Named<TAdvEdit>("Cellname3")->SetText(QStringLiteral("Alice"));
        Named<TAbNumSpin>("On_Timer_DI_2")->SetValue(77);
        Named<TAdvEdit>("Sitename")->SetText(QStringLiteral("SN:Depot;"));
    }

    // The window's configuration saved as the tool saves it.
    AnsiString SavedFile() {
        // The file stays in dir_ after the return, and the read test loads it again under the same
        // name.
        const String path = dir_.filePath(QStringLiteral("saved.qxd"));
        SaveConfigFile(Form(), path);
        return ReadWholeFile(path);
    }

    void RecordAnswers() {
        WatchLines(nullptr, [this](const AnsiString& Line) {
            // Nine characters hold the five of the marker and the four hex digits of the address,
            // as in *CPER10C0.
            timeline_.push_back({Line.substr(0, 9), ChainProgressVisible(Form()),
                                 ChainProgress(Form()),
                                 Named<TAbColBitBtn>("StatusRequestButton")->Enabled()});
        });
    }

    // Deleted with its files when the fixture is destroyed, so saved files last for one test.
    QTemporaryDir dir_;
    std::vector<AfterAnswer> timeline_;
};

TEST_F(SimChainTest, ReadingASavedConfigurationFillsTheWindow) {
    ChangeSettings();
    // Kept in memory for the byte comparison with the file saved after the read.
    const AnsiString saved = SavedFile();
    const String fixture = dir_.filePath(QStringLiteral("saved.qxd"));
    Rebuild();
    // The simulator answers from the saved file's pages, so the values checked below have passed
    // through file, port and window.
    StartSimulator(std::string(), LoadQxdFile(fixture.toStdString()));
    OpenPort();
    RecordAnswers();
    Click("Read_Button");
    ASSERT_TRUE(PumpUntil([&] { return LinesHandled() == kChainPages; }));
    // Serves the port beyond the last expected answer, so that a surplus line would break the size
    // check below.
    PumpAWhile();

    EXPECT_EQ(Received(), ChainRequests("*PCER"));
    ASSERT_EQ(timeline_.size(), std::size_t(kChainPages));
    for (std::size_t i = 0; i < timeline_.size(); ++i) {
        const AfterAnswer& step = timeline_[i];
        const int address = ChainAddresses()[i];
        SCOPED_TRACE(step.head);
        EXPECT_EQ(step.head, "*CPER" + IntToHex(address, 4).toStdString());
        EXPECT_TRUE(step.statusEnabled);
        // The answer for 0x10C0 ends the chain, and the bar is already hidden when that answer is
        // recorded.
        EXPECT_EQ(step.barVisible, address != 0x10C0);
        // Page 0x0100 gives 256 / 35.84, about 7.14; 100 is reached at 0x0E00 (3584), and 0x10C0
        // would give about 119.6, hence the cap.
        EXPECT_NEAR(step.progress, std::min(100.0, address / 35.84), 1e-4);
    }
    EXPECT_EQ(Named<TAdvEdit>("Cellname3")->Text(), QStringLiteral("Alice"));
    EXPECT_EQ(Named<TAbNumSpin>("On_Timer_DI_2")->Value(), 77);
    EXPECT_TRUE(shown_.isEmpty()) << shown_.join(u'|').toStdString();
    const String again = dir_.filePath(QStringLiteral("again.qxd"));
    SaveConfigFile(Form(), again);
    // Comparing whole files also covers the saved settings that are not checked by name above.
    EXPECT_EQ(ReadWholeFile(again), saved);
}

TEST_F(SimChainTest, AWriteLeavesTheWindowsPagesInTheController) {
    StartSimulator();
    ChangeSettings();
    OpenPort();
    RecordAnswers();
    Click("Program_Button");
    ASSERT_TRUE(PumpUntil([&] { return LinesHandled() == kChainPages; }));
    PumpAWhile();

    // Compares only the heads; the contents of the pages are checked against the simulator's image
    // below.
    EXPECT_EQ(RequestHeads(), ChainRequests("*PCEW"));
    ASSERT_FALSE(timeline_.empty());
    EXPECT_TRUE(timeline_.front().barVisible);
    EXPECT_EQ(timeline_.front().progress, 0);
    EXPECT_FALSE(timeline_.back().barVisible);
    EXPECT_TRUE(shown_.isEmpty()) << shown_.join(u'|').toStdString();
    const PageImage image = Sim().Image();
    for (const int address : ChainAddresses()) {
        const ConfigPage page = FindPageByAddress(address)->Encode(Form());
        // The length compared is that of the encoded page, so the image's page must be at least as
        // long.
        EXPECT_TRUE(std::equal(page.begin(), page.end(), image.At(address).begin()))
            << std::hex << address;
    }
}

TEST_F(SimChainTest, ASettingChangedDuringTheWriteGoesOutChanged) {
    StartSimulator();
    OpenPort();
    // The edit is made when the answer for 0x0C00 is seen. The test passes only if page 0x0D00 is
    // encoded after that, not when the button is clicked.
    WatchLines(nullptr, [this](const AnsiString& Line) {
        if (Line.starts_with("*CPEW0C00")) {
            Named<TEdit>("GPRS_APN_Edit")->SetText(QStringLiteral("changed.apn"));
        }
    });
    Click("Program_Button");
    ASSERT_TRUE(PumpUntil([&] { return LinesHandled() == kChainPages; }));
    const ConfigPage page = FindPageByAddress(0x0D00)->Encode(Form());
    const PageImage image = Sim().Image();
    const PageImage::Page& written = image.At(0x0D00);
    EXPECT_TRUE(std::equal(page.begin(), page.end(), written.begin()));
    const std::string text(written.begin(), written.end());
    // The comparison above would also hold if the edit had never reached the page, so the new text
    // is looked for in the written bytes.
    EXPECT_NE(text.find("changed.apn"), std::string::npos);
}

}  // namespace
