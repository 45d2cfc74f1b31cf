// Linear and path gradients: where their colours land.
#include "tests/platform/gdip/GdipSurface.h"

namespace {

class GdipGradientTest : public GdipSurfaceTest {
protected:
    // The surface has the size of the rectangles given to Linear, so a pixel's place along a
    // straight gradient is its column over 60 or its row over 40.
    GdipGradientTest() : GdipSurfaceTest(60, 40) {}

    BrushHandle Linear(GpRectF rect, ARGB from, ARGB to, LinearGradientMode mode) {
        GpLineGradient* brush = nullptr;
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this method has to
        // return a handle.
        EXPECT_EQ(GdipCreateLineBrushFromRect(&rect, from, to, mode, WrapModeTile, &brush), Ok);
        return BrushHandle(brush);
    }

    void FillAll(GpBrush* brush) { ASSERT_EQ(GdipFillRectangle(G(), brush, 0, 0, 60, 40), Ok); }
};

TEST_F(GdipGradientTest, VerticalGradientsEndRowsCarryItsColours) {
    BrushHandle brush = Linear({0, 0, 60, 40}, kRed, kBlue, LinearGradientModeVertical);
    FillAll(brush.get());
    EXPECT_TRUE(Near(At(30, 0), kRed, 3));
    EXPECT_TRUE(Near(At(30, 39), kBlue, 10));
    // Row 20 has its middle at 20.5 of 40, a little past half-way, so red and blue are both near
    // 0x80.
    EXPECT_TRUE(Near(At(30, 20), 0xFF800080, 6));
}

TEST_F(GdipGradientTest, ModesRunFromTheirStartEdgeOrCorner) {
    struct Case {
        LinearGradientMode mode;
        // Pixels where the gradient starts and ends: opposite edges for the straight modes,
        // opposite corners for the diagonals.
        QPoint first, last;
    };
    const Case cases[] = {
        {LinearGradientModeHorizontal, {0, 20}, {59, 20}},
        {LinearGradientModeVertical, {30, 0}, {30, 39}},
        {LinearGradientModeForwardDiagonal, {0, 0}, {59, 39}},
        {LinearGradientModeBackwardDiagonal, {59, 0}, {0, 39}},
    };
    for (const Case& c : cases) {
        BrushHandle brush = Linear({0, 0, 60, 40}, kRed, kBlue, c.mode);
        FillAll(brush.get());
        EXPECT_TRUE(Near(image_.pixel(c.first), kRed, 12)) << c.mode;
        EXPECT_TRUE(Near(image_.pixel(c.last), kBlue, 12)) << c.mode;
    }
}

TEST_F(GdipGradientTest, ScalableAngleRunsCornerToCornerOfAWideRectangle) {
    GpLineGradient* brush = nullptr;
    const GpRectF rect{0, 0, 60, 40};
    // The 1 after the angle asks for it to be scaled to the rectangle. A plain 45 degrees would
    // put (59, 0) at about 0.59 of the way and (0, 39) at about 0.39, too far apart to match
    // within 8.
    ASSERT_EQ(GdipCreateLineBrushFromRectWithAngle(&rect, kRed, kBlue, 45, 1, WrapModeTile, &brush),
              Ok);
    BrushHandle owned(brush);
    FillAll(brush);
    // The line between the other two corners is half-way.
    EXPECT_TRUE(Near(At(59, 0), At(0, 39), 8));
    EXPECT_TRUE(Near(At(59, 0), 0xFF800080, 12));
}

TEST_F(GdipGradientTest, GammaCorrectionBlendsInLinearLight) {
    BrushHandle plain = Linear({0, 0, 60, 40}, kBlack, kWhite, LinearGradientModeHorizontal);
    BrushHandle gamma = Linear({0, 0, 60, 40}, kBlack, kWhite, LinearGradientModeHorizontal);
    ASSERT_EQ(GdipSetLineGammaCorrection(static_cast<GpLineGradient*>(gamma.get()), 1), Ok);
    ASSERT_EQ(GdipFillRectangle(G(), plain.get(), 0, 0, 60, 20), Ok);
    ASSERT_EQ(GdipFillRectangle(G(), gamma.get(), 0, 20, 60, 20), Ok);
    EXPECT_NEAR(qRed(image_.pixel(30, 5)), 128, 5);
    // Half of linear light becomes 0.5 to the power 1/2.2, about 0.73, which is 186 of 255; the
    // plain blend gives about 128 at the same column.
    EXPECT_NEAR(qRed(image_.pixel(30, 30)), 186, 6);
    EXPECT_TRUE(Near(image_.pixel(0, 30), kBlack, 3));
}

TEST_F(GdipGradientTest, PresetBlendReplacesTheTwoColours) {
    // Both colours are black, so red and green on the surface can come from the preset blend
    // alone.
    BrushHandle brush = Linear({0, 0, 60, 40}, kBlack, kBlack, LinearGradientModeHorizontal);
    auto* line = static_cast<GpLineGradient*>(brush.get());
    const ARGB colors[3] = {kRed, kGreen, kBlue};
    const REAL positions[3] = {0, 0.5f, 1};
    EXPECT_EQ(GdipSetLinePresetBlend(line, colors, positions, 0), InvalidParameter);
    const REAL notFromZero[3] = {0.1f, 0.5f, 1};
    EXPECT_EQ(GdipSetLinePresetBlend(line, colors, notFromZero, 3), InvalidParameter);
    ASSERT_EQ(GdipSetLinePresetBlend(line, colors, positions, 3), Ok);
    FillAll(brush.get());
    EXPECT_TRUE(Near(At(30, 10), kGreen, 12));
    EXPECT_TRUE(Near(At(0, 10), kRed, 12));
}

TEST_F(GdipGradientTest, FocalRadialFillHasItsCentreColourAtItsCentre) {
    PathHandle path = NewPath();
    ASSERT_EQ(GdipAddPathEllipse(path.get(), 10, 0, 40, 40), Ok);
    GpPathGradient* brush = nullptr;
    ASSERT_EQ(GdipCreatePathGradientFromPath(path.get(), &brush), Ok);
    BrushHandle owned(brush);
    ASSERT_EQ(GdipSetPathGradientCenterColor(brush, kRed), Ok);
    INT count = 1;
    const ARGB surround = kBlue;
    ASSERT_EQ(GdipSetPathGradientSurroundColorsWithCount(brush, &surround, &count), Ok);
    // The ellipse spans 10 to 50 by 0 to 40 with its middle at (30, 20), so this moves the centre
    // point ten to the left. Column 49 is still close to the rim and shows blue.
    const GpPointF focus{20, 20};
    ASSERT_EQ(GdipSetPathGradientCenterPoint(brush, &focus), Ok);
    FillAll(brush);
    EXPECT_TRUE(Near(At(20, 20), kRed, 12));
    EXPECT_TRUE(Near(At(49, 20), kBlue, 40));
    // Only inside its path.
    EXPECT_TRUE(IsWhite(2, 20));
    EXPECT_TRUE(IsWhite(11, 1));
}

TEST_F(GdipGradientTest, ShadowBlendOnARoundedRectangleRisesToItsAlphaTenPercentIn) {
    // The surface starts transparent so that the alpha read back is what the brush alone put
    // there.
    ASSERT_EQ(GdipGraphicsClear(G(), 0), Ok);
    PathHandle path = RoundedRectangle(0, 0, 59, 39, 6);
    GpPathGradient* brush = nullptr;
    ASSERT_EQ(GdipCreatePathGradientFromPath(path.get(), &brush), Ok);
    BrushHandle owned(brush);
    const ARGB colors[3] = {0x00000000, 0xB4000000, 0xB4000000};
    // Position 0 is the outline and 1 the centre. From the middle (29.5, 19.5), a tenth is about 2
    // rows from the top and 3 columns from the left, so row 3 and column 4 are already at the full
    // alpha, 0xB4 or 180.
    const REAL positions[3] = {0, 0.1f, 1};
    ASSERT_EQ(GdipSetPathGradientPresetBlend(brush, colors, positions, 3), Ok);
    ASSERT_EQ(GdipSetSmoothingMode(G(), SmoothingModeAntiAlias), Ok);
    ASSERT_EQ(GdipFillPath(G(), brush, path.get()), Ok);
    EXPECT_LT(qAlpha(At(30, 0)), 40) << "at the outline";
    EXPECT_NEAR(qAlpha(At(30, 3)), 180, 4) << "a tenth of the way in (2 of 19.5 rows)";
    EXPECT_NEAR(qAlpha(At(30, 19)), 180, 2) << "the centre";
    EXPECT_NEAR(qAlpha(At(4, 19)), 180, 4) << "a tenth of the way in from the left";
    EXPECT_LT(qAlpha(At(0, 19)), 40);
    EXPECT_EQ(qAlpha(At(0, 0)), 0) << "outside the rounded corner";
    // No seams between the triangles of the corner arcs: the whole inner part is even.
    int uneven = 0;
    for (int y = 6; y <= 33; ++y)
        for (int x = 7; x <= 52; ++x)
            uneven += std::abs(qAlpha(At(x, y)) - 180) > 4;
    EXPECT_EQ(uneven, 0);
}

TEST_F(GdipGradientTest, PathGradientKeepsItsPathAfterThePathIsDeleted) {
    GpPathGradient* brush = nullptr;
    {
        // The block destroys the path handle before the brush is first used for drawing.
        PathHandle path = NewPath();
        const GpPointF triangle[3] = {{0, 0}, {59, 0}, {0, 39}};
        ASSERT_EQ(GdipAddPathPolygon(path.get(), triangle, 3), Ok);
        ASSERT_EQ(GdipCreatePathGradientFromPath(path.get(), &brush), Ok);
    }
    BrushHandle owned(brush);
    ASSERT_EQ(GdipSetPathGradientCenterColor(brush, kRed), Ok);
    FillAll(brush);
    // A point is inside the triangle when x/59 + y/39 is below 1: (10, 10) gives about 0.43, (55,
    // 35) about 1.83.
    EXPECT_FALSE(IsWhite(10, 10));
    EXPECT_TRUE(IsWhite(55, 35)) << "outside the brush's triangle";
}

TEST_F(GdipGradientTest, SurroundColoursAreCheckedAgainstThePathAndTheBuffer) {
    PathHandle path = NewPath();
    ASSERT_EQ(GdipAddPathRectangle(path.get(), 0, 0, 10, 10), Ok);
    GpPathGradient* brush = nullptr;
    ASSERT_EQ(GdipCreatePathGradientFromPath(path.get(), &brush), Ok);
    BrushHandle owned(brush);
    INT points = 0;
    ASSERT_EQ(GdipGetPathGradientPointCount(brush, &points), Ok);
    EXPECT_EQ(points, 4);
    const ARGB colors[5] = {kRed, kGreen, kBlue, kBlack, kWhite};
    INT count = 5;
    // Five colours are more than the path's four points; fewer, as with two below, are accepted.
    EXPECT_EQ(GdipSetPathGradientSurroundColorsWithCount(brush, colors, &count), InvalidParameter);
    count = 2;
    ASSERT_EQ(GdipSetPathGradientSurroundColorsWithCount(brush, colors, &count), Ok);
    EXPECT_EQ(count, 2);
    ARGB back[2] = {};
    INT small = 1;
    // Two colours are stored and the buffer has room for one.
    EXPECT_EQ(GdipGetPathGradientSurroundColorsWithCount(brush, back, &small), InsufficientBuffer);
    INT enough = 2;
    ASSERT_EQ(GdipGetPathGradientSurroundColorsWithCount(brush, back, &enough), Ok);
    EXPECT_EQ(back[1], kGreen);
    GpPointF center;
    // No centre was set, so this is the default, the middle of the 10 by 10 rectangle.
    ASSERT_EQ(GdipGetPathGradientCenterPoint(brush, &center), Ok);
    EXPECT_FLOAT_EQ(center.X, 5);
    EXPECT_FLOAT_EQ(center.Y, 5);
}

TEST_F(GdipGradientTest, PolygonSurroundColoursBlendAlongTheEdges) {
    const GpPointF square[4] = {{0, 0}, {40, 0}, {40, 40}, {0, 40}};
    GpPathGradient* brush = nullptr;
    ASSERT_EQ(GdipCreatePathGradient(square, 4, WrapModeClamp, &brush), Ok);
    BrushHandle owned(brush);
    // One colour for each corner in the order of the points: the top edge is red at both ends and
    // the bottom edge blue, so the middle of either keeps its corners' colour.
    const ARGB colors[4] = {kRed, kRed, kBlue, kBlue};
    INT count = 4;
    ASSERT_EQ(GdipSetPathGradientSurroundColorsWithCount(brush, colors, &count), Ok);
    ASSERT_EQ(GdipSetPathGradientCenterColor(brush, kWhite), Ok);
    FillAll(brush);
    EXPECT_TRUE(Near(At(20, 0), kRed, 40));
    EXPECT_TRUE(Near(At(20, 39), kBlue, 40));
    EXPECT_TRUE(Near(At(20, 20), kWhite, 20));
}

}  // namespace
