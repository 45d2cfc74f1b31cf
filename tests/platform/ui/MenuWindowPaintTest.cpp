// Menu windows as windows: the messages a replaced procedure sees, the frame painted before
// the items, regions, moves and whole-window contexts asked for from an item's drawing, and
// what a closed menu window's handle answers.
#include "tests/platform/ui/MenuWindowFixture.h"

#include "platform/graphics/GdiObjects.h"
#include "platform/ui/WindowPaint.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/WindowProcedures.h"

#include "tests/kit/UiPixels.h"

namespace {

using UiPixels::PixelIs;
using MenuWindowPaintTest = MenuWindowFixture;

// A pixel of this colour shows that drawing done over the frame is still there when the window is
// rendered.
constexpr TColor kOverFrame = clFuchsia;

// What the procedure installed on a menu window saw, and whether it leaves the background.
std::vector<std::pair<UINT, WPARAM>> menuWindowSeen;
// There is room for one replaced procedure, so the recorder can watch one window at a time.
LONG_PTR menuWindowPrevious = 0;
bool menuWindowKeepsBackground = false;

// Notes the painting, showing and destroying messages in order and passes them on, so the window
// still paints and closes itself. The one exception is the erase, when the background is to be
// kept.
LRESULT RecordMenuWindow(HWND Window, UINT Msg, WPARAM WParam, LPARAM LParam) {
    if (Msg == WM_NCPAINT || Msg == WM_ERASEBKGND || Msg == WM_PAINT || Msg == WM_SHOWWINDOW ||
        Msg == WM_DESTROY) {
        // The WParam is kept for WM_SHOWWINDOW, where 0 means hiding. For the others it is a
        // handle or unused, so it is stored as 0 to let whole lists be compared.
        menuWindowSeen.emplace_back(Msg, Msg == WM_SHOWWINDOW ? WParam : 0);
    }
    if (Msg == WM_ERASEBKGND && menuWindowKeepsBackground) {
        // A nonzero answer says that the background has been dealt with. The replaced procedure
        // isn't called, so nothing fills the client area.
        return 1;
    }
    return CallWindowProc(reinterpret_cast<WNDPROC>(menuWindowPrevious), Window, Msg, WParam,
                          LParam);
}

// Starts with an empty list, so what is recorded begins with the first message after the
// replacement. The window must be open, as its procedure is exchanged here.
void InstallRecorder(HWND Window, bool KeepBackground) {
    menuWindowSeen.clear();
    menuWindowKeepsBackground = KeepBackground;
    menuWindowPrevious =
        SetWindowLongPtr(Window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&RecordMenuWindow));
}

TEST_F(MenuWindowPaintTest, AReplacedProcedureSeesTheFrameAndBackgroundBeforeThePaint) {
    Add(QStringLiteral("First"));
    std::vector<std::pair<UINT, WPARAM>> repaint;
    PopupWith([&](TMenuLoop& loop) {
        // The first painting is finished before the recorder goes in; its messages would otherwise
        // be mixed with those of the repaint asked for below.
        UiInput::ProcessEvents();
        InstallRecorder(loop.Window(0)->Handle(), false);
        InvalidateRect(loop.Window(0)->Handle(), nullptr, true);
        UiInput::ProcessEvents();
        // Takes the repaint's messages and leaves the list empty, so what remains after the popup
        // is what the closing sent.
        repaint = std::exchange(menuWindowSeen, {});
    });
    EXPECT_EQ(repaint, (std::vector<std::pair<UINT, WPARAM>>{
                           {WM_NCPAINT, 0}, {WM_ERASEBKGND, 0}, {WM_PAINT, 0}}));
    EXPECT_EQ(menuWindowSeen,
              (std::vector<std::pair<UINT, WPARAM>>{{WM_SHOWWINDOW, 0}, {WM_DESTROY, 0}}))
        << "hidden, then destroyed as it goes";
}

