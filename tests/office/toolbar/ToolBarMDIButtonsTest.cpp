// The maximized MDI child's buttons on a full-size menu-bar toolbar, on rendered images and by
// input injection: their geometry for horizontal, vertical and floating toolbars, the glyph
// pixels (grey for a box the child lacks), the hot and pressed faces, and what a release does.
#include "office/stylers/ToolBarAppearances.h"
#include "tests/office/toolbar/MdiMenuBarForm.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// The glyph colours are what the toolbar is expected to paint by itself; the hot and pressed
// colours below are given to the styler by a test. They differ from one another, so a sampled
// pixel tells which face was drawn.
constexpr TColor kMdiGlyph = TColor(0x00000000);
constexpr TColor kMdiGreyGlyph = TColor(0x00808080);
constexpr TColor kMdiHotFace = TColor(0x0040C0F0);
constexpr TColor kMdiHotBorder = TColor(0x00205080);
// TColor keeps red in the lowest byte, so this gradient runs from pure red to pure blue.
constexpr TColor kMdiDownFrom = TColor(0x000000FF);
constexpr TColor kMdiDownTo = TColor(0x00FF0000);
// Where the buttons of the fixture's 400 x 26 toolbar lie.
const TRect kMdiButtonsArea(330, 0, 400, 26);

// An axis-aligned pen stroke: its pixels from From towards To, To itself left out.
struct MdiStroke {
    TPoint from;
    TPoint to;
};

// Lists the pixels to be checked one by one. A stroke from (347, 16) to (353, 16) yields x = 347
// to 352, and one whose ends coincide yields nothing.
std::vector<TPoint> MdiStrokePixels(std::initializer_list<MdiStroke> Strokes) {
    std::vector<TPoint> pixels;
    for (const MdiStroke& s : Strokes) {
        // Each part of the step is the sign of the distance: -1, 0 or 1. The loop ends only on
        // meeting the end point exactly, so a slanted stroke such as (0, 0) to (2, 1) would step
        // past it and not stop.
        const TPoint step((s.to.X > s.from.X) - (s.to.X < s.from.X),
                          (s.to.Y > s.from.Y) - (s.to.Y < s.from.Y));
        for (TPoint p = s.from; p.X != s.to.X || p.Y != s.to.Y;
             p = TPoint(p.X + step.X, p.Y + step.Y)) {
            pixels.push_back(p);
        }
    }
    return pixels;
}

// The restore glyph's strokes in the 8 x 8 box at (x, y), or from the far edge r turned.
std::vector<TPoint> MdiHorizontalRestorePixels(int x, int y) {
    // The first three strokes are the rear window, with a doubled top and a right side; the other
    // five are the front one. As a stroke leaves out its end, a corner belongs to the stroke that
    // starts there: the top stops at x + 7 and the right side begins at x + 8.
    return MdiStrokePixels({{{x + 2, y}, {x + 8, y}},
                            {{x + 2, y + 1}, {x + 8, y + 1}},
                            {{x + 8, y}, {x + 8, y + 6}},
                            {{x, y + 3}, {x + 7, y + 3}},
                            {{x, y + 4}, {x + 7, y + 4}},
                            {{x, y + 4}, {x, y + 8}},
                            {{x, y + 8}, {x + 6, y + 8}},
                            {{x + 6, y + 8}, {x + 6, y + 4}}});
}

std::vector<TPoint> MdiVerticalRestorePixels(int r, int y) {
    // This is the horizontal glyph turned a quarter clockwise: an offset (dx, dy) there becomes (r
    // - 5 - dy, y + dx) here. The rear window's top, dy = 0, thus becomes the column at r - 5, and
    // the front one's bottom, dy = 8, the column at r - 13. The strokes keep the same order in
    // both lists.
    return MdiStrokePixels({{{r - 5, y + 2}, {r - 5, y + 8}},
                            {{r - 6, y + 2}, {r - 6, y + 8}},
                            {{r - 5, y + 8}, {r - 11, y + 8}},
                            {{r - 8, y}, {r - 8, y + 7}},
                            {{r - 9, y}, {r - 9, y + 7}},
                            {{r - 9, y}, {r - 13, y}},
                            {{r - 13, y}, {r - 13, y + 6}},
                            {{r - 13, y + 6}, {r - 9, y + 6}}});
}

