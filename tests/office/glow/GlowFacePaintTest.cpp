// The face background on a bitmap: the two halves, the split drop-down part, the radial glow,
// the geometry of the face and the background left out.
#include "office/glow/GlowFacePaint.h"

#include "gdiplus/AdvGDIPGraphics.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "tests/kit/GdiplusSession.h"
#include "tests/kit/UiPixels.h"

#include <gtest/gtest.h>

namespace {

using UiPixels::PixelAt;
using UiPixels::PixelIs;

// Paints button faces on a 100 x 40 bitmap filled with a ground colour and checks single pixels,
// so a part that was left unpainted shows up as ground. Tests fill in the shared params and call
// Paint, which draws over whatever the bitmap already holds; the ground is laid once, in the
// fixture's constructor. One test calls the gradient fill directly, and the geometry test works on
// rectangles without painting. The frame fixture at the end reuses the same bitmap with the border
// switched on.
constexpr TColor kGround = 0x00FF00;  // what lies under the face

class GlowFacePaint : public ::testing::Test {
protected:
    GlowFacePaint() {
        bitmap.SetSize(100, 40);
        bitmap.Canvas()->Brush()->SetColor(kGround);
        bitmap.Canvas()->FillRect(TRect(0, 0, 100, 40));
        params.R = TRect(0, 0, 100, 40);
        params.HasBorder = false;  // the background alone
    }
    QImage Paint() {
        DrawGlowButtonFace(bitmap.Canvas(), params);
        return bitmap.ToImage();
    }
    static TGlowColorSet Flat(TColor Color) {
        // With both end colours unset each half is one solid colour, so pixels can be compared
        // exactly instead of along a gradient.
        return {Color, clNone, Color, clNone, Color, ggVertical, ggVertical};
    }