TEST_F(MenuWindowPaintTest, TheFrameIsRaisedAndAnsweringTheEraseLeavesTheClientUnerased) {
    TMenuItem* const blank = Add(QStringLiteral("Blank"), 60, 20);
    // A handler that draws nothing leaves the item's area as the erase left it, so the client
    // pixels tell whether the background was painted.
    blank->OnAdvancedDrawItem = [](TObject*, TCanvas*, TRect, TOwnerDrawState) {};
    QImage erased;
    QImage kept;
    PopupWith([&](TMenuLoop& loop) {
        TMenuWindow* const window = loop.Window(0);
        UiInput::ProcessEvents();
        // Rendered before the recorder is installed, as the picture with the normal erase to
        // compare the second one with.
        erased = UiPixels::Render(window);
        InstallRecorder(window->Handle(), true);
        InvalidateRect(window->Handle(), nullptr, true);
        kept = UiPixels::Render(window);
    });
    EXPECT_TRUE(PixelIs(erased, 0, 0, cl3DLight)) << "the outer edge, light at the top left";
    // The item is 60 by 20 and the frame 3 wide on each side, so the window is 66 by 26 and its
    // last pixel is 65, 25. The client area begins at 3, 3, which puts 30, 12 well inside it.
    EXPECT_TRUE(PixelIs(erased, 65, 25, cl3DDkShadow)) << "dark at the bottom right";
    EXPECT_TRUE(PixelIs(erased, 1, 1, clBtnHighlight)) << "the inner edge";
    EXPECT_TRUE(PixelIs(erased, 2, 2, clMenu)) << "the frame's menu-coloured line";
    EXPECT_TRUE(PixelIs(erased, 30, 12, clMenu)) << "the client erased in the menu colour";
    EXPECT_FALSE(PixelIs(kept, 30, 12, clMenu)) << "left unerased";
    EXPECT_TRUE(PixelIs(kept, 0, 0, cl3DLight)) << "the frame is still painted";
}

TEST_F(MenuWindowPaintTest, ARegionCutsTheWindowAndAClickInTheCutStripMissesIt) {
    Add(QStringLiteral("Wide"), 120, 20);
    QImage cut;
    int width = 0;
    int height = 0;
    bool openAfterClick = true;
    PopupWith([&](TMenuLoop& loop) {
        TMenuWindow* const window = loop.Window(0);
        width = window->Width();
        height = window->Height();
        // The window is 120 + 6 = 126 wide, and a region's right edge is exclusive, so the region
        // covers x from 1 to 107. The pixel at 126 - 8 = 118 is cut off, although it is client x
        // 115 and within the item's 120.
        EXPECT_TRUE(
            SetWindowRgn(window->Handle(), CreateRectRgn(1, 1, width - 18, height - 1), true));
        UiInput::ProcessEvents();
        cut = UiPixels::Render(window);
        // Client x of the window pixel width - 8: inside the item, outside the region.
        UiInput::Click(window, width - 8 - 3, 10);
        openAfterClick = loop.Running();
    });
    EXPECT_TRUE(PixelIs(cut, 20, 10, kItemColor)) << "inside the region";
    // Transparent rather than painted in some colour: the cut part isn't there in the rendered
    // window.
    EXPECT_EQ(qAlpha(cut.pixel(width - 8, 10)), 0) << "the strip is cut away";
    EXPECT_EQ(qAlpha(cut.pixel(0, 0)), 0) << "and the outer edge";
    EXPECT_FALSE(openAfterClick) << "a click in the strip lands outside the menu";
    // Had the click chosen the item, its handler would run from the queue now.
    UiInput::ProcessEvents();
    EXPECT_TRUE(clicked.empty());
}

TEST_F(MenuWindowPaintTest, SetWindowPosMovesTheWindowWithItsSizeAndItsItems) {
    Add(QStringLiteral("First"));
    TRect before;
    TRect after;
    RECT item;
    PopupWith([&](TMenuLoop& loop) {
        const HWND window = loop.Window(0)->Handle();
        GetWindowRect(window, &before);
        // SWP_NOSIZE makes the call ignore the two zeros given as the size, and the window keeps
        // its own.
        EXPECT_TRUE(SetWindowPos(window, HWND_TOP, 300, 200, 0, 0, SWP_NOSIZE | SWP_NOZORDER));
        GetWindowRect(window, &after);
        GetMenuItemRect(window, menu.Handle(), 0, &item);
    });
    EXPECT_EQ(after, TRect(300, 200, 300 + before.Width(), 200 + before.Height()));
    // In screen coordinates: the frame of 3 puts the item at 303, 203, and its size of 100 by 20
    // ends it at 403, 223. The item's rectangle has followed the window.
    EXPECT_EQ(item, TRect(303, 203, 403, 223));
}

TEST_F(MenuWindowPaintTest, AWholeWindowContextDrawsOverTheFrame) {
    Add(QStringLiteral("First"));
    QImage image;
    PopupWith([&](TMenuLoop& loop) {
        const HWND window = loop.Window(0)->Handle();
        // Without this the first painting would come after the pixel and cover it.
        UiInput::ProcessEvents();
        // A whole-window context has its origin at the window's corner and not at the client
        // area's, so 1, 1 is a pixel of the frame's inner edge.
        const HDC whole = GetWindowDC(window);
        SetPixel(whole, 1, 1, ColorToRGB(kOverFrame));
        ReleaseDC(window, whole);
        image = UiPixels::Render(loop.Window(0));
    });
    EXPECT_TRUE(PixelIs(image, 1, 1, kOverFrame));
    // The neighbouring pixel keeps the frame's colour, so the drawing touched just what it was
    // asked to.
    EXPECT_TRUE(PixelIs(image, 2, 2, clMenu));
}

