// The Office frame of the popups on real menu windows: the take-over on the first item drawn
// (region, nudge), the two-colour frame, the join line under the open bar item, the installed
// procedure, and frames that cannot be drawn.
#include "office/menus/PopupFrame.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Gdi.h"
#include "platform/graphics/GdiObjects.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/MenuWindow.h"
#include "platform/ui/MenuWindowLoop.h"
#include "platform/ui/WindowPaint.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/WindowProcedures.h"
#include "platform/ui/WorkAreaHook.h"
#include "tests/kit/FakeClock.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"
#include "tests/office/menus/PaintedMenus.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace {

using UiPixels::PixelIs;
using FrameDriverScope = TDialogHookScope<TMenuWindowDriver, SetMenuWindowDriver>;

// Differs from kFramePaper in all three channels, so a pixel check can tell the outer frame line
// from the inner one.
constexpr TColor kFrameBorder = 0x0000C0;
constexpr TColor kFramePaper = 0xF0E0D0;

// What the procedure below the frame's saw: whether a region was still set when it hid.
std::vector<UINT> frameSeen;
// One entry per hide, in order. Comparing it with a one-element vector holding false therefore
// checks two things: the window hid exactly once, and it had no region at that moment.
std::vector<bool> frameRegionAtHide;
// The procedure each window had before the recorder went in, which RecordBelowFrame must call to
// keep the window working.
std::map<HWND, LONG_PTR> frameBelow;

// A window procedure is a plain function with no fixture to reach, so what it records lives at
// namespace scope and the fixture's constructor clears it before each test.
LRESULT RecordBelowFrame(HWND Window, UINT Msg, WPARAM WParam, LPARAM LParam) {
    frameSeen.push_back(Msg);
    if (Msg == WM_SHOWWINDOW && WParam == 0) {
        // GetWindowRgn copies into a region that must already exist, hence the empty one made
        // first. It returns ERROR when the window has no region, which is recorded as false.
        const GdiHandle region(CreateRectRgn(0, 0, 0, 0));
        frameRegionAtHide.push_back(GetWindowRgn(Window, HRGN(region.Get())) != ERROR);
    }
    return CallWindowProc(reinterpret_cast<WNDPROC>(frameBelow[Window]), Window, Msg, WParam,
                          LParam);
}

// A template because the tests style both a main menu and popup menus. ColorTo is set to none so
// that the paper is one flat colour and can be compared exactly.
template <typename Menu>
void StyleFrame(Menu& AMenu) {
    AMenu.CurrentMenuStyler()->SetMenuBorderColor(kFrameBorder);
    AMenu.CurrentMenuStyler()->Background()->SetColor(kFramePaper);
    AMenu.CurrentMenuStyler()->Background()->SetColorTo(clNone);
}

// Add hooks the items, a FrameDriverScope callback inspects the windows while the menu is open,
// and the test body checks the copied results once the menu has closed. Rectangles and images have
// to be taken inside the callback because the menu windows are gone afterwards.
class PopupFrameTest : public ::testing::Test {
protected:
    PopupFrameTest() {
        frameSeen.clear();
        frameRegionAtHide.clear();
        frameBelow.clear();
        StyleFrame(menu);
    }

