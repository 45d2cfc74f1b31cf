// Pen lines keep their start pixel and leave out their end pixel whichever way they run.
#include "tests/platform/graphics/CanvasFixture.h"

#include <set>
#include <string>
#include <utility>

namespace {

using PixelSet = std::set<std::pair<int, int>>;

struct LineDirection {
    const char* name;
    int dx;
    int dy;
};

constexpr LineDirection kLineDirections[] = {
    {"Right", 1, 0}, {"DownRight", 1, 1}, {"Down", 0, 1}, {"DownLeft", -1, 1},
    {"Left", -1, 0}, {"UpLeft", -1, -1},  {"Up", 0, -1},  {"UpRight", 1, -1},
};

constexpr TPoint kLineCentre(20, 20);
constexpr int kLineSteps = 6;

// The pixels from the centre up to, not including, the end point in the direction.
PixelSet StartToBeforeEnd(const LineDirection& d) {
    PixelSet pixels;
    for (int i = 0; i < kLineSteps; ++i) {
        pixels.insert({kLineCentre.X + i * d.dx, kLineCentre.Y + i * d.dy});
    }
    return pixels;
}

TPoint EndOf(const LineDirection& d) {
    return {kLineCentre.X + kLineSteps * d.dx, kLineCentre.Y + kLineSteps * d.dy};
}

}  // namespace

class LineDirectionTest : public CanvasTest {
protected:
    PixelSet Ink() {
        PixelSet pixels;
        for (int y = 0; y < Finish().height(); ++y)
            for (int x = 0; x < Finish().width(); ++x)
                if (At(x, y) != clWhite)
                    pixels.insert({x, y});
        return pixels;
    }
};

class LineInEachDirection : public LineDirectionTest,
                            public ::testing::WithParamInterface<LineDirection> {};

TEST_P(LineInEachDirection, LineToDrawsTheStartPixelAndLeavesOutTheEnd) {
    const TPoint end = EndOf(GetParam());
    canvas_.MoveTo(kLineCentre.X, kLineCentre.Y);
    canvas_.LineTo(end.X, end.Y);
    EXPECT_EQ(canvas_.PenPos(), end);
    EXPECT_EQ(Ink(), StartToBeforeEnd(GetParam()));
}

TEST_P(LineInEachDirection, PolylineSegmentDrawsTheSamePixels) {
    canvas_.Polyline({kLineCentre, EndOf(GetParam())});
    EXPECT_EQ(Ink(), StartToBeforeEnd(GetParam()));
}

// A line drawn under XOR over its own reverse leaves exactly its two ends set.
TEST_P(LineInEachDirection, LineAndItsReverseUnderXorDifferOnlyAtTheEnds) {
    const TPoint end = EndOf(GetParam());
    canvas_.Pen()->SetMode(pmXor);
    canvas_.Pen()->SetColor(clWhite);
    canvas_.MoveTo(kLineCentre.X, kLineCentre.Y);
    canvas_.LineTo(end.X, end.Y);
    canvas_.LineTo(kLineCentre.X, kLineCentre.Y);
    EXPECT_EQ(Ink(), (PixelSet{{kLineCentre.X, kLineCentre.Y}, {end.X, end.Y}}));
}

INSTANTIATE_TEST_SUITE_P(Canvas, LineInEachDirection, ::testing::ValuesIn(kLineDirections),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LineDirectionTest, SlopedLineRunningBackKeepsItsStartAndTheForwardLinesMiddle) {
    canvas_.MoveTo(10, 10);
    canvas_.LineTo(30, 17);
    PixelSet forward = Ink();
    StartAfresh();
    canvas_.MoveTo(30, 17);
    canvas_.LineTo(10, 10);
    const PixelSet backward = Ink();
    EXPECT_EQ(backward.count({30, 17}), 1U);
    EXPECT_EQ(backward.count({10, 10}), 0U);
    forward.erase({10, 10});
    forward.insert({30, 17});
    EXPECT_EQ(backward, forward);
}

TEST_F(LineDirectionTest, ZeroLengthLineDrawsNothingAndMovesThePen) {
    for (const int width : {1, 3}) {
        canvas_.Pen()->SetWidth(width);
        canvas_.MoveTo(5, 5);
        canvas_.LineTo(5, 5);
        canvas_.Polyline({{9, 9}, {9, 9}});
    }
    EXPECT_EQ(canvas_.PenPos(), TPoint(5, 5));
    EXPECT_TRUE(Ink().empty());
}

TEST_F(LineDirectionTest, PolylineRunningLeftThenUpKeepsEachSegmentsStart) {
    canvas_.Polyline({{20, 20}, {10, 20}, {10, 10}});
    EXPECT_EQ(InkInRow(20), Range(10, 20));
    EXPECT_EQ(InkInColumn(10), Range(11, 20));
}

// A wide pen has round ends on both sides, so the way a line runs does not matter.
TEST_F(LineDirectionTest, WidePenLineCoversTheSamePixelsEitherWay) {
    canvas_.Pen()->SetWidth(3);
    canvas_.MoveTo(10, 20);
    canvas_.LineTo(20, 20);
    const PixelSet forward = Ink();
    StartAfresh();
    canvas_.MoveTo(20, 20);
    canvas_.LineTo(10, 20);
    EXPECT_EQ(Ink(), forward);
    EXPECT_EQ(forward.count({10, 20}) + forward.count({20, 20}), 2U);
}

// The pen's pattern starts at the line's start pixel whichever way it runs, and runs on
// across a polyline's corners.
TEST_F(LineDirectionTest, DottedLinesStartTheirPatternAtTheStartPixel) {
    canvas_.Pen()->SetStyle(psDot);
    canvas_.MoveTo(20, 5);
    canvas_.LineTo(0, 5);
    canvas_.MoveTo(20, 6);
    canvas_.LineTo(40, 6);
    for (int k = 0; k < 20; ++k) {
        EXPECT_EQ(At(20 - k, 5), At(20 + k, 6)) << k;
    }
    EXPECT_NE(At(20, 5), clWhite);
}

TEST_F(LineDirectionTest, DottedPolylineRunsItsPatternOnAcrossCorners) {
    canvas_.Pen()->SetStyle(psDot);
    canvas_.Polyline({{24, 30}, {20, 30}, {20, 20}});
    EXPECT_EQ(InkInRow(30), Range(22, 24));
    // Three on, three off: the corner pixel takes the fifth place, so the upward segment
    // starts with two pixels off.
    EXPECT_EQ(InkInColumn(20), (std::vector<int>{21, 22, 26, 27, 28}));
}

// Only the part on the device is walked, and the pattern still counts the pixels off it.
TEST_F(LineDirectionTest, LinesRunningFarOffTheDeviceDrawTheirVisiblePart) {
    canvas_.MoveTo(2'000'000'000, 5);
    canvas_.LineTo(-2'000'000'000, 5);
    EXPECT_EQ(InkInRow(5), Range(0, 39));
    StartAfresh();
    canvas_.Pen()->SetStyle(psDot);
    canvas_.MoveTo(-3, 5);
    canvas_.LineTo(12, 5);
    EXPECT_EQ(InkInRow(5), (std::vector<int>{3, 4, 5, 9, 10, 11}));
}