class ToolBarMDIButtons : public MdiMenuBarForm {
protected:
    // A shown frame whose active child is maximized, the toolbar's buttons switched on.
    TForm* MaximizedChild(TBorderIcons Icons = biSystemMenu | biMinimize | biMaximize) {
        // Each call adds another child, so a test that calls this in a loop deletes the child
        // before the next round.
        TForm* const child = AddChild("Doc", Icons);
        child->SetWindowState(wsMaximized);
        toolBar->SetAutoMDIButtons(true);
        return child;
    }
    // Checks each pixel on its own, so a failure names the exact point and the part of the glyph
    // it belongs to.
    void ExpectPixels(const QImage& Image, const std::vector<TPoint>& Pixels, TColor Color,
                      const char* What) {
        for (const TPoint p : Pixels) {
            EXPECT_EQ(At(Image, p.X, p.Y), Color) << What << " at " << p.X << ", " << p.Y;
        }
    }
    // Gives the appearance of the toolbar's current styler by reference, so changes made through
    // it show in the next painting.
    AdvToolBar::TButtonAppearance& Look() { return *CurrentStyler(toolBar).ButtonAppearance(); }
};

TEST_F(ToolBarMDIButtons, TheButtonsLineUpFromTheFarEnd) {
    // The rectangles need a child with a system menu, but this test neither maximizes it nor
    // switches the buttons on. Painting and clicking ask for more.
    AddChild("Doc");
    struct Case {
        const char* name;
        AdvToolBar::TDockAlign align;
        int width;
        int height;
        // When false, the option indicator keeps 14 at the far end and all three buttons move in
        // by that much: the close button's right edge goes from 397 to 383.
        bool fullSize;
        TRect close;
        TRect max;
        TRect min;
    };
    // Buttons are 18 square, 3 from the far end and 1 apart: 400 - 3 = 397, 397 - 18 = 379, then
    // 378 down to 360. Across the bar they are centred, (26 - 18) / 2 = 4, but on the 20 high bar
    // they start at 2 where halving would give 1.
    const Case cases[] = {
        {"horizontal", AdvToolBar::daTop, 400, 26, true, TRect(379, 4, 397, 22),
         TRect(360, 4, 378, 22), TRect(341, 4, 359, 22)},
        {"horizontal, low", AdvToolBar::daBottom, 400, 20, true, TRect(379, 2, 397, 20),
         TRect(360, 2, 378, 20), TRect(341, 2, 359, 20)},
        {"horizontal, option indicator", AdvToolBar::daTop, 400, 26, false, TRect(365, 4, 383, 22),
         TRect(346, 4, 364, 22), TRect(327, 4, 345, 22)},
        {"vertical", AdvToolBar::daLeft, 26, 300, true, TRect(4, 279, 22, 297),
         TRect(4, 260, 22, 278), TRect(4, 241, 22, 259)},
        {"vertical, option indicator", AdvToolBar::daRight, 30, 300, false, TRect(6, 265, 24, 283),
         TRect(6, 246, 24, 264), TRect(6, 227, 24, 245)},
    };
    for (const Case& c : cases) {
        ToolBar* const bar = MenuBarToolBar(c.align, c.width, c.height);
        bar->SetFullSize(c.fullSize);
        // The bounds are set last, so the rectangles are measured on exactly the size in the
        // table, whatever the calls before left.
        Bounds(bar, 0, 0, c.width, c.height);
        EXPECT_EQ(bar->GetMDICloseRect(), c.close) << c.name;
        EXPECT_EQ(bar->GetMDIMaxRect(), c.max) << c.name;
        EXPECT_EQ(bar->GetMDIMinRect(), c.min) << c.name;
    }

    ToolBar* const floating =
        FloatingToolBar(400, 42, New<AdvToolBar::ToolBarDoubles::TRecordingDockPanel>());
    // Floating, the close button is still centred in the height, (42 - 18) / 2 = 12, and its right
    // edge stays 17 from the end.
    EXPECT_EQ(floating->GetMDICloseRect(), TRect(365, 12, 383, 30)) << "clear of the option button";
    EXPECT_TRUE(floating->GetMDIMaxRect().IsEmpty()) << "no restore while floating";
    EXPECT_TRUE(floating->GetMDIMinRect().IsEmpty());
}