    // An item measured Width x Height whose first drawing notes its window's rectangle as
    // created and puts the recorder under the frame's procedure.
    template <typename Menu>
    TMenuItem* Add(Menu& AMenu, const char* Caption, TMenuItem* Parent = nullptr, int Width = 194,
                   int Height = 94) {
        // The window comes out 6 pixels larger than its items each way: one item of 194 x 94 gives
        // 200 x 100, and two rows of 20 give a height of 46.
        TMenuItem* const item = AddOfficeMenuItem(AMenu, Caption, Parent);
        item->OnMeasureItem = [Width, Height](TObject*, TCanvas*, int& W, int& H) {
            W = Width;
            H = Height;
        };
        // The handler installed by AddOfficeMenuItem is kept and called at the end of the wrapper,
        // since that call is what draws the item and its frame.
        const auto draw = item->OnAdvancedDrawItem;
        item->OnAdvancedDrawItem = [this, draw](TObject* Sender, TCanvas* Canvas, TRect R,
                                                TOwnerDrawState State) {
            const HWND window = WindowFromDC(Canvas->Handle());
            // WindowFromDC gives null for a memory context, which has no window to note. The
            // lookup in created limits the rest to the first drawing; a second pass would store
            // the recorder as its own predecessor and make it call itself endlessly.
            if (window != nullptr && !created.contains(window)) {
                // Both steps must come before draw. The rectangle has to be read before the
                // take-over moves the window, and the recorder has to be in place first so that
                // the frame's procedure is installed above it and passes messages down to it.
                GetWindowRect(window, &created[window]);
                frameBelow[window] = SetWindowLongPtr(
                    window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&RecordBelowFrame));
            }
            draw(Sender, Canvas, R, State);
        };
        return item;
    }

    // In screen coordinates, like the rectangles in created, so the two can be subtracted
    // directly.
    static TRect WindowRect(TMenuWindow* Window) {
        TRect rect;
        GetWindowRect(Window->Handle(), &rect);
        return rect;
    }
    // The box is relative to the window's own top-left corner, not the screen, so it matches the
    // coordinates of the rendered image. A window without a region gives a default rectangle.
    static TRect RegionBox(TMenuWindow* Window) {
        const GdiHandle region(CreateRectRgn(0, 0, 0, 0));
        if (GetWindowRgn(Window->Handle(), HRGN(region.Get())) == ERROR) {
            return TRect();
        }
        TRect box;
        GetRgnBox(HRGN(region.Get()), &box);
        return box;
    }

    FakeClock clock;
    // A fixed work area makes the side a sub-menu opens on depend on the numbers in the test and
    // not on the real screen.
    const TWorkAreaHookScope workArea{TRect(0, 0, 1024, 768)};
    PaintedPopupMenu menu{nullptr};
    // Window rectangles before the take-over, keyed by handle and filled in by the handler that
    // Add installs.
    std::map<HWND, TRect> created;
};

TEST_F(PopupFrameTest, ADropDownOfTheBarIsCutNudgedFramedAndJoinedToItsBarItem) {
    auto form = std::make_unique<TForm>(nullptr);
    PaintedMainMenu bar(form.get());
    StyleFrame(bar);
    TMenuItem* const file = AddOfficeMenuItem(bar, "File");
    Add(bar, "Open", file);
    form->SetMenu(&bar);
    UiInput::ShowForm(form.get());
    UiInput::ProcessEvents();

    TRect createdRect;
    TRect moved;
    TRect region;
    TRect barItem;
    QImage image;
    bool takenOver = false;
    // Runs while the drop-down is open. It copies what it needs into the locals above, because the
    // expectations are checked after the click has returned.
    const FrameDriverScope driver([&](TMenuLoop& Loop) {
        TMenuWindow* const window = Loop.Window(0);
        UiInput::ProcessEvents();
        UiInput::ProcessEvents();
        // A window whose items were not drawn would give a default rectangle here, which the
        // asserts on 200 and 100 below turn into a failure.
        createdRect = created[window->Handle()];
        moved = WindowRect(window);
        region = RegionBox(window);
        image = UiPixels::Render(window);
        // Gives screen coordinates, which is why moved.Left is subtracted before the join line is
        // looked up in the image.
        GetMenuItemRect(form->Handle(), bar.Items()->Handle(), 0, &barItem);
        takenOver = GetWindowLongPtr(window->Handle(), GWLP_WNDPROC) ==
                    reinterpret_cast<LONG_PTR>(&PopupMenuWndProc);
    });
    const TRect at = form->MenuBar().ItemRect(0);
    const TPoint client = form->ClientToScreen(TPoint());
    // Turns the middle of the bar item into client coordinates by taking off the client area's
    // offset in the form. With an offset of (8, 50), a middle at (30, 40) would become (22, -10);
    // y is negative because the bar lies above the client area.
    UiInput::Click(form.get(), (at.Left + at.Right) / 2 - (client.X - form->Left()),
                   (at.Top + at.Bottom) / 2 - (client.Y - form->Top()));
    UiInput::ProcessEvents();

    ASSERT_TRUE(takenOver);
    ASSERT_EQ(createdRect.Width(), 200);
    ASSERT_EQ(createdRect.Height(), 100);
    // The 200 x 100 window loses 1 pixel at the left, top and bottom and 18 at the right. Right
    // and bottom are exclusive, so the last visible column is 181 and the last visible row 98,
    // which is where the outer frame is looked for next.
    EXPECT_EQ(region, TRect(1, 1, 182, 99));
    // One pixel left and two up, with the size unchanged.
    EXPECT_EQ(moved, TRect(createdRect.Left - 1, createdRect.Top - 2, createdRect.Right - 1,
                           createdRect.Bottom - 2));
    for (const auto& [x, y] : {std::pair{1, 50}, {181, 50}, {100, 98}, {181, 1}}) {
        EXPECT_TRUE(PixelIs(image, x, y, kFrameBorder)) << "the outer frame at " << x << ", " << y;
    }
    // One pixel inside the outer frame on all four sides.
    for (const auto& [x, y] : {std::pair{2, 50}, {180, 50}, {100, 97}, {100, 2}}) {
        EXPECT_TRUE(PixelIs(image, x, y, kFramePaper)) << "the inner frame at " << x << ", " << y;
    }
    // The join line spans the bar item less one pixel at either end, measured from the left of the
    // moved window.
    const int joinLeft = barItem.Left - moved.Left + 1;
    const int joinRight = barItem.Right - moved.Left - 1;
    // Keeps the probe at joinRight + 2 well inside the visible top row, which ends at column 181.
    ASSERT_LT(joinRight, 170);
    EXPECT_TRUE(PixelIs(image, (joinLeft + joinRight) / 2, 1, kFramePaper)) << "the join line";
    EXPECT_TRUE(PixelIs(image, joinRight + 2, 1, kFrameBorder)) << "the frame beyond it";
    EXPECT_EQ(frameRegionAtHide, std::vector<bool>{false}) << "the region goes before it hides";
}

