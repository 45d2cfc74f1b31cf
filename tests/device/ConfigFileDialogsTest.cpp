// The configuration file's two buttons: bound from device/'s registration, they ask through
// their dialogs (answered here by the dialog hooks, every one of them), save or load, and beep
// once for each extra line after the pages. Cancel changes nothing.
#include "app/EventSlots.h"
#include "device/ConfigFile.h"
#include "device/ConfigFileFormat.h"
#include "device/DeviceHandlers.h"
#include "edits/AdvEdit.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/DateTime.h"
#include "platform/system/Beep.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/MessageBox.h"
#include "smooth/AdvSmoothButton.h"
#include "tests/device/DeviceFormFixture.h"
#include "tests/kit/FakeClock.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>

#include <vector>

namespace {

// What a file dialog was shown with.
struct AskedDialog {
    bool save = false;
    String title;
    // The name already in the dialog when it opened, taken before the hook puts its answer there.
    String proposed;
};

class ConfigFileDialogsTest : public DeviceFormFixture {
protected:
    // The order matters: the buttons can be bound only once the form exists and the handler table
    // is filled.
    void SetUp() override {
        DeviceFormFixture::SetUp();
        RegisterDeviceHandlers(handlers_);
        BindButtons();
    }
    // A fresh form with the defaults and its buttons bound.
    void RebuildBound() {
        Rebuild();
        // The bindings belong to the controls of the form just replaced, so the new buttons need
        // their own. The handler table is kept and used again.
        BindButtons();
    }
    void BindButtons() {
        for (const char* button : {"AdvSmoothButton3", "AdvSmoothButton2"}) {
            const String name = QString::fromLatin1(button);
            // The handler is looked up by the button's name plus "Click", for example
            // "AdvSmoothButton3Click".
            ASSERT_EQ(BindEvent(Named<TControl>(name),
                                {name, QStringLiteral("OnClick"), name + QStringLiteral("Click")},
                                handlers_),
                      TBindResult::Bound);
        }
    }

    // Clicks the button with every file dialog answered by Answer (empty: Cancel) and every
    // message box by Reply; the dialogs and boxes shown are recorded.
    void Click(const char* Button, const String& Answer, int Reply = IDNO) {
        const TFileDialogHookScope dialogs([this, Answer](TOpenDialog& Dialog, String& FileName) {
            // Recorded before the next line overwrites FileName, which at this point still holds
            // the proposed name.
            asked_.push_back({Dialog.IsSaveDialog(), Dialog.Title(), FileName});
            FileName = Answer;
            return !Answer.isEmpty();
        });
        const TMessageBoxHookScope boxes(
            [this, Reply](const String& Text, const String&, std::uint32_t) {
                boxes_.append(Text);
                return Reply;
            });
        // Both hooks last until this method ends, also when the handler throws, so an error from a
        // load reaches the test with the hooks already removed.
        Named<TAdvSmoothButton>(QString::fromLatin1(Button))->DoClick();
    }
    // With the default reply of IDNO, a save onto an existing file is declined unless the test
    // passes IDYES.
    void Save(const String& Answer, int Reply = IDNO) { Click("AdvSmoothButton3", Answer, Reply); }
    void Load(const String& Answer) { Click("AdvSmoothButton2", Answer); }

    String PathOf(const char* Name) const { return dir_.filePath(QString::fromUtf8(Name)); }
    QStringList Files() const { return QDir(dir_.path()).entryList(QDir::Files); }

