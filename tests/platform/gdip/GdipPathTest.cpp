// Paths, matrices and regions as data.
#include "tests/platform/gdip/GdipSurface.h"

namespace {

// Builds paths, matrices and regions through the flat GDI+ calls and checks them as numbers,
// without drawing anything. Path tests add figures and read the result back through the two
// helpers, which give the points and their type bytes in the same order, so one index serves both.
// Matrix tests send sample points through a matrix, and region tests ask whether chosen points lie
// inside. The calls mostly change their object in place, so the order of the steps within a test
// matters.
class GdipPathTest : public ::testing::Test {
protected:
    // Asks for the count first and sizes the array by it, because reading into a shorter one is
    // refused. An empty path gives an empty vector without the second call.
    std::vector<GpPointF> Points(GpPath* path) {
        INT count = 0;
        EXPECT_EQ(GdipGetPointCount(path, &count), Ok);
        std::vector<GpPointF> points(static_cast<std::size_t>(count));
        if (count > 0) {
            EXPECT_EQ(GdipGetPathPoints(path, points.data(), count), Ok);
        }
        return points;
    }
    std::vector<int> Types(GpPath* path) {
        INT count = 0;
        EXPECT_EQ(GdipGetPointCount(path, &count), Ok);
        std::vector<BYTE> types(static_cast<std::size_t>(count));
        if (count > 0) {
            EXPECT_EQ(GdipGetPathTypes(path, types.data(), count), Ok);
        }
        // Widened to int so that a failed comparison prints numbers; gtest would show bytes as
        // characters.
        return std::vector<int>(types.begin(), types.end());
    }

