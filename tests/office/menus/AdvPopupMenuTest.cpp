// Where a TAdvPopupMenu opens (the first item's measured width, the alignment, the desktop's
// width) and OnClose: after the menu has closed, before the chosen item's click; never for a
// menu without items. Also what the toolbar family relies on of the popup menu.
#include "office/menus/AdvMenuStyler.h"
#include "office/menus/AdvMenuUtil.h"
#include "office/menus/AdvPopupMenu.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/MenuWindow.h"
#include "platform/ui/MenuWindowLoop.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/Screen.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/WorkAreaHook.h"
#include "tests/kit/FakeClock.h"
#include "tests/kit/UiInput.h"
#include "tools/office-demo/OfficeMenusDemo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using PopupDriverScope = TDialogHookScope<TMenuWindowDriver, SetMenuWindowDriver>;

// The shift is 17 pixels. With paLeft it comes once x + width + 51 reaches the desktop's width:
// 873 + 151 = 1024 gives 890, while 872 stays. With paRight it needs x - 17 - (width + 17) to be
// at least 0: 134 - 17 - 117 = 0 gives 151. paCenter adds half of it, 8. A result past the desktop
// is cut to 1023.
TEST(AdvPopupX, ShiftsByTheAlignmentAndStaysOnTheDesktop) {
    const struct {
        int x;
        int width;
        TPopupAlignment alignment;
        int expected;
    } cases[] = {
        {904, 100, paLeft, 921},  // 1024 <= 904 + 151: near the right edge
        {300, 100, paLeft, 300},  // far from it
        {872, 100, paLeft, 872},  // 872 + 151 = 1023: still room
        {873, 100, paLeft, 890},    {300, 100, paRight, 317},  // room on the left
        {133, 100, paRight, 133},                              // 133 - 17 - 117 < 0
        {134, 100, paRight, 151},   {300, 100, paCenter, 308},
        {1020, 100, paLeft, 1023},  // past the desktop: its width - 1
        {1016, 10, paCenter, 1023},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AdvPopupX(c.x, c.width, c.alignment, 1024), c.expected)
            << c.x << " alignment " << int(c.alignment);
    }
}

class AdvPopupMenuOpen : public ::testing::Test {
protected:
    // The menu has no owner, so the unique_ptr alone frees it and a test may reset it at a chosen
    // moment. The handlers append words to events, and the tests compare that string to prove the
    // order of calls.
    AdvPopupMenuOpen() : menu(std::make_unique<TAdvPopupMenu>(nullptr)) {
        menu->OnPopup = [this](TObject*) { events += "popup "; };
        menu->OnClose = [this](TObject* Sender) {
            events += "close ";
            EXPECT_EQ(Sender, menu.get());
            EXPECT_TRUE(TMenuWindow::Open().empty()) << "the menu has closed";
        };
    }
    // A first item 100 pixels wide, as its own measuring handler says.
    TMenuItem* AddWideItem() {
        TMenuItem* const item = AddOfficeMenuItem(*menu, "Open");
        // The fixed 100 makes the shift independent of the font. The same 100 is passed to
        // AdvPopupX in the placement test, so the two must change together.
        item->OnMeasureItem = [](TObject*, TCanvas*, int& Width, int& Height) {
            Width = 100;
            Height = 20;
        };
        item->OnClick = [this](TObject*) { events += "click "; };
        return item;
    }
    // Pops up at (X, Y) and answers where the first window stood.
    TPoint PopupAt(int X, int Y, bool Choose = false) {
        // Stays (-1, -1) if the driver never gets a window, which then fails the comparisons with
        // a real position.
        TPoint at(-1, -1);
        // The driver runs inside Popup, while the menu is on the screen. It may write to the local
        // variable because both the driver's scope and Popup end before this method returns.
        const PopupDriverScope driver([&at, Choose](TMenuLoop& Loop) {
            RECT r;
            GetWindowRect(Loop.Window(0)->Handle(), &r);
            at = TPoint(r.Left, r.Top);
            if (Choose) {
                const TRect item = Loop.Window(0)->ItemRect(0);
                // 40 across and 5 down lies well inside an item measured as 100 by 20.
                UiInput::Click(Loop.Window(0), item.Left + 40, item.Top + 5);
            }
        });
        menu->Popup(X, Y);
        return at;
    }
    // Shows the menu once just to learn its window's size, then clears events so that this extra
    // popup leaves no trace in what a test compares.
    TSize WindowSize() {
        TSize size;
        const PopupDriverScope driver([&size](TMenuLoop& Loop) {
            size = TSize(Loop.Window(0)->Width(), Loop.Window(0)->Height());
        });
        menu->Popup(300, 300);
        events.clear();
        return size;
    }

    FakeClock clock;
    // Fixes the work area at 1024 x 768, so the expected positions do not depend on the machine.
    // It is declared before the menu and therefore outlives it.
    const TWorkAreaHookScope workArea{TRect(0, 0, 1024, 768)};
    std::unique_ptr<TAdvPopupMenu> menu;
    std::string events;
};

// OnPopup still runs when there is nothing to show.
TEST_F(AdvPopupMenuOpen, AMenuWithoutItemsPopsAtThePointWithoutOnClose) {
    menu->Popup(100, 100);
    EXPECT_EQ(events, "popup ");
}

