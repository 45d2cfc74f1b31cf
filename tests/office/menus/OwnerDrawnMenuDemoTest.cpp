// The "Owner-drawn menus" demo as a user meets it: a right click opens the menu windows, the
// mouse walks to the sub-menu and chooses; the rendered window shows the frame and the hot item.
#include "tools/office-demo/OfficeDemoWindow.h"
#include "tools/office-demo/OfficeDemos.h"
#include "tools/office-demo/OwnerDrawnMenuDemo.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Label.h"
#include "platform/ui/MenuWindow.h"
#include "platform/ui/MenuWindowLoop.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/WorkAreaHook.h"
#include "tests/kit/FakeClock.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using Look = OwnerDrawnMenuLook;
using UiPixels::PixelIs;

// Moves the mouse 40 pixels into the item, at half its height. ItemRect and the mouse position are
// both relative to the window's client area, so no frame offset is added.
void HoverDemoItem(TMenuWindow* Window, int Position) {
    const TRect rect = Window->ItemRect(Position);
    UiInput::MouseMove(Window, rect.Left + 40, (rect.Top + rect.Bottom) / 2);
}

TEST(OfficeDemo, ListsTheOwnerDrawnMenus) {
    const auto& demos = OfficeDemos();
    EXPECT_TRUE(std::any_of(demos.begin(), demos.end(), [](const TOfficeDemo& demo) {
        return demo.name == QStringLiteral("Owner-drawn menus");
    }));
}

TEST(OfficeDemo, OwnerDrawnMenusOpenHoverTheSubMenuAndChoose) {
    FakeClock clock;
    const TWorkAreaHookScope workArea(TRect(0, 0, 1024, 768));
    std::unique_ptr<TForm> form(CreateOwnerDrawnMenuDemo(nullptr));
    UiInput::ShowForm(form.get());
    QImage popup;
    TRect hot;
    TRect plain;
    TRect disabled;
    int windowsAfterDelay = 0;
    // The driver runs while the menu is open, and the menu windows can be examined only then. It
    // therefore stores the picture and the item rectangles in the outer variables, to be checked
    // after the menu has closed.
    const TDialogHookScope<TMenuWindowDriver, SetMenuWindowDriver> scope([&](TMenuLoop& loop) {
        TMenuWindow* const window = loop.Window(0);
        ASSERT_EQ(window->ItemCount(), 6);
        HoverDemoItem(window, 1);
        // Lets the hover take effect and the window repaint before the picture is taken.
        UiInput::ProcessEvents();
        popup = UiPixels::Render(window);
        hot = window->ItemRect(1);
        plain = window->ItemRect(0);
        disabled = window->ItemRect(2);
        HoverDemoItem(window, 4);  // Colours
        // The sub-menu opens only after the hover delay, which the fake clock passes without real
        // waiting.
        clock.Advance(kMenuShowDelay);
        windowsAfterDelay = loop.WindowCount();
        // A failed ASSERT leaves only this lambda, but that is enough to keep Window(1) from being
        // used when the sub-menu did not open.
        ASSERT_EQ(windowsAfterDelay, 2);
        HoverDemoItem(loop.Window(1), 1);  // Green
        const TRect green = loop.Window(1)->ItemRect(1);
        UiInput::Click(loop.Window(1), green.Left + 40, green.Top + 5);
    });
    UiInput::Click(form.get(), 100, 120, mbRight);
    UiInput::ProcessEvents();
    // Still null if the driver did not get as far as rendering, in which case the pixel checks
    // would mean nothing.
    ASSERT_FALSE(popup.isNull());
    EXPECT_EQ(OwnerDrawnChoiceOf(form.get())->Caption(), QStringLiteral("Chosen: Green"));

    // The frame adds 3 pixels on each side of the items.
    EXPECT_EQ(popup.width(), Look::kItemWidth + 6);
    EXPECT_TRUE(PixelIs(popup, 0, 0, cl3DLight)) << "the 3-pixel frame";
    EXPECT_TRUE(PixelIs(popup, 1, 1, clBtnHighlight));
    EXPECT_TRUE(PixelIs(popup, 2, 2, clMenu));
    EXPECT_TRUE(PixelIs(popup, popup.width() - 1, popup.height() - 1, cl3DDkShadow));
    // Turns a column within an item into a point in the picture, adding the 3-pixel frame and
    // going 5 pixels below the item's top. For an item at 0, 0, column 2 becomes the point 5, 8.
    const auto at = [](const TRect& item, int x) {
        return QPoint(item.Left + 3 + x, item.Top + 3 + 5);
    };
    // Column 2 lies in the band at the item's left edge and column 100 in the area beside it,
    // which are painted in different colours.
    EXPECT_TRUE(PixelIs(popup, at(hot, 2).x(), at(hot, 2).y(), Look::kHotBand)) << "the hot item";
    EXPECT_TRUE(PixelIs(popup, at(hot, 100).x(), at(hot, 100).y(), Look::kHotFill));
    EXPECT_TRUE(PixelIs(popup, at(plain, 2).x(), at(plain, 2).y(), Look::kNormalBand));
    EXPECT_TRUE(PixelIs(popup, at(plain, 100).x(), at(plain, 100).y(), clMenu));
    EXPECT_TRUE(PixelIs(popup, at(disabled, 2).x(), at(disabled, 2).y(), Look::kDisabledBand));
}

}  // namespace
