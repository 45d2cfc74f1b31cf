// The device link on the shown program form, driven by mouse clicks as a user drives it, with
// the simulator on COM1 under the fake clock: the cable read, the status poll, the SD-card
// download and an SMS request from a phone number's menu, each seen on the window.
#include "comms/LinkIndicators.h"
#include "device/PageTable.h"
#include "edits/AdvEdit.h"
#include "instruments/AbCBitBt.h"
#include "instruments/AbLED.h"
#include "instruments/AbNumSpin.h"
#include "platform/core/DateTime.h"
#include "platform/ui/DateTimePicker.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Memo.h"
#include "platform/ui/PopupMenu.h"
#include "serial/VaComm.h"
#include "smooth/AdvSmoothTabPager.h"
#include "tests/comms/ShownFormFixture.h"
#include "tests/kit/PageTabs.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"
#include "tools/sim/DefaultImage.h"
#include "tools/sim/SdCardLog.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QMenu>

namespace {

using TPopupDriverScope = TDialogHookScope<TPopupMenuDriver, TPopupMenu::SetPopupDriver>;

// What the window showed after one answer of a chain.
struct ChainStep {
    bool barVisible;
    bool statusEnabled;
};

class ShownLinkTest : public ShownFormFixture {
protected:
    // "Read from Quorvan" clicked and its chain run to its end, the window recorded after
    // every answer.
    void ReadByClick() {
        steps_.clear();
        WatchLines(nullptr, [this](const AnsiString&) {
            steps_.push_back({ChainProgressVisible(Form()),
                              Named<TAbColBitBtn>("StatusRequestButton")->Enabled()});
        });
        const int before = LinesHandled();
        ClickOn("Read_Button");
        ASSERT_TRUE(PumpUntil([&] { return LinesHandled() == before + kChainPages; }));
        PumpAWhile();
        WatchLines(nullptr, nullptr);
    }
    // The controller's image with the page at Address as the window encodes it after Change;
    // the window is put back as it was.
    PageImage ImageWith(int Address, const std::function<void()>& Change,
                        const std::function<void()>& Undo) {
        PageImage image = DefaultImage();
        Change();
        const ConfigPage page = FindPageByAddress(Address)->Encode(Form());
        Undo();
        std::copy(page.begin(), page.end(), image.At(Address).begin());
        return image;
    }
    // Whether the lamp's light shows its colour for On.
    static bool LampLit(TAbLED* Lamp) {
        const QImage image = UiPixels::Render(Lamp);
        const TRect led = Lamp->LampRect();
        return UiPixels::ColorsNear(
            UiPixels::PixelAt(image, (led.Left + led.Right) / 2, (led.Top + led.Bottom) / 2),
            Lamp->LED()->ColorOn());
    }

    std::vector<ChainStep> steps_;
};

// Open, read and close by clicks: the port buttons follow the port, the bar shows from the
// first answer and hides after page 0x10C0, and a number field of the shown tab draws the
// controller's value.
TEST_F(ShownLinkTest, AReadByClicksFillsTheShownTab) {
    auto* const delay = Named<TAbNumSpin>("On_Timer_DI_1");
    const double own = delay->Value();
    StartSimulator(std::string(),
                   ImageWith(
                       0x0100, [&] { delay->SetValue(4321); }, [&] { delay->SetValue(own); }));
    ASSERT_TRUE(PageTabs::ClickThroughTo(Named<TAdvSmoothTabPage>("Input1_Tab")));
    ASSERT_TRUE(delay->Showing());
    const QImage before = UiPixels::Render(delay);
    OpenPortByClick();
    EXPECT_TRUE(PortShownOpen(Form()));
    EXPECT_EQ(PortToggleCaption(Form()), QStringLiteral("Close Port"));
    EXPECT_FALSE(Named<TControl>("CommsSetupButton")->Enabled());
    for (const char* button : {"Read_Button", "Program_Button", "SetDateTimeButton",
                               "GetCountersButton", "GetHourmetersButton"}) {
        EXPECT_TRUE(Named<TControl>(button)->Enabled()) << button;
    }

    ReadByClick();
    EXPECT_EQ(Received(), ChainRequests("*PCER"));
    ASSERT_EQ(steps_.size(), std::size_t(kChainPages));
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        EXPECT_EQ(steps_[i].barVisible, i + 1 < steps_.size()) << i;
        EXPECT_TRUE(steps_[i].statusEnabled) << i;
    }
    EXPECT_FALSE(Named<TControl>("ConfigProgressBar")->Visible());
    EXPECT_TRUE(Named<TAbColBitBtn>("StatusRequestButton")->Enabled());

