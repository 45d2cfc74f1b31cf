// The side bar of the popups: where its rotated caption starts, the caption with its shadow and
// highlight, the picture over the bar, and the border and splitter on either side.
#include "office/menus/SideBarPaint.h"

#include "office/menus/GradientBars.h"
#include "office/menus/SideBar.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Picture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// White serves both as the caption's colour and as the canvas's, so caption pixels may be counted
// only inside the bar, where the band has covered the white. No test sets the caption colour; it
// comes from the bar's default font.
constexpr TColor kSideBand = 0x800000;
constexpr TColor kSideCaption = 0xFFFFFF;
constexpr TColor kSideShadow = 0x000000;
constexpr TColor kSideHighlight = 0x00FFFF;

// A picture of Color whose bottom-left pixel, white, is its transparent colour.
std::unique_ptr<TPicture> SolidPicture(int Width, int Height, TColor Color) {
    auto picture = std::make_unique<TPicture>();
    TBitmap bitmap(Width, Height);
    bitmap.Canvas()->Brush()->SetColor(Color);
    bitmap.Canvas()->FillRect(TRect(0, 0, Width, Height));
    // If this corner stayed in Color, Color itself would be the transparent one and the picture
    // would not show.
    bitmap.Canvas()->SetPixels(0, Height - 1, clWhite);
    picture->SetGraphic(&bitmap);
    return picture;
}