    // Held by the fixture, so it starts before the test body and ends after the handles local to
    // that body have been released.
    GdiplusSession session_;
};

TEST_F(GdipPathTest, ArcJoinsThePreviousPointWithALine) {
    PathHandle path = NewPath();
    ASSERT_EQ(GdipAddPathLine(path.get(), 0, 0, 10, 0), Ok);
    ASSERT_EQ(GdipAddPathArc(path.get(), 10, 0, 20, 20, 180, 90), Ok);
    // Start and line from the first call, a line to the arc's start, then one Bezier piece of
    // three points. The box has its centre at (20, 10) and a radius of 10, so 180 degrees is (10,
    // 10) and the sweep of 90 ends at the top, (20, 0).
    EXPECT_EQ(Types(path.get()), (std::vector<int>{0, 1, 1, 3, 3, 3}));
    const std::vector<GpPointF> points = Points(path.get());
    EXPECT_FLOAT_EQ(points[2].X, 10);
    EXPECT_NEAR(points[2].Y, 10, 1e-4);
    EXPECT_NEAR(points[5].X, 20, 1e-4);
    EXPECT_NEAR(points[5].Y, 0, 1e-4);
}

TEST_F(GdipPathTest, ArcOnAnEmptyBoxIsRefusedAndAddsNothing) {
    PathHandle path = NewPath();
    ASSERT_EQ(GdipAddPathLine(path.get(), 0, 0, 10, 0), Ok);
    // A zero and a negative value for each side in turn; the other side is valid, so each one must
    // be checked by itself.
    const std::pair<REAL, REAL> boxes[] = {{0, 10}, {10, 0}, {-5, 10}, {10, -1}};
    for (const auto& [w, h] : boxes) {
        EXPECT_EQ(GdipAddPathArc(path.get(), 0, 0, w, h, 0, 90), InvalidParameter) << w << "x" << h;
    }
    // Only the line's two points remain: a refused arc must not leave its joining line behind.
    EXPECT_EQ(Points(path.get()).size(), 2u);
}

TEST_F(GdipPathTest, FiguresStartAndCloseAsTheirKindSays) {
    PathHandle path = NewPath();
    ASSERT_EQ(GdipAddPathEllipse(path.get(), 0, 0, 20, 10), Ok);
    std::vector<int> types = Types(path.get());
    // A start point and four Bezier quarters of three points each: 1 + 4 * 3 = 13. The pie added
    // below therefore begins at index 13.
    ASSERT_EQ(types.size(), 13u);
    EXPECT_EQ(types.front(), PathPointTypeStart);
    EXPECT_EQ(types.back(), PathPointTypeBezier | PathPointTypeCloseSubpath);
    ASSERT_EQ(GdipAddPathPie(path.get(), 0, 0, 20, 20, 0, 90), Ok);
    const std::vector<GpPointF> points = Points(path.get());
    EXPECT_FLOAT_EQ(points[13].X, 10) << "a pie starts at its centre";
    EXPECT_FLOAT_EQ(points[13].Y, 10);
    EXPECT_EQ(Types(path.get())[13], PathPointTypeStart);
    // A line after a closed figure starts a new one.
    ASSERT_EQ(GdipAddPathLine(path.get(), 50, 50, 60, 60), Ok);
    // The line adds two points, so its first is the last but one of the whole path.
    EXPECT_EQ(Types(path.get())[INT(Points(path.get()).size()) - 2], PathPointTypeStart);
}

TEST_F(GdipPathTest, CurvePassesThroughItsPointsAndTensionZeroIsStraight) {
    PathHandle path = NewPath();
    const GpPoint points[3] = {{0, 0}, {10, 10}, {20, 0}};
    ASSERT_EQ(GdipAddPathCurve2I(path.get(), points, 3, 0), Ok);
    std::vector<GpPointF> made = Points(path.get());
    // One start point and three for each of the two pieces make 7, which puts the given points at
    // indexes 0, 3 and 6 with control points between them.
    ASSERT_EQ(made.size(), 7u);
    EXPECT_FLOAT_EQ(made[3].X, 10);
    EXPECT_FLOAT_EQ(made[3].Y, 10);
    // Tension 0: the control points lie on the chords.
    EXPECT_FLOAT_EQ(made[1].X, 0);
    EXPECT_FLOAT_EQ(made[2].X, 10);
    // Empties the path so that the indexes below count from 0 again.
    ASSERT_EQ(GdipResetPath(path.get()), Ok);
    ASSERT_EQ(GdipAddPathCurveI(path.get(), points, 3), Ok);
    made = Points(path.get());
    // At the middle point the curve runs parallel to the line from (0, 0) to (20, 0), so the
    // control point before it moves left of x = 10.
    EXPECT_GT(made[2].X, 5) << "tension 0.5 bends toward the next point";
    EXPECT_LT(made[2].X, 10);
    // A single point has no second one to curve to.
    EXPECT_EQ(GdipAddPathCurveI(path.get(), points, 1), InvalidParameter);
}

TEST_F(GdipPathTest, PathMadeFromPointsAndTypesReadsBack) {
    const GpPointF points[3] = {{0, 0}, {5, 0}, {5, 5}};
    const BYTE types[3] = {0, 1, 1 | PathPointTypeCloseSubpath};
    GpPath* path = nullptr;
    ASSERT_EQ(GdipCreatePath2(points, types, 3, FillModeWinding, &path), Ok);
    PathHandle owned(path);
    // 0x81 is the line type 1 with the close flag 0x80; the flag must come back along with the
    // type.
    EXPECT_EQ(Types(path), (std::vector<int>{0, 1, 0x81}));
    GpFillMode mode = FillModeAlternate;
    EXPECT_EQ(GdipGetPathFillMode(path, &mode), Ok);
    EXPECT_EQ(mode, FillModeWinding);
    // Room for two points where the path has three: the call is refused instead of filling in a
    // part.
    GpPointF tooFew[2];
    EXPECT_EQ(GdipGetPathPoints(path, tooFew, 2), InsufficientBuffer);
}

TEST_F(GdipPathTest, WorldBoundsFollowTheMatrixAndGrowByHalfThePen) {
    PathHandle path = NewPath();
    ASSERT_EQ(GdipAddPathRectangle(path.get(), 10, 10, 20, 10), Ok);
    GpRectF bounds;
    ASSERT_EQ(GdipGetPathWorldBounds(path.get(), &bounds, nullptr, nullptr), Ok);
    EXPECT_FLOAT_EQ(bounds.X, 10);
    EXPECT_FLOAT_EQ(bounds.Width, 20);
    PenHandle pen = SolidPen(kBlack, 4);
    GpMatrix* matrix = nullptr;
    ASSERT_EQ(GdipCreateMatrix2(2, 0, 0, 2, 0, 0, &matrix), Ok);
    MatrixHandle owned(matrix);
    ASSERT_EQ(GdipGetPathWorldBounds(path.get(), &bounds, matrix, pen.get()), Ok);
    // The matrix doubles the x range 10 to 30 into 20 to 60, then half the pen, 2, is added on
    // each side: 18 to 62, a width of 44. The pen is not scaled with the path, which would give 16
    // and 48.
    EXPECT_FLOAT_EQ(bounds.X, 18);
    EXPECT_FLOAT_EQ(bounds.Width, 44);
}

TEST_F(GdipPathTest, MatrixOrdersComposeAsPrependedOrAppended) {
    GpMatrix* matrix = nullptr;
    ASSERT_EQ(GdipCreateMatrix(&matrix), Ok);
    MatrixHandle owned(matrix);
    ASSERT_EQ(GdipTranslateMatrix(matrix, 10, 0, MatrixOrderAppend), Ok);
    ASSERT_EQ(GdipRotateMatrix(matrix, 90, MatrixOrderAppend), Ok);
    GpPointF point{1, 0};
    ASSERT_EQ(GdipTransformMatrixPoints(matrix, &point, 1), Ok);
    // Translated to (11, 0), then turned clockwise onto +y.
    EXPECT_NEAR(point.X, 0, 1e-5);
    EXPECT_NEAR(point.Y, 11, 1e-5);
    // Back to the identity, so that the second half starts afresh.
    ASSERT_EQ(GdipSetMatrixElements(matrix, 1, 0, 0, 1, 0, 0), Ok);
    ASSERT_EQ(GdipTranslateMatrix(matrix, 10, 0, MatrixOrderPrepend), Ok);
    ASSERT_EQ(GdipRotateMatrix(matrix, 90, MatrixOrderPrepend), Ok);
    point = {1, 0};
    ASSERT_EQ(GdipTransformMatrixPoints(matrix, &point, 1), Ok);
    // Prepended steps act before those already there, so the rotation comes first although it was
    // added last: (1, 0) turns to (0, 1) and then moves to (10, 1).
    EXPECT_NEAR(point.X, 10, 1e-5);
    EXPECT_NEAR(point.Y, 1, 1e-5);
    GpPointF vector{1, 0};
    ASSERT_EQ(GdipVectorTransformMatrixPoints(matrix, &vector, 1), Ok);
    // A vector is turned but not moved; with the translation applied, x would be 10.
    EXPECT_NEAR(vector.X, 0, 1e-5);
    REAL elements[6];
    ASSERT_EQ(GdipGetMatrixElements(matrix, elements), Ok);
    EXPECT_FLOAT_EQ(elements[4], 10);
}

TEST_F(GdipPathTest, MatrixInversionAndMappingOfARectangle) {
    GpMatrix* singular = nullptr;
    // The determinant is 1 * 4 - 2 * 2 = 0, so there is no inverse.
    ASSERT_EQ(GdipCreateMatrix2(1, 2, 2, 4, 0, 0, &singular), Ok);
    MatrixHandle ownedSingular(singular);
    int invertible = 1;
    EXPECT_EQ(GdipIsMatrixInvertible(singular, &invertible), Ok);
    EXPECT_EQ(invertible, 0);
    EXPECT_EQ(GdipInvertMatrix(singular), InvalidParameter);
    const GpRectF rect{0, 0, 10, 20};
    // The images of the rectangle's top left, top right and bottom left corners. They give a scale
    // of 40 / 20 = 2 down and 20 / 10 = 2 across, and an offset of 5.
    const GpPointF corners[3] = {{5, 5}, {25, 5}, {5, 45}};
    GpMatrix* mapping = nullptr;
    ASSERT_EQ(GdipCreateMatrix3(&rect, corners, &mapping), Ok);
    MatrixHandle owned(mapping);
    // The fourth corner, which was not given, must follow from the other three: 2 * 10 + 5 = 25
    // and 2 * 20 + 5 = 45. The inverse then brings it back.
    GpPoint far{10, 20};
    ASSERT_EQ(GdipTransformMatrixPointsI(mapping, &far, 1), Ok);
    EXPECT_EQ(far.X, 25);
    EXPECT_EQ(far.Y, 45);
    ASSERT_EQ(GdipInvertMatrix(mapping), Ok);
    ASSERT_EQ(GdipTransformMatrixPointsI(mapping, &far, 1), Ok);
    EXPECT_EQ(far.X, 10);
    int identity = 1;
    EXPECT_EQ(GdipIsMatrixIdentity(mapping, &identity), Ok);
    EXPECT_EQ(identity, 0);
}

TEST_F(GdipPathTest, RegionsCombineByTheirModes) {
    // The two overlap from x = 5 to 10. The probes at 2, 7 and 12 therefore fall in the left one
    // only, in both, and in the right one only, which is enough to tell the six modes apart.
    const GpRectF left{0, 0, 10, 10}, right{5, 0, 10, 10};
    struct Case {
        CombineMode mode;
        bool at2, at7, at12;
    };
    // Exclude and complement are mirror images: the first keeps the region without the rectangle,
    // the second the rectangle without the region.
    const Case cases[] = {
        {CombineModeReplace, false, true, true},  {CombineModeIntersect, false, true, false},
        {CombineModeUnion, true, true, true},     {CombineModeXor, true, false, true},
        {CombineModeExclude, true, false, false}, {CombineModeComplement, false, false, true},
    };
    for (const Case& c : cases) {
        GpRegion* region = nullptr;
        // Combining changes the region in place, so each mode needs a new one.
        ASSERT_EQ(GdipCreateRegionRect(&left, &region), Ok);
        RegionHandle owned(region);
        ASSERT_EQ(GdipCombineRegionRect(region, &right, c.mode), Ok);
        int inside = 0;
        GdipIsVisibleRegionPoint(region, 2, 5, nullptr, &inside);
        EXPECT_EQ(inside != 0, c.at2) << c.mode;
        GdipIsVisibleRegionPoint(region, 7, 5, nullptr, &inside);
        EXPECT_EQ(inside != 0, c.at7) << c.mode;
        GdipIsVisibleRegionPoint(region, 12, 5, nullptr, &inside);
        EXPECT_EQ(inside != 0, c.at12) << c.mode;
    }
}

TEST_F(GdipPathTest, InfiniteRegionExcludingAPathLeavesEverythingElse) {
    GpRegion* region = nullptr;
    // A new region covers the whole plane, which is why a point as far out as (500, -500) is still
    // inside after the ellipse is cut away.
    ASSERT_EQ(GdipCreateRegion(&region), Ok);
    RegionHandle owned(region);
    PathHandle path = NewPath();
    ASSERT_EQ(GdipAddPathEllipse(path.get(), 0, 0, 10, 10), Ok);
    ASSERT_EQ(GdipCombineRegionPath(region, path.get(), CombineModeExclude), Ok);
    int inside = 1;
    GdipIsVisibleRegionPoint(region, 5, 5, nullptr, &inside);
    EXPECT_EQ(inside, 0);
    GdipIsVisibleRegionPoint(region, 500, -500, nullptr, &inside);
    EXPECT_EQ(inside, 1);
    // 9 is none of the combine modes; the cast gets it past the compiler, and the call itself has
    // to refuse it.
    EXPECT_EQ(GdipCombineRegionPath(region, path.get(), CombineMode(9)), InvalidParameter);
}

}  // namespace
