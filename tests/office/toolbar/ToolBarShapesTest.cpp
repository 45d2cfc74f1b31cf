// The toolbar unit's GDI+ outlines: rounded rectangles, the drop-down arrow and the
// quick-access frame, on rendered bitmaps and on the recorded GDI+ calls.
#include "office/toolbar/ToolBarShapes.h"

#include "gdiplus/AdvGDIPTypes.h"
#include "platform/gdip/Recorder.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "tests/kit/GdiplusSession.h"
#include "tests/kit/UiPixels.h"

#include <gtest/gtest.h>

namespace {

using UiPixels::PixelAt;
using UiPixels::PixelIs;

// The ground colour of the bitmap. A pixel that still has it was not painted.
constexpr TColor kShapeWhite = TColor(0x00FFFFFF);

class ToolBarShapes : public ::testing::Test {
protected:
    ToolBarShapes() {
        bitmap.SetSize(80, 40);
        bitmap.Canvas()->Brush()->SetColor(kShapeWhite);
        bitmap.Canvas()->FillRect(TRect(0, 0, 80, 40));
    }
    TCanvas* Canvas() { return bitmap.Canvas(); }

    // Declared before the bitmap, so the GDI+ session is started first and ended last, after the
    // bitmap is destroyed.
    GdiplusSession gdiplus;
    TBitmap bitmap;
};

// The red channel alone is enough for black drawn on white. The threshold of 128 also accepts edge
// pixels that are only partly covered.
bool ShapePixelDark(const QImage& Image, int X, int Y) {
    return GetRValue(PixelAt(Image, X, Y)) < 128;
}

TEST_F(ToolBarShapes, DropDownArrowIsASmallDownwardTriangle) {
    AdvToolBar::DrawDropDownArrowGDIP(nullptr, Canvas(), TColor(0), TPoint(5, 5));
    const QImage image = bitmap.ToImage();
    EXPECT_TRUE(ShapePixelDark(image, 7, 5));
    EXPECT_TRUE(ShapePixelDark(image, 7, 6));
    EXPECT_TRUE(ShapePixelDark(image, 10, 5)) << "five pixels wide";
    EXPECT_FALSE(ShapePixelDark(image, 10, 7)) << "narrowing downward";
    EXPECT_FALSE(ShapePixelDark(image, 7, 9));
    EXPECT_TRUE(PixelIs(image, 2, 5, kShapeWhite));

    // With neither a graphics nor a canvas the call must return quietly. The pixel checked lies 2
    // to the right of the given point, the same offset that was dark for the first arrow.
    AdvToolBar::DrawDropDownArrowGDIP(nullptr, nullptr, TColor(0),
                                      TPoint(30, 5));  // nowhere to draw
    EXPECT_TRUE(PixelIs(bitmap.ToImage(), 32, 5, kShapeWhite));
}

TEST_F(ToolBarShapes, AGivenGraphicsIsUsedAsItStands) {
    TGPGraphics graphics(Canvas()->Handle());
    // The shift moves the rectangle's 2 .. 12 to 22 .. 32. Pixel (7, 2) is where the top edge
    // would be if the transform were ignored.
    graphics.TranslateTransform(20, 0);
    AdvToolBar::DrawRectGDIP(&graphics, nullptr, TColor(0), TRect(2, 2, 12, 12));
    const QImage image = bitmap.ToImage();
    EXPECT_TRUE(ShapePixelDark(image, 27, 2)) << "drawn through the caller's transform";
    EXPECT_TRUE(ShapePixelDark(image, 32, 12)) << "the right and bottom edges are included";
    EXPECT_FALSE(ShapePixelDark(image, 7, 2));
}

TEST_F(ToolBarShapes, RoundRectanglesKeepTheirCornersOffTheOutline) {
    ScopedGdipRecorder recorder;
    {
        TGPGraphics graphics(Canvas()->Handle());
        const TGPPen pen(MakeOpaqueARGB(0, 0, 0), 1);
        AdvToolBar::DrawRoundRectPath(graphics, pen, 2, 3, 30, 20, 4);
        AdvToolBar::DrawRectPath(graphics, pen, 40, 3, 30, 20);
        AdvToolBar::DrawArcPath(graphics, pen, 0, 30, 8, 8, 0, 90, true);
        AdvToolBar::DrawLinePath(graphics, pen, 10, 30, 5, 5);
    }
    const std::vector<GdipRecord>& r = recorder.Records();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].geometry.boundingRect(), QRectF(2, 3, 30, 20));
    // The point lies inside the bounding box but beyond the corner's arc: the arc's centre is (6,
    // 7) with radius 4, and the point is about 5.2 away from it.
    EXPECT_FALSE(r[0].geometry.contains(QPointF(2.3, 3.3)));
    EXPECT_EQ(r[1].geometry.boundingRect(), QRectF(40, 3, 30, 20));
    // The circle in the box (0, 30, 8, 8) has its centre at (4, 34). GDI+ angles run clockwise
    // from the x axis, so 0 to 90 covers the lower right quarter.
    EXPECT_EQ(r[2].geometry.boundingRect(), QRectF(4, 34, 4, 4)) << "a quarter of the circle";
    // The last two arguments are offsets from the start and not an end point: the line runs from
    // (10, 30) to (15, 35).
    EXPECT_EQ(r[3].geometry.boundingRect(), QRectF(10, 30, 5, 5));
}

