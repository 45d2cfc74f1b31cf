// The "Menu bar" form of the demo program as a user sees it: File, Edit and View from left to
// right on the full-size toolbar, and a click on Edit opening its styled popup below it.
#include "tools/office-demo/MenuBarDemo.h"

#include "office/menus/AdvPopupMenu.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/ToolBarButton.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/MenuWindow.h"
#include "platform/ui/MenuWindowLoop.h"
#include "platform/ui/WindowPlacement.h"
#include "tests/kit/FakeClock.h"
#include "tests/kit/GdiplusSession.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class MenuBarDemo : public ::testing::Test {
protected:
    MenuBarDemo() : form(CreateMenuBarDemo(nullptr)) {
        UiInput::ShowForm(form.get());
        toolBar = MenuBarDemoToolBar(form.get());
    }
    AdvToolBar::TAdvCustomToolBarButton* Button(int Index) const {
        return dynamic_cast<AdvToolBar::TAdvCustomToolBarButton*>(toolBar->ToolBarControls(Index));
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

}  // namespace
