/*
 * Checks hatch brushes by the properties of their patterns, not against stored pictures. The
 * parameterised test fills a square with one style, then looks from every inked pixel of an inner
 * area for the next pixel of its line and for the repeat 8 pixels on. The second test gathers one
 * 8 x 8 tile per style in a set, which shows that no two styles look alike.
 */
#include "platform/graphics/Gdi.h"
#include "tests/platform/graphics/CanvasFixture.h"

#include <set>

namespace {

struct HatchCase {
    TBrushStyle style;
    const char* name;
    // The pixels that continue a line through an inked (x, y); one of them must be inked.
    std::vector<TPoint> next;
};

class HatchBrush : public CanvasTest, public ::testing::WithParamInterface<HatchCase> {
protected:
    // Three repeats of the 8-pixel pattern, so there is room to look one repeat ahead.
    static constexpr int kSide = 24;
    bool Inked(int x, int y) { return At(x, y) == clBlack; }
};

}  // namespace

// Each hatch draws lines of its direction in the brush colour, 8 pixels apart, and leaves
// the gaps as they were (a canvas's hatch brush is transparent).
TEST_P(HatchBrush, DrawsLinesOfItsDirectionOverAnUntouchedBackground) {
    canvas_.Brush()->SetColor(clBlack);
    canvas_.Brush()->SetStyle(GetParam().style);
    canvas_.FillRect(TRect(0, 0, kSide, kSide));
    int ink = 0, blank = 0;
    // Runs from 1 to 14, so the looks ahead reach at most 22 and the step to x - 1 at least 0, all
    // inside the filled 0 to 23.
    for (int y = 1; y < kSide - 9; ++y) {
        for (int x = 1; x < kSide - 9; ++x) {
            // Only pure ink or pure background is allowed: a smoothed line would leave mixed
            // colours.
            ASSERT_TRUE(At(x, y) == clBlack || At(x, y) == clWhite) << x << "," << y;
            if (!Inked(x, y)) {
                ++blank;
                continue;
            }
            ++ink;
            EXPECT_TRUE(Inked(x + 8, y + 8)) << x << "," << y;
            bool continues = false;
            // One neighbour is enough, since in a crossed style a pixel may belong to a line of
            // either direction.
            for (const TPoint d : GetParam().next)
                continues |= Inked(x + d.X, y + d.Y);
            EXPECT_TRUE(continues) << x << "," << y;
        }
    }
    EXPECT_GT(ink, 0);
    EXPECT_GT(blank, ink);
    EXPECT_EQ(At(kSide, 0), clWhite);
}

INSTANTIATE_TEST_SUITE_P(Canvas, HatchBrush,
                         ::testing::Values(HatchCase{bsHorizontal, "Horizontal", {{1, 0}}},
                                           HatchCase{bsVertical, "Vertical", {{0, 1}}},
                                           HatchCase{bsFDiagonal, "FDiagonal", {{1, 1}}},
                                           HatchCase{bsBDiagonal, "BDiagonal", {{-1, 1}}},
                                           HatchCase{bsCross, "Cross", {{1, 0}, {0, 1}}},
                                           HatchCase{bsDiagCross, "DiagCross", {{1, 1}, {-1, 1}}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CanvasTest, HatchStylesDifferFromEachOther) {
    std::set<std::vector<int>> patterns;
    for (const TBrushStyle style :
         {bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross}) {
        // White goes over the ink of the previous style first; otherwise the patterns would add up
        // from one style to the next.
        canvas_.Brush()->SetColor(clWhite);
        canvas_.FillRect(TRect(0, 0, 8, 8));
        canvas_.Brush()->SetColor(clBlack);
        canvas_.Brush()->SetStyle(style);
        canvas_.FillRect(TRect(0, 0, 8, 8));
        std::vector<int> inked;
        // Walks the tile row by row: i = 10 is column 2 of row 1.
        for (int i = 0; i < 64; ++i)
            inked.push_back(canvas_.Pixels(i % 8, i / 8) == clBlack);
        patterns.insert(inked);
    }
    // The set drops duplicates, so two styles with the same tile would leave only 5.
    EXPECT_EQ(patterns.size(), 6u);
}