TEST_F(PopupFrameTest, SubMenusMoveByTheSideTheyOpenOnAndAPopupsOwnPopupHasNoJoinLine) {
    struct Case {
        int x;
        int movedBy;
    };
    // At x = 100 there is room for the sub-menu on the right. At 820 the first popup ends at 1020
    // in a work area 1024 wide, so the sub-menu opens on the left and moves the other way.
    for (const Case c : {Case{100, -14}, Case{820, 20}}) {
        SCOPED_TRACE(c.x);
        // A handle can be used again by a later window. A stale entry would make Add's handler
        // skip the new window and leave the old rectangle in place.
        created.clear();
        PaintedPopupMenu popup(nullptr);
        StyleFrame(popup);
        TMenuItem* const more = Add(popup, "More", nullptr, 194, 20);
        Add(popup, "Inner", more, 100, 20);
        TRect subCreated;
        TRect subMoved;
        TRect firstMoved;
        TRect firstCreated;
        QImage first;
        QImage sub;
        const FrameDriverScope driver([&](TMenuLoop& Loop) {
            UiInput::ProcessEvents();
            const TRect item = Loop.Window(0)->ItemRect(0);
            UiInput::MouseMove(Loop.Window(0), item.Left + 20, item.Top + 5);
            // The sub-menu opens after the hover delay, which the fake clock passes without any
            // real waiting.
            clock.Advance(kMenuShowDelay);
            // Inside a lambda this leaves the lambda and not the test, so the null check on first
            // after Popup is what stops the test then.
            ASSERT_EQ(Loop.WindowCount(), 2);
            UiInput::ProcessEvents();
            UiInput::ProcessEvents();
            subCreated = created[Loop.Window(1)->Handle()];
            subMoved = WindowRect(Loop.Window(1));
            firstCreated = created[Loop.Window(0)->Handle()];
            firstMoved = WindowRect(Loop.Window(0));
            first = UiPixels::Render(Loop.Window(0));
            sub = UiPixels::Render(Loop.Window(1));
        });
        popup.Popup(c.x, 100);
        ASSERT_FALSE(first.isNull());
        EXPECT_EQ(subMoved.Left - subCreated.Left, c.movedBy);
        EXPECT_EQ(subMoved.Top, subCreated.Top);
        // The two frames' border lines lie on one column: no gap shows the form between them.
        const int subBorder = c.movedBy < 0 ? subMoved.Left + 1 : subMoved.Right - 19;
        // Right - 19 is the last visible column, as 18 are cut off. For the popup at 100, moved to
        // 99..299, that is 280; the sub-menu is created at 293 and moves by -14 to 279, so its
        // left border is at 280 too.
        const int firstBorder = c.movedBy < 0 ? firstMoved.Right - 19 : firstMoved.Left + 1;
        EXPECT_EQ(subBorder, firstBorder) << "the sub-menu meets its parent";
        EXPECT_EQ(firstMoved.TopLeft(), TPoint(firstCreated.Left - 1, firstCreated.Top - 2))
            << "a popup menu's own popup is level 1";
        for (const int x : {2, 50, 100, 180}) {
            EXPECT_TRUE(PixelIs(first, x, 1, kFrameBorder)) << "no join line at " << x;
        }
        // The same cut of 18 columns applies to this narrower window, so its right border is at
        // width - 19.
        const int right = sub.width() - 19;
        EXPECT_TRUE(PixelIs(sub, right, sub.height() / 2, kFrameBorder))
            << "framed along its region";
        EXPECT_TRUE(PixelIs(sub, right - 1, sub.height() / 2, kFramePaper));
        EXPECT_TRUE(PixelIs(sub, 1, sub.height() / 2, kFrameBorder));
    }
}

