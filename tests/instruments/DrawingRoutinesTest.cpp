/*
 * Pins down the free drawing and text helpers with small tables of inputs and expected results,
 * edge cases included. Text, number, colour and rectangle helpers are called directly and their
 * return values or changed arguments compared. Text layout and gradients are drawn into an
 * off-screen bitmap, which is then turned into an image and examined pixel by pixel. No form,
 * application or clock is needed, and each test builds its own bitmap.
 */
#include "instruments/_AbProc.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// The digits argument names the highest bit to show, not the length: 5 with 7 gives bits 7 to 0,
// eight characters, and 0x1FF with 3 keeps only bits 3 to 0. Zero or less means no leading zeros,
// and the result stops at 32 characters.
TEST(DrawingRoutinesTest, BinaryText) {
    const struct {
        std::int32_t value;
        int digits;
        const char* text;
    } cases[] = {
        {5, 0, "101"},  {5, 7, "00000101"}, {0, 0, "0"},      {-1, 0, nullptr},
        {5, -3, "101"}, {0x1FF, 3, "1111"}, {1, 40, nullptr},
    };
    for (const auto& c : cases) {
        const String text = IntToBin(c.value, c.digits);
        // A null text marks the rows where only the full length of 32 is checked.
        if (c.text != nullptr) {
            EXPECT_EQ(text, QString(c.text)) << c.value << " " << c.digits;
        } else {
            EXPECT_EQ(text.size(), 32) << c.value << " " << c.digits;
        }
    }
    EXPECT_EQ(IntToBin(-1, 0), QString(32, u'1'));

    // A character that is not a binary digit still holds its place as a 0, so "1x1" is 4 + 0 + 1 =
    // 5. Only the lowest 32 places count: a 1 in the top one gives the sign bit, and a 1 further
    // left is lost.
    const struct {
        const char* text;
        std::int32_t value;
    } back[] = {{"1x1", 5},
                {"", 0},
                {"0001", 1},
                {"10000000000000000000000000000000", INT32_MIN},
                {"1000000000000000000000000000000001", 1}};
    for (const auto& b : back) {
        EXPECT_EQ(BinToInt(QString(b.text)), b.value) << b.text;
    }
}

TEST(DrawingRoutinesTest, TextHelpers) {
    EXPECT_EQ(DeleteChar("a|b|c", u'|'), QString("abc"));
    EXPECT_EQ(CountChar("a|b|c", u'|'), 2);
    EXPECT_EQ(CountChar("", u'|'), 0);
    // CutFirstPart changes its argument: the part and its separator are removed. With no separator
    // left it takes the whole text and leaves the argument empty, which lets a loop over the parts
    // end.
    String text = "ab|cd|e";
    EXPECT_EQ(CutFirstPart(text, u'|'), QString("ab"));
    EXPECT_EQ(text, QString("cd|e"));
    String single = "xyz";
    EXPECT_EQ(CutFirstPart(single, u'|'), QString("xyz"));
    EXPECT_TRUE(single.isEmpty());
}

TEST(DrawingRoutinesTest, NumbersAndDecades) {
    // The decade is the power of ten nearest on a logarithmic scale: log10 of 50 is about 1.7 and
    // rounds to 2, that of 30 about 1.48 and rounds to 1. Zero and negative numbers, which have no
    // logarithm, give 1 with exponent 0.
    const struct {
        double x;
        double decade;
        int exponent;
    } cases[] = {{50, 100, 2}, {30, 10, 1}, {0.5, 1, 0}, {-3, 1, 0}, {0, 1, 0}, {0.02, 0.01, -2}};
    for (const auto& c : cases) {
        // 99 is no expected exponent, so a call that failed to write it would show.
        int exponent = 99;
        EXPECT_DOUBLE_EQ(DecadeOf(c.x, exponent), c.decade) << c.x;
        EXPECT_EQ(exponent, c.exponent) << c.x;
    }
    EXPECT_NEAR(Log10(1000), 3.0, 1e-12);
    // The exponent comes first: 2 to the power 3 is 8, while the other order would give 9.
    EXPECT_NEAR(PowerOf(3, 2), 8.0, 1e-12);
    EXPECT_EQ(SignedSpan(2, 7), 5);
    // Numbers of opposite sign have a span of 0, not their distance of 7.
    EXPECT_EQ(SignedSpan(3, -4), 0);
    EXPECT_EQ(SignedSpan(-3, -1), 2);
    EXPECT_EQ(MinInt(3, -2), -2);
    EXPECT_EQ(MaxInt(3, -2), 3);
}

TEST(DrawingRoutinesTest, Colours) {
    // One step of four from 0 to 255 is 63.75, rounded to 64.
    EXPECT_EQ(MixColor(clBlack, clWhite, 4, 1), TColor(RGB(64, 64, 64)));
    EXPECT_EQ(MixColor(clBlack, clWhite, 4, 4), clWhite);
    EXPECT_EQ(MixColor(clBlack, clWhite, 0, 1), clWhite) << "0 steps count as 1";
    EXPECT_EQ(MixColor(clBtnHighlight, clWhite, 4, 2), clBtnHighlight) << "same RGB: A as given";
    EXPECT_EQ(MixColor(clBtnFace, clBlack, 2, 1), TColor(RGB(120, 120, 120)));
    EXPECT_EQ(ColorBrightness(TColor(RGB(100, 50, 200)), 50), TColor(RGB(50, 25, 100)));
    // The second argument is a percentage; 200 at 200 % would be 400, so each channel stops at
    // 255.
    EXPECT_EQ(ColorBrightness(TColor(RGB(200, 200, 200)), 200), clWhite) << "stays a colour";
}

