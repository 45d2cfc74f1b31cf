/*
 * Checks the status bar's drawing helpers one by one by painting on a small white image and
 * reading its pixels, or by comparing the shortened strings they return. The fixture ties image,
 * painter and canvas together, and tests end the painting before they look at the image. A fixed
 * width of 10 pixels a character lets expected cuts and positions be worked out by hand.
 */
#include "edits/AdvOfficeStatusDraw.h"
#include "edits/AdvOfficeStatusGauge.h"

#include "tests/edits/HtmlCanvasTestKit.h"
#include "tests/kit/UiPixels.h"

#include <gtest/gtest.h>

namespace {

using namespace AdvOfficeStatusBar;
using UiPixels::CountPixels;
using UiPixels::PixelAt;

// A canvas on a white image whose font measures 10 pixels a character.
class StatusDrawTest : public ::testing::Test {
protected:
    // The members are built in the order they are declared, so fake_ exists before metrics_ takes
    // it, and the image outlives the painter working on it.
    StatusDrawTest() : image_(300, 40, QImage::Format_ARGB32_Premultiplied), metrics_(fake_) {
        image_.fill(Qt::white);
        painter_.begin(&image_);
        canvas_.Attach(&painter_);
    }
    ~StatusDrawTest() override { Finish(); }
    const QImage& Finish() {
        // The check lets a test call this and the destructor call it again without harm. The
        // canvas is detached while its painter is still active.
        if (painter_.isActive()) {
            canvas_.Detach();
            painter_.end();
        }
        return image_;
    }

