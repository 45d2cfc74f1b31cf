// The "Menu bar" form of the demo program as a user sees it: File, Edit and View from left to
// right on the full-size toolbar, a click on Edit opening its styled popup below it, and the
// keyboard walking the bar and opening the popups.
#include "tools/office-demo/MenuBarDemo.h"

#include "office/menus/AdvPopupMenu.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/ToolBarButton.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/MenuWindow.h"
#include "platform/ui/MenuWindowLoop.h"
#include "platform/ui/WindowPlacement.h"
#include "tests/kit/ApplicationFixture.h"
#include "tests/kit/FakeClock.h"
#include "tests/kit/GdiplusSession.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"
#include "tests/office/toolbar/MenuModeScript.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The keyboard menu mode runs the application's messages.
class MenuBarDemo : public ApplicationFixture {
protected:
    void SetUp() override {
        ApplicationFixture::SetUp();
        form.reset(CreateMenuBarDemo(nullptr));
        UiInput::ShowForm(form.get());
        toolBar = MenuBarDemoToolBar(form.get());
    }
    void TearDown() override {
        form.reset();
        ApplicationFixture::TearDown();
    }
    AdvToolBar::TAdvCustomToolBarButton* Button(int Index) const {
        return dynamic_cast<AdvToolBar::TAdvCustomToolBarButton*>(toolBar->ToolBarControls(Index));
    }

    void Key(std::uint16_t Key, TShiftState Shift = 0, const String& Text = String()) {
        UiInput::PressKey(UiInput::KeyboardTarget(form.get()), Key, Shift, Text);
    }
    int HotIndex() const {
        return toolBar->HotButton() != nullptr
                   ? toolBar->IndexOfToolBarControl(toolBar->HotButton())
                   : -1;
    }

    FakeClock clock;
    GdiplusSession gdiplus;
    std::unique_ptr<TForm> form;
    AdvToolBar::TAdvToolBar* toolBar = nullptr;
};

TEST_F(MenuBarDemo, TheBarShowsTheTopLevelItemsInMenuOrder) {
    ASSERT_NE(toolBar, nullptr);
    ASSERT_EQ(toolBar->ToolBarControlCount(), 3);
    const char* const captions[] = {"&File", "&Edit", "&View"};
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(Button(i), nullptr);
        EXPECT_TRUE(Button(i)->IsMenuButton());
        EXPECT_EQ(Button(i)->Caption(), QString::fromLatin1(captions[i]));
        EXPECT_TRUE(Button(i)->Visible());
        if (i > 0) {
            EXPECT_GT(Button(i)->Left(), Button(i - 1)->Left());
        }
    }
    EXPECT_TRUE(toolBar->FullSize());
    EXPECT_GT(toolBar->Width(), form->ClientWidth() - 10) << "the bar spans the dock";
}

TEST_F(MenuBarDemo, AClickOnEditOpensItsStyledPopupBelowIt) {
    AdvToolBar::TAdvCustomToolBarButton* const edit = Button(1);
    int entries = 0;
    TPoint at;
    QImage face;
    const TDialogHookScope<TMenuWindowDriver, SetMenuWindowDriver> driver([&](TMenuLoop& Loop) {
        entries = toolBar->ActiveMenu()->Items()->Count();
        RECT r;
        GetWindowRect(Loop.Window(0)->Handle(), &r);
        at = TPoint(r.Left, r.Top);
        face = UiPixels::Render(edit);
    });
    UiInput::Click(edit, 5, 5);
    UiInput::ProcessEvents();
    EXPECT_EQ(entries, 5);
    EXPECT_EQ(at, edit->ClientToScreen(TPoint(0, edit->Height())));
    // The open item's face is not the bar's background.
    ASSERT_FALSE(face.isNull());
    EXPECT_FALSE(UiPixels::PixelIs(face, 2, 2, UiPixels::PixelAt(UiPixels::Render(edit), 2, 2)));
    EXPECT_EQ(edit->MenuItem()->Count(), 5);
}

TEST_F(MenuBarDemo, AltTheArrowsEscapeAndAltWithALetterWorkTheBarFromTheKeyboard) {
    std::vector<int> entries;
    QImage popup;
    int hotInPopup = -2;
    const TDialogHookScope<TMenuWindowDriver, SetMenuWindowDriver> driver([&](TMenuLoop& Loop) {
        UiInput::ProcessEvents();  // the first entry is selected
        entries.push_back(toolBar->ActiveMenu()->Items()->Count());
        hotInPopup = Loop.Window(0)->HotPosition();
        popup = UiPixels::Render(Loop.Window(0));
        Key(VK_ESCAPE);
    });
    std::vector<int> hot;
    const bool leftRunning =
        RunMenuModeScript(toolBar, [this] { Key(VK_F10); },
                          {[&] { hot.push_back(HotIndex()); }, [this] { Key(VK_RIGHT); },
                           [&] { hot.push_back(HotIndex()); }, [this] { Key(VK_DOWN); },
                           [&] { hot.push_back(HotIndex()); }, [this] { Key(VK_ESCAPE); },
                           [&] { hot.push_back(HotIndex()); }});
    EXPECT_FALSE(leftRunning);
    // Escape in the popup kept the mode on Edit; the second one ended it.
    EXPECT_EQ(hot, (std::vector<int>{0, 1, 1, -1}));
    EXPECT_EQ(entries, std::vector<int>{5});
    EXPECT_EQ(hotInPopup, 0);
    ASSERT_FALSE(popup.isNull());
    // The selected first entry is painted in another colour than the entry below it.
    EXPECT_NE(UiPixels::PixelAt(popup, popup.width() / 2, 10),
              UiPixels::PixelAt(popup, popup.width() / 2, 32));

    Key('V', ssAlt, "v");
    UiInput::ProcessEvents();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(Button(2)->MenuItem()->Count(), entries[1]);
    EXPECT_FALSE(toolBar->InMenuLoop());
}

}  // namespace