TEST_F(MenuWindowPaintTest, AFrameDrawnFromAnItemStaysAndChangesAskedForInThePaintComeAfterIt) {
    std::vector<TRect> seenWhileDrawing;
    bool takenOver = false;
    // Used by both items, and run again at each repaint. Every call fills its item, notes where
    // the window is and draws a frame over the system's.
    const auto drawFrame = [&](TObject*, TCanvas* Canvas, TRect Rect, TOwnerDrawState) {
        Canvas->Brush()->SetColor(kItemColor);
        Canvas->FillRect(Rect);
        // The drawing code is handed just a canvas, so it finds its window through the canvas's
        // device context.
        const HWND window = WindowFromDC(Canvas->Handle());
        TRect bounds;
        GetWindowRect(window, &bounds);
        seenWhileDrawing.push_back(bounds);
        // The region and the move are asked for once, at the first drawing. Repeated at each one,
        // they would shift the window by another pixel left and two up each time.
        if (!std::exchange(takenOver, true)) {
            SetWindowRgn(window, CreateRectRgn(1, 1, bounds.Width() - 18, bounds.Height() - 1),
                         true);
            SetWindowPos(window, HWND_TOP, bounds.Left - 1, bounds.Top - 2, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER);
        }
        const HDC dc = GetWindowDC(window);
        const GdiHandle brush(CreateSolidBrush(ColorToRGB(kOverFrame)));
        // The same rectangle as the region: for a window of 106 by 46 it is 1, 1 to 88, 45. The
        // right and bottom edges are exclusive, so the lowest line of the frame is at y 44, where
        // a pixel is checked below.
        const TRect frame(1, 1, bounds.Width() - 18, bounds.Height() - 1);
        FrameRect(dc, &frame, brush.Get());
        ReleaseDC(window, dc);
    };
    Add(QStringLiteral("First"))->OnAdvancedDrawItem = drawFrame;
    Add(QStringLiteral("Second"))->OnAdvancedDrawItem = drawFrame;
    QImage image;
    TRect moved;
    PopupWith([&](TMenuLoop& loop) {
        UiInput::ProcessEvents();
        // A second round for the changes that were asked for during the first painting and for the
        // repaint they bring.
        UiInput::ProcessEvents();
        GetWindowRect(loop.Window(0)->Handle(), &moved);
        image = UiPixels::Render(loop.Window(0));
    });
    // At least two, one for each item; repaints may add more.
    ASSERT_GE(seenWhileDrawing.size(), 2u);
    EXPECT_EQ(seenWhileDrawing[0], TRect(100, 100, 206, 146));
    // The move was asked for while the first item was being drawn, yet the second item still sees
    // the old place. One painting thus works with one position throughout.
    EXPECT_EQ(seenWhileDrawing[1], seenWhileDrawing[0]) << "no move inside the paint";
    EXPECT_EQ(moved, TRect(99, 98, 205, 144)) << "moved after it";
    EXPECT_TRUE(PixelIs(image, 1, 1, kOverFrame)) << "the frame drawn over the system's";
    EXPECT_TRUE(PixelIs(image, 1, 30, kOverFrame));
    EXPECT_TRUE(PixelIs(image, 50, 44, kOverFrame));
    EXPECT_TRUE(PixelIs(image, 50, 20, kItemColor));
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "cut by the region";
}

TEST_F(MenuWindowPaintTest, CallsOnAClosedMenuWindowsHandleFail) {
    Add(QStringLiteral("First"));
    HWND closed = nullptr;
    // The handle is taken out of the driver as a plain value; the menu has closed by the time it
    // is used.
    PopupWith([&](TMenuLoop& loop) { closed = loop.Window(0)->Handle(); });
    RECT rect;
    EXPECT_FALSE(IsWindow(closed));
    EXPECT_FALSE(GetWindowRect(closed, &rect));
    EXPECT_FALSE(GetClientRect(closed, &rect));
    EXPECT_EQ(GetParent(closed), nullptr);
    EXPECT_FALSE(SetWindowPos(closed, HWND_TOP, 0, 0, 10, 10, SWP_NOZORDER));
    const HRGN region = CreateRectRgn(0, 0, 5, 5);
    EXPECT_FALSE(SetWindowRgn(closed, region, true));
    // A window that accepts a region takes it over. This call failed, so the region still belongs
    // to the test and must be deleted here.
    DeleteObject(region);
    EXPECT_EQ(GetWindowDC(closed), nullptr);
    EXPECT_EQ(GetDC(closed), nullptr);
    EXPECT_FALSE(InvalidateRect(closed, nullptr, true));
    // Zero stands for failure here, where a success would return the procedure that was replaced.
    EXPECT_EQ(SetWindowLongPtr(closed, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&RecordMenuWindow)),
              0);
    EXPECT_FALSE(GetMenuItemRect(closed, menu.Handle(), 0, &rect));
}

}  // namespace
