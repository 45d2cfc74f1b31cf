/*
 * Pins down which pixels each canvas figure covers. The tests draw on the fixture's 40 x 40 white
 * canvas and then list the ink of a row or column, count it in an area, or read single pixels.
 * Rectangles leave out their right and bottom edges, lines leave out their end point, and arcs and
 * pies run counter-clockwise from their first point to their second. Other tests cover pens and
 * brushes that draw nothing, XOR drawing, copying between canvases and clipping.
 */
#include "platform/graphics/Gdi.h"
#include "platform/graphics/QtColor.h"
#include "tests/platform/graphics/CanvasFixture.h"

#include <algorithm>

TEST_F(CanvasTest, RectangleCoversLeftToRightMinusOne) {
    canvas_.Pen()->SetColor(clBlack);
    canvas_.Brush()->SetColor(clRed);
    canvas_.Rectangle(0, 0, 10, 10);
    // Rows and columns 0 and 9 are the four sides of the border, and each must be inked from end
    // to end.
    for (const int edge : {0, 9}) {
        EXPECT_EQ(InkInRow(edge), Range(0, 9)) << edge;
        EXPECT_EQ(InkInColumn(edge), Range(0, 9)) << edge;
    }
    EXPECT_EQ(At(9, 9), clBlack);
    EXPECT_EQ(At(5, 5), clRed);
    // The two areas, right of the rectangle and below it, make up all the rest of the canvas
    // without overlapping.
    EXPECT_EQ(CountInk(QRect(10, 0, 30, 40)) + CountInk(QRect(0, 10, 10, 30)), 0);
}

TEST_F(CanvasTest, FillRectCoversLeftToRightMinusOne) {
    canvas_.Brush()->SetColor(clBlue);
    canvas_.FillRect(TRect(2, 3, 12, 8));
    EXPECT_EQ(InkInRow(3), Range(2, 11));
    EXPECT_EQ(InkInColumn(2), Range(3, 7));
    EXPECT_EQ(At(2, 3), clBlue);
}

TEST_F(CanvasTest, FrameRectDrawsOnlyTheBorder) {
    canvas_.Brush()->SetColor(clBlue);
    canvas_.FrameRect(TRect(0, 0, 10, 6));
    EXPECT_EQ(InkInRow(0), Range(0, 9));
    EXPECT_EQ(InkInRow(5), Range(0, 9));
    // Away from the top and bottom only the two side pixels are inked, so the inside is not
    // filled; the colour comes from the brush, not the pen.
    EXPECT_EQ(InkInRow(3), (std::vector<int>{0, 9}));
}

TEST_F(CanvasTest, LineToLeavesOutTheEndPixel) {
    canvas_.MoveTo(0, 0);
    canvas_.LineTo(10, 0);
    EXPECT_EQ(InkInRow(0), Range(0, 9));
    // The pen still moves to the end point although that pixel was not drawn, so the next line can
    // start there.
    EXPECT_EQ(canvas_.PenPos(), TPoint(10, 0));
}

TEST_F(CanvasTest, ConsecutiveLinesJoinWithoutGaps) {
    canvas_.MoveTo(0, 0);
    canvas_.LineTo(0, 10);
    // The first line leaves out (0, 10) and this one begins by drawing it, so the corner is inked
    // once and column 0 runs from 0 to 10.
    canvas_.LineTo(10, 10);
    EXPECT_EQ(InkInColumn(0), Range(0, 10));
    EXPECT_EQ(InkInRow(10), Range(0, 9));
}

TEST_F(CanvasTest, EllipseStaysInsideItsRectangle) {
    canvas_.Brush()->SetColor(clRed);
    canvas_.Ellipse(0, 0, 20, 20);
    EXPECT_EQ(CountInk(QRect(20, 0, 20, 40)) + CountInk(QRect(0, 20, 20, 20)), 0);
    // It touches all four sides of [0, 19].
    EXPECT_EQ(InkInRow(10).front(), 0);
    EXPECT_EQ(InkInRow(10).back(), 19);
    EXPECT_EQ(InkInColumn(10).front(), 0);
    EXPECT_EQ(InkInColumn(10).back(), 19);
    EXPECT_EQ(At(10, 10), clRed);
    EXPECT_EQ(At(0, 0), clWhite);
}

