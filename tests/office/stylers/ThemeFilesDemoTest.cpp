// The demo program's "Theme files" sheet: saving the left scheme and loading it on the right
// through the file dialogs makes the right panel render as the left one; following the
// Office theme turns both to its preset.
#include "gdiplus/AdvStyleIFNotifier.h"
#include "office/stylers/OfficeStyler.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/ListBox.h"
#include "tests/gdiplus/OfficeRegistry.h"
#include "tests/office/glow/GlowForm.h"
#include "tools/office-demo/OfficeDemoWindow.h"
#include "tools/office-demo/ThemeFilesDemo.h"
#include "tools/office-demo/ToolBarStylerPresetsDemo.h"

#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using AdvToolBar::TAdvToolBarOfficeStyler;
using TFileDialogScope = TDialogHookScope<TFileDialogHook, TOpenDialog::SetExecuteHook>;

// Runs the demo form against a temporary registry and a temporary folder. The tests work it as a
// user would, by clicking controls found by name, and compare rendered images of the two preview
// panels.
class ThemeFilesDemo : public GlowForm {
protected:
    void SetUp() override {
        GlowForm::SetUp();
        ASSERT_TRUE(registry.Valid());
        delete SharedThemeNotifier(nullptr);  // made again for this test's registry
        demo.reset(CreateThemeFilesDemo(nullptr));
        UiInput::ShowForm(demo.get());
        UiInput::ProcessEvents();
    }
    // The form goes first, so its stylers are gone before the notifier they may be registered
    // with.
    void TearDown() override {
        demo.reset();
        delete SharedThemeNotifier(nullptr);
        GlowForm::TearDown();
    }
    template <typename T>
    T* Find(const char* Name) {
        // A missing name and a component of another type both give null; the failure then names
        // the component.
        auto* const found = dynamic_cast<T*>(demo->FindComponent(QString::fromLatin1(Name)));
        EXPECT_NE(found, nullptr) << Name;
        return found;
    }
    void ClickOn(TControl* Control) {
        // Clicks the middle of the control and serves the events, so the effects can be checked on
        // return.
        UiInput::Click(Control, Control->Width() / 2, Control->Height() / 2);
        UiInput::ProcessEvents();
    }
    QImage Left() { return UiPixels::Render(Find<TStylerPreviewPanel>("LeftPreview")); }
    QImage Right() { return UiPixels::Render(Find<TStylerPreviewPanel>("RightPreview")); }

    TemporaryRegistry registry;
    QTemporaryDir files;
    std::unique_ptr<TForm> demo;
};

TEST_F(ThemeFilesDemo, IsListed) {
    TOfficeDemoWindow window(nullptr);
    QStringList names;
    for (int i = 0; i < window.DemoList()->Count(); ++i) {
        names << window.DemoList()->Items()->Strings(i);
    }
    EXPECT_TRUE(names.contains(QStringLiteral("Theme files")));
}

TEST_F(ThemeFilesDemo, SavedOnTheLeftAndLoadedOnTheRightRendersTheSame) {
    // The name has no extension. Saving adds ".theme", and loading is given the same bare name and
    // must find that file.
    const QString path = files.filePath(QStringLiteral("left"));
    QStringList asked;
    // Stands in for the user: true accepts the dialog with the name filled in, and the list
    // records which dialog asked and in what order.
    TFileDialogScope answer([&](TOpenDialog& Dialog, String& FileName) {
        asked << (Dialog.IsSaveDialog() ? QStringLiteral("save") : QStringLiteral("open"));
        FileName = path;
        return true;
    });
    // The panels must differ at the start, or their being equal at the end would prove nothing.
    ASSERT_NE(Left(), Right());
    ClickOn(Find<TButton>("SaveLeft"));
    ClickOn(Find<TButton>("LoadRight"));
    EXPECT_EQ(asked, (QStringList{QStringLiteral("save"), QStringLiteral("open")}));
    EXPECT_TRUE(QFileInfo::exists(path + QStringLiteral(".theme")));
    EXPECT_EQ(Find<TAdvToolBarOfficeStyler>("RightStyler")->Style(), AdvToolBar::bsOffice2010Blue);
    const QImage left = Left();
    const QImage right = Right();
    EXPECT_EQ(left, right);
    // Equal images alone could also mean that both sides lost the change; this pixel shows that
    // the file carries a single changed colour besides the preset.
    EXPECT_TRUE(UiPixels::PixelIs(right, 10, 9, 0x60C0F0, 6)) << "the colour changed by hand";
    UiPixels::KeepForALook(UiPixels::Render(demo.get()), "theme-files-form.png");
}

TEST_F(ThemeFilesDemo, CancelledDialogsChangeNothing) {
    // False is the answer of a cancelled dialog, for saving and loading alike.
    TFileDialogScope cancel([](TOpenDialog&, String&) { return false; });
    const QImage before = Right();
    ClickOn(Find<TButton>("SaveLeft"));
    ClickOn(Find<TButton>("LoadRight"));
    EXPECT_EQ(Right(), before);
    EXPECT_TRUE(QDir(files.path()).isEmpty());
}

TEST_F(ThemeFilesDemo, FollowingTheOfficeThemeTurnsBothToItsPreset) {
    // Written before the click, because ticking the box applies the current theme at once. The
    // value 1 under 15.0 selects the light gray preset.
    WriteOfficeInteger("15.0", "UI Theme", 1);
    ClickOn(Find<TCheckBox>("FollowOffice"));
    EXPECT_EQ(Find<TAdvToolBarOfficeStyler>("LeftStyler")->Style(),
              AdvToolBar::bsOffice2013LightGray);
    EXPECT_EQ(Find<TAdvToolBarOfficeStyler>("RightStyler")->Style(),
              AdvToolBar::bsOffice2013LightGray);
    const QImage left = Left();
    EXPECT_EQ(left, Right());
    UiPixels::KeepForALook(left, "theme-files-office2013.png");
}

}  // namespace