    // The stopped clock fixes the time in proposed names and headers, so whole files can be
    // compared byte for byte.
    const FakeClock clock_{EncodeDate(2015, 7, 3) + EncodeTime(14, 5, 9, 0)};
    HandlerTable handlers_;
    QTemporaryDir dir_;
    std::vector<AskedDialog> asked_;
    QStringList boxes_;
    int beeps_ = 0;
    // Declared after beeps_ and therefore destroyed before it, so the handler cannot count into a
    // member that is gone.
    const winapi::ScopedMessageBeepHandler beep_{[this](unsigned Type) {
        EXPECT_EQ(Type, 0u);
        ++beeps_;
    }};
};

TEST_F(ConfigFileDialogsTest, CancelChangesNothing) {
    Named<TAdvEdit>("Sitename")->SetText(QStringLiteral("SN:Dam 4;"));
    Form().SetCaption(QStringLiteral("before"));
    // Taken after the site name and caption are set, so any difference later comes from the two
    // dialogs.
    const std::map<int, ConfigPage> before = EncodedPages();
    Save(String());
    Load(String());
    ASSERT_EQ(asked_.size(), 2u);
    EXPECT_TRUE(asked_[0].save);
    EXPECT_EQ(asked_[0].title, QStringLiteral("Save Configuration File QV61K7u-M Logger"));
    // The site is the text without its "SN:" and ";", followed by the clock's date and time.
    EXPECT_EQ(asked_[0].proposed, QStringLiteral("Dam 4_DT_20150703_140509"));
    EXPECT_FALSE(asked_[1].save);
    EXPECT_EQ(asked_[1].title, QStringLiteral("Load QV61K7u-M Logger configuration file:"));
    EXPECT_TRUE(Files().isEmpty());
    EXPECT_EQ(Form().Caption(), QStringLiteral("before"));
    EXPECT_EQ(EncodedPages(), before);
    EXPECT_EQ(beeps_, 0);
    EXPECT_TRUE(boxes_.isEmpty());
}

TEST_F(ConfigFileDialogsTest, DecliningToReplaceAFileKeepsIt) {
    const String path = PathOf("kept.qxd");
    WriteFileAtomically(path, "old content\r\n");
    Save(path, IDNO);
    ASSERT_EQ(boxes_.size(), 1);
    EXPECT_TRUE(boxes_[0].contains(QStringLiteral("already exists"))) << boxes_[0].toStdString();
    EXPECT_EQ(ReadWholeFile(path), "old content\r\n");
    // The listing also shows that no second file was left in the folder.
    EXPECT_EQ(Files(), QStringList{QStringLiteral("kept.qxd")});
}

TEST_F(ConfigFileDialogsTest, ABadFileIsRefusedAndChangesNothing) {
    ConfigFileImage image;
    const AnsiString whole = ConfigFileBytes(image);
    const String path = PathOf("forty.qxd");
    WriteFileAtomically(path, whole.substr(0, 12 + 130 * 39));  // header and 39 pages
    Form().SetCaption(QStringLiteral("before"));
    const std::map<int, ConfigPage> before = EncodedPages();
    // The error passes through the click to the caller. The checks after it show that it was
    // raised before any page or the caption was touched.
    EXPECT_THROW(Load(path), EConfigFileError);
    EXPECT_EQ(Form().Caption(), QStringLiteral("before"));
    EXPECT_EQ(EncodedPages(), before);
    EXPECT_EQ(beeps_, 0);
}

TEST_F(ConfigFileDialogsTest, SavedThroughTheDialogAsTheSaveFunctionWritesIt) {
    Named<TAdvEdit>("Sitename")->SetText(QStringLiteral("sn:North;sn:Pump;"));
    Save(PathOf("chosen"));  // the dialog adds the extension
    ASSERT_EQ(Files(), QStringList{QStringLiteral("chosen.qxd")});
    EXPECT_TRUE(boxes_.isEmpty());
    // Saved under the same stopped clock, so the two headers agree and the files can be compared
    // whole.
    SaveConfigFile(Form(), PathOf("direct.qxd"));
    const AnsiString saved = ReadWholeFile(PathOf("chosen.qxd"));
    EXPECT_EQ(saved, ReadWholeFile(PathOf("direct.qxd")));
    EXPECT_EQ(saved.substr(0, 50), "NorthPump  Saved:2015/07/03 14:05:09 QV61K7uM Vers");

    // Replacing the file is confirmed first.
    Save(PathOf("chosen.qxd"), IDYES);
    // The count covers both saves: the first created a new file and asked nothing, so the one box
    // belongs to the replacement.
    EXPECT_EQ(boxes_.size(), 1);
    EXPECT_EQ(ReadWholeFile(PathOf("chosen.qxd")), saved);
}

TEST_F(ConfigFileDialogsTest, LoadedIntoAFreshFormAndSavedAgainGivesTheSameFile) {
    Named<TAdvEdit>("Sitename")->SetText(QStringLiteral("SN:Dam 4;"));
    Named<TAdvEdit>("SMSOnTextI1")->SetText(QStringLiteral("Pump on"));
    Save(PathOf("first.qxd"));
    const AnsiString first = ReadWholeFile(PathOf("first.qxd"));
    // A 70th line and trailing empty lines: one beep.
    const AnsiString pageLine = first.substr(first.find("\r\n") + 2, 128);
    WriteFileAtomically(PathOf("extra.qxd"), first + pageLine + "\r\n\r\n");
    // On a fresh form "Pump on" can only come from the file.
    RebuildBound();
    Load(PathOf("extra.qxd"));
    EXPECT_EQ(beeps_, 1);
    EXPECT_EQ(Form().Caption(),
              kFileLoadedCaption + QString::fromLatin1(first.substr(0, first.find("\r\n"))));
    EXPECT_EQ(Named<TAdvEdit>("SMSOnTextI1")->Text(), QStringLiteral("Pump on"));
    Save(PathOf("second.qxd"));
    // Equal to the file before the extra line was added: extra lines are not carried into the
    // form. The header matches as well, because the site was loaded back and the clock stands
    // still.
    EXPECT_EQ(ReadWholeFile(PathOf("second.qxd")), first);

    // Each extra line beeps once.
    WriteFileAtomically(PathOf("three.qxd"), first + pageLine + "\r\n" + pageLine + "\r\nx\r\n");
    // Two page lines and "x" make three. An extra line is counted whatever it holds, and beeps_
    // still includes the one from the first load.
    Load(PathOf("three.qxd"));
    EXPECT_EQ(beeps_, 1 + 3);
}

}  // namespace
