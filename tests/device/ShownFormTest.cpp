// The configuration image on the shown program form, driven as a user drives it: decoded pages
// seen through their tabs, and the file buttons clicked with the mouse, their dialogs answered
// by the hooks.
#include "app/handlers/MainWindowHandlers.h"
#include "device/ConfigFile.h"
#include "device/DeviceHandlers.h"
#include "edits/AdvEdit.h"
#include "instruments/AbLED.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/DateTime.h"
#include "platform/core/SysError.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/MessageBox.h"
#include "smooth/AdvSmoothButton.h"
#include "smooth/AdvSmoothTabPager.h"
#include "tests/device/DeviceFormFixture.h"
#include "tests/kit/FakeClock.h"
#include "tests/kit/PageTabs.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"
#include "tests/platform/core/FullDisk.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>

namespace {

// The handlers the program registers for the form that device/ works on: the window's own
// (the phone-number rule among them) and device/'s.
std::vector<HandlerRegistration> Registrations() {
    return {handlers::RegisterMainWindowHandlers, RegisterDeviceHandlers};
}

class ShownFormTest : public DeviceFormFixture {
protected:
    void Rebuild() { BuildForm(Registrations(), true); }
    void SetUp() override {
        MainFormFixture::SetUp();
        Rebuild();
    }

    // Whether the form binds Handler to some event and a registration serves it.
    bool Served(const String& Handler) {
        bool bound = false;
        for (const EventBinding& binding : Form().Bindings()) {
            bound |= binding.handler == Handler;
        }
        for (const EventBinding& missing : missingHandlers_) {
            bound &= missing.handler != Handler;
        }
        return bound;
    }

    // A left click in the middle of the named control.
    void ClickOn(const char* Name) {
        auto* const control = Named<TControl>(QString::fromLatin1(Name));
        UiInput::Click(control, control->Width() / 2, control->Height() / 2);
        UiInput::ProcessEvents();
    }

    // Clicks "Load from File" or "Write to file" with the file dialog answering Answer and each
    // message box Reply.
    void ClickFileButton(const char* Button, const String& Answer, int Reply = IDNO) {
        const TFileDialogHookScope dialogs([this, Answer](TOpenDialog& Dialog, String& FileName) {
            proposed_ = FileName;
            saving_ = Dialog.IsSaveDialog();
            FileName = Answer;
            return true;
        });
        const TMessageBoxHookScope boxes(
            [this, Reply](const String& Text, const String&, std::uint32_t) {
                shown_.append(Text);
                return Reply;
            });
        ClickOn(Button);
    }