TEST_F(ToolBarMDIButtons, WithoutAChildOrItsSystemMenuThereAreNoButtons) {
    EXPECT_TRUE(toolBar->GetMDICloseRect().IsEmpty()) << "no child";
    // The child has both boxes but no system menu, and that alone takes away the restore button as
    // well as the close button.
    TForm* const child = AddChild("Doc", biMinimize | biMaximize);
    EXPECT_TRUE(toolBar->GetMDICloseRect().IsEmpty());
    EXPECT_TRUE(toolBar->GetMDIMaxRect().IsEmpty());
    // The point lies inside (379, 4, 397, 22), where the close button would be, so a false answer
    // comes from the missing button and not from a miss.
    EXPECT_FALSE(toolBar->PtInMDIClose(TPoint(385, 10)));

    // Painted: nothing where the buttons would be.
    child->SetWindowState(wsMaximized);
    toolBar->SetAutoMDIButtons(true);
    EXPECT_EQ(UiPixels::CountPixels(PaintOver(toolBar), kMdiButtonsArea, kMdiGlyph), 0);
}

TEST_F(ToolBarMDIButtons, AHorizontalToolBarPaintsTheCloseRestoreAndMinimizeGlyphs) {
    MaximizedChild();
    // Each glyph box starts 5 in from its button's corner: the close button at (379, 4) gives
    // (384, 9), and the restore button at (360, 4) gives (365, 9).
    const QImage image = PaintOver(toolBar);
    // Close: the doubled diagonals of the box at (384, 9).
    ExpectPixels(image, {{384, 16}, {385, 16}, {384, 10}, {385, 10}}, kMdiGlyph, "close");
    ExpectPixels(image, {{388, 9}, {388, 17}}, kDockFill, "between the diagonals");
    ExpectPixels(image, MdiHorizontalRestorePixels(365, 9), kMdiGlyph, "restore");
    // The first point is inside the front window, the second just left of the rear window's top.
    // Both must show the background, which proves that the glyph is an outline.
    ExpectPixels(image, {{368, 15}, {366, 9}}, kDockFill, "inside and beside the windows");
    // Minimize: a doubled bar at (347, 16).
    ExpectPixels(image, MdiStrokePixels({{{347, 16}, {353, 16}}, {{347, 17}, {353, 17}}}),
                 kMdiGlyph, "minimize");
    // The bar covers x from 347 to 352, so 353 is the first pixel past its end, and y = 15 is the
    // row above it.
    ExpectPixels(image, {{353, 16}, {347, 15}}, kDockFill, "around the bar");
}

TEST_F(ToolBarMDIButtons, AVerticalToolBarPaintsTheGlyphsTurned) {
    // The fixture's toolbar is replaced before the child is maximized, because MaximizedChild
    // switches the buttons on for whichever toolbar is current.
    toolBar = MenuBarToolBar(AdvToolBar::daLeft, 26, 300);
    MaximizedChild();
    const QImage image = PaintOver(toolBar);
    // The close glyph keeps the offsets it has on a horizontal bar, since a cross looks the same
    // turned: its button starts at (4, 279), so the box starts at (9, 284).
    ExpectPixels(image, {{9, 291}, {10, 291}, {9, 285}, {10, 285}}, kMdiGlyph, "close");
    // Restore in the rectangle (4, 260, 22, 278): r = 22, y = 265.
    ExpectPixels(image, MdiVerticalRestorePixels(22, 265), kMdiGlyph, "restore");
    ExpectPixels(image, {{11, 268}, {15, 270}}, kDockFill, "inside the windows");
    // Minimize: a doubled bar down the left side at (9, 247).
    ExpectPixels(image, MdiStrokePixels({{{9, 247}, {9, 253}}, {{10, 247}, {10, 253}}}), kMdiGlyph,
                 "minimize");
    ExpectPixels(image, {{9, 253}, {11, 250}}, kDockFill, "around the bar");
}

