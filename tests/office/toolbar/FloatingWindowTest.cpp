// The floating toolbar's window: the edge cursors, reshaping the toolbar by an edge drag, the
// frame it paints and closing it.
#include "office/toolbar/PopupWindows.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/ui/Messages.h"
#include "tests/kit/UiPixels.h"
#include "tests/office/toolbar/ToolBarDragForm.h"

#include <gtest/gtest.h>

#include <QtGui/QImage>

namespace {

// Sends mouse, paint and close messages straight to a floating toolbar's window and checks the
// rows, bounds, cursors and pixels that result. Except for the last test, which builds its own
// window and toolbar, each test starts with Floating, which fills the shared toolBar member;
// reading that member earlier would find it null. A drag is Press, MoveHeld, then Release, in the
// window's own coordinates, and the row count already changes during the held move, before the
// button is let go.
class FloatingWindowTest : public ToolBarDragForm {
protected:
    // A floating toolbar of six 30-px items in Rows rows.
    AdvToolBar::TFloatingWindow* Floating(int Rows) {
        // The toolbar starts out docked and gets its items there; the row count is set last, once
        // it floats. The items sit side by side: the first spans 10 to 40, the sixth 160 to 190.
        toolBar = Docked(top);
        for (int i = 0; i < 6; ++i) {
            AddItem(toolBar, 10 + 30 * i, 30);
        }
        toolBar->MakeFloating(200, 150, true);
        toolBar->SetFloatingRows(Rows);
        return toolBar->FloatingWindow();
    }
    static void Press(TControl* C, int X, int Y) {
        C->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeMousePos(X, Y));
    }
    static void MoveHeld(TControl* C, int X, int Y) {
        C->Perform(WM_MOUSEMOVE, MK_LBUTTON, MakeMousePos(X, Y));
    }
    static void Release(TControl* C, int X, int Y) {
        C->Perform(WM_LBUTTONUP, 0, MakeMousePos(X, Y));
    }
    static TCursor CursorAt(TControl* C, int X, int Y) {
        // No button flag is passed, so this is a plain hover that picks a cursor and drags
        // nothing.
        C->Perform(WM_MOUSEMOVE, 0, MakeMousePos(X, Y));
        return C->Cursor();
    }
    static QImage Render(AdvToolBar::TFloatingWindow* W) {
        TBitmap bitmap(W->Width(), W->Height());
        // The white ground gives pixels the window leaves unpainted a known colour, distinct from
        // the frame colour the tests look for.
        bitmap.Canvas()->Brush()->SetColor(clWhite);
        bitmap.Canvas()->FillRect(TRect(0, 0, W->Width(), W->Height()));
        // The bitmap's device context travels in WPARAM, so the window paints into the bitmap
        // instead of onto the screen.
        W->Perform(WM_PAINT, WPARAM(bitmap.Canvas()->Handle()));
        return bitmap.ToImage();
    }

    ToolBar* toolBar = nullptr;
};

TEST_F(FloatingWindowTest, EdgeZonesShowSizingCursors) {
    AdvToolBar::TFloatingWindow* const w = Floating(2);
    const int right = w->Width();
    const int bottom = w->Height();
    struct Case {
        const char* where;
        int x, y;
        TCursor cursor;
    };
    // The left zone covers x from 0 to 5, so 6 is already inside. In all four corners the sideways
    // cursor wins over the vertical one.
    const Case cases[] = {
        {"right edge", right - 4, bottom / 2, crSizeWE},
        {"top edge", right / 2, 4, crSizeNS},
        {"bottom edge", right / 2, bottom - 4, crSizeNS},
        {"top-left", 2, 2, crSizeWE},
        {"top-right", right - 2, 2, crSizeWE},
        {"bottom-left", 2, bottom - 2, crSizeWE},
        {"bottom-right", right - 2, bottom - 2, crSizeWE},
        {"inside", right / 2, bottom / 2, crDefault},
        {"left edge, the zone's last pixel", 5, bottom / 2, crSizeWE},
        {"just past the left edge's zone", 6, bottom / 2, crDefault},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CursorAt(w, c.x, c.y), c.cursor) << c.where;
    }
}

TEST_F(FloatingWindowTest, TheRightEdgeOutwardTakesARowAwayAndTheNextStepNeedsThreeMore) {
    AdvToolBar::TFloatingWindow* const w = Floating(3);
    const int width = w->Width();
    Press(w, width - 2, 10);
    MoveHeld(w, width + 5, 10);
    EXPECT_EQ(toolBar->FloatingRows(), 3) << "5 px is not enough";
    // Six pixels past the old right edge is the first position that drops a row, here from 3 to 2.
    MoveHeld(w, width + 6, 10);
    ASSERT_EQ(toolBar->FloatingRows(), 2);
    EXPECT_GT(w->Width(), width);
    // The window has grown under the pointer, so the next step is measured from its new width: 2
    // px past it changes nothing, 3 px past it takes the second row away.
    const int wider = w->Width();
    MoveHeld(w, wider + 2, 10);
    EXPECT_EQ(toolBar->FloatingRows(), 2);
    MoveHeld(w, wider + 3, 10);
    EXPECT_EQ(toolBar->FloatingRows(), 1);
    Release(w, wider + 3, 10);
}