    EXPECT_EQ(delay->Value(), 4321);
    const QImage read = UiPixels::Render(delay);
    EXPECT_NE(read, before);
    delay->SetValue(own);
    EXPECT_EQ(UiPixels::Render(delay), before);
    delay->SetValue(4321);
    EXPECT_EQ(UiPixels::Render(delay), read);

    ClickOn("CommsOpenCloseButton");
    EXPECT_FALSE(Named<TVaComm>("ModemComPort")->Active());
    EXPECT_EQ(PortToggleCaption(Form()), QStringLiteral("Open Port"));
    EXPECT_TRUE(Named<TControl>("CommsSetupButton")->Enabled());
    EXPECT_FALSE(Named<TControl>("Read_Button")->Enabled());
    EXPECT_FALSE(Named<TAbColBitBtn>("StatusRequestButton")->Enabled());
    EXPECT_FALSE(Named<TAbColBitBtn>("StatusRequestButton")->Checked());
}

// After a read, "Status Request" switched on by a click: one tick later the Test page's input
// lamps show the controller's inputs, lit for the inputs its status line reports on.
TEST_F(ShownLinkTest, TheStatusPollLightsTheTestPagesLamps) {
    StartSimulator();
    OpenPortByClick();
    ReadByClick();
    ASSERT_TRUE(PageTabs::ClickThroughTo(Named<TAdvSmoothTabPage>("Test_Page_Tab")));
    ClickOn("StatusRequestButton");
    ASSERT_TRUE(Named<TAbColBitBtn>("StatusRequestButton")->Checked());
    AnsiString status;
    WatchLines(nullptr, [&status](const AnsiString& Line) { status = Line; });
    clock_.Advance(1000);
    ASSERT_TRUE(PumpUntil([&] { return !status.empty(); }));
    UiInput::ProcessEvents();
    const std::size_t inputs = status.find(";In:");
    ASSERT_NE(inputs, std::string::npos) << status;
    const std::string states = status.substr(inputs + 4, 8);
    ASSERT_NE(states.find_first_not_of('-'), std::string::npos) << "no input on: " << status;
    for (int k = 1; k <= 8; ++k) {
        const bool on = states[std::size_t(k - 1)] == char('0' + k);
        auto* const lamp = form_->Control<TAbLED>(QStringLiteral("I%1_LED").arg(k));
        EXPECT_EQ(LampLit(lamp), on) << k << " in " << status;
    }
    EXPECT_EQ(Named<TAbColBitBtn>("SNDisplay")->TextOn(), QStringLiteral("SN:QV61-000001"));
    EXPECT_TRUE(shown_.isEmpty()) << shown_.join(u'|').toStdString();
}

