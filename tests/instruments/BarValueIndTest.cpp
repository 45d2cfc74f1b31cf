/*
 * Paints bars and a value indicator into images and compares pixels and sizes with figures worked
 * out from the range and the layout. Some bar tests show a whole control on a form; others paint a
 * bare settings object through PaintBar, which needs no form. The indicator tests run under fake
 * text metrics, so sizes that depend on text are exact numbers.
 */
#include "instruments/AbBar.h"
#include "instruments/AbVInd.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/Rounding.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "tests/instruments/InstrumentForm.h"
#include "tests/platform/graphics/FakeTextMetrics.h"

#include <gtest/gtest.h>

using UiPixels::CountPixels;
using UiPixels::PixelIs;

namespace {

class BarTest : public InstrumentForm {
protected:
    // A bar settings object whose bar area is W x H at the origin, painted into an image.
    static QImage PaintBar(TBarSettings& bar, int w, int h, int ppt) {
        // The area is normally read from the settings object, so it is assigned here before
        // painting; the position is passed in thousandths.
        bar.BarRect = TRect(0, 0, w, h);
        TBitmap target(w, h);
        bar.PaintBar(target.Canvas(), ppt);
        return target.ToImage();
    }
    // The lit length along a horizontal row.
    static int LitRun(const QImage& image, int y, TColor color) {
        int run = 0;
        while (run < image.width() && UiPixels::PixelAt(image, run, y) == color) {
            ++run;
        }
        return run;
    }
};

TEST_F(BarTest, SignalBarShowsValueLengthAndXorText) {
    auto* bar = Place<TAbBar>(10, 10);
    bar->SetBounds(10, 10, 90, 28);
    FormatSettings().DecimalSeparator = u'.';
    Show();
    bar->SetValue(37);
    const QImage image = Render(bar);
    const TRect area = bar->BarSettings()->BarRect;
    EXPECT_EQ(bar->BarSettings()->Value, "37.0");
    // Along the top row the bar is lime, or its XOR with the text where a letter reaches it.
    const TRect top(area.Left, area.Top, area.Right, area.Top + 1);
    // Lime XOR white is fuchsia, so a lit pixel under a letter counts as fuchsia and the two
    // counts together give the bar's full length.
    const int lit = CountPixels(image, top, clLime) + CountPixels(image, top, clFuchsia);
    EXPECT_EQ(lit, int(Round(0.37 * area.Width())));
    // The text is XORed: white on the black background, the inverse of lime on the bar.
    // (Text edges are smoothed, so the letters' cores are counted with a tolerance.)
    EXPECT_GT(CountPixels(image, area, clFuchsia, 60), 5);
    EXPECT_GT(CountPixels(image, area, clWhite, 60), 20);
}

// At 500 the six segments 0 to 5 are lit, the first four in the first sector's colour and the next
// two in the second's. The lime set as bar colour is not what the lit segments show.
TEST_F(BarTest, LedBarSegments) {
    EXPECT_EQ(TBarSettings::LedSegmentCount(41), 11);
    EXPECT_EQ(TBarSettings::LedSegmentCount(3), 0);
    TBarSettings bar;
    bar.SetStyle(bsLED_Bar);
    bar.SetColor(clLime);
    const QImage image = PaintBar(bar, 41, 6, 500);
    // Segment i covers x = 4i + 1 .. 4i + 3; those up to the value's level are lit.
    for (int i = 0; i <= 9; ++i) {
        // Index 9 is the last one sampled because its gap, x = 40, is the final column of the
        // 41-pixel image.
        const TColor expected = i <= 3 ? clYellow : i <= 5 ? clGreen : clBlack;
        EXPECT_TRUE(PixelIs(image, 4 * i + 2, 3, expected)) << i;
        EXPECT_TRUE(PixelIs(image, 4 * i + 4, 3, clBlack)) << "gap " << i;
    }
    // Too short a bar draws no segment instead of failing.
    const QImage tiny = PaintBar(bar, 3, 3, 500);
    EXPECT_EQ(CountPixels(tiny, TRect(0, 0, 3, 3), clBlack), 9);
}

// On a range of -50 to 50 zero lies in the middle and -25 at a quarter of the width, so the lit
// part runs between those two. The samples sit one pixel to either side of each end.
TEST_F(BarTest, BidirectionalBarRunsFromZeroAndVerticalFromTheBottom) {
    auto* bar = Place<TAbBar>(10, 10);
    bar->SetBounds(10, 10, 164, 28);
    bar->SignalSettings()->SetValueFrom(-50);
    bar->SignalSettings()->SetValueTo(50);
    bar->BarSettings()->SetOptions(opBidir);
    Show();
    bar->SetValue(-25);
    QImage image = Render(bar);
    const TRect area = bar->BarSettings()->BarRect;
    const int y = area.Top + 2;
    const int middle = area.Left + int(Round(area.Width() * 0.5));
    const int quarter = area.Left + int(Round(area.Width() * 0.25));
    EXPECT_TRUE(PixelIs(image, quarter + 1, y, clLime));
    EXPECT_TRUE(PixelIs(image, middle - 1, y, clLime));
    EXPECT_TRUE(PixelIs(image, middle + 1, y, clBlack));
    EXPECT_TRUE(PixelIs(image, quarter - 1, y, clBlack));

    // No direction is set: the area, 10 wide and 100 high, is drawn as a vertical bar. 300 lights
    // the bottom 30 rows, 70 to 99, so row 69 is the first dark one.
    TBarSettings vertical;
    const QImage column = PaintBar(vertical, 10, 100, 300);
    EXPECT_TRUE(PixelIs(column, 5, 99, clLime));
    EXPECT_TRUE(PixelIs(column, 5, 70, clLime));
    EXPECT_TRUE(PixelIs(column, 5, 69, clBlack));
}

// 800 lights the bar up to x = 80. The lit part keeps each sector's own colour, and x = 85 is past
// the value.
TEST_F(BarTest, MultiColorBarShowsTheSectorsUpToTheValue) {
    TBarSettings bar;
    bar.SetStyle(bsMultiColor);
    const QImage image = PaintBar(bar, 100, 8, 800);
    EXPECT_TRUE(PixelIs(image, 10, 4, clYellow));
    EXPECT_TRUE(PixelIs(image, 50, 4, clGreen));
    EXPECT_TRUE(PixelIs(image, 75, 4, clRed));
    EXPECT_TRUE(PixelIs(image, 85, 4, clBlack));
}

class ValueIndTest : public InstrumentForm {
protected:
    // Must stay declared before scoped_, which takes a reference to it while the fixture is built
    // and is destroyed first.
    FakeTextMetrics metrics_;
    ScopedTextMetrics scoped_{metrics_};
};

TEST_F(ValueIndTest, MinimumSizeFollowsTheTexts) {
    // The fake metrics give 10 pixels a character and 12 a line. The names set the width here,
    // because the value row is narrower, and three text rows plus the frame's 4 set the height.
    auto* ind = Place<TAbValueInd>(10, 10);
    // Names "SignalName1" 110 x 12; value "##0.0" 50 x 12; unit "%" 10; value frame 2 x 2.
    EXPECT_EQ(ind->MinimumSize().cx, 110);
    EXPECT_EQ(ind->MinimumSize().cy, 12 + 12 + 12 + 4);
    ind->SetOptions(opBevelOuter | opBevelInner | opUnit);
    const int to = ind->BevelOuter()->TotalWidth();
    const int ti = ind->BevelInner()->TotalWidth();
    EXPECT_EQ(ind->MinimumSize().cx, 2 * to + 2 * ti + 50 + 10 + 4 + 12);
    EXPECT_EQ(ind->MinimumSize().cy, 2 * to + 2 * ti + 12 + 4);
    EXPECT_EQ(ind->Width(), ind->MinimumSize().cx) << "auto size";

    // A width of 200 is kept while the minimum is smaller. The new name has 25 characters and
    // needs 250, so the control widens even with auto size off.
    ind->SetAutoSize(false);
    ind->SetBounds(10, 10, 200, 100);
    ind->SetOptions(opName1);
    EXPECT_EQ(ind->Width(), 200) << "without auto size it only grows";
    ind->SignalSettings()->SetName1("A much longer signal name");
    EXPECT_EQ(ind->Width(), 250);
}

TEST_F(ValueIndTest, NewValueRedrawsTheValueBox) {
    auto* ind = Place<TAbValueInd>(10, 10);
    FormatSettings().DecimalSeparator = u'.';
    Show();
    ind->SetValue(5);
    const QImage before = Render(ind);
    // The box from the first painting is used for both images, so the test also relies on the box
    // staying in place when the value changes.
    const TRect box = ind->ValueRect();
    ASSERT_FALSE(box.IsEmpty());
    EXPECT_TRUE(PixelIs(before, box.Left, box.Top, clBlack));
    EXPECT_GT(CountPixels(before, box, clLime, 100), 5);
    // 88.8 has more digits than 5.0, so more lime must appear inside the box while no pixel
    // outside it may differ.
    ind->SetValue(88.8f);
    const QImage after = Render(ind);
    int changedOutside = 0;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y) && !box.Contains(TPoint(x, y))) {
                ++changedOutside;
            }
        }
    }
    EXPECT_EQ(changedOutside, 0);
    EXPECT_GT(CountPixels(after, box, clLime, 100), CountPixels(before, box, clLime, 100));
}

}  // namespace