TEST_F(FloatingWindowTest, TheLeftEdgeDragKeepsTheRightEdge) {
    AdvToolBar::TFloatingWindow* const w = Floating(3);
    // Taken before the drag, because widening to the left has to move Left and Width together to
    // keep their sum.
    const int rightEdge = w->Left() + w->Width();
    Press(w, 2, 10);
    MoveHeld(w, -6, 10);
    EXPECT_EQ(toolBar->FloatingRows(), 2);
    EXPECT_EQ(w->Left() + w->Width(), rightEdge);
    EXPECT_LT(w->Left(), 200);
    Release(w, -6, 10);
}

TEST_F(FloatingWindowTest, CornersPickTheBottomBeforeTheLeftAndTheLeftBeforeTheTop) {
    AdvToolBar::TFloatingWindow* const w = Floating(2);
    // Bottom-left: the bottom edge; down adds a row.
    Press(w, 2, w->Height() - 2);
    // Only y changes, to 6 px below the bottom edge, so the added row comes from the bottom edge
    // and not from the left one.
    MoveHeld(w, 2, w->Height() + 6);
    EXPECT_EQ(toolBar->FloatingRows(), 3);
    Release(w, 2, w->Height());
    // Top-left: the left edge; leftwards takes a row away.
    Press(w, 2, 2);
    // This starts from the three rows the first drag left. Only x changes, so the step back to two
    // comes from the left edge.
    MoveHeld(w, -6, 2);
    EXPECT_EQ(toolBar->FloatingRows(), 2);
    Release(w, -6, 2);
}

TEST_F(FloatingWindowTest, ARefusedRowCountLeavesTheWindowAsItWas) {
    AdvToolBar::TFloatingWindow* const w = Floating(1);
    const TRect bounds = w->BoundsRect();
    Press(w, w->Width() - 2, 10);
    // Going outward takes rows away, but a single row is the least there is. The pointer is 8 px
    // past the edge, more than the 6 px that suffice with three rows, so distance is not what
    // stops it.
    MoveHeld(w, w->Width() + 8, 10);
    EXPECT_EQ(toolBar->FloatingRows(), 1);
    EXPECT_EQ(w->BoundsRect(), bounds);
    Release(w, w->Width() + 8, 10);
}

TEST_F(FloatingWindowTest, TheFrameHasTheBorderWidthAndSquaredInnerCorners) {
    AdvToolBar::TFloatingWindow* const w = Floating(2);
    const TColor frame = TColor(0x00203040);
    w->SetBorderColor(frame);
    w->SetBorderWidth(4);
    // The toolbar sits one pixel further in than the border is wide: 4 + 1 = 5 on each side, which
    // adds 10 to both the width and the height.
    EXPECT_EQ(TPoint(toolBar->Left(), toolBar->Top()), TPoint(5, 5));
    EXPECT_EQ(w->Width(), toolBar->Width() + 10);
    EXPECT_EQ(w->Height(), toolBar->Height() + 10);
    const QImage image = Render(w);
    // The border takes the last 4 columns, so Width - 5 is the first column inside it, the mirror
    // of x = 4. The four inner corner pixels carry the frame colour too; the last two points lie
    // on the border itself.
    const int right = w->Width() - 4 - 1;
    const int bottom = w->Height() - 4 - 1;
    for (const TPoint p : {TPoint(4, 4), TPoint(right, 4), TPoint(4, bottom), TPoint(right, bottom),
                           TPoint(2, w->Height() / 2), TPoint(w->Width() / 2, 2)}) {
        EXPECT_EQ(UiPixels::PixelAt(image, p.X, p.Y), frame) << p.X << "," << p.Y;
    }

    w->SetBorderColor(clNone);
    const QImage bare = Render(w);
    EXPECT_NE(UiPixels::PixelAt(bare, 2, w->Height() / 2), frame) << "clNone paints no frame";
    EXPECT_NE(UiPixels::PixelAt(bare, 4, 4), frame);
}

TEST_F(FloatingWindowTest, ClosingTheWindowHidesTheToolBarWhichStaysFloating) {
    AdvToolBar::TFloatingWindow* const w = Floating(1);
    w->Perform(WM_CLOSE);
    EXPECT_FALSE(toolBar->Visible());
    EXPECT_FALSE(w->Visible());
    // Closing only hides: the state and the link to the same window object survive.
    EXPECT_EQ(toolBar->GetToolBarState(), AdvToolBar::tsFloating);
    EXPECT_EQ(toolBar->FloatingWindow(), w);
}

// A toolbar put into a floating window by hand is linked both ways, as one the toolbar floated
// itself: the window fits around it, and closing the window hides it.
TEST_F(FloatingWindowTest, AToolBarPlacedInAFloatingWindowLinksIt) {
    auto* const window = new AdvToolBar::TFloatingWindow(form_.get());
    auto* const placed = new ToolBar(form_.get());
    placed->SetParent(window);
    AddItem(placed, 0, 30);
    AddItem(placed, 30, 30);
    EXPECT_EQ(placed->FloatingWindow(), window);
    EXPECT_EQ(window->AdvCustomToolBar(), placed);
    EXPECT_EQ(placed->GetToolBarState(), AdvToolBar::tsFloating);
    // The fit is asked for here, after both items are in, so the sizes checked below include them.
    window->SetWindowSize();
    const int frame = window->BorderWidth() + 1;
    EXPECT_EQ(window->Width(), placed->Width() + 2 * frame);
    EXPECT_EQ(window->Height(), placed->Height() + 2 * frame);
    window->Show();
    window->Perform(WM_CLOSE);
    EXPECT_FALSE(placed->Visible());
}

}  // namespace