TEST_F(PopupFrameTest, TakenOverOnceErasingAnswersOneAndHidingDropsTheRegionFirst) {
    Add(menu, "First", nullptr, 194, 20);
    Add(menu, "Second", nullptr, 194, 20);
    TRect afterFirstPaint;
    TRect afterHover;
    LRESULT erase = 0;
    std::size_t seenBeforeErase = 0;
    std::size_t seenAfterErase = 0;
    const FrameDriverScope driver([&](TMenuLoop& Loop) {
        TMenuWindow* const window = Loop.Window(0);
        UiInput::ProcessEvents();
        UiInput::ProcessEvents();
        afterFirstPaint = WindowRect(window);
        // Moving to the second item and back changes the highlight and has the items drawn again.
        // A take-over on each drawing would nudge the window further, to (98, 96) and beyond.
        UiInput::MouseMove(window, 20, 30);
        UiInput::ProcessEvents();
        UiInput::MouseMove(window, 20, 5);
        UiInput::ProcessEvents();
        afterHover = WindowRect(window);
        seenBeforeErase = frameSeen.size();
        // Called directly, so the answer and the count of recorded messages belong to this one
        // message. An equal count means that the recorder below did not see it.
        erase = PopupMenuWndProc(window->Handle(), WM_ERASEBKGND, 0, 0);
        seenAfterErase = frameSeen.size();
    });
    menu.Popup(100, 100);
    EXPECT_EQ(afterFirstPaint, TRect(99, 98, 99 + 200, 98 + 46));
    EXPECT_EQ(afterHover, afterFirstPaint) << "taken over once: moved once";
    EXPECT_EQ(erase, 1);
    EXPECT_EQ(seenAfterErase, seenBeforeErase) << "the erase is not passed on";
    EXPECT_EQ(frameRegionAtHide, std::vector<bool>{false});
    EXPECT_NE(std::find(frameSeen.begin(), frameSeen.end(), UINT(WM_DESTROY)), frameSeen.end())
        << "everything else is passed on";
}

// A memory context belongs to no window, so there is nothing to take over. The two probes lie
// where the outer and inner frame lines would start, on a bitmap filled white beforehand so that
// any drawing would show.
TEST_F(PopupFrameTest, ACanvasOnAMemoryContextLeavesTheFrameUndrawn) {
    TMenuItem* const item = AddOfficeMenuItem(menu, "Open");
    TBitmap bitmap(60, 30);
    bitmap.Canvas()->Brush()->SetColor(clWhite);
    bitmap.Canvas()->FillRect(TRect(0, 0, 60, 30));
    DrawPopupMenuFrame(item, bitmap.Canvas());
    EXPECT_EQ(bitmap.Canvas()->Pixels(1, 1), clWhite);
    EXPECT_EQ(bitmap.Canvas()->Pixels(2, 2), clWhite);
}

// Items on a bar are level 0 and those of its drop-downs level 1. A popup menu starts at level 1,
// so its own popup is nudged like a drop-down, while level 2 moves sideways as a sub-menu.
TEST(PopupFrameLevel, FromTheItemsDepthAndItsMenusKind) {
    PaintedMainMenu bar(nullptr);
    TMenuItem* const file = AddOfficeMenuItem(bar, "File");
    TMenuItem* const recent = AddOfficeMenuItem(bar, "Recent", file);
    TMenuItem* const last = AddOfficeMenuItem(bar, "Last", recent);
    PaintedPopupMenu popup(nullptr);
    TMenuItem* const open = AddOfficeMenuItem(popup, "Open");
    TMenuItem* const inner = AddOfficeMenuItem(popup, "Inner", open);
    EXPECT_EQ(ItemLevel(file), 0);
    EXPECT_EQ(ItemLevel(recent), 1);
    EXPECT_EQ(ItemLevel(last), 2);
    EXPECT_EQ(ItemLevel(open), 1);
    EXPECT_EQ(ItemLevel(inner), 2);
}

}  // namespace
