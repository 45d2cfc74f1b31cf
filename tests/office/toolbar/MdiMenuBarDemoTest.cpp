// The "MDI menu bar" form of the demo program as a user sees it: the Window menu lists the
// documents with the active one checked, maximizing a document puts its three buttons at the
// bar's far end, and the close button there closes it.
#include "tools/office-demo/MdiMenuBarDemo.h"

#include "office/menus/AdvPopupMenu.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/ToolBarButton.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/MenuWindowLoop.h"
#include "platform/ui/Menus.h"
#include "tests/kit/FakeClock.h"
#include "tests/kit/GdiplusSession.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"
#include "tools/office-demo/OfficeDemos.h"

#include <QtCore/QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// Drives the demo form with simulated clicks and judges it by the entries of the Window popup and
// by the black pixels in the toolbar's button rectangles. The fixture shows the form before a test
// body runs. Both tests read the menu after changing the active document or the number of
// documents, so a list that did not follow the change would fail them.
class MdiMenuBarDemo : public ::testing::Test {
protected:
    MdiMenuBarDemo() : frame(CreateMdiMenuBarDemo(nullptr)) {
        UiInput::ShowForm(frame.get());
        toolBar = MdiMenuBarDemoToolBar(frame.get());
    }
    // Finds the button by the menu item it carries, so neither its caption nor its position
    // matters; controls of other classes fail the cast and are passed over. Null when no button
    // carries the Window menu.
    AdvToolBar::TAdvCustomToolBarButton* WindowButton() const {
        for (int i = 0; i < toolBar->ToolBarControlCount(); ++i) {
            auto* const button =
                dynamic_cast<AdvToolBar::TAdvCustomToolBarButton*>(toolBar->ToolBarControls(i));
            if (button != nullptr && button->MenuItem() == frame->WindowMenu()) {
                return button;
            }
        }
        return nullptr;
    }
    // What the Window menu's popup shows, a checked entry marked with "*".
    QStringList WindowMenuEntries() {
        QStringList entries;
        // The driver is called while the popup is open and fills entries by reference; the hook
        // lasts until this function returns, so each call reads the menu afresh.
        const TDialogHookScope<TMenuWindowDriver, SetMenuWindowDriver> driver([&](TMenuLoop&) {
            const TMenuItem* const items = toolBar->ActiveMenu()->Items();
            for (int i = 0; i < items->Count(); ++i) {
                entries.append(items->Items(i)->Caption() +
                               (items->Items(i)->Checked() ? QStringLiteral("*") : QString()));
            }
        });
        UiInput::Click(WindowButton(), 5, 5);
        UiInput::ProcessEvents();
        return entries;
    }

    // Declared before frame, so the clock and the GDI+ session exist when the form is created and
    // are destroyed after it.
    FakeClock clock;
    GdiplusSession gdiplus;
    std::unique_ptr<TForm> frame;
    AdvToolBar::TAdvToolBar* toolBar = nullptr;
};

TEST_F(MdiMenuBarDemo, TheWindowMenuListsTheDocumentsWithTheActiveOneChecked) {
    const auto& demos = OfficeDemos();
    EXPECT_TRUE(std::any_of(demos.begin(), demos.end(), [](const TOfficeDemo& Demo) {
        return Demo.name == QStringLiteral("MDI menu bar");
    }));
    ASSERT_NE(toolBar, nullptr);
    EXPECT_TRUE(toolBar->AutoMDIButtons());
    EXPECT_EQ(WindowMenuEntries(),
              QStringList({"&Cascade", "&Tile", "-", "Document 1", "Document 2", "Document 3*"}));
    frame->MDIChildren(1)->SetFocus();
    // The caption is read back from the form, so the test does not rely on which document index 1
    // stands for.
    const String active = frame->ActiveMDIChild()->Caption();
    EXPECT_TRUE(WindowMenuEntries().contains(active + "*"));
}

TEST_F(MdiMenuBarDemo, AMaximizedDocumentsButtonsSitAtTheBarsEndAndCloseIt) {
    TCustomForm* const document = frame->ActiveMDIChild();
    ASSERT_NE(document, nullptr);
    // Taken before maximizing and used again afterwards for the pixel count and the click, so the
    // rectangle must not depend on the window state.
    const TRect close = toolBar->GetMDICloseRect();
    const auto blackIn = [&](const TRect& R) {
        return UiPixels::CountPixels(UiPixels::Render(toolBar), R, clBlack);
    };
    EXPECT_EQ(blackIn(close), 0) << "no buttons while the document is not maximized";

    document->SetWindowState(wsMaximized);
    UiInput::ProcessEvents();
    EXPECT_EQ(close.Right, toolBar->Width() - 3);
    EXPECT_GT(blackIn(close), 10);
    EXPECT_GT(blackIn(toolBar->GetMDIMaxRect()), 10);
    EXPECT_GT(blackIn(toolBar->GetMDIMinRect()), 5);

    UiInput::Click(toolBar, close.Left + 9, close.Top + 9);
    UiInput::ProcessEvents();
    EXPECT_EQ(frame->MDIChildCount(), 2);
    // Six entries less one: two commands, the separator and the two documents left.
    EXPECT_EQ(WindowMenuEntries().count(), 5) << "the closed document's entry went with it";
}

}  // namespace