TEST(DrawingRoutinesTest, Rectangles) {
    TRect r(10, 20, 110, 220);
    ShrinkRect(r, 5);
    EXPECT_EQ(r, TRect(15, 25, 105, 215));
    // Works on the rectangle already shrunk above, with the sides in the order left, top, right,
    // bottom: 15 + 1, 25 + 2, 105 - 3, 215 - 4.
    ShrinkRectSides(r, 1, 2, 3, 4);
    EXPECT_EQ(r, TRect(16, 27, 102, 211));
    EXPECT_EQ(RectCenter(TRect(0, 0, 11, 7)), TPoint(5, 3));
}

TEST(DrawingRoutinesTest, MultiLineTextIsAlignedAsOneBlock) {
    TBitmap bitmap(200, 200);
    TCanvas* canvas = bitmap.Canvas();
    EXPECT_EQ(MultiLineExtent(canvas, "ab|abcdef").cx, canvas->TextWidth("abcdef"));

    canvas->Brush()->SetColor(clWhite);
    canvas->FillRect(TRect(0, 0, 200, 200));
    canvas->Brush()->SetStyle(bsClear);
    canvas->Font()->SetColor(clBlack);
    MultiLineTextOut(canvas, 100, 100, 4, "WWW|WWW|WWW", 2);
    const QImage image = bitmap.ToImage();
    // The limits start inside out, so the first dark pixel sets all four; with no ink at all,
    // bottom stays -1 and the assertion below ends the test.
    int top = 200, bottom = -1, left = 200, right = -1;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    ASSERT_GE(bottom, 0);
    // The ink is centred on the anchor both ways (within the glyphs' own margins).
    const int lineHeight = canvas->TextHeight("X");
    // Three lines drawn on top of each other would be about one line high and fail here.
    EXPECT_GT(bottom - top, 2 * lineHeight);
    EXPECT_NEAR((left + right) / 2.0, 100, 3);
    EXPECT_NEAR((top + bottom) / 2.0, 100, lineHeight / 2.0);
}

TEST(DrawingRoutinesTest, GradientBandsAndUniformFill) {
    TBitmap bitmap(20, 100);
    FillGradient(bitmap.Canvas(), TRect(0, 0, 20, 100), clBlack, gsHorizontal1, clWhite);
    QImage image = bitmap.ToImage();
    std::set<QRgb> bands;
    for (int y = 0; y < 100; ++y) {
        bands.insert(image.pixel(10, y));
        EXPECT_EQ(image.pixel(0, y), image.pixel(19, y)) << "a band spans the width";
    }
    // 255 grey levels over 100 rows are about 2.5 a row, enough for each row to have its own
    // colour.
    EXPECT_EQ(bands.size(), 100u);
    EXPECT_EQ(qRed(image.pixel(5, 0)), 0) << "the start colour at the top";
    EXPECT_GE(qRed(image.pixel(5, 99)), 250) << "nearly the end colour at the bottom";

    // With equal start and end colours no trace of the earlier gradient or of a band may remain.
    FillGradient(bitmap.Canvas(), TRect(0, 0, 20, 100), clTeal, gsElliptic1, clTeal);
    image = bitmap.ToImage();
    for (int y = 0; y < 100; y += 9) {
        EXPECT_EQ(image.pixel(3, y), image.pixel(17, 50));
    }
}

TEST(DrawingRoutinesTest, EveryGradientStyleRunsFromItsStartToItsEndColour) {
    // Where the start colour lies, and a point that holds (nearly) the end colour.
    const struct {
        TGradientStyle style;
        TPoint start;
        TPoint end;
    } cases[] = {
        {gsHorizontal1, {30, 0}, {30, 59}},  {gsVertical1, {0, 30}, {59, 30}},
        {gsHorizontal2, {30, 30}, {30, 0}},  {gsVertical2, {30, 30}, {0, 30}},
        {gsHorizontal3, {30, 20}, {30, 59}}, {gsVertical3, {20, 30}, {59, 30}},
        {gsElliptic1, {30, 30}, {0, 0}},     {gsElliptic2, {30, 30}, {0, 0}},
        {gsElliptic3, {16, 16}, {59, 59}},   {gsRectangle, {30, 30}, {0, 0}},
        {gsDiamond1, {30, 30}, {0, 0}},      {gsDiamond2, {30, 30}, {0, 0}},
        {gsTopLeft, {2, 2}, {57, 57}},       {gsTopRight, {57, 2}, {2, 57}},
    };
    for (const auto& c : cases) {
        TBitmap bitmap(60, 60);
        FillGradient(bitmap.Canvas(), TRect(0, 0, 60, 60), clBlack, c.style, clWhite);
        const QImage image = bitmap.ToImage();
        // From black to white, the red channel alone tells how far the gradient has run. The
        // limits leave room for sample points that lie a few bands away from the pure colour.
        EXPECT_LE(qRed(image.pixel(c.start.X, c.start.Y)), 20) << c.style;
        EXPECT_GE(qRed(image.pixel(c.end.X, c.end.Y)), 200) << c.style;
    }
}

}  // namespace