    // Declared first, so it is constructed before the bitmap and destroyed after it.
    GdiplusSession gdiplus;
    TBitmap bitmap;
    TGlowFaceParams params;
};

TEST_F(GlowFacePaint, DefaultFaceIsWhiteOverWhiteToSilver) {
    params.Colors = TGlowButtonAppearance().Set(GlowSet::Normal);
    const QImage image = Paint();
    // The halves meet at row 20. The lower one falls from 0xFF to 0xC0, 63 levels over 20 rows or
    // about 3 a row, so its first and last rows are compared with a tolerance of 4. Row 30 must
    // lie strictly between the two ends, which a flat fill would not.
    EXPECT_TRUE(PixelIs(image, 50, 2, clWhite));
    EXPECT_TRUE(PixelIs(image, 50, 18, clWhite));
    EXPECT_TRUE(PixelIs(image, 50, 20, clWhite, 4)) << "the lower half starts white";
    EXPECT_TRUE(PixelIs(image, 50, 39, 0xC0C0C0, 4)) << "and ends silver";
    EXPECT_GT(PixelAt(image, 50, 30) & 0xFF, 0xC0);
    EXPECT_LT(PixelAt(image, 50, 30) & 0xFF, 0xFF);
}

TEST_F(GlowFacePaint, MirrorColoursFallBack) {
    // Row 35 lies in the lower half, which the mirror colours fill.
    params.Colors = {0x101010, clNone, clNone, clNone, 0, ggVertical, ggVertical};
    EXPECT_TRUE(PixelIs(Paint(), 50, 35, 0x101010)) << "both unset: the lower half in Color";
    params.Colors = {0x101010, clNone, 0x202020, clNone, 0, ggVertical, ggVertical};
    EXPECT_TRUE(PixelIs(Paint(), 50, 35, 0x202020)) << "flat in ColorMirror";
}

// The painted strip is 12 pixels wide, columns 88 to 99. DropDownHot 2 darkens the strip and 1
// darkens the main part: 0x80 is 128, less 10 % is 115, or 0x73.
TEST_F(GlowFacePaint, SplitAtTheRightShadesTheStripOverTheMainPart) {
    params.Colors = Flat(0x808080);
    params.DropDownButton = true;
    params.DownState = true;
    params.DropDownHot = 2;
    QImage image = Paint();
    EXPECT_TRUE(PixelIs(image, 87, 10, 0x808080)) << "main part up to Right - 12";
    EXPECT_TRUE(PixelIs(image, 88, 10, 0x737373)) << "the 12-pixel strip 10 % darker";
    EXPECT_TRUE(PixelIs(image, 99, 35, 0x737373));
    params.DropDownHot = 1;
    image = Paint();
    EXPECT_TRUE(PixelIs(image, 87, 10, 0x737373));
    EXPECT_TRUE(PixelIs(image, 88, 10, 0x808080));
    EXPECT_TRUE(PixelIs(image, 95, 35, 0x808080));
}

// The same 12 pixels measured from the bottom: 40 - 12 = 28 is the first row of the strip.
// DropDownHot 1 shades the main part above it.
TEST_F(GlowFacePaint, SplitAtTheBottomHasAStripWithoutLowerHalf) {
    params.Colors = Flat(0x808080);
    params.DropDownButton = true;
    params.DropDownPosition = dpBottom;
    params.DownState = true;
    params.DropDownHot = 1;
    const QImage image = Paint();
    EXPECT_TRUE(PixelIs(image, 50, 27, 0x737373));
    EXPECT_TRUE(PixelIs(image, 50, 28, 0x808080));
    EXPECT_TRUE(PixelIs(image, 50, 39, 0x808080));
}

// The part that would be darkened is not painted at all under TranspHover, so the ground shows
// where the strip would otherwise be 0x737373.
TEST_F(GlowFacePaint, TransparentHoverLeavesTheShadedPartAlone) {
    params.Colors = Flat(0x808080);
    params.DropDownButton = true;
    params.DownState = true;
    params.DropDownHot = 2;
    params.TranspHover = true;
    const QImage image = Paint();
    EXPECT_TRUE(PixelIs(image, 50, 10, 0x808080));
    EXPECT_TRUE(PixelIs(image, 95, 10, kGround));
}

TEST_F(GlowFacePaint, NoBackgroundUnlessDroppedDownOrDown) {
    params.Colors = Flat(0x808080);
    params.NoBackground = true;
    // The unpainted case has to come first: Paint does not restore the ground, so a face painted
    // earlier would still be there.
    EXPECT_TRUE(PixelIs(Paint(), 50, 10, kGround));
    params.DownChecked = true;
    EXPECT_TRUE(PixelIs(Paint(), 50, 10, 0x808080));
}

TEST_F(GlowFacePaint, RadialUpperHalfGlowsFromTheMiddleOfTheTopEdge) {
    TGPGraphics graphics(bitmap.Canvas()->Handle());
    // Fills the upper half alone, straight onto the ground, with white as A and 0x0000FF as B.
    FillGDIPGradient(graphics, TRect(0, 0, 100, 20), clWhite, 0x0000FF, ggRadial, true);
    const QImage image = bitmap.ToImage();
    EXPECT_TRUE(PixelIs(image, 0, 0, clWhite)) << "outside the ellipse: solid A";
    EXPECT_TRUE(PixelIs(image, 50, 0, 0x0000FF, 24)) << "B at the centre";
    // B has no green and A has it in full, so any green here is a move away from B.
    EXPECT_GT(PixelAt(image, 50, 15) & 0xFF00, 0x0000) << "towards A further down";
    // The ellipse is as high as the half, raised by half its height less 2: its foot is on
    // row 12.
    EXPECT_FALSE(PixelIs(image, 50, 11, clWhite)) << "inside the ellipse";
    EXPECT_TRUE(PixelIs(image, 50, 12, clWhite)) << "below its foot";
}

// The drop-down part takes 14 pixels, from the right (100 - 14 = 86) or from the bottom (40 - 14 =
// 26), and Content is what remains. This is 2 pixels more than the strip that the painting shades,
// so the two sizes must not be confused. The parameters build up from step to step: the face stays
// square and split once it has been made so.
TEST(GlowFaceGeometry, PartsAndLayout) {
    TGlowFaceParams p;
    p.R = TRect(0, 0, 100, 40);
    TGlowFaceGeometry g = GlowFaceGeometry(p);
    EXPECT_EQ(g.Radius, 3);
    EXPECT_TRUE(g.DropDownPart.IsEmpty());
    EXPECT_EQ(g.Content, p.R);
    p.Rounded = false;
    p.DropDownButton = true;
    g = GlowFaceGeometry(p);
    EXPECT_EQ(g.Radius, 0);
    EXPECT_EQ(g.DropDownPart, TRect(86, 0, 100, 40));
    EXPECT_EQ(g.Content, TRect(0, 0, 86, 40));
    p.DropDownPosition = dpBottom;
    p.Layout = blGlyphTop;
    p.Notes = QStringLiteral("note");
    g = GlowFaceGeometry(p);
    EXPECT_EQ(g.DropDownPart, TRect(0, 26, 100, 40));
    EXPECT_EQ(g.Content, TRect(0, 0, 100, 26));
    EXPECT_EQ(g.Layout, blGlyphLeftAdjusted) << "notes force the adjusted left layout";
}

}  // namespace

