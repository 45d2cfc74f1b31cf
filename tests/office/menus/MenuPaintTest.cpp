/*
 * Checks the drawing primitives of the menus pixel by pixel. The fixture fills a bitmap with a
 * marker colour, a test paints into a rectangle of it and reads single pixels back, and a pixel
 * that still holds the marker was not painted. Right and bottom edges are exclusive, so many
 * checks sit on the last pixel inside and the first one outside. The picture position test needs
 * no canvas: it asks the background for the coordinates directly.
 */
#include "office/menus/AdvMenuPaint.h"
#include "office/menus/AdvMenuUtil.h"
#include "office/menus/GradientBars.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Picture.h"

#include <gtest/gtest.h>

namespace {

constexpr TColor kPaper = 0x00FF00;  // what the canvas holds before a primitive paints

// A 100 x 100 bitmap filled with kPaper to paint on.
class MenuPaint : public ::testing::Test {
protected:
    MenuPaint() : bitmap_(100, 100) {
        canvas_->Brush()->SetColor(kPaper);
        canvas_->FillRect(TRect(0, 0, 100, 100));
    }
    TColor At(int x, int y) { return canvas_->Pixels(x, y); }
    // The red byte of each pixel from (x0, y) to (x1 - 1, y).
    std::vector<int> RedsInRow(int y, int x0, int x1) {
        std::vector<int> reds;
        for (int x = x0; x < x1; ++x) {
            reds.push_back(At(x, y) & 0xFF);
        }
        return reds;
    }
    std::vector<int> RedsInColumn(int x, int y0, int y1) {
        std::vector<int> reds;
        for (int y = y0; y < y1; ++y) {
            reds.push_back(At(x, y) & 0xFF);
        }
        return reds;
    }

