// The caption-button glyphs in an 18 x 18 box, pixel by pixel: "#" is the glyph's colour.
#include "office/toolbar/CaptionGlyphs.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "tests/kit/UiPixels.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

namespace {

constexpr int kCaptionGlyphBox = 18;
// Only pixels of exactly this value count as glyph, so a blended edge pixel would read as
// background.
constexpr TColor kCaptionGlyphInk = TColor(0x00602010);
using CaptionGlyphArt = std::array<const char*, kCaptionGlyphBox>;

// The strings are the rows from top to bottom, four to a source line. Each stroke has 8 pixels:
// one falls from (3, 3) to (10, 10), the other runs from (10, 4) to (3, 11), and they share (7,
// 7). The left ends therefore stand one row further out than the right ones.
const CaptionGlyphArt kCloseArt{
    "..................", "..................", "..................", "...#..............",
    "....#.....#.......", ".....#...#........", "......#.#.........", ".......#..........",
    "......#.#.........", ".....#...#........", "....#.....#.......", "...#..............",
    "..................", "..................", "..................", "..................",
    "..................", "..................",
};
// The front window is 7 wide and 6 high, in rows 6 to 11, with a title bar of two rows. Of the one
// behind it only the bar and the right side down to row 8 show, and column 10 stays blank between
// the two.
const CaptionGlyphArt kRestoreArt{
    "..................", "..................", "..................", ".....#######......",
    ".....#######......", "...........#......", "...#######.#......", "...#######.#......",
    "...#.....#.#......", "...#.....#........", "...#.....#........", "...#######........",
    "..................", "..................", "..................", "..................",
    "..................", "..................",
};
// The title bars now stand on the right, two columns wide, and the front window is 6 wide and 7
// high. The picture starts in row 0 of the box, not in row 3.
const CaptionGlyphArt kRestoreTurnedArt{
    ".....######.......", ".....#...##.......", ".....#...##.##....", ".....#...##.##....",
    ".....#...##.##....", ".....#...##.##....", ".....######.##....", "............##....",
    "........######....", "..................", "..................", "..................",
    "..................", "..................", "..................", "..................",
    "..................", "..................",
};
// A square of 9 x 9 pixels from (3, 3), with a title bar of three rows.
const CaptionGlyphArt kMaximizeArt{
    "..................", "..................", "..................", "...#########......",
    "...#########......", "...#########......", "...#.......#......", "...#.......#......",
    "...#.......#......", "...#.......#......", "...#.......#......", "...#########......",
    "..................", "..................", "..................", "..................",
    "..................", "..................",
};
// Not the 9 x 9 square on its side: it is 6 wide and 7 high, the same pixels as the front window
// of the turned restore glyph.
const CaptionGlyphArt kMaximizeTurnedArt{
    ".....######.......", ".....#...##.......", ".....#...##.......", ".....#...##.......",
    ".....#...##.......", ".....#...##.......", ".....######.......", "..................",
    "..................", "..................", "..................", "..................",
    "..................", "..................", "..................", "..................",
    "..................", "..................",
};
// A bar 9 wide and 2 high in rows 9 and 10, as wide as the maximize square.
const CaptionGlyphArt kMinimizeArt{
    "..................", "..................", "..................", "..................",
    "..................", "..................", "..................", "..................",
    "..................", "...#########......", "...#########......", "..................",
    "..................", "..................", "..................", "..................",
    "..................", "..................",
};
// A bar 2 wide and 6 high that starts right in the corner of the box.
const CaptionGlyphArt kMinimizeUprightArt{
    "##................", "##................", "##................", "##................",
    "##................", "##................", "..................", "..................",
    "..................", "..................", "..................", "..................",
    "..................", "..................", "..................", "..................",
    "..................", "..................",
};

// The glyph drawn on white in the box at (Offset, Offset) of a bitmap Offset px larger.
std::string DrawnCaptionGlyph(const std::function<void(TCanvas&, const TRect&)>& Draw,
                              int Offset = 0) {
    TBitmap bitmap(kCaptionGlyphBox + Offset, kCaptionGlyphBox + Offset);
    TCanvas& canvas = *bitmap.Canvas();
    canvas.Brush()->SetColor(clWhite);
    // The margin is painted too, so the whole bitmap has a known background before the glyph is
    // drawn.
    canvas.FillRect(TRect(0, 0, kCaptionGlyphBox + Offset, kCaptionGlyphBox + Offset));
    Draw(canvas, TRect(Offset, Offset, Offset + kCaptionGlyphBox, Offset + kCaptionGlyphBox));
    const QImage image = bitmap.ToImage();
    std::string rows;
    // Reading starts at Offset, so the text has 18 rows of 18 at whatever offset and can be
    // compared with the same art. Ink that falls outside the box is not seen.
    for (int y = Offset; y < Offset + kCaptionGlyphBox; ++y) {
        for (int x = Offset; x < Offset + kCaptionGlyphBox; ++x) {
            rows += UiPixels::PixelAt(image, x, y) == kCaptionGlyphInk ? '#' : '.';
        }
        rows += '\n';
    }
    return rows;
}

std::string JoinedGlyphArt(const CaptionGlyphArt& Art) {
    std::string rows;
    for (const char* row : Art) {
        rows += row;
        // Each row ends in a line break, the last one too, exactly as in DrawnCaptionGlyph;
        // otherwise the two texts could not be equal.
        rows += '\n';
    }
    return rows;
}

struct CaptionGlyphCase {
    const char* name;
    std::function<void(TCanvas&, const TRect&)> draw;
    // A reference is enough, as the pictures are constants of the namespace and outlive the cases.
    const CaptionGlyphArt& art;
};

TEST(CaptionGlyphs, EachGlyphHasItsPixels) {
    const std::array<CaptionGlyphCase, 7> cases{{
        {"close",
         [](TCanvas& C, const TRect& R) {
             // The 8 is the length of each stroke in the picture and the 1 is the pen width.
             AdvToolBar::DrawCloseGlyph(C, R, kCaptionGlyphInk, 8, 1);
         },
         kCloseArt},
        {"restore",
         [](TCanvas& C, const TRect& R) {
             // True draws the glyph upright and false turned; the maximize and minimize cases use
             // the flag the same way.
             AdvToolBar::DrawRestoreGlyph(C, R, kCaptionGlyphInk, true);
         },
         kRestoreArt},
        {"restore turned",
         [](TCanvas& C, const TRect& R) {
             AdvToolBar::DrawRestoreGlyph(C, R, kCaptionGlyphInk, false);
         },
         kRestoreTurnedArt},
        {"maximize",
         [](TCanvas& C, const TRect& R) {
             AdvToolBar::DrawMaximizeGlyph(C, R, kCaptionGlyphInk, true);
         },
         kMaximizeArt},
        {"maximize turned",
         [](TCanvas& C, const TRect& R) {
             AdvToolBar::DrawMaximizeGlyph(C, R, kCaptionGlyphInk, false);
         },
         kMaximizeTurnedArt},
        {"minimize",
         [](TCanvas& C, const TRect& R) {
             AdvToolBar::DrawMinimizeGlyph(C, R, kCaptionGlyphInk, true);
         },
         kMinimizeArt},
        {"minimize upright",
         [](TCanvas& C, const TRect& R) {
             AdvToolBar::DrawMinimizeGlyph(C, R, kCaptionGlyphInk, false);
         },
         kMinimizeUprightArt},
    }};
    for (const CaptionGlyphCase& c : cases) {
        EXPECT_EQ(DrawnCaptionGlyph(c.draw), JoinedGlyphArt(c.art)) << c.name;
        // At offset 5 a glyph drawn from the bitmap's origin would come out five rows and columns
        // off, which the first check, with both corners at (0, 0), cannot notice.
        EXPECT_EQ(DrawnCaptionGlyph(c.draw, 5), JoinedGlyphArt(c.art))
            << c.name << ": placed from R's corner";
    }
}

TEST(CaptionGlyphs, AThickerCloseCrossCoversTheThinOne) {
    const std::string thin = DrawnCaptionGlyph([](TCanvas& C, const TRect& R) {
        AdvToolBar::DrawCloseGlyph(C, R, kCaptionGlyphInk, 8, 1);
    });
    const std::string thick = DrawnCaptionGlyph([](TCanvas& C, const TRect& R) {
        AdvToolBar::DrawCloseGlyph(C, R, kCaptionGlyphInk, 8, 2);
    });
    int extra = 0;
    // Both texts have 18 x 19 = 342 characters with the line breaks in the same places, so an
    // index means the same pixel in both, and a line break enters neither branch.
    for (std::size_t i = 0; i < thin.size(); ++i) {
        if (thin[i] == '#') {
            EXPECT_EQ(thick[i], '#') << "pixel " << i;
        } else if (thick[i] == '#') {
            ++extra;
        }
    }
    // A stroke is 8 pixels long, so 8 extra pixels beside one stroke alone would not be enough.
    EXPECT_GT(extra, 8) << "the 2 px pen widens both strokes";
}

}  // namespace