TEST_F(ToolBarMDIButtons, BoxesTheChildLacksAreGreyAndIgnoreClicks) {
    struct Case {
        const char* name;
        TBorderIcons icons;
        TColor restore;
        TColor minimize;
        // A point inside the button whose box the child lacks: x = 369 is within the restore
        // button, 360 to 378, and x = 350 within the minimize button, 341 to 359.
        TPoint lackingBox;
    };
    const Case cases[] = {
        {"no maximize box", biSystemMenu | biMinimize, kMdiGreyGlyph, kMdiGlyph, {369, 12}},
        {"no minimize box", biSystemMenu | biMaximize, kMdiGlyph, kMdiGreyGlyph, {350, 12}},
    };
    for (const Case& c : cases) {
        TForm* const child = MaximizedChild(c.icons);
        const QImage image = PaintOver(toolBar);
        ExpectPixels(image, MdiHorizontalRestorePixels(365, 9), c.restore, c.name);
        ExpectPixels(image, {{347, 16}, {352, 17}}, c.minimize, c.name);
        UiInput::Click(toolBar, c.lackingBox.X, c.lackingBox.Y);
        // A click that acted would have made the state normal or minimized, so still being
        // maximized shows that the grey button ignored it.
        EXPECT_EQ(child->WindowState(), wsMaximized) << c.name;
        delete child;
    }
}

TEST_F(ToolBarMDIButtons, HotAndPressedButtonsTakeTheStylersFaces) {
    MaximizedChild();
    Look().SetColorHot(kMdiHotFace);
    // With no second colour the hot face is one flat colour and can be compared exactly, unlike
    // the pressed gradient below.
    Look().SetColorHotTo(clNone);
    Look().SetBorderHotColor(kMdiHotBorder);
    Look().SetColorDown(kMdiDownFrom);
    Look().SetColorDownTo(kMdiDownTo);
    Look().SetBorderDownColor(clNone);
    Look().SetGradientDirectionDown(AdvToolBar::gdHorizontal);

    UiInput::MouseMove(toolBar, 386, 12);
    QImage image = PaintOver(toolBar);
    // The sample is 2 in from the button's corner: past the border and short of the glyph, which
    // starts 5 in.
    EXPECT_EQ(At(image, 381, 6), kMdiHotFace) << "the hot close button's face";
    EXPECT_EQ(At(image, 379, 4), kMdiHotBorder) << "and its border";
    EXPECT_EQ(At(image, 362, 6), kDockFill) << "the others are plain";

    // The pointer moves to the restore button before the press, so the close button must first
    // give up its hot face.
    UiInput::MouseMove(toolBar, 367, 12);
    UiInput::MousePress(toolBar, mbLeft, 367, 12);
    image = PaintOver(toolBar);
    EXPECT_EQ(At(image, 381, 6), kDockFill) << "the close button is no longer hot";
    const TColor left = At(image, 361, 6);
    const TColor right = At(image, 376, 6);
    // The samples lie one pixel in from either end of an 18 wide button. A range of 255 over 18
    // pixels changes by about 14 a pixel, so they are close to the end colours but not equal to
    // them.
    EXPECT_TRUE(UiPixels::ColorsNear(left, kMdiDownFrom, 24)) << std::hex << left;
    EXPECT_TRUE(UiPixels::ColorsNear(right, kMdiDownTo, 24)) << std::hex << right;
    EXPECT_EQ(At(image, 361, 6), At(image, 361, 18)) << "a horizontal gradient";

    // The button is still held here. Leaving has to drop the pressed state too, and without a
    // release the restore does not run.
    UiInput::LeaveWindow(toolBar);
    image = PaintOver(toolBar);
    EXPECT_EQ(At(image, 361, 6), kDockFill) << "leaving clears hot and pressed";
    EXPECT_EQ(form_->ActiveMDIChild()->WindowState(), wsMaximized);
}