TEST_F(CanvasTest, ArcFromTopToLeftDrawsTheUpperLeftQuarter) {
    // The last four numbers are the start (20, 0) and the end (0, 20). Counter-clockwise from top
    // to left is the short way, through the upper left.
    canvas_.Arc(0, 0, 40, 40, 20, 0, 0, 20);
    EXPECT_GT(CountInk(QRect(0, 0, 20, 20)), 10);
    // The area starts at 21, not 20, because the arc's top end lies on the centre column.
    EXPECT_EQ(CountInk(QRect(21, 0, 19, 40)), 0);
    EXPECT_EQ(CountInk(QRect(0, 21, 40, 19)), 0);
}

TEST_F(CanvasTest, ArcRunsCounterClockwiseSoSwappedEndsDrawTheRest) {
    // From left to top counter-clockwise the arc passes the bottom and the right, which is three
    // quarters of the ellipse. The check for a blank upper left stops at 17 to stay clear of both
    // ends.
    canvas_.Arc(0, 0, 40, 40, 0, 20, 20, 0);
    EXPECT_LE(CountInk(QRect(0, 0, 18, 18)), 0);
    EXPECT_GT(CountInk(QRect(21, 21, 19, 19)), 10);
}

TEST_F(CanvasTest, PieFillsItsSector) {
    canvas_.Brush()->SetColor(clLime);
    canvas_.Pie(0, 0, 40, 40, 40, 20, 20, 0);  // upper-right quarter
    // The three points mirror each other around the centre (20, 20), so only the one in the pie's
    // own quarter may be filled.
    EXPECT_EQ(At(28, 12), clLime);
    EXPECT_EQ(At(12, 12), clWhite);
    EXPECT_EQ(At(28, 28), clWhite);
}

TEST_F(CanvasTest, PolygonIsFilledAndOutlined) {
    canvas_.Brush()->SetColor(clRed);
    // The last point is not joined to the first by hand: the ink at (0, 5) lies on the side that
    // the call closes itself.
    canvas_.Polygon({{0, 0}, {20, 0}, {20, 20}, {0, 20}});
    EXPECT_EQ(At(10, 10), clRed);
    EXPECT_EQ(At(0, 5), clBlack);
    EXPECT_EQ(At(21, 5), clWhite);
}

struct NullDrawingCase {
    const char* name;
    std::function<void(TCanvas&)> setUp;
};

class NullPenAndBrush : public CanvasTest, public ::testing::WithParamInterface<NullDrawingCase> {};

// The rectangle and the ellipse need both pen and brush to stay silent, and the line tests the pen
// alone.
TEST_P(NullPenAndBrush, DrawNothing) {
    GetParam().setUp(canvas_);
    canvas_.Rectangle(0, 0, 20, 20);
    canvas_.Ellipse(0, 0, 20, 20);
    canvas_.MoveTo(0, 30);
    canvas_.LineTo(30, 30);
    EXPECT_EQ(CountInk(QRect(0, 0, 40, 40)), 0);
}