// The download button clicked on its page: the label counts the records while they come, then
// the memo says the download is complete.
TEST_F(ShownLinkTest, ADownloadCountsItsRecordsThenSaysItIsComplete) {
    StartSimulator();
    OpenPortByClick();
    ASSERT_TRUE(PageTabs::ClickThroughTo(Named<TAdvSmoothTabPage>("SDCardLogger_Tab")));
    Named<TDateTimePicker>("FromDateTimePicker")->SetDateTime(EncodeDate(2015, 7, 1));
    Named<TDateTimePicker>("ToDateTimePicker")->SetDateTime(EncodeDate(2015, 7, 2) + 0.5);
    std::vector<String> counts;
    WatchLines(nullptr, [this, &counts](const AnsiString&) {
        if (LogDownloadLabelVisible(Form())) {
            counts.push_back(LogDownloadText(Form()));
        }
    });
    QTemporaryDir dir;
    {
        const TFileDialogHookScope hook([&](TOpenDialog&, String& FileName) {
            FileName = dir.filePath(QStringLiteral("log.txt"));
            return true;
        });
        ClickOn("AdvSmoothButton5");
    }
    auto* const memo = Named<TMemo>("SDMemo");
    ASSERT_TRUE(PumpUntil([&] { return memo->Visible(); }));
    const SdCardLog log(1);
    const int records = int(log.Day(2015, 7, 1).size() + log.Day(2015, 7, 2).size());
    ASSERT_GT(records, 1);
    ASSERT_FALSE(counts.empty());
    EXPECT_EQ(counts.front(), QStringLiteral("Busy Downloading Log - 1"));
    EXPECT_EQ(counts.back(), QStringLiteral("Busy Downloading Log - %1").arg(records));
    EXPECT_FALSE(LogDownloadLabelVisible(Form()));
    EXPECT_TRUE(memo->Showing());
    EXPECT_EQ(memo->Lines()->Text().trimmed(), QStringLiteral("Download Completed"));
    EXPECT_TRUE(shown_.isEmpty()) << shown_.join(u'|').toStdString();
}

// "Request Cell Numbers 5-8" chosen from CellNumber5's menu: the controller's answer fills the
// four numbers and the status bar says so.
TEST_F(ShownLinkTest, CellNumbersRequestedFromTheMenuFillTheBook) {
    const QStringList theirs = {"+27821110005", "+27821110006", "+27821110007", "+27821110008"};
    const auto number = [this](int n) {
        return form_->Control<TAdvEdit>(QStringLiteral("CellNumber%1").arg(n));
    };
    const auto setNumbers = [&number](const QStringList& Numbers) {
        for (int i = 0; i < 4; ++i) {
            number(5 + i)->SetText(Numbers[i]);
        }
    };
    StartSimulator(std::string(),
                   ImageWith(
                       0x0040, [&] { setNumbers(theirs); },
                       [&] {
                           setNumbers(QStringList{"", "", "", ""});
                       }),
                   SimMode::Modem);
    OpenPortByClick();
    Named<TAdvEdit>("RemoteCellphoneNumber")->SetText(QStringLiteral("+27821234567"));
    std::vector<AnsiString> lines;
    WatchLines(nullptr, [&lines](const AnsiString& Line) { lines.push_back(Line); });
    const auto seen = [&lines](const std::string& Text) {
        return std::any_of(lines.begin(), lines.end(), [&](const AnsiString& Line) {
            return Line.find(Text) != std::string::npos;
        });
    };
    Click("AdvSmoothButton10");  // "SETUP MODEM": else no SMS reaches the window
    ASSERT_TRUE(PumpUntil([&] { return seen("OK"); }));

    bool chosen = false;
    {
        const TPopupDriverScope driver([&chosen](QMenu& Menu) {
            chosen = UiInput::ClickMenuItem(Menu, QStringLiteral("Request Cell Numbers 5-8"));
        });
        UiInput::Click(number(5), 10, 10, mbRight);
        UiInput::ProcessEvents();
    }
    ASSERT_TRUE(chosen);
    clock_.Advance(250);  // the SMS body goes out at the timer's tick
    ASSERT_TRUE(PumpUntil([&] { return seen("REQ:0040"); }));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(number(5 + i)->Text(), theirs[i]);
    }
    EXPECT_EQ(LinkStatus(Form()), QStringLiteral("Cellphone Numbers 5-8 Received"));
    EXPECT_TRUE(shown_.isEmpty()) << shown_.join(u'|').toStdString();
}

}  // namespace
