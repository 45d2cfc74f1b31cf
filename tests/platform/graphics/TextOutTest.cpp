/*
 * Checks where text puts its ink, its background and the pen. The fixture paints an 80 by 80
 * canvas red, so that black glyphs and a white text box can be told apart by counting exact
 * colours. Boxes come from the canvas's own TextExtent, so measuring and drawing are checked
 * against each other. The rotated cases compare ink above and below the start point.
 */
#include "platform/graphics/Gdi.h"
#include "tests/platform/graphics/CanvasFixture.h"

class TextOutTest : public CanvasTest {
protected:
    TextOutTest() : CanvasTest(80, 80) {
        canvas_.Brush()->SetColor(clRed);
        canvas_.FillRect(TRect(0, 0, 80, 80));
        canvas_.Font()->SetName("Arial");
        canvas_.Font()->SetHeight(-16);
        canvas_.Font()->SetColor(clBlack);
    }
    // Pixels in the area that are neither the red background nor white.
    int Count(const QRect& area, TColor color) {
        // Only exact matches count, so a blended glyph edge falls under no colour. QRect's right()
        // and bottom() are the last pixels inside, hence the <= in the loops.
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (At(x, y) == color)
                    ++n;
        return n;
    }
};

TEST_F(TextOutTest, ClearBrushLeavesTheBackground) {
    canvas_.Brush()->SetStyle(bsClear);
    const TSize size = canvas_.TextExtent("HHH");
    canvas_.TextOut(5, 5, "HHH");
    const QRect box(5, 5, size.cx, size.cy);
    EXPECT_EQ(Count(box, clWhite), 0);
    EXPECT_GT(Count(box, clBlack), 10);
    // More than a third of the box must still be red, so the background was not filled.
    EXPECT_GT(Count(box, clRed), box.width() * box.height() / 3);
}

TEST_F(TextOutTest, SolidBrushFillsTheTextBox) {
    canvas_.Brush()->SetColor(clWhite);
    const TSize size = canvas_.TextExtent("HHH");
    canvas_.TextOut(5, 5, "HHH");
    const QRect box(5, 5, size.cx, size.cy);
    EXPECT_EQ(Count(box, clRed), 0);
    // The first pixel to the right of the box and the first below it stay red: the fill is exactly
    // as large as the measured extent.
    EXPECT_EQ(At(5 + size.cx, 5), clRed);
    EXPECT_EQ(At(5, 5 + size.cy), clRed);
}

TEST_F(TextOutTest, TextOutMovesThePenToTheEndOfTheText) {
    canvas_.TextOut(3, 4, "Hi");
    // Only x advances; y stays at the 4 that was passed in.
    EXPECT_EQ(canvas_.PenPos(), TPoint(3 + canvas_.TextWidth("Hi"), 4));
}

TEST_F(TextOutTest, TextMeasuresGrowWithTheTextAndTheFont) {
    EXPECT_LT(canvas_.TextWidth("ab"), canvas_.TextWidth("abcd"));
    EXPECT_EQ(canvas_.TextWidth(""), 0);
    const int small = canvas_.TextHeight("X");
    canvas_.Font()->SetHeight(-30);
    EXPECT_GT(canvas_.TextHeight("X"), small);
}

TEST_F(TextOutTest, TextRectClipsToItsRectangle) {
    canvas_.Brush()->SetColor(clWhite);
    canvas_.TextRect(TRect(10, 10, 20, 40), 10, 10, "WWWWWWWW");
    // Eight wide letters need far more than the ten columns allowed, so anything from column 20 on
    // would be a failure to clip.
    EXPECT_EQ(Count(QRect(20, 0, 60, 80), clWhite) + Count(QRect(20, 0, 60, 80), clBlack), 0);
    EXPECT_GT(Count(QRect(10, 10, 10, 30), clWhite), 0);
}

// Escapement is in tenths of a degree, counter-clockwise: 900 runs straight up.
struct Rotation {
    int escapement;
    bool upward;
};

class RotatedText : public TextOutTest, public ::testing::WithParamInterface<Rotation> {};

// The ink of a long text turned by the escapement lies above (900) or below (-900) the
// start point, in a column beside it.
TEST_P(RotatedText, RunsAlongTheEscapement) {
    canvas_.Brush()->SetStyle(bsClear);
    canvas_.Font()->SetOrientation(GetParam().escapement);
    canvas_.TextOut(40, 40, "HHHHH");
    // Rows 38 to 41 around the start point are left out of both counts, so ink that strays
    // slightly past it does not matter.
    const int above = Count(QRect(0, 0, 80, 38), clBlack);
    const int below = Count(QRect(0, 42, 80, 38), clBlack);
    if (GetParam().upward) {
        EXPECT_GT(above, 20);
        EXPECT_EQ(below, 0);
    } else {
        EXPECT_GT(below, 20);
        EXPECT_EQ(above, 0);
    }
}

// 2700 is three quarters of a turn and points down like -900; -2700 points up like 900. Angles
// beyond half a turn must work in both signs.
INSTANTIATE_TEST_SUITE_P(Canvas, RotatedText,
                         ::testing::Values(Rotation{900, true}, Rotation{-900, false},
                                           Rotation{2700, false}, Rotation{-2700, true}));