namespace {

// Runs after the base constructor, which switched the border off. BorderColor has to be set after
// Flat, since Flat replaces the whole set and makes the border the same colour as the face.
class GlowFaceFrame : public GlowFacePaint {
protected:
    GlowFaceFrame() {
        params.HasBorder = true;
        params.Colors = Flat(0x808080);
        params.Colors.BorderColor = 0x102030;
    }
};

TEST_F(GlowFaceFrame, RoundedOrSquareBorder) {
    params.Rounded = false;
    QImage image = Paint();
    // Anti-aliased joins leave the corner pixel a little lighter than the edges.
    EXPECT_TRUE(PixelIs(image, 0, 0, 0x102030, 32)) << "a square corner";
    EXPECT_TRUE(PixelIs(image, 99, 39, 0x102030, 32));
    EXPECT_TRUE(PixelIs(image, 50, 0, 0x102030));
    params.Rounded = true;
    image = Paint();
    EXPECT_FALSE(PixelIs(image, 0, 0, 0x102030, 32)) << "the rounded corner leaves it";
    EXPECT_TRUE(PixelIs(image, 50, 0, 0x102030));
    EXPECT_TRUE(PixelIs(image, 0, 20, 0x102030));
}

// The top row shows the face colour itself while the border is held back; MouseEnter alone brings
// it out.
TEST_F(GlowFaceFrame, NoBorderDefaultShowsTheBorderOnlyUnderThePointer) {
    params.Rounded = false;
    params.NoBorderDefault = true;
    EXPECT_TRUE(PixelIs(Paint(), 50, 0, 0x808080));
    params.MouseEnter = true;
    EXPECT_TRUE(PixelIs(Paint(), 50, 0, 0x102030));
}

TEST_F(GlowFaceFrame, FocusRingInsideTheBorder) {
    params.Rounded = false;
    params.FocusBorder = true;
    params.BorderColorFocused = 0x0000C0;
    // Also replaces the border colour, so only the focus rings contrast with this light face: the
    // coloured one on row and column 1, the dotted one on row 2.
    params.Colors = Flat(0xF0F0F0);
    const QImage image = Paint();
    EXPECT_TRUE(PixelIs(image, 50, 1, 0x0000C0));
    EXPECT_TRUE(PixelIs(image, 1, 20, 0x0000C0));
    // The rectangle excludes its right and bottom edges, so this is the single row 2 across 80
    // pixels.
    EXPECT_GE(UiPixels::CountPixels(image, TRect(10, 2, 90, 3), 0x808080), 20)
        << "the dotted grey ring on the grey face";
    EXPECT_GE(UiPixels::CountPixels(image, TRect(2, 2, 98, 3), 0x808080), 40);
}

TEST_F(GlowFaceFrame, SplitPartSeparatorAndArrows) {
    params.Rounded = false;
    params.DropDownButton = true;
    params.DownState = true;
    params.DropDownHot = 2;
    QImage image = Paint();
    // Column 86 is where the 14-pixel part begins, 2 pixels before the shading does.
    EXPECT_TRUE(PixelIs(image, 86, 20, 0x102030)) << "separator on the part's left edge";
    // Arrow at (86 + 4, 0 + 18 + 1), black with white highlights.
    EXPECT_TRUE(PixelIs(image, 90, 19, clBlack));
    EXPECT_TRUE(PixelIs(image, 92, 21, clBlack));
    EXPECT_TRUE(PixelIs(image, 90, 20, clWhite));
    params.Enabled = false;
    // The separator depends on DownState, so clearing it leaves the arrow without a line beside
    // it.
    params.DownState = false;
    image = Paint();
    EXPECT_TRUE(PixelIs(image, 90, 19, 0x808080)) << "grey when disabled";
    EXPECT_FALSE(PixelIs(image, 86, 20, 0x102030)) << "no separator at rest";
}

}  // namespace