INSTANTIATE_TEST_SUITE_P(Canvas, NullPenAndBrush,
                         ::testing::Values(NullDrawingCase{"clNone",
                                                           [](TCanvas& c) {
                                                               c.Pen()->SetColor(clNone);
                                                               c.Brush()->SetColor(clNone);
                                                           }},
                                           NullDrawingCase{"ClearStyles",
                                                           [](TCanvas& c) {
                                                               c.Pen()->SetStyle(psClear);
                                                               c.Brush()->SetStyle(bsClear);
                                                           }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CanvasTest, ClNoneBrushFillRectDrawsNothing) {
    canvas_.Brush()->SetColor(clNone);
    canvas_.FillRect(TRect(0, 0, 10, 10));
    EXPECT_EQ(CountInk(QRect(0, 0, 40, 40)), 0);
}

TEST_F(CanvasTest, SystemColoursResolveWhenDrawing) {
    canvas_.Brush()->SetColor(clBtnFace);
    canvas_.FillRect(TRect(0, 0, 4, 4));
    // clBtnFace is a system colour and not an RGB value, so it must be turned into this grey
    // before it reaches the canvas.
    EXPECT_EQ(At(1, 1), TColor(0xF0F0F0));
}

TEST_F(CanvasTest, PixelsReadAndWrite) {
    canvas_.SetPixels(3, 4, clRed);
    EXPECT_EQ(canvas_.Pixels(3, 4), clRed);
    EXPECT_EQ(canvas_.Pixels(4, 4), clWhite);
    // Outside the canvas there is no pixel to read, and -1 stands for that.
    EXPECT_EQ(canvas_.Pixels(-1, 0), TColor(-1));
}

TEST_F(CanvasTest, XorPenDrawnTwiceRestoresTheImage) {
    canvas_.Brush()->SetColor(clRed);
    canvas_.FillRect(TRect(0, 0, 20, 20));
    canvas_.Pen()->SetMode(pmXor);
    canvas_.Pen()->SetColor(clWhite);
    canvas_.MoveTo(0, 5);
    canvas_.LineTo(20, 5);
    EXPECT_EQ(canvas_.Pixels(3, 5), TColor(0xFFFF00));  // red XOR white = aqua
    canvas_.MoveTo(0, 5);
    canvas_.LineTo(20, 5);
    // Combining with white twice cancels out: 0xFFFF00 XOR 0xFFFFFF is 0x0000FF, red again.
    EXPECT_EQ(At(3, 5), clRed);
}

TEST_F(CanvasTest, CopyRectWithSrcInvertOntoItselfGivesBlack) {
    canvas_.Brush()->SetColor(TColor(0x3366CC));
    canvas_.FillRect(TRect(0, 0, 10, 10));
    canvas_.SetCopyMode(cmSrcInvert);
    canvas_.CopyRect(TRect(0, 0, 10, 10), &canvas_, TRect(0, 0, 10, 10));
    EXPECT_EQ(At(0, 0), clBlack);
    EXPECT_EQ(At(9, 9), clBlack);
    EXPECT_EQ(At(10, 10), clWhite);
}

TEST_F(CanvasTest, CopyRectCopiesFromAnotherCanvas) {
    QImage source(10, 10, QImage::Format_RGB32);
    // Qt's blue has to match clBlue after the copy, although TColor keeps blue in the high byte.
    source.fill(QColor(0, 0, 255));
    QPainter sourcePainter(&source);
    TCanvas other;
    other.Attach(&sourcePainter);
    // Takes the 5 x 5 source to columns and rows 5 to 9, so (10, 10) is the first pixel outside.
    canvas_.CopyRect(TRect(5, 5, 10, 10), &other, TRect(0, 0, 5, 5));
    other.Detach();
    EXPECT_EQ(At(5, 5), clBlue);
    EXPECT_EQ(At(9, 9), clBlue);
    EXPECT_EQ(At(10, 10), clWhite);
}

TEST_F(CanvasTest, WidePenArcKeepsToItsQuarter) {
    canvas_.Pen()->SetWidth(3);
    // The ellipse's outline is white so that the only red ink counted below comes from the arc.
    canvas_.Pen()->SetColor(clWhite);
    canvas_.Brush()->SetColor(clLime);
    canvas_.Ellipse(0, 0, 40, 40);
    canvas_.Pen()->SetColor(clRed);
    canvas_.Arc(8, 8, 32, 32, 20, 8, 8, 20);
    int upperLeft = 0, elsewhere = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            if (At(x, y) == clRed)
                (x <= 21 && y <= 21 ? upperLeft : elsewhere)++;
    EXPECT_GT(upperLeft, 20);
    EXPECT_EQ(elsewhere, 0);
}

// A rectangle whose pen and brush share one colour is one solid block of [L, R-1] x [T, B-1],
// whatever its size or the order of its corners.
TEST_F(CanvasTest, OneColourRectangleIsASolidBlock) {
    struct Case {
        int left, top, right, bottom;
    };
    // Among these are blocks one or two pixels wide or high, which have no inside, one with its
    // corners swapped, one as large as the canvas and one of a single pixel.
    const Case cases[] = {{0, 0, 10, 10}, {3, 4, 5, 6},   {5, 5, 6, 20},
                          {5, 5, 7, 20},  {2, 9, 30, 10}, {2, 9, 30, 11},
                          {20, 20, 4, 8}, {0, 0, 40, 40}, {7, 7, 8, 8}};
    for (const Case& c : cases) {
        // Each case counts the ink of the whole canvas, so nothing may remain from the case
        // before.
        StartAfresh();
        canvas_.Pen()->SetColor(clNavy);
        canvas_.Brush()->SetColor(clNavy);
        canvas_.Rectangle(c.left, c.top, c.right, c.bottom);
        // A QRect made from two points includes both, hence the - 1. Corners (20, 20) and (4, 8)
        // give (4, 8) to (19, 19), which is 16 x 12 = 192 pixels.
        const QRect block =
            QRect(QPoint(std::min(c.left, c.right), std::min(c.top, c.bottom)),
                  QPoint(std::max(c.left, c.right) - 1, std::max(c.top, c.bottom) - 1));
        EXPECT_EQ(CountInk(QRect(0, 0, 40, 40)), block.width() * block.height()) << c.left;
        EXPECT_EQ(At(block.left(), block.top()), clNavy) << c.left;
        EXPECT_EQ(At(block.right(), block.bottom()), clNavy) << c.left;
    }
}

// A rectangle one pixel each way is that pixel in the pen's colour, whatever the brush; with
// no pen it is nothing.
TEST_F(CanvasTest, OnePixelRectangleIsItsPensPixel) {
    struct Case {
        TPenStyle pen;
        TBrushStyle brush;
        TColor expected;
    };
    const Case cases[] = {
        {psSolid, bsSolid, clNavy}, {psSolid, bsClear, clNavy}, {psClear, bsSolid, clWhite}};
    for (const Case& c : cases) {
        StartAfresh();
        canvas_.Pen()->SetColor(clNavy);
        canvas_.Pen()->SetStyle(c.pen);
        canvas_.Brush()->SetColor(clRed);
        canvas_.Brush()->SetStyle(c.brush);
        canvas_.Rectangle(7, 7, 8, 8);
        EXPECT_EQ(At(7, 7), c.expected) << int(c.pen) << " " << int(c.brush);
        // White as the expected colour means that nothing is drawn; in the other cases the count
        // shows that no ink spills beyond the one pixel.
        EXPECT_EQ(CountInk(QRect(0, 0, 40, 40)), c.expected == clWhite ? 0 : 1) << int(c.pen);
    }
}

// Figures wholly outside the clip leave nothing; a wide pen's edge reaching into it still shows.
TEST_F(CanvasTest, OnlyWhatReachesTheClipShows) {
    // The clip takes in 10 to 19 each way, so the next two figures end or begin exactly at its
    // edge without entering it.
    IntersectClipRect(canvas_.Handle(), 10, 10, 20, 20);
    canvas_.Brush()->SetColor(clRed);
    canvas_.Rectangle(0, 0, 10, 10);
    canvas_.FillRect(TRect(20, 0, 40, 10));
    canvas_.Pen()->SetWidth(5);
    // With a width of 5 the near sides, centred on 22, reach back to 20, one pixel short of the
    // clip.
    canvas_.Rectangle(22, 22, 30, 30);
    // The same rectangle as before, now with the wide pen: its right and bottom sides are centred
    // on 9 and cover 7 to 11, so 10 and 11 show inside the clip.
    canvas_.Rectangle(0, 0, 10, 10);
    EXPECT_GT(CountInk(QRect(10, 10, 10, 10)), 0);
    EXPECT_EQ(CountInk(QRect(0, 0, 40, 40)), CountInk(QRect(10, 10, 10, 10)));
}