TEST_F(ToolBarShapes, QuickAccessFrameHasTicksInTheScenicLookAndAnOutlineOtherwise) {
    // The look is a global flag. It is saved here and put back below, since both looks are set in
    // turn.
    const bool scenic = GetWin7ScenicRibbonFlag();
    const TRect r(10, 5, 70, 30);
    {
        SetWin7ScenicRibbonFlag(true);
        ScopedGdipRecorder recorder;
        AdvToolBar::DrawQATFrame(Canvas()->Handle(), r);
        const std::vector<GdipRecord>& lines = recorder.Records();
        ASSERT_EQ(lines.size(), 4u);
        // Each tick is a vertical line, hence the zero width. The ticks stand at 32, which is 22
        // past the left edge, and at 67, which is 3 before the right edge. The wide translucent
        // white pair is drawn first, and the darker pair, 2 shorter, goes over it.
        const QRectF expected[] = {
            {32, 12, 0, 13}, {67, 12, 0, 13}, {32, 12, 0, 11}, {67, 12, 0, 11}};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(lines[i].operation, "GdipDrawLine");
            EXPECT_EQ(lines[i].geometry.boundingRect(), expected[i]) << "line " << i;
        }
        EXPECT_EQ(lines[0].colors.at(0), AlphaColorToARGB(100, kShapeWhite));
        EXPECT_EQ(lines[0].penWidth, 3.0f);
        EXPECT_EQ(lines[2].colors.at(0), AlphaColorToARGB(150, TColor(0x00706A63)));
    }
    {
        SetWin7ScenicRibbonFlag(false);
        ScopedGdipRecorder recorder;
        AdvToolBar::DrawQATFrame(Canvas()->Handle(), r);
        ASSERT_EQ(recorder.Records().size(), 1u);
        const GdipRecord& outline = recorder.Records()[0];
        EXPECT_EQ(outline.operation, "GdipDrawPath");
        EXPECT_EQ(outline.colors.at(0), MakeARGB(200, 128, 128, 128));
        EXPECT_EQ(outline.penWidth, 1.5f);
        EXPECT_EQ(outline.geometry.boundingRect().right(), 70.0) << "the bulge reaches R";
        EXPECT_TRUE(outline.geometry.contains(QPointF(40, 17)));
    }
    SetWin7ScenicRibbonFlag(scenic);
    const QImage image = bitmap.ToImage();
    // Both looks were drawn on this bitmap, but the scenic ticks start at row 12, so paint at (40,
    // 5) comes from the outline.
    EXPECT_FALSE(PixelIs(image, 40, 5, kShapeWhite)) << "the outline's top edge was painted";
}

TEST_F(ToolBarShapes, GPLineIsOnePixelOfTheResolvedColour) {
    // As with DrawLinePath, 30 and 0 are offsets: the line is level from (5, 20) to (35, 20). Read
    // as an end point they would give a slope that misses pixel (20, 20).
    AdvToolBar::DrawGPLine(Canvas()->Handle(), TColor(0x000000FF), 5, 20, 30, 0);
    const QImage image = bitmap.ToImage();
    EXPECT_TRUE(PixelIs(image, 20, 20, TColor(0x000000FF)));
    EXPECT_TRUE(PixelIs(image, 20, 21, kShapeWhite));
    EXPECT_TRUE(PixelIs(image, 20, 19, kShapeWhite));
}

}  // namespace