    QImage image_;
    QPainter painter_;
    TCanvas canvas_;
    FakeCanvasMetrics fake_;
    ScopedTextMetrics metrics_;
};

// The percentage is the share of the first colour, and 150 counts as 100. At 50 over black, 0xC8
// (200) becomes 0x64 (100).
TEST_F(StatusDrawTest, BlendColorEndsAndMiddle) {
    EXPECT_EQ(BlendColor(TColor(0x123456), clWhite, 100), TColor(0x123456));
    EXPECT_EQ(BlendColor(TColor(0x123456), clWhite, 0), clWhite);
    EXPECT_EQ(BlendColor(clBlack, clWhite, 150), clBlack);
    EXPECT_EQ(BlendColor(TColor(0x0000C8), clBlack, 50), TColor(0x000064));
    EXPECT_EQ(ColorToARGB(TColor(0x0000FF)), 0xFFFF0000u) << "red moves to the high byte";
}

// Zero steps must still fill the whole rectangle, so both ends are sampled.
TEST_F(StatusDrawTest, GradientWithoutStepsPaintsTheStartColour) {
    DrawGradient(canvas_, clRed, clBlue, 0, TRect(0, 0, 100, 20), true);
    const QImage& image = Finish();
    EXPECT_EQ(PixelAt(image, 0, 5), clRed);
    EXPECT_EQ(PixelAt(image, 99, 5), clRed);
}

TEST_F(StatusDrawTest, TwoPartGradientSplitsAtTheMiddle) {
    // Each half has the same start and end colour, so it is flat and can be compared exactly. The
    // split lies at y 10, and the samples at 5 and 15 are well to either side.
    DrawTwoPartGradient(canvas_, TRect(0, 0, 60, 20), clRed, clRed, clBlue, clBlue, true, clBlack,
                        true);
    const QImage& image = Finish();
    EXPECT_EQ(PixelAt(image, 30, 5), clRed);
    EXPECT_EQ(PixelAt(image, 30, 15), clBlue);
    EXPECT_EQ(PixelAt(image, 0, 10), clBlack) << "the frame";
    EXPECT_EQ(PixelAt(image, 59, 10), clBlack);
}

TEST_F(StatusDrawTest, EllipsizeTextCutsToTheWidth) {
    struct Case {
        const char* text;
        int width;
        const char* expected;
    };
    // The shortened text must be narrower than the width, not equal to it: at 100 the result has
    // nine characters, as ten would measure exactly 100. At 41, "C..." takes 40.
    for (const Case c : {Case{"Short", 100, "Short"}, Case{"Command Status", 100, "Comman..."},
                         Case{"Command Status", 30, "."}, Case{"Command Status", 41, "C..."}}) {
        EXPECT_EQ(EllipsizeText(false, c.text, canvas_, c.width), c.expected) << c.width;
    }
}

TEST_F(StatusDrawTest, EllipsizePathDropsLeadingFoldersThenTheDrive) {
    const String path = "C:\\logs\\qv\\day\\log.txt";
    struct Case {
        int width;
        const char* expected;
    };
    // 10 pixels a character: each step drops one folder until the drive goes last.
    for (const Case c :
         {Case{220, "C:\\logs\\qv\\day\\log.txt"}, Case{210, "C:\\...\\qv\\day\\log.txt"},
          Case{200, "C:\\...\\day\\log.txt"}, Case{150, "C:\\...\\log.txt"},
          Case{110, "...\\log.txt"}, Case{100, "log.txt"}, Case{10, "log.txt"}}) {
        EXPECT_EQ(EllipsizePath(path, canvas_, c.width), c.expected) << c.width;
    }
    EXPECT_EQ(EllipsizeText(true, path, canvas_, 110), "...\\log.txt");
}

// Flat colours, an unbroken bar and no text make single pixels comparable. The level colours keep
// their defaults, on which the tests rely: lime, yellow at 80 and red at 100.
TGaugeSettings PlainGauge() {
    TGaugeSettings s;
    s.ShowGradient = false;
    s.CompletionSmooth = true;
    s.ShowPercentage = false;
    s.BackgroundColor = clWhite;
    return s;
}

TEST_F(StatusDrawTest, GaugeAtZeroDrawsNoBar) {
    TGaugeSettings s = PlainGauge();
    s.ShowBorder = true;
    DrawProgressGauge(canvas_, TRect(0, 0, 102, 20), 0, s);
    const QImage& image = Finish();
    // The rectangle leaves out the border, so only the inside is searched.
    EXPECT_EQ(CountPixels(image, TRect(2, 2, 100, 18), clLime), 0);
    EXPECT_EQ(PixelAt(image, 1, 10), clBlack) << "the border";
}

TEST_F(StatusDrawTest, GaugeLevelsAndClampedExtent) {
    struct Case {
        int percent;
        TColor color;
        int lastLit;  // last x inside the bar
    };
    // Smooth: the bar runs from x 1 to 1 + round(percent * 100 / 100).
    for (const Case c : {Case{50, clLime, 50}, Case{80, clYellow, 80}, Case{100, clRed, 100},
                         Case{250, clRed, 100}}) {
        image_.fill(Qt::white);
        DrawProgressGauge(canvas_, TRect(0, 0, 102, 20), c.percent, PlainGauge());
        // Ended so that the image can be read, then begun again below because one image serves all
        // cases.
        painter_.end();
        EXPECT_EQ(PixelAt(image_, 10, 8), c.color) << c.percent;
        EXPECT_EQ(PixelAt(image_, c.lastLit, 8), c.color) << c.percent;
        EXPECT_EQ(PixelAt(image_, c.lastLit + 1, 8), clWhite) << c.percent;
        painter_.begin(&image_);
        canvas_.Attach(&painter_);
    }
}

TEST_F(StatusDrawTest, StackedGaugeClosesTheWidthAt100) {
    TGaugeSettings s = PlainGauge();
    s.Stacked = true;
    // Both upper levels are blue, so the check at x 100 holds whichever of them paints the end.
    s.Level2Color = clBlue;
    s.Level3Color = clBlue;
    DrawProgressGauge(canvas_, TRect(0, 0, 102, 20), 100, s);
    const QImage& image = Finish();
    EXPECT_EQ(PixelAt(image, 5, 8), clLime);
    EXPECT_EQ(PixelAt(image, 75, 8), clYellow);
    EXPECT_EQ(PixelAt(image, 100, 8), clBlue) << "the last segment ends at the width";
    EXPECT_EQ(PixelAt(image, 101, 8), clWhite);
}

TEST_F(StatusDrawTest, BlockGapsShowTheBackground) {
    TGaugeSettings s = PlainGauge();
    s.CompletionSmooth = false;
    DrawProgressGauge(canvas_, TRect(0, 0, 102, 20), 50, s);
    const QImage& image = Finish();
    EXPECT_EQ(PixelAt(image, 5, 8), clLime);
    EXPECT_EQ(PixelAt(image, 10, 8), clWhite) << "the first gap, 8 pixels into the bar";
    // The next block has begun again two pixels after the sampled gap.
    EXPECT_EQ(PixelAt(image, 12, 8), clLime);
}

TEST_F(StatusDrawTest, GaugeTextIsCentred) {
    TGaugeSettings s = PlainGauge();
    s.ShowPercentage = true;
    DrawProgressGauge(canvas_, TRect(0, 0, 102, 20), 0, s);
    const QImage& image = Finish();
    // Two characters take 20 pixels, so the text starts at (102 - 20) / 2 = 41 and ends at 61.
    EXPECT_GT(CountPixels(image, TRect(41, 0, 61, 20), clBlack, 80), 0) << "\"0%\" in the middle";
    EXPECT_EQ(CountPixels(image, TRect(0, 0, 35, 20), clBlack, 80), 0);
}

}  // namespace