// The text is turned, so its 16-pixel height is centred across the 24-pixel bar: (24 - 16) / 2 =
// 4. Along the bar it keeps 6 pixels from the ends: 200 - 6 = 194 upward, 194 - 30 = 164 over the
// image, 6 + 50 = 56 right-justified upward and 200 - 6 - 50 = 144 right-justified downward.
TEST(SideBarCaption, StartsByAlignmentAndDirection) {
    struct Case {
        const char* name;
        TAlignment alignment;
        TDirection direction;
        TSideBarPosition position;
        int bottomImage;
        TPoint expected;
    };
    // A 24-pixel bar with a 1-pixel splitter, 200 high; a caption 50 long and 16 high.
    const Case cases[] = {
        {"up from 6 above the bottom", taLeftJustify, dDownToUp, spLeft, 0, TPoint(4, 194)},
        {"above a bottom image", taLeftJustify, dDownToUp, spLeft, 30, TPoint(4, 164)},
        {"centred, halves to even", taCenter, dDownToUp, spLeft, 0, TPoint(4, 124)},
        {"right-justified upward", taRightJustify, dDownToUp, spLeft, 0, TPoint(4, 56)},
        {"downward from the top", taLeftJustify, dUpToDown, spLeft, 0, TPoint(21, 6)},
        {"downward to the bottom", taRightJustify, dUpToDown, spLeft, 0, TPoint(21, 144)},
        {"on a right bar", taLeftJustify, dDownToUp, spRight, 0, TPoint(179, 194)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TSideBar bar;
        bar.SetPosition(c.position);
        bar.SetAlignment(c.alignment);
        bar.SetDirection(c.direction);
        if (c.bottomImage > 0) {
            bar.Image()->SetImage(SolidPicture(24, c.bottomImage, clRed).get());
            bar.Image()->SetPosition(bpBottomLeft);
        }
        // The rectangle includes the splitter, hence 25 wide. On the right it starts at 175, which
        // puts the caption at 175 + 4 = 179.
        const TRect sr = c.position == spLeft ? TRect(0, 0, 25, 200) : TRect(175, 0, 200, 200);
        EXPECT_EQ(SideBarCaptionOrigin(bar, sr, 50, 16), c.expected);
    }
}

// Bar, border, splitter and canvas have different flat colours, so a single pixel tells which part
// was painted. With size 24 and splitter 1, a left bar takes columns 0 to 23 and its splitter
// column 24.
class SideBarPaint : public ::testing::Test {
protected:
    SideBarPaint() : bitmap_(200, 200) {
        canvas_->Brush()->SetColor(clWhite);
        canvas_->FillRect(TRect(0, 0, 200, 200));
        bar_.SetSize(24);
        bar_.SetSplitterWidth(1);
        bar_.Background()->SetColor(kSideBand);
        bar_.Background()->SetColorTo(clNone);
        bar_.SetBorderColor(clLime);
        bar_.SetSplitterColor(clFuchsia);
    }
    void Paint() { DrawSideBar(canvas_, TRect(0, 0, 200, 200), bar_); }
    TColor At(int X, int Y) { return canvas_->Pixels(X, Y); }
    // The pixels of Color inside R.
    int CountIn(const TRect& R, TColor Color) {
        int count = 0;
        for (int y = R.Top; y < R.Bottom; ++y) {
            for (int x = R.Left; x < R.Right; ++x) {
                // Counts exact matches, so blended pixels at the edges of letters are left out.
                // That is why the caption tests ask for a minimum and not an exact number.
                count += At(x, y) == Color ? 1 : 0;
            }
        }
        return count;
    }

    TBitmap bitmap_;
    // Initialised from bitmap_, which must therefore stay declared before it.
    TCanvas* canvas_ = bitmap_.Canvas();
    TSideBar bar_;
};

TEST_F(SideBarPaint, TheCaptionReadsUpwardFromTheBottomWithShadowAndHighlight) {
    bar_.SetCaption(QStringLiteral("Quorvan"));
    bar_.SetShadowColor(kSideShadow);
    bar_.SetHighlightColor(kSideHighlight);
    bar_.SetDepth(1);
    Paint();
    // The width must be measured in the caption's own font, or the rectangle below would not fit
    // the text.
    canvas_->Font()->Assign(bar_.Font());
    const int length = canvas_->TextWidth(bar_.Caption());
    // Keeps the rectangle and the empty part above it on the canvas.
    ASSERT_LT(length, 190);
    // The caption runs up from 194, with 2 pixels to spare at both ends for shadow and highlight.
    // A length of 60 would give rows 132 to 195, and the check for nothing above it would cover
    // rows 1 to 129.
    const TRect text(1, 194 - length - 2, 24, 196);
    EXPECT_GT(CountIn(text, kSideCaption), 20) << "the caption near the bottom";
    EXPECT_GT(CountIn(text, kSideShadow), 5);
    EXPECT_GT(CountIn(text, kSideHighlight), 5);
    EXPECT_EQ(CountIn(TRect(1, 1, 24, text.Top - 2), kSideCaption), 0) << "nothing above it";
    EXPECT_EQ(At(12, 10), kSideBand) << "the bar's own colour";
    EXPECT_EQ(At(100, 100), clWhite) << "the items' part untouched";
}

TEST_F(SideBarPaint, BesideAnItemOnlyItsRowsArePainted) {
    // The item covers rows 40 to 59, its bottom being exclusive, so rows 39 and 60 must keep the
    // canvas's white.
    DrawSideBarBeside(canvas_, TRect(0, 0, 200, 200), TRect(25, 40, 200, 60), bar_);
    EXPECT_EQ(At(12, 39), clWhite);
    EXPECT_EQ(At(12, 40), kSideBand);
    EXPECT_EQ(At(12, 59), kSideBand);
    EXPECT_EQ(At(12, 60), clWhite);
    EXPECT_EQ(At(24, 50), clFuchsia) << "the splitter beside it too";
    EXPECT_EQ(At(100, 50), clWhite);
}

TEST_F(SideBarPaint, AnImageIsDrawnUnlessItsColourIsNone) {
    bar_.Image()->SetImage(SolidPicture(10, 10, clRed).get());
    bar_.Image()->SetPosition(bpTopLeft);
    bar_.Image()->SetColor(clNone);
    // Both paints go to the same canvas. The first has to leave no red at all, or the second count
    // would not show that the picture was drawn then.
    Paint();
    EXPECT_EQ(CountIn(TRect(0, 0, 25, 200), clRed), 0);
    bar_.Image()->SetColor(kSideBand);
    Paint();
    // The 10 x 10 picture has 99 red pixels, so more than half of them must arrive.
    EXPECT_GT(CountIn(TRect(0, 0, 25, 200), clRed), 50);
}

TEST_F(SideBarPaint, BorderAndSplitterOnEitherSide) {
    Paint();
    EXPECT_EQ(At(0, 100), clLime) << "the border, left";
    EXPECT_EQ(At(23, 100), clLime);
    EXPECT_EQ(At(12, 0), clLime);
    EXPECT_EQ(At(24, 100), clFuchsia) << "the splitter at the bar's right edge";
    EXPECT_EQ(At(25, 100), clWhite);

    bar_.SetPosition(spRight);
    canvas_->Brush()->SetColor(clWhite);
    // Wipes the left bar of the first paint, which would otherwise still be there at column 10. On
    // the right the splitter comes first, at 200 - 25 = 175, and the bar takes 176 to 199.
    canvas_->FillRect(TRect(0, 0, 200, 200));
    Paint();
    EXPECT_EQ(At(176, 100), clLime) << "the border, right";
    EXPECT_EQ(At(199, 100), clLime);
    EXPECT_EQ(At(175, 100), clFuchsia) << "the splitter at the bar's left edge";
    EXPECT_EQ(At(174, 100), clWhite);
    EXPECT_EQ(At(10, 100), clWhite);
}

}  // namespace