    const FakeClock clock_{EncodeDate(2015, 7, 3) + EncodeTime(14, 5, 9, 0)};
    QTemporaryDir dir_;
    String proposed_;
    bool saving_ = false;
};

TEST_F(ShownFormTest, ANumberDecodedWithALeadingZeroTakesTheCountryCode) {
    ASSERT_TRUE(Served(QStringLiteral("CellNumber2Change")));
    ASSERT_EQ(Named<TAdvEdit>("CountryCode")->Text(), QStringLiteral("+27"));
    ConfigPage page = Encode(0x0000);
    const std::string number = "0829";
    page[16] = std::uint8_t(number.size());
    std::copy(number.begin(), number.end(), page.begin() + 17);
    Decode(0x0000, page);
    EXPECT_EQ(Named<TAdvEdit>("CellNumber2")->Text(), QStringLiteral("+27829"));
    EXPECT_EQ(Encode(0x0000)[16], 6);
}

TEST_F(ShownFormTest, ACountingEdgeDecodedShowsOnTheInputsTab) {
    ConfigPage page = Encode(0x0300);
    page[48] = 0x02;
    Decode(0x0300, page);
    auto* const tab = Named<TAdvSmoothTabPage>("Input3_Tab");
    ASSERT_TRUE(PageTabs::ClickThroughTo(tab));
    ASSERT_TRUE(tab->Showing());
    std::map<String, bool> lit;
    for (TAbLED* lamp : GroupLamps(Form(), QStringLiteral("Counter3Type"))) {
        if (!tab->ContainsControl(lamp)) {
            continue;
        }
        const QImage image = UiPixels::Render(lamp);
        const TRect led = lamp->LampRect();
        const TColor centre =
            UiPixels::PixelAt(image, (led.Left + led.Right) / 2, (led.Top + led.Bottom) / 2);
        EXPECT_TRUE(centre == clNavy || centre == clWhite) << lamp->Caption().toStdString();
        lit[lamp->Caption()] = centre == clNavy;
    }
    EXPECT_EQ(lit, (std::map<String, bool>{{QStringLiteral("Count on Close"), false},
                                           {QStringLiteral("Count on Delayed Close"), true}}));
}

// What the window relies on of the two file handlers: "Write to file" proposes the site's name
// and the time and writes the encoded pages; "Load from File" puts the file's first line in
// the caption and its pages into the controls, the shown tab's included.
TEST_F(ShownFormTest, TheFileButtonsSaveAndLoadThroughTheirDialogs) {
    Named<TAdvEdit>("Sitename")->SetText(QStringLiteral("SN:Dam 4;"));
    Named<TAdvEdit>("SMSOnTextI1")->SetText(QStringLiteral("Pump on"));
    Named<TAdvEdit>("CellNumber3")->SetText(QStringLiteral("+27821234567"));
    const std::map<int, ConfigPage> saved = EncodedPages();
    const String path = dir_.filePath(QStringLiteral("dam.qxd"));
    ClickFileButton("AdvSmoothButton3", path);
    EXPECT_TRUE(saving_);
    EXPECT_EQ(proposed_, QStringLiteral("Dam 4_DT_20150703_140509"));
    const AnsiString file = ReadWholeFile(path);
    ASSERT_EQ(file.substr(0, file.find("\r\n")),
              "Dam 4  Saved:2015/07/03 14:05:09 QV61K7uM Version: 4 November 2014");

    Rebuild();
    auto* const text = Named<TAdvEdit>("SMSOnTextI1");
    ASSERT_TRUE(PageTabs::ClickThroughTo(Named<TAdvSmoothTabPage>("Input1_Tab")));
    ASSERT_TRUE(text->Showing());
    ASSERT_EQ(text->Text(), QStringLiteral("Input 1 On"));
    ClickFileButton("AdvSmoothButton2", path);
    EXPECT_FALSE(saving_);
    EXPECT_EQ(
        Form().Caption(),
        kFileLoadedCaption +
            QStringLiteral("Dam 4  Saved:2015/07/03 14:05:09 QV61K7uM Version: 4 November 2014"));
    EXPECT_EQ(text->Text(), QStringLiteral("Pump on"));
    EXPECT_EQ(Named<TAdvEdit>("CellNumber3")->Text(), QStringLiteral("+27821234567"));
    EXPECT_EQ(EncodedPages(), saved);
    EXPECT_TRUE(shown_.isEmpty()) << shown_.join(u'|').toStdString();
}

// A save over the old file on a disk that fills up: the user is told why, and the old file stays
// byte for byte with nothing beside it.
TEST_F(ShownFormTest, ASaveOnAFullDiskShowsWhyAndKeepsTheOldFile) {
    const String path = dir_.filePath(QStringLiteral("dam.qxd"));
    ClickFileButton("AdvSmoothButton3", path);
    const AnsiString before = ReadWholeFile(path);
    ASSERT_GT(before.size(), 8192u);  // the 68 pages, about 9 KB
    Named<TAdvEdit>("Sitename")->SetText(QStringLiteral("SN:Dam 5;"));
    shown_.clear();
    {
        const FullDisk disk(4096);
        ClickFileButton("AdvSmoothButton3", path, IDYES);
    }
    ASSERT_EQ(shown_.size(), 2) << shown_.join(u'|').toStdString();
    EXPECT_TRUE(shown_[0].contains(QStringLiteral("already exists")));
    EXPECT_EQ(shown_[1],
              String("Cannot create file \"%1\". %2").arg(path, SysErrorMessage(ENOSPC)));
    EXPECT_EQ(ReadWholeFile(path), before);
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{QStringLiteral("dam.qxd")});
}

}  // namespace