    TBitmap bitmap_;
    TCanvas* canvas_ = bitmap_.Canvas();
};

// The first colour argument is the far end and the second the start. Column i gets 10 * i / 10 =
// i, so the last one holds 9 and the end colour itself is not reached.
TEST_F(MenuPaint, HorizontalGradientStepsByTruncatedFractions) {
    FillMenuGradient(canvas_, TRect(0, 0, 10, 3), gdHorizontal, 0x0A0A0A, clBlack);
    EXPECT_EQ(RedsInRow(1, 0, 10), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(At(3, 2), 0x030303);
    EXPECT_EQ(At(10, 1), kPaper);
    EXPECT_EQ(At(3, 3), kPaper);
}

TEST_F(MenuPaint, VerticalGradientOverNoRowsPaintsNothingAndNoneEndFillsSolid) {
    FillMenuGradient(canvas_, TRect(0, 5, 50, 5), gdVertical, clBlack, clWhite);
    EXPECT_EQ(At(10, 5), kPaper);
    // Without an end colour the start colour fills the whole rectangle.
    FillMenuGradient(canvas_, TRect(0, 10, 20, 30), gdVertical, clNone, clRed);
    EXPECT_EQ(At(0, 10), clRed);
    EXPECT_EQ(At(19, 29), clRed);
    EXPECT_EQ(At(20, 29), kPaper);
    // Down the rows: 0x64 * (y - top) / 20 for a black-to-0x64 gradient.
    FillMenuGradient(canvas_, TRect(30, 0, 31, 20), gdVertical, 0x000064, clBlack);
    EXPECT_EQ(At(30, 0), clBlack);
    EXPECT_EQ(At(30, 19) & 0xFF, 95);
}

TEST_F(MenuPaint, StackedItemsContinueOneGradient) {
    // Both fills take their colours from this rectangle and paint only their clip. Row y gets 200
    // * y / 100 = 2 * y, so row 40 goes on with 80 after 78; a gradient begun anew in the second
    // clip would hold 0 there. The start colour comes first here, unlike in FillMenuGradient.
    const TRect gradient(0, 0, 10, 100);
    FillClippedGradient(canvas_, gradient, TRect(0, 0, 10, 40), clBlack, 0x0000C8, gdVertical);
    FillClippedGradient(canvas_, gradient, TRect(0, 40, 10, 100), clBlack, 0x0000C8, gdVertical);
    for (int y = 0; y < 100; ++y) {
        EXPECT_EQ(At(5, y) & 0xFF, 2 * y) << y;
    }
    EXPECT_EQ(At(5, 39) & 0xFF, 78);
    EXPECT_EQ(At(5, 40) & 0xFF, 80);
}

TEST_F(MenuPaint, ClippedGradientOutsideItsRectanglePaintsNothing) {
    FillClippedGradient(canvas_, TRect(0, 0, 10, 10), TRect(20, 20, 30, 30), clBlack, clRed,
                        gdHorizontal);
    // This clip only touches the gradient's right edge: x = 10 belongs to the clip but not to the
    // gradient, so the two share no pixel.
    FillClippedGradient(canvas_, TRect(0, 0, 10, 10), TRect(10, 0, 20, 10), clBlack, clRed,
                        gdHorizontal);
    for (const TPoint p : {TPoint{5, 5}, TPoint{25, 25}, TPoint{15, 5}}) {
        EXPECT_EQ(At(p.X, p.Y), kPaper);
    }
}

TEST_F(MenuPaint, GradientBoxFillsAndFrames) {
    // The frame lies inside the rectangle, on columns 10 and 29 and rows 10 and 19. The fill
    // colours come in the order end, start, so a missing end still gives solid red.
    DrawGradientBox(canvas_, TRect(10, 10, 30, 20), true, clBlue, gdVertical, clNone, clRed);
    EXPECT_EQ(At(10, 10), clBlue);
    EXPECT_EQ(At(29, 19), clBlue);
    EXPECT_EQ(At(15, 15), clRed);
    EXPECT_EQ(At(30, 15), kPaper);
    // No fill without the flag or with a colour of none; no frame of none.
    DrawGradientBox(canvas_, TRect(40, 10, 60, 20), false, clNone, gdVertical, clNone, clRed);
    // Swapping the colours of the first box leaves no start colour, and then nothing is filled
    // although an end colour is given.
    DrawGradientBox(canvas_, TRect(40, 30, 60, 40), true, clNone, gdVertical, clRed, clNone);
    EXPECT_EQ(At(45, 15), kPaper);
    EXPECT_EQ(At(45, 35), kPaper);
    EXPECT_EQ(At(40, 30), kPaper);
}

TEST_F(MenuPaint, MirrorBoxSplitsAtHalfTheHeight) {
    // 21 / 2 = 10, so rows 0 to 9 are the upper half and rows 10 to 20 the lower. The first colour
    // pair (blue) paints the lower half and the second (red) the upper one.
    DrawMirrorGradientBox(canvas_, TRect(0, 0, 10, 21), true, clNone, gdVertical, clNone, clBlue,
                          clNone, clRed);
    EXPECT_EQ(At(5, 9), clRed);
    EXPECT_EQ(At(5, 10), clBlue);
    EXPECT_EQ(At(5, 20), clBlue);
    EXPECT_EQ(At(5, 21), kPaper);
    // Without colours in the first pair the second one fills the full height: row 15, in the lower
    // half, is red.
    DrawMirrorGradientBox(canvas_, TRect(20, 0, 30, 21), true, clBlack, gdVertical, clNone, clNone,
                          clNone, clRed);
    EXPECT_EQ(At(25, 15), clRed);
    EXPECT_EQ(At(20, 15), clBlack);
}

struct LineCase {
    const char* name;
    TGradientDirection direction;
    TGradientType type;
    int solidFrom;  // along the line
    int solidTo;
    TColor solid;
    int fadeStart;  // a fade from its first to its last pixel
    int fadeEnd;
    TColor fadeFirst;
    TColor fadeLast;
};

TEST_F(MenuPaint, GradientLineFadesItsEndsByType) {
    // Colour 200 red, colour-to black, margin 2 in 100 pixels, gradient width 20.
    const TColor color = 0x0000C8;
    // A fade is 20 pixels long, but a horizontal line fading at both ends gives 10 to each. A
    // rising fade ends on 200 * 19 / 20 = 190, or 200 * 9 / 10 = 180 when short, and a falling one
    // on 200 - 190 = 10. On vertical lines gtLeft fades the lower end and gtRight the upper.
    const LineCase table[] = {
        {"horizontal both", gdHorizontal, gtBoth, 12, 88, color, 2, 12, clBlack, 180},
        {"horizontal left", gdHorizontal, gtLeft, 22, 98, clBlack, 2, 22, color, 10},
        {"horizontal right", gdHorizontal, gtRight, 2, 78, clBlack, 78, 98, clBlack, 190},
        {"vertical both", gdVertical, gtBoth, 22, 78, color, 2, 22, clBlack, 190},
        {"vertical left", gdVertical, gtLeft, 2, 78, clBlack, 78, 98, clBlack, 190},
        {"vertical right", gdVertical, gtRight, 22, 98, clBlack, 2, 22, color, 10},
    };
    for (const LineCase& c : table) {
        SCOPED_TRACE(c.name);
        // The cases draw along the same row or column, so without this a pixel that one line
        // leaves out could still hold the colour of the line before.
        canvas_->Brush()->SetColor(kPaper);
        canvas_->FillRect(TRect(0, 0, 100, 100));
        const bool horizontal = c.direction == gdHorizontal;
        DrawGradientLine(canvas_, horizontal ? TRect(0, 50, 100, 51) : TRect(50, 0, 51, 100), 2, 20,
                         c.type, c.direction, clBlack, color);
        const auto at = [&](int along) { return horizontal ? At(along, 50) : At(50, along); };
        EXPECT_EQ(at(1), kPaper);
        EXPECT_EQ(at(98), kPaper);
        EXPECT_EQ(at(c.solidFrom), c.solid);
        EXPECT_EQ(at(c.solidTo - 1), c.solid);
        EXPECT_EQ(at(c.fadeStart), c.fadeFirst);
        EXPECT_EQ(at(c.fadeEnd - 1), c.fadeLast);
    }
}

TEST_F(MenuPaint, GradientLineWithTheSeparatorDefaultsIsSolid) {
    TSeparator separator(nullptr);
    DrawGradientLine(canvas_, TRect(0, 10, 100, 11), separator.Margin(), separator.GradientWidth(),
                     separator.GradientType(), separator.GradientDirection(), separator.ColorTo(),
                     separator.Color());
    EXPECT_EQ(RedsInRow(10, 2, 98), std::vector<int>(96, separator.Color() & 0xFF));
    EXPECT_EQ(At(1, 10), kPaper);
    EXPECT_EQ(At(98, 10), kPaper);
}

// A picture of the given size: red, with a blue top-left pixel and a white bottom-left one
// (the transparent colour the background gives its bitmap).
std::unique_ptr<TPicture> Picture(int Width, int Height) {
    auto picture = std::make_unique<TPicture>();
    TBitmap bitmap(Width, Height);
    if (Width > 0 && Height > 0) {
        bitmap.Canvas()->Brush()->SetColor(clRed);
        bitmap.Canvas()->FillRect(TRect(0, 0, Width, Height));
        bitmap.Canvas()->SetPixels(0, 0, clBlue);
        bitmap.Canvas()->SetPixels(0, Height - 1, clWhite);
    }
    picture->SetGraphic(&bitmap);
    return picture;
}

TEST_F(MenuPaint, BackgroundPicturePlacement) {
    TBackground background(nullptr);
    background.SetColor(clYellow);
    // The picture is a temporary that dies at the end of this statement, so the drawing below
    // relies on the background not keeping the pointer.
    background.SetImage(Picture(4, 4).get());
    background.SetPosition(bpXY);
    background.SetOffsetX(3);
    background.SetOffsetY(5);
    DrawMenuBackground(canvas_, TRect(10, 10, 50, 50), &background, true);
    EXPECT_EQ(At(13, 15), clBlue);
    EXPECT_EQ(At(14, 16), clRed);
    EXPECT_EQ(At(12, 15), clYellow);
    EXPECT_EQ(At(50, 50), kPaper);

    background.SetPosition(bpCenter);
    background.SetOffsetX(0);
    background.SetOffsetY(0);
    // (40 - 4) / 2 = 18 puts the corner at 28. Yellow at the earlier place shows that the
    // background is painted anew under the picture.
    DrawMenuBackground(canvas_, TRect(10, 10, 50, 50), &background, true);
    EXPECT_EQ(At(28, 28), clBlue);
    EXPECT_EQ(At(13, 15), clYellow);

    background.SetPosition(bpStretched);
    // Each picture pixel grows to 10 x 10: the blue one covers 60 to 69 both ways, and the white
    // one at the bottom left is transparent, so yellow shows at 60, 99.
    DrawMenuBackground(canvas_, TRect(60, 60, 100, 100), &background, true);
    EXPECT_EQ(At(60, 60), clBlue);
    EXPECT_EQ(At(69, 69), clBlue);
    EXPECT_EQ(At(99, 99), clRed);
    EXPECT_EQ(At(60, 99), clYellow);
}

TEST_F(MenuPaint, BackgroundTilesAndAZeroWidePictureDrawsNoTiles) {
    TBackground background(nullptr);
    background.SetColor(clYellow);
    background.SetPosition(bpTiled);
    background.SetImage(Picture(4, 3).get());
    // The tiles are transparent (white): the gradient shows through them.
    DrawMenuBackground(canvas_, TRect(0, 0, 10, 9), &background, true);
    // Tiles start at 0, 4 and 8 across and at 0, 3 and 6 down, the last column cut off at 10.
    // Pixel 4, 5 is the white corner of the tile at 4, 3.
    EXPECT_EQ(At(0, 0), clBlue);
    EXPECT_EQ(At(4, 3), clBlue);
    EXPECT_EQ(At(8, 6), clBlue);
    EXPECT_EQ(At(9, 8), clRed);
    EXPECT_EQ(At(4, 5), clYellow);

    // A width of 0 gives the tiling no step to advance by; the fill alone is expected.
    background.SetImage(Picture(0, 3).get());
    DrawMenuBackground(canvas_, TRect(20, 0, 30, 9), &background, true);
    EXPECT_EQ(At(20, 0), clYellow);
    EXPECT_EQ(At(29, 8), clYellow);
}

TEST_F(MenuPaint, BackgroundMarginsInsetAndMarginsWiderThanTheRectangleDrawNothing) {
    TBackground background(nullptr);
    background.SetColor(clYellow);
    background.SetMarginX(3);
    background.SetMarginY(2);
    DrawMenuBackground(canvas_, TRect(10, 10, 30, 30), &background, true);
    EXPECT_EQ(At(12, 15), kPaper);
    EXPECT_EQ(At(13, 12), clYellow);
    EXPECT_EQ(At(26, 27), clYellow);
    EXPECT_EQ(At(27, 27), kPaper);

    // 5 wide against margins of 3 + 3, 3 high against 2 + 2, and 6 x 4, where the margins use up
    // the rectangle exactly.
    for (const TRect r : {TRect(40, 40, 45, 60), TRect(40, 40, 60, 43), TRect(40, 40, 46, 44)}) {
        DrawMenuBackground(canvas_, r, &background, true);
        EXPECT_EQ(At(r.Left + 2, r.Top + 1), kPaper);
        EXPECT_EQ(At(42, 41), kPaper);
    }
}

TEST_F(MenuPaint, WithoutTheTransparentFlagTheBufferShowsNoStalePixels) {
    TBackground background(nullptr);
    background.SetColor(clYellow);
    DrawMenuBackground(canvas_, TRect(0, 0, 10, 10), &background, true);
    background.SetColor(clBlue);
    background.SetImage(Picture(4, 3).get());
    DrawMenuBackground(canvas_, TRect(20, 0, 30, 10), &background, false);
    EXPECT_EQ(At(20, 0), clBlue);  // around the centred picture
    EXPECT_EQ(At(29, 9), clBlue);
}

// Right and bottom positions align with the far edge and then add the offset: 30 - 25 + 1 = 6 and
// 30 - 13 + 2 = 19. The centre gives 10 - 2 + 1 = 9 and 20 - 1 + 2 = 21. Tiled, stretched and bpXY
// return the corner without offsets; for bpXY the drawing adds them, as the placement test shows.
TEST(MenuPicturePosition, TenPositionsWithOffsets) {
    TBackground background(nullptr);
    const TRect r(10, 20, 30, 30);  // 20 x 10; the picture is 25 x 13
    background.SetImage(Picture(25, 13).get());
    background.SetOffsetX(1);
    background.SetOffsetY(2);
    struct Case {
        TBackgroundPosition position;
        TPoint expected;
    };
    // (W - PW) / 2 = -5 / 2 = -2 and (H - PH) / 2 = -3 / 2 = -1, truncated toward zero.
    const Case table[] = {
        {bpTopLeft, {11, 22}},    {bpTopRight, {6, 22}},   {bpBottomLeft, {11, 19}},
        {bpBottomRight, {6, 19}}, {bpTopCenter, {9, 22}},  {bpBottomCenter, {9, 19}},
        {bpTiled, {10, 20}},      {bpStretched, {10, 20}}, {bpCenter, {9, 21}},
        {bpXY, {10, 20}},
    };
    for (const Case& c : table) {
        background.SetPosition(c.position);
        const TPoint at = background.CalcPicturePosition(r);
        EXPECT_EQ(at.X, c.expected.X) << c.position;
        EXPECT_EQ(at.Y, c.expected.Y) << c.position;
    }
    // Centring an empty picture would give 10 + 20 / 2 + 1 = 21 across; the expected result is the
    // plain corner, with the offsets left out as well.
    background.SetImage(Picture(0, 0).get());
    background.SetPosition(bpCenter);
    const TPoint empty = background.CalcPicturePosition(r);
    EXPECT_EQ(empty.X, 10);
    EXPECT_EQ(empty.Y, 20);
}

}  // namespace
