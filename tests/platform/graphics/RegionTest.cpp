/*
 * Checks regions as sets of pixels, then the canvas shapes that share their edge rules. Regions
 * are made, combined and moved through GDI calls and probed with PtInRegion on both sides of an
 * edge. The canvas tests draw a shape and look for ink where it must and must not be. Right and
 * bottom edges are exclusive throughout.
 */
#include "platform/graphics/Gdi.h"
#include "tests/platform/graphics/CanvasFixture.h"

namespace {

// Owns a region handle for the length of a test.
class Region {
public:
    // Takes over the handle, so nobody else may delete it; copying is disabled because two owners
    // would delete it twice.
    explicit Region(HRGN handle) : handle_(handle) {}
    ~Region() { DeleteObject(handle_); }
    Region(const Region&) = delete;
    Region& operator=(const Region&) = delete;
    // Lets a Region be passed straight to the GDI calls.
    operator HRGN() const { return handle_; }

private:
    HRGN handle_;
};

}  // namespace

TEST(Regions, ShapesCoverTheirPixelsOnly) {
    const Region rect(CreateRectRgn(10, 10, 0, 0));  // corners in any order
    EXPECT_TRUE(PtInRegion(rect, 0, 0));
    EXPECT_TRUE(PtInRegion(rect, 9, 9));
    EXPECT_FALSE(PtInRegion(rect, 10, 9));
    const Region round(CreateRoundRectRgn(0, 0, 20, 20, 10, 10));
    // The corner ellipse is 10 by 10, a radius of 5, so (0, 0) is cut off while (10, 0) lies on
    // the straight part of the edge.
    EXPECT_FALSE(PtInRegion(round, 0, 0));
    EXPECT_TRUE(PtInRegion(round, 10, 0));
    EXPECT_TRUE(PtInRegion(round, 10, 10));
    EXPECT_FALSE(PtInRegion(round, 20, 10));
    const Region ellipse(CreateEllipticRgn(0, 0, 20, 10));
    EXPECT_TRUE(PtInRegion(ellipse, 10, 5));
    // With centre (10, 5) and radii 10 and 5, (1, 1) gives 0.81 + 0.64 = 1.45, more than 1 and so
    // outside.
    EXPECT_FALSE(PtInRegion(ellipse, 1, 1));
    const POINT triangle[] = {{0, 0}, {20, 0}, {0, 20}};
    const Region polygon(CreatePolygonRgn(triangle, 3, WINDING));
    EXPECT_TRUE(PtInRegion(polygon, 2, 2));
    // The long side runs along x + y = 20: 2 + 2 is inside it, 18 + 18 beyond.
    EXPECT_FALSE(PtInRegion(polygon, 18, 18));
    // Two points enclose no area, so no region is made.
    EXPECT_EQ(CreatePolygonRgn(triangle, 2, WINDING), nullptr);
}

// The three flags tell whether the result covers x = 2 (left only), x = 7 (both) and x = 12 (right
// only).
struct CombineCase {
    int mode;
    bool inLeftOnly;
    bool inBoth;
    bool inRightOnly;
    int result;
};

class CombineRegions : public ::testing::TestWithParam<CombineCase> {};

TEST_P(CombineRegions, FollowTheMode) {
    const CombineCase& c = GetParam();
    const Region left(CreateRectRgn(0, 0, 10, 10));
    const Region right(CreateRectRgn(5, 0, 15, 10));
    // CombineRgn fills an existing region, so an empty one has to be made first.
    const Region dest(CreateRectRgn(0, 0, 0, 0));
    EXPECT_EQ(CombineRgn(dest, left, right, c.mode), c.result);
    EXPECT_EQ(PtInRegion(dest, 2, 5), c.inLeftOnly);
    EXPECT_EQ(PtInRegion(dest, 7, 5), c.inBoth);
    EXPECT_EQ(PtInRegion(dest, 12, 5), c.inRightOnly);
}

// OR is still simple because the two equal-height rectangles join into one from 0 to 15. XOR
// leaves two separate blocks, 0 to 5 and 10 to 15, hence complex. COPY takes the left region and
// ignores the right.
INSTANTIATE_TEST_SUITE_P(Graphics, CombineRegions,
                         ::testing::Values(CombineCase{RGN_AND, false, true, false, SIMPLEREGION},
                                           CombineCase{RGN_OR, true, true, true, SIMPLEREGION},
                                           CombineCase{RGN_XOR, true, false, true, COMPLEXREGION},
                                           CombineCase{RGN_DIFF, true, false, false, SIMPLEREGION},
                                           CombineCase{RGN_COPY, true, true, false, SIMPLEREGION}));

TEST(Regions, BoxOffsetAndBadHandles) {
    const Region r(CreateRectRgn(1, 2, 5, 6));
    OffsetRgn(r, 10, 10);
    RECT box;
    EXPECT_EQ(GetRgnBox(r, &box), SIMPLEREGION);
    EXPECT_EQ(box, TRect(11, 12, 15, 16));
    // OR needs a second source, so null is an error; so is a handle of another kind, such as the
    // pen below.
    EXPECT_EQ(CombineRgn(r, r, nullptr, RGN_OR), ERROR);
    const HPEN pen = CreatePen(PS_SOLID, 1, 0);
    EXPECT_EQ(CombineRgn(r, pen, r, RGN_OR), ERROR);
    EXPECT_FALSE(PtInRegion(pen, 0, 0));
    DeleteObject(pen);
}

TEST_F(CanvasTest, RoundRectLeavesItsCornersOut) {
    canvas_.Brush()->SetColor(clRed);
    canvas_.RoundRect(0, 0, 20, 20, 10, 10);
    EXPECT_EQ(At(0, 0), clWhite);
    EXPECT_EQ(At(10, 0), clBlack);
    EXPECT_EQ(At(10, 10), clRed);
    // The two areas split everything right of and below the shape without overlap, so no pixel is
    // counted twice.
    EXPECT_EQ(CountInk(QRect(20, 0, 20, 40)) + CountInk(QRect(0, 20, 20, 20)), 0);
}

TEST_F(CanvasTest, PolylineLeavesOutItsLastPixel) {
    canvas_.Polyline({{0, 0}, {5, 0}, {5, 5}});
    EXPECT_EQ(InkInRow(0), Range(0, 5));
    // The corner (5, 0) is inked, but column 5 stops at 4: the final point (5, 5) is left out.
    EXPECT_EQ(InkInColumn(5), Range(0, 4));
}

TEST_F(CanvasTest, ChordFillsBetweenArcAndItsString) {
    canvas_.Brush()->SetColor(clRed);
    // The arc runs counter-clockwise from the right end (40, 20) to the left end (0, 20), so it
    // passes over the top.
    canvas_.Chord(0, 0, 40, 40, 40, 20, 0, 20);  // the upper half
    EXPECT_EQ(At(20, 10), clRed);
    EXPECT_EQ(At(20, 30), clWhite);
}