TEST_F(ToolBarMDIButtons, CloseActsOnlyOverItselfRestoreAndMinimizeWherever) {
    struct Case {
        const char* name;
        TPoint press;
        TPoint release;
        bool closed;
        TWindowState state;
    };
    // The button that was pressed decides what happens. Released at (370, 12), over the restore
    // button, a press on close does neither; a press at (330, 12), left of all three, does nothing
    // even when released over close.
    const Case cases[] = {
        {"close, released over it", {386, 12}, {390, 15}, true, wsMaximized},
        {"close, released beside it", {386, 12}, {370, 12}, false, wsMaximized},
        {"restore, released elsewhere", {367, 12}, {250, 12}, false, wsNormal},
        {"minimize, released elsewhere", {350, 12}, {200, 20}, false, wsMinimized},
        {"a press beside the buttons", {330, 12}, {386, 12}, false, wsMaximized},
    };
    for (const Case& c : cases) {
        TForm* const child = MaximizedChild();
        bool destroyed = false;
        // The flag is local to the round and captured by reference, so the child has to be gone
        // before the round ends; either the close or the delete below sees to that.
        child->OnDestroy = [&destroyed](TObject*) { destroyed = true; };
        int clicks = 0;
        toolBar->OnClick = [&clicks](TObject*) { ++clicks; };
        UiInput::MousePress(toolBar, mbLeft, c.press.X, c.press.Y);
        UiInput::MouseMove(toolBar, c.release.X, c.release.Y, ssLeft);
        UiInput::MouseRelease(toolBar, mbLeft, c.release.X, c.release.Y);
        // Pending events run before the flag is read, as a closing form may be freed later than
        // the release itself.
        UiInput::ProcessEvents();
        EXPECT_EQ(destroyed, c.closed) << c.name;
        // Once destroyed, the child's pointer is dangling, so its state is read only if it
        // survived.
        if (!destroyed) {
            EXPECT_EQ(child->WindowState(), c.state) << c.name;
            delete child;
        }
        // The handler refers to this round's counter and must not outlive it.
        toolBar->OnClick = nullptr;
    }
}

TEST_F(ToolBarMDIButtons, AReleaseOverAButtonIsNoClickOfTheToolBar) {
    // With the system menu alone, the restore and minimize buttons are present but grey, so the
    // clicks below land on buttons that do nothing.
    MaximizedChild(biSystemMenu);
    int clicks = 0;
    toolBar->OnClick = [&clicks](TObject*) { ++clicks; };
    // This point lies left of the minimize button, which starts at 341, and shows that an ordinary
    // click does reach the handler.
    UiInput::Click(toolBar, 300, 12);
    EXPECT_EQ(clicks, 1);
    for (const TPoint p : {TPoint(369, 12), TPoint(350, 12)}) {
        UiInput::Click(toolBar, p.X, p.Y);  // boxes the child lacks: no action either
    }
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(form_->ActiveMDIChild()->WindowState(), wsMaximized);
}

TEST_F(ToolBarMDIButtons, NoButtonsShowOrActUnlessTheActiveChildIsMaximized) {
    TForm* const child = MaximizedChild();
    child->SetWindowState(wsNormal);
    EXPECT_EQ(UiPixels::CountPixels(PaintOver(toolBar), kMdiButtonsArea, kMdiGlyph), 0);
    // The point is inside the minimize rectangle, so a button still acting there would minimize
    // the child.
    UiInput::Click(toolBar, 350, 12);
    EXPECT_EQ(child->WindowState(), wsNormal);

    // The child is maximized again, which leaves the switch as the one reason for the buttons to
    // be missing.
    child->SetWindowState(wsMaximized);
    toolBar->SetAutoMDIButtons(false);
    EXPECT_EQ(UiPixels::CountPixels(PaintOver(toolBar), kMdiButtonsArea, kMdiGlyph), 0)
        << "switched off";
}

}  // namespace
