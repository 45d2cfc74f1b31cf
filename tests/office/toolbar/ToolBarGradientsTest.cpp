// The toolbar unit's stepped gradients, two-part backgrounds, grip lines and translucent
// fills, checked on rendered bitmaps and, where alphas matter, on the recorded GDI+ calls.
#include "office/toolbar/ToolBarGradients.h"

#include "gdiplus/AdvGDIPTypes.h"
#include "platform/core/Rounding.h"
#include "platform/gdip/Recorder.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "tests/kit/GdiplusSession.h"
#include "tests/kit/UiPixels.h"

#include <gtest/gtest.h>

namespace {

using UiPixels::PixelIs;

// Draws gradients, two-part backgrounds, grip lines and translucent fills on a 64 by 24 bitmap and
// compares single pixels with values worked out beforehand. Drawing goes to the fixture's canvas,
// or to its handle for the GDI+ fills, and Image is taken again after each draw that is to be
// checked. Tests that need exact alphas open a GDI+ recorder before drawing and read the recorded
// geometry and colours. The last test compares whole images with a band-by-band drawing of its
// own. Colours are TColor values, with red in the lowest byte and blue in the third.
constexpr TColor kGradientGround = TColor(0x00102030);
constexpr TColor kGradientRed = TColor(0x000000FF);
constexpr TColor kGradientBlue = TColor(0x00FF0000);
constexpr TColor kGradientGreen = TColor(0x0000FF00);

class ToolBarGradients : public ::testing::Test {
protected:
    ToolBarGradients() { Clear(kGradientGround); }
    // Repaints the whole bitmap, so one test can draw several cases without traces of the case
    // before. It leaves the canvas brush in this colour.
    void Clear(TColor Color) {
        bitmap.SetSize(64, 24);
        bitmap.Canvas()->Brush()->SetColor(Color);
        bitmap.Canvas()->FillRect(TRect(0, 0, 64, 24));
    }
    TCanvas& Canvas() { return *bitmap.Canvas(); }
    QImage Image() { return bitmap.ToImage(); }

