// Lines, outlines and fills on the pixel grid.
#include "tests/platform/gdip/GdipSurface.h"

namespace {

using GdipFigureTest = GdipSurfaceTest;

TEST_F(GdipFigureTest, AliasedOnePixelLineAtRowZeroFillsRowZeroOnly) {
    PenHandle pen = SolidPen(kBlack);
    ASSERT_EQ(GdipDrawLine(G(), pen.get(), 0, 0, 20, 0), Ok);
    EXPECT_EQ(InkInColumn(5), std::vector<int>{0});
    EXPECT_EQ(At(5, 0), kBlack);
}

TEST_F(GdipFigureTest, AliasedFillCoversTheRectangleItsWidthAndHeightGive) {
    BrushHandle brush = SolidBrush(kBlack);
    ASSERT_EQ(GdipFillRectangle(G(), brush.get(), 0, 0, 10, 10), Ok);
    EXPECT_EQ(InkInRow(5), Range(0, 9));
    EXPECT_EQ(InkInColumn(5), Range(0, 9));
}

TEST_F(GdipFigureTest, OutlinedRectangleRunsFromItsLeftToItsLeftPlusWidth) {
    PenHandle pen = SolidPen(kBlack);
    ASSERT_EQ(GdipDrawRectangle(G(), pen.get(), 2, 2, 10, 10), Ok);
    // The outline includes the far edge, so width 10 from 2 inks columns 2 to 12, eleven pixels,
    // where a fill of the same width would ink ten.
    EXPECT_EQ(InkInRow(2), Range(2, 12));
    EXPECT_EQ(InkInRow(7), (std::vector<int>{2, 12}));
}

// The lengths of the alternating ink and gap runs along a row, from the first ink.
std::vector<int> Runs(GdipSurfaceTest& test, int length, int row = 0) {
    std::vector<int> runs;
    // Starting with ink means that a row whose first pixel is white gives a leading run of 0,
    // which shifts the rest and fails the comparison with a pattern.
    bool ink = true;
    int run = 0;
    for (int x = 0; x < length; ++x) {
        if (!test.IsWhite(x, row) == ink) {
            ++run;
        } else {
            runs.push_back(run);
            ink = !ink;
            // The pixel that ended the last run is already the first of the next one.
            run = 1;
        }
    }
    // The run still open at the end is dropped, since length may have cut it short.
    return runs;
}

struct DashCase {
    GpDashStyle style;
    std::vector<int> runs;
};

class GdipDashTest : public GdipSurfaceTest, public ::testing::WithParamInterface<DashCase> {};

TEST_P(GdipDashTest, DashesAreMeasuredInPenWidths) {
    PenHandle pen = SolidPen(kBlack);
    ASSERT_EQ(GdipSetPenDashStyle(pen.get(), GetParam().style), Ok);
    ASSERT_EQ(GdipDrawLine(G(), pen.get(), 0, 0, 39, 0), Ok);
    // Twelve pixels are just enough for the longest pattern: 3+1+1+1+1+1+3 is 11, and the twelfth
    // pixel closes its last run.
    const std::vector<int> runs = Runs(*this, 12);
    const std::vector<int> expected = GetParam().runs;
    ASSERT_GE(runs.size(), expected.size());
    // Just the front is compared: the twelve pixels can hold more runs than the pattern lists,
    // such as five for the dash style, which lists four.
    EXPECT_EQ(std::vector<int>(runs.begin(), runs.begin() + long(expected.size())), expected);
}

INSTANTIATE_TEST_SUITE_P(Styles, GdipDashTest,
                         ::testing::Values(DashCase{DashStyleDot, {1, 1, 1, 1, 1, 1}},
                                           DashCase{DashStyleDash, {3, 1, 3, 1}},
                                           DashCase{DashStyleDashDot, {3, 1, 1, 1, 3, 1}},
                                           DashCase{DashStyleDashDotDot, {3, 1, 1, 1, 1, 1, 3}}));

TEST_F(GdipFigureTest, WiderDashesScaleWithThePen) {
    PenHandle pen = SolidPen(kBlack, 2);
    ASSERT_EQ(GdipSetPenDashStyle(pen.get(), DashStyleDash), Ok);
    ASSERT_EQ(GdipDrawLine(G(), pen.get(), 0, 1, 39, 1), Ok);
    // Row 1 is read because the line lies at y = 1. A dash of 3 and a gap of 1 pen widths become 6
    // and 2 pixels for a pen of width 2.
    const std::vector<int> runs = Runs(*this, 20, 1);
    ASSERT_GE(runs.size(), 2u);
    EXPECT_EQ(runs[0], 6);
    EXPECT_EQ(runs[1], 2);
}

// Pixels that are neither black nor white (the raster painter draws straight into the image).
int Greys(const QImage& image) {
    int count = 0;
    // Remainder by 255 is 0 for both 0 and 255, so a pixel counts when its red is between 1 and
    // 254. Red alone is enough for black drawn on white.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qRed(image.pixel(x, y)) % 255 != 0;
    return count;
}

TEST_F(GdipFigureTest, AntiAliasingSoftensOnlyWhenTheSmoothingModeAsks) {
    BrushHandle brush = SolidBrush(kBlack);
    ASSERT_EQ(GdipFillEllipse(G(), brush.get(), 2, 2, 30, 30), Ok);
    EXPECT_EQ(Greys(image_), 0);
    for (int mode : {SmoothingModeHighQuality, SmoothingModeAntiAlias}) {
        ASSERT_EQ(GdipSetSmoothingMode(G(), mode), Ok);
        // Without the clear, the hard-edged ellipse from before would lie under the soft one and
        // hide its grey edge pixels.
        ASSERT_EQ(GdipGraphicsClear(G(), kWhite), Ok);
        ASSERT_EQ(GdipFillEllipse(G(), brush.get(), 2, 2, 30, 30), Ok);
        EXPECT_GT(Greys(image_), 0) << mode;
    }
    EXPECT_EQ(GdipSetSmoothingMode(G(), 7), InvalidParameter);
}

TEST_F(GdipFigureTest, RotationTurnsClockwiseAboutTheOrigin) {
    BrushHandle brush = SolidBrush(kBlack);
    // Prepending makes the later call act first on a point: it is rotated about the origin, then
    // moved by (20, 20). A point (x, y) lands at (20 - y, 20 + x).
    ASSERT_EQ(GdipTranslateWorldTransform(G(), 20, 20, MatrixOrderPrepend), Ok);
    ASSERT_EQ(GdipRotateWorldTransform(G(), 90, MatrixOrderPrepend), Ok);
    // (0..10, 0..2) turned a quarter clockwise lies along +y, left of x = 20.
    ASSERT_EQ(GdipFillRectangle(G(), brush.get(), 0, 0, 10, 2), Ok);
    EXPECT_FALSE(IsWhite(19, 25));
    EXPECT_TRUE(IsWhite(25, 21));
}

TEST_F(GdipFigureTest, ClearReplacesEvenWithTransparentColour) {
    // Blending a colour of alpha 0 would leave the white surface as it was, so alpha 0 afterwards
    // shows that clearing overwrites.
    ASSERT_EQ(GdipGraphicsClear(G(), 0x00000000), Ok);
    EXPECT_EQ(qAlpha(At(3, 3)), 0);
}

TEST_F(GdipFigureTest, HatchPatternKeepsToTheDevicePixelsUnderATransform) {
    GpHatch* hatch = nullptr;
    ASSERT_EQ(GdipCreateHatchBrush(HatchStyleHorizontal, kBlack, kWhite, &hatch), Ok);
    BrushHandle brush(hatch);
    // A pattern that moved with the transform would have its lines about three rows lower; they
    // stay on rows 0, 8, 16 and 24.
    ASSERT_EQ(GdipTranslateWorldTransform(G(), 3.3f, 2.6f, MatrixOrderPrepend), Ok);
    ASSERT_EQ(GdipFillRectangle(G(), brush.get(), -10, -10, 60, 60), Ok);
    for (int y : {0, 8, 16, 24}) {
        EXPECT_FALSE(IsWhite(20, y)) << y;
        EXPECT_TRUE(IsWhite(20, y + 1)) << y + 1;
    }
}

TEST_F(GdipFigureTest, HatchStylesOutsideTheTableAreRefused) {
    GpHatch* hatch = nullptr;
    EXPECT_EQ(GdipCreateHatchBrush(HatchStyleTotal, kBlack, kWhite, &hatch), InvalidParameter);
    EXPECT_EQ(GdipCreateHatchBrush(GpHatchStyle(-1), kBlack, kWhite, &hatch), InvalidParameter);
    ASSERT_EQ(GdipCreateHatchBrush(HatchStyleSolidDiamond, kBlack, kWhite, &hatch), Ok);
    GdipDeleteBrush(hatch);
}

TEST_F(GdipFigureTest, ClipRectangleLimitsDrawingAndResetLiftsIt) {
    BrushHandle brush = SolidBrush(kBlack);
    ASSERT_EQ(GdipSetClipRect(G(), 5, 5, 10, 10, CombineModeReplace), Ok);
    ASSERT_EQ(GdipFillRectangle(G(), brush.get(), 0, 0, 40, 20), Ok);
    EXPECT_EQ(InkInRow(8), Range(5, 14));
    ASSERT_EQ(GdipResetClip(G()), Ok);
    ASSERT_EQ(GdipFillRectangle(G(), brush.get(), 0, 30, 40, 2), Ok);
    EXPECT_EQ(InkInRow(30), Range(0, 39));
}

TEST_F(GdipFigureTest, ExcludedClipLeavesAHole) {
    BrushHandle brush = SolidBrush(kBlack);
    GpRegion* region = nullptr;
    // The hole takes out columns 10 to 14, so a fill of columns 0 to 19 is left with 0 to 9 and 15
    // to 19.
    const GpRectF hole{10, 0, 5, 40};
    ASSERT_EQ(GdipCreateRegionRect(&hole, &region), Ok);
    RegionHandle owned(region);
    ASSERT_EQ(GdipSetClipRegion(G(), region, CombineModeExclude), Ok);
    ASSERT_EQ(GdipFillRectangle(G(), brush.get(), 0, 0, 20, 20), Ok);
    const std::vector<int> ink = InkInRow(5);
    std::vector<int> expected = Range(0, 9);
    const std::vector<int> right = Range(15, 19);
    expected.insert(expected.end(), right.begin(), right.end());
    EXPECT_EQ(ink, expected);
}

TEST_F(GdipFigureTest, ClipIsKeptAsSetWhenTheTransformChangesLater) {
    BrushHandle brush = SolidBrush(kBlack);
    // The clip is fixed in device pixels 0 to 9 when set. The translated fill starts at column 5,
    // so 5 to 9 remain; a clip that moved along would give 5 to 14.
    ASSERT_EQ(GdipSetClipRect(G(), 0, 0, 10, 10, CombineModeReplace), Ok);
    ASSERT_EQ(GdipTranslateWorldTransform(G(), 5, 0, MatrixOrderPrepend), Ok);
    ASSERT_EQ(GdipFillRectangle(G(), brush.get(), 0, 0, 20, 5), Ok);
    EXPECT_EQ(InkInRow(2), Range(5, 9));
}

TEST_F(GdipFigureTest, PenKeepsItsBrushAfterTheBrushIsDeleted) {
    GpSolidFill* brush = nullptr;
    ASSERT_EQ(GdipCreateSolidFill(kRed, &brush), Ok);
    GpPen* pen = nullptr;
    ASSERT_EQ(GdipCreatePen2(brush, 1, UnitWorld, &pen), Ok);
    PenHandle owned(pen);
    // Deleted before the pen is first used, so the drawing and the queries below depend on what
    // the pen holds itself.
    GdipDeleteBrush(brush);
    ASSERT_EQ(GdipDrawLine(G(), pen, 0, 3, 10, 3), Ok);
    EXPECT_EQ(At(4, 3), kRed);
    GpPenType type = PenTypeUnknown;
    EXPECT_EQ(GdipGetPenFillType(pen, &type), Ok);
    EXPECT_EQ(type, PenTypeSolidColor);
    GpBrush* copy = nullptr;
    ASSERT_EQ(GdipGetPenBrushFill(pen, &copy), Ok);
    ARGB color = 0;
    EXPECT_EQ(GdipGetSolidFillColor(static_cast<GpSolidFill*>(copy), &color), Ok);
    EXPECT_EQ(color, kRed);
    GdipDeleteBrush(copy);
}

TEST_F(GdipFigureTest, GraphicsLentItsContextIsBusyUntilReleased) {
    HDC lent = nullptr;
    ASSERT_EQ(GdipGetDC(G(), &lent), Ok);
    EXPECT_EQ(lent, &dc_);
    BrushHandle brush = SolidBrush(kBlack);
    EXPECT_EQ(GdipFillRectangle(G(), brush.get(), 0, 0, 5, 5), ObjectBusy);
    // A release with the wrong context is refused and leaves the loan in place, so the next one
    // still succeeds; a second release then finds nothing lent.
    EXPECT_EQ(GdipReleaseDC(G(), nullptr), InvalidParameter);
    EXPECT_EQ(GdipReleaseDC(G(), lent), Ok);
    EXPECT_EQ(GdipReleaseDC(G(), lent), InvalidParameter);
    EXPECT_EQ(GdipFillRectangle(G(), brush.get(), 0, 0, 5, 5), Ok);
}

TEST(GdipContextTest, ContextWithoutPainterDrawsNothingAndSaysOk) {
    // Declared first so that it is destroyed last, after the graphics and brush handles below.
    GdiplusSession session;
    TDeviceContext dc;
    GpGraphics* graphics = nullptr;
    ASSERT_EQ(GdipCreateFromHDC(&dc, &graphics), Ok);
    GraphicsHandle owned(graphics);
    BrushHandle brush = SolidBrush(kBlack);
    EXPECT_EQ(GdipFillRectangle(graphics, brush.get(), 0, 0, 5, 5), Ok);
    EXPECT_EQ(GdipGraphicsClear(graphics, kBlack), Ok);
}

TEST(GdipContextTest, WindowOriginAndClipOfTheContextHoldAsAtCreation) {
    GdiplusSession session;
    QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        TDeviceContext dc;
        dc.Attach(&painter);
        // A window origin of (-10, -10) puts logical (0, 0) at device (10, 10). The fill spans
        // device columns 10 to 39, and the clip, in device pixels, cuts it to 10 to 19.
        dc.State().windowOrg = TPoint(-10, -10);
        dc.State().clip = QRegion(0, 0, 20, 20);
        GpGraphics* graphics = nullptr;
        ASSERT_EQ(GdipCreateFromHDC(&dc, &graphics), Ok);
        // Changed after creation: not the graphics' business.
        dc.State().windowOrg = TPoint(0, 0);
        dc.State().clip.reset();
        BrushHandle brush = SolidBrush(kBlack);
        EXPECT_EQ(GdipFillRectangle(graphics, brush.get(), 0, 0, 30, 2), Ok);
        // Taken down in reverse: the graphics goes before its context, and the painter is detached
        // before the block destroys it.
        GdipDeleteGraphics(graphics);
        dc.Detach();
    }
    std::vector<int> ink;
    for (int x = 0; x < 40; ++x)
        if (image.pixel(x, 10) != 0xFFFFFFFF)
            ink.push_back(x);
    EXPECT_EQ(ink, Range(10, 19));
    EXPECT_EQ(image.pixel(15, 9), 0xFFFFFFFF);
}

}  // namespace