TEST_F(AdvPopupMenuOpen, ItOpensWhereItsFirstItemsWidthPutsIt) {
    AddWideItem();
    // The size has to be known before the expected corner can be worked out, since PlacePopupMenu
    // takes it.
    const TSize size = WindowSize();
    const TRect desktop(0, 0, 1024, 768);
    const struct {
        int x;
        TPopupAlignment alignment;
    } cases[] = {{300, paLeft}, {300, paRight}, {130, paRight}, {300, paCenter}};
    for (const auto& c : cases) {
        menu->SetAlignment(c.alignment);
        // Two steps make the expected corner: AdvPopupX shifts x by the first item's width, then
        // PlacePopupMenu places a window of this size there. For paRight, 300 becomes 317 but 130
        // stays, as 130 - 17 - 117 is below 0.
        const int x = AdvPopupX(c.x, 100, c.alignment, Screen->Width());
        EXPECT_EQ(PopupAt(c.x, 200), PlacePopupMenu(TPoint(x, 200), size, c.alignment, desktop))
            << c.x << " alignment " << int(c.alignment);
    }
}

TEST_F(AdvPopupMenuOpen, OnCloseRunsAfterTheMenuHasClosedBeforeTheChosenClick) {
    AddWideItem();
    PopupAt(300, 200, true);
    // Popup has already returned, yet the click is still waiting in the queue; serving the queue
    // runs it.
    EXPECT_EQ(events, "popup close ");
    MessageQueue::Serve();
    EXPECT_EQ(events, "popup close click ");
}

TEST_F(AdvPopupMenuOpen, ThePointAndTheCursorOpenThroughTheSameRoute) {
    AddWideItem();
    const TPoint at = PopupAt(300, 200);
    events.clear();
    TPoint byPoint(-1, -1);
    {
        const PopupDriverScope driver([&byPoint](TMenuLoop& Loop) {
            RECT r;
            GetWindowRect(Loop.Window(0)->Handle(), &r);
            byPoint = TPoint(r.Left, r.Top);
        });
        menu->Popup(TPoint(300, 200));
        EXPECT_EQ(events, "popup close ");
        // PopupAtCursor takes no point, so the cursor must stand at the same place before the
        // call.
        Mouse->SetCursorPos(TPoint(300, 200));
        events.clear();
        menu->PopupAtCursor();
        EXPECT_EQ(events, "popup close ");
    }
    EXPECT_EQ(byPoint, at);
}

TEST_F(AdvPopupMenuOpen, AnOnCloseThatFreesTheMenuEndsCleanly) {
    AddWideItem();
    // Replaces the fixture's handler, so no "close " is recorded in this test.
    menu->OnClose = [this](TObject*) { menu.reset(); };
    PopupAt(300, 200, true);
    EXPECT_EQ(menu, nullptr);
    // An item was chosen before the menu died, so a click could still be pending here; serving the
    // queue must not reach the freed item.
    MessageQueue::Serve();
    EXPECT_EQ(events, "popup ") << "the click went with the menu";
}

TEST_F(AdvPopupMenuOpen, AMenuFreedWhileItShowsEndsAndItsPopupTouchesNothingOfIt) {
    AddWideItem();
    // Starts as true so that the test fails if the driver is never called.
    bool openAfterFree = true;
    const PopupDriverScope driver([&](TMenuLoop& Loop) {
        menu.reset();
        openAfterFree = Loop.Running();
    });
    // The unique_ptr is emptied while Popup is still running. This plain pointer dangles from then
    // on and is not used after the call.
    TAdvPopupMenu* const shown = menu.get();
    shown->Popup(300, 200);
    EXPECT_FALSE(openAfterFree);
    MessageQueue::Serve();
    EXPECT_EQ(events, "popup ") << "no close, no click of the freed menu";
}

// What the toolbar family relies on.
TEST(AdvMenuServices, WhatToolbarsRelyOn) {
    TAdvPopupMenu popup(nullptr);
    auto styler = std::make_unique<TAdvMenuStyler>(nullptr);
    popup.SetMenuStyler(styler.get());
    EXPECT_EQ(popup.CurrentMenuStyler(), styler.get());
    // The styler dies while the popup still refers to it; the popup must then answer with another
    // one.
    styler.reset();
    EXPECT_NE(popup.CurrentMenuStyler(), nullptr) << "never none";
    popup.SetMenuStyler(nullptr);
    EXPECT_NE(popup.CurrentMenuStyler(), nullptr);

    const TRootItem& root = *popup.CurrentMenuStyler()->RootItem();
    // A TColor holds blue, green and red from the high byte to the low one: 0xE5D7D7 is blue E5,
    // green D7, red D7.
    EXPECT_EQ(root.Color(), TColor(0xE5D7D7));
    EXPECT_EQ(root.ColorTo(), TColor(0xF7F2F2));
    EXPECT_EQ(root.GradientDirection(), gdHorizontal);
    EXPECT_EQ(root.GetSelectedColor(0), TColor(0xF2E8E8));
    EXPECT_EQ(root.GetSelectedColor(1), TColor(0xCDB8B9));
    EXPECT_EQ(root.SelectedTextColor(), clWindowText);
    EXPECT_EQ(root.SelectedBorderColor(), TColor(0x947C7C));
    EXPECT_EQ(root.GetHoverColor(0), TColor(0xCFF6FF));
    EXPECT_EQ(root.GetHoverColor(1), TColor(0x9DD8FF));
    EXPECT_EQ(root.HoverBorderColor(), TColor(0x6F4B4B));
    try {
        (void)root.GetSelectedColor(4);
        // Reached only if index 4 was accepted without an exception.
        ADD_FAILURE() << "no error";
    } catch (const EInvalidPropertyIndex& error) {
        EXPECT_EQ(error.Message(), QStringLiteral("Invalid property index 4."));
    }
}

}  // namespace