    GdiplusSession gdiplus;
    TBitmap bitmap;
};

TEST_F(ToolBarGradients, NoStepsPaintOneBandOfTheStartColour) {
    // With no steps there is no band to size and no colour to advance, so the start colour covers
    // the whole rectangle: x 0 to 19 and y 0 to 9, right and bottom being exclusive.
    AdvToolBar::DrawGradient(Canvas(), kGradientRed, kGradientBlue, 0, TRect(0, 0, 20, 10), true);
    const QImage image = Image();
    EXPECT_TRUE(PixelIs(image, 0, 0, kGradientRed));
    EXPECT_TRUE(PixelIs(image, 19, 9, kGradientRed));
    EXPECT_TRUE(PixelIs(image, 20, 5, kGradientGround));
    EXPECT_TRUE(PixelIs(image, 5, 10, kGradientGround));
}

TEST_F(ToolBarGradients, FortyStepsOverTenRowsGiveOnePixelBands) {
    // Red runs 0..200 in steps of 5; the bottom row is left out of the band size (9 / 40).
    AdvToolBar::DrawGradient(Canvas(), TColor(0), TColor(200), 40, TRect(0, 0, 4, 10), false);
    TColor lastOnRow[10] = {};
    for (int i = 0; i < 40; ++i) {
        // Later bands cover earlier ones, so the last step to land on a row gives its colour.
        // Steps 0, 1 and 2 round to row 0, which ends as 10; step 39 (8.775) leaves 195 on row 9,
        // and the end colour 200 is never reached. Step 20 lands on 4.5, so the table has to use
        // Round and no rounding of its own.
        lastOnRow[Round(i * 0.225)] = TColor(5 * i);
    }
    const QImage image = Image();
    for (int y = 0; y < 10; ++y) {
        EXPECT_TRUE(PixelIs(image, 3, y, lastOnRow[y])) << "row " << y;
    }
    EXPECT_TRUE(PixelIs(image, 3, 10, kGradientGround));
    EXPECT_TRUE(PixelIs(image, 4, 5, kGradientGround));
}

TEST_F(ToolBarGradients, HorizontalBandsOverlapByOnePixel) {
    // The run is 11 - 1 = 10 pixels, so the two bands start 5 apart and are 6 wide: x 0 to 5 and x
    // 5 to 10. Each step adds 200 / 2 = 100 to red.
    AdvToolBar::DrawGradient(Canvas(), TColor(0), TColor(200), 2, TRect(0, 0, 11, 4), true);
    const QImage image = Image();
    EXPECT_TRUE(PixelIs(image, 4, 1, TColor(0)));
    EXPECT_TRUE(PixelIs(image, 5, 1, TColor(100))) << "the second band starts on the first's end";
    EXPECT_TRUE(PixelIs(image, 10, 1, TColor(100)));
    EXPECT_TRUE(PixelIs(image, 11, 1, kGradientGround));
}

TEST_F(ToolBarGradients, TwoPartBackgroundsFillTheirPartsAndBorder) {
    const TRect r(0, 0, 20, 20);
    // After the upper part's height come its two colours, the lower part's two, the border colour
    // and the corner radius. clNone as a part's second colour makes that part solid, clNone for
    // both lower colours means there is no lower part, and clNone as the border leaves the edge
    // unframed.
    AdvToolBar::DrawTwoPartBackground(Canvas(), r, 8, kGradientRed, clNone, kGradientBlue, clNone,
                                      clNone, 0);
    QImage image = Image();
    EXPECT_TRUE(PixelIs(image, 5, 7, kGradientRed));
    EXPECT_TRUE(PixelIs(image, 5, 8, kGradientBlue))
        << "the lower part starts on the upper's last row";
    EXPECT_TRUE(PixelIs(image, 5, 19, kGradientBlue));
    EXPECT_TRUE(PixelIs(image, 20, 5, kGradientGround));

    Clear(kGradientGround);
    AdvToolBar::DrawTwoPartBackground(Canvas(), r, 8, kGradientRed, clNone, clNone, clNone, clNone,
                                      0);
    EXPECT_TRUE(PixelIs(Image(), 5, 19, kGradientRed)) << "an upper part alone covers R";

    Clear(kGradientGround);
    AdvToolBar::DrawTwoPartBackground(Canvas(), r, 8, TColor(0), TColor(200), clNone, clNone,
                                      clNone, 0);
    image = Image();
    // One 40-step gradient over the whole of R: bands 19 / 40 px apart, red 5 per step.
    EXPECT_TRUE(PixelIs(image, 5, 0, TColor(5)));
    // Step 38 falls at 18.05 and gives 5 * 38 = 190; step 39 falls at 18.525, rounds to row 19 and
    // gives 195. Row 0 shows step 1, because 0.475 still rounds to 0.
    EXPECT_TRUE(PixelIs(image, 5, 18, TColor(190)));
    EXPECT_TRUE(PixelIs(image, 5, 19, TColor(195)));

    Clear(kGradientGround);
    AdvToolBar::DrawTwoPartBackground(Canvas(), r, 8, kGradientRed, clNone, kGradientBlue, clNone,
                                      kGradientGreen, 3);
    image = Image();
    // The border lies on the outermost pixels inside R, rows 0 and 19 and column 19, sampled here
    // away from the corners.
    EXPECT_TRUE(PixelIs(image, 10, 0, kGradientGreen));
    EXPECT_TRUE(PixelIs(image, 10, 19, kGradientGreen));
    EXPECT_TRUE(PixelIs(image, 19, 10, kGradientGreen));
    EXPECT_TRUE(PixelIs(image, 0, 0, kGradientRed)) << "the rounded corner leaves the fill";
    EXPECT_TRUE(PixelIs(image, 5, 5, kGradientRed));

    Clear(kGradientGround);
    AdvToolBar::DrawTwoPartBackground(Canvas(), r, 8, kGradientRed, clNone, kGradientBlue, clNone,
                                      kGradientGreen, 0);
    // Checked channel by channel with wide limits, because this pixel is a mix of border and fill
    // and has no exact expected colour.
    const TColor corner = UiPixels::PixelAt(Image(), 0, 0);
    EXPECT_GT(GetGValue(corner), 0xA0) << "no radius: a square corner, mostly border";
    EXPECT_LT(GetRValue(corner), 0x80);
}

TEST_F(ToolBarGradients, GripLinesPutTheLightEdgeFirstWhenRaised) {
    const TColor white = TColor(0x00FFFFFF);
    const TColor shadow = clBtnShadow;
    struct Case {
        bool raised;
        bool vertical;
        TPoint first;   // a pixel of the first pen
        TPoint second;  // a pixel of the second pen
    };
    // The line runs at 5, so the pens are sampled at x 4 and 6 for a vertical grip and at y 4 and
    // 6 for a horizontal one. Raised and sunk use the same pixels; only the two colours swap.
    const Case cases[] = {
        {true, true, {4, 5}, {6, 5}},
        {false, true, {4, 5}, {6, 5}},
        {true, false, {5, 4}, {5, 6}},
        {false, false, {5, 4}, {5, 6}},
    };
    for (const Case& c : cases) {
        Clear(TColor(0));
        if (c.vertical) {
            // The vertical line is given from its bottom to its top, and the last argument has to
            // agree with the direction of the points.
            AdvToolBar::DrawGripLine(Canvas(), TPoint(5, 10), TPoint(5, 2), c.raised, true);
        } else {
            AdvToolBar::DrawGripLine(Canvas(), TPoint(2, 5), TPoint(10, 5), c.raised, false);
        }
        const QImage image = Image();
        const TColor first = c.raised ? white : shadow;
        const TColor second = c.raised ? shadow : white;
        SCOPED_TRACE(testing::Message() << "raised " << c.raised << " vertical " << c.vertical);
        EXPECT_TRUE(PixelIs(image, c.first.X, c.first.Y, first));
        EXPECT_TRUE(PixelIs(image, c.second.X, c.second.Y, second));
        EXPECT_TRUE(PixelIs(image, 5, 5, TColor(0))) << "the middle stays";
    }
    // The corners each pen turns.
    Clear(TColor(0));
    AdvToolBar::DrawGripLine(Canvas(), TPoint(5, 10), TPoint(5, 2), true, true);
    QImage image = Image();
    // On a raised vertical grip the light pen turns at the top and the shadow pen at the bottom,
    // on the line's own end rows 2 and 10.
    EXPECT_TRUE(PixelIs(image, 5, 2, white));
    EXPECT_TRUE(PixelIs(image, 5, 10, shadow));
    Clear(TColor(0));
    AdvToolBar::DrawGripLine(Canvas(), TPoint(2, 5), TPoint(10, 5), true, false);
    image = Image();
    // A horizontal grip turns one pixel outside its ends instead: x 1 for a start at 2 and x 11
    // for an end at 10.
    EXPECT_TRUE(PixelIs(image, 1, 5, white));
    EXPECT_TRUE(PixelIs(image, 11, 5, shadow));
}

// The alphas of a recorded gradient fill's two ends.
std::pair<int, int> FadeEndAlphas(const GdipRecord& Fill) {
    // Alpha is the top byte of an ARGB value. A fill with fewer than two colours makes at() throw
    // instead of reading past the end.
    return {int(Fill.colors.at(0) >> 24), int(Fill.colors.at(1) >> 24)};
}

TEST_F(ToolBarGradients, FadeOutStripsLowerTheirAlphasAndLeaveTheLastFourPixels) {
    // Fills are recorded from here on, so the recorder has to exist before the drawing call.
    ScopedGdipRecorder recorder;
    AdvToolBar::FillAlphaGradientFadeOut(Canvas().Handle(), TRect(0, 0, 60, 20), kGradientBlue, 20,
                                         30);
    const std::vector<GdipRecord>& fills = recorder.Records();
    // The body takes the first 20 pixels and the 18 strips are 2 wide each, so painting ends at 20
    // + 18 * 2 = 56 of 60.
    ASSERT_EQ(fills.size(), 19u) << "the body and 18 strips";
    EXPECT_EQ(fills[0].geometry.boundingRect(), QRectF(0, 0, 20, 21));
    EXPECT_EQ(FadeEndAlphas(fills[0]), std::make_pair(20, 30));
    // Each strip lowers the top alpha by 10 and the bottom alpha by 12 and stops at 0: the tops go
    // 20, 10, 0, 0 and the bottoms 30, 18, 6, then 0 where 6 - 12 would be negative.
    const std::pair<int, int> strips[] = {{20, 30}, {10, 18}, {0, 6}, {0, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(fills[1 + i].geometry.boundingRect(), QRectF(20 + 2 * i, 0, 2, 21));
        EXPECT_EQ(FadeEndAlphas(fills[1 + i]), strips[i]) << "strip " << i;
    }
    EXPECT_EQ(FadeEndAlphas(fills[18]), std::make_pair(0, 0));
    EXPECT_EQ(fills[18].geometry.boundingRect().right(), 56.0) << "the last 4 px stay unpainted";
    EXPECT_EQ(fills[1].colors.at(0) & 0xFFFFFF, ARGB(0x0000FF)) << "blue in GDI+ order";
}

TEST_F(ToolBarGradients, FadeOutStripsShowTheirAlphasOverBlack) {
    Clear(TColor(0));
    AdvToolBar::FillAlphaGradientFadeOut(Canvas().Handle(), TRect(0, 0, 60, 20), TColor(0xFFFFFF),
                                         20, 30);
    const QImage image = Image();
    // White over black: each channel shows the alpha; the rows run 0..20.
    const struct {
        int x, top, bottom;
    } strips[] = {{20, 20, 30}, {22, 10, 18}, {25, 0, 6}, {27, 0, 0}, {55, 0, 0}};
    // The strip under x is (x - 20) / 2: 22 lies in strip 1, 25 is the second column of strip 2,
    // and 55 is the second column of strip 17, the last one. Rows 0 and 20 are the two ends of the
    // gradient, and the tolerance of 2 leaves room for blending.
    for (const auto& strip : strips) {
        EXPECT_NEAR(GetRValue(UiPixels::PixelAt(image, strip.x, 0)), strip.top, 2) << strip.x;
        EXPECT_NEAR(GetRValue(UiPixels::PixelAt(image, strip.x, 20)), strip.bottom, 2) << strip.x;
    }
    EXPECT_TRUE(PixelIs(image, 5, 21, TColor(0))) << "h is one row more than the rectangle";
}

TEST_F(ToolBarGradients, TranslucentFillsBlendOverTheGround) {
    Clear(TColor(0));
    // The three fills stand side by side with gaps of 10 pixels, so each one is judged over
    // untouched black.
    AdvToolBar::FillAlphaGradient(Canvas().Handle(), TRect(0, 0, 10, 20), TColor(0xFFFFFF), 0, 255);
    AdvToolBar::DrawTranslucentBox(Canvas().Handle(), TRect(20, 2, 30, 20), TColor(0xFFFFFF),
                                   kGradientRed);
    AdvToolBar::FillCaptionGlow(Canvas().Handle(), TRect(40, 0, 50, 20));
    const QImage image = Image();
    EXPECT_LT(GetRValue(UiPixels::PixelAt(image, 5, 0)), 16) << "nearly clear at the top";
    EXPECT_GT(GetRValue(UiPixels::PixelAt(image, 5, 20)), 240) << "opaque at the bottom row";
    EXPECT_TRUE(PixelIs(image, 25, 1, kGradientRed)) << "the box's outline starts a row above";
    // White at alpha 170 over black gives about 170, or 0xAA, in each channel, which is well
    // within 12 of 0xAB.
    EXPECT_TRUE(PixelIs(image, 25, 10, TColor(0xABABAB), 12)) << "about 170 of 255";
    const TColor glow = UiPixels::PixelAt(image, 45, 19);
    EXPECT_GT(GetRValue(glow), GetBValue(glow)) << "a yellow glow";
}

TEST_F(ToolBarGradients, TranslucentGradientTakesTheColourBytesAsStored) {
    ScopedGdipRecorder recorder;
    // The low byte of a system colour is an index, not a shade. This fill has to use the bytes as
    // they stand; resolving the colour first would change the expected values below.
    AdvToolBar::FillTranslucentGradient(Canvas().Handle(), TRect(0, 0, 10, 10), clBtnFace);
    AdvToolBar::FillTwoColorAlphaGradient(Canvas().Handle(), TRect(0, 0, 10, 10), kGradientRed,
                                          kGradientBlue, 10, 20);
    ASSERT_EQ(recorder.Records().size(), 2u);
    // clBtnFace is 0xFF00000F: red 0x0F, green and blue 0, unresolved.
    EXPECT_EQ(recorder.Records()[0].colors,
              (std::vector<ARGB>{MakeARGB(5, 0x0F, 0, 0), MakeARGB(130, 0x0F, 0, 0)}));
    // This fill keeps the rectangle's height of 10, while the two-colour one below is a row
    // taller, like the fade-out strips.
    EXPECT_EQ(recorder.Records()[0].geometry.boundingRect(), QRectF(0, 0, 10, 10));
    EXPECT_EQ(recorder.Records()[1].colors,
              (std::vector<ARGB>{MakeARGB(10, 255, 0, 0), MakeARGB(20, 0, 0, 255)}));
    EXPECT_EQ(recorder.Records()[1].geometry.boundingRect(), QRectF(0, 0, 10, 11));
}

}  // namespace

// Pen and brush solid: the gradient fills only what each band leaves showing, and must give
// what drawing every band as a rectangle in its colour gives, also one pixel wide or high and
// with more steps than pixels.
TEST_F(ToolBarGradients, FilledBandsGiveWhatEveryBandDrawnAsARectangleGives) {
    struct Case {
        TRect r;
        int steps;
        bool horizontal;
    };
    // The first three are one or two pixels across. In the first, 40 steps share 15 rows, so many
    // bands end up hidden under later ones; the fourth and fifth have fewer steps than pixels, so
    // their bands are wide.
    const Case cases[] = {{TRect(5, 4, 6, 19), 40, false}, {TRect(5, 0, 7, 16), 40, false},
                          {TRect(2, 3, 40, 4), 40, true},  {TRect(2, 3, 40, 20), 7, true},
                          {TRect(1, 1, 9, 23), 3, false},  {TRect(0, 0, 64, 24), 80, true}};
    const TColor from = TColor(0x00C08040);
    const TColor to = TColor(0x00204060);
    const auto bandsAsRectangles = [&](const Case& c) {
        Clear(kGradientGround);
        TRect r = c.r;
        // far is the edge the bands run towards. It refers to the local copy, so c.r stays intact
        // for the call being tested. Taking one pixel off makes up for the extra pixel in each
        // band's extent: from x 2 to 40 in 7 steps, 37 / 7 = 5.29 gives bands 6 wide, the last at
        // offset 32, ending at 2 + 38 = 40.
        int& far = c.horizontal ? r.Right : r.Bottom;
        --far;
        const double band = double(c.horizontal ? r.Right - r.Left : r.Bottom - r.Top) / c.steps;
        const int extent = int(Round(band)) + 1;
        for (int i = 0; i < c.steps; ++i) {
            const auto channel = [&](int f, int t) {
                // The steps run from 0 to steps - 1, so the end colour itself is not reached: red
                // goes from 64 towards 96, and the last of 7 steps gives 64 + Round(27.43) = 91.
                return f + Round(i * (double(t - f) / c.steps));
            };
            const TColor color = TColor(RGB(channel(GetRValue(from), GetRValue(to)),
                                            channel(GetGValue(from), GetGValue(to)),
                                            channel(GetBValue(from), GetBValue(to))));
            // Rectangle outlines with the pen and fills with the brush. The same colour in both
            // makes a solid band, even where it is so thin that the outline is all there is.
            Canvas().Pen()->SetColor(color);
            Canvas().Brush()->SetColor(color);
            const int offset = Round(i * band);
            if (c.horizontal) {
                Canvas().Rectangle(r.Left + offset, r.Top, r.Left + offset + extent, r.Bottom);
            } else {
                Canvas().Rectangle(r.Left, r.Top + offset, r.Right, r.Top + offset + extent);
            }
        }
        return Image();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.r.Left << "," << c.r.Top << "," << c.r.Right << ","
                                        << c.r.Bottom << " steps " << c.steps);
        const QImage expected = bandsAsRectangles(c);
        Clear(kGradientGround);
        // Neither colour occurs in the gradient, so the comparison fails if DrawGradient paints
        // with the pen or brush as it finds them.
        Canvas().Pen()->SetColor(clBlack);
        Canvas().Brush()->SetColor(clRed);
        AdvToolBar::DrawGradient(Canvas(), from, to, c.steps, c.r, c.horizontal);
        // The whole bitmap is compared, so paint outside the case's rectangle fails as well.
        EXPECT_EQ(Image(), expected);
    }
}
