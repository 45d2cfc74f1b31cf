// The caption and notes of the face: the backslash-n rule, where the text lands, its colour
// when disabled, and the content size the layouts report.
#include "office/glow/GlowCaption.h"
#include "office/glow/GlowFacePaint.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "tests/kit/GdiplusSession.h"
#include "tests/kit/UiPixels.h"

#include <gtest/gtest.h>

namespace {

using UiPixels::CountPixels;

// The input holds a backslash and an n as two characters. They become a line break, or a single
// space when the second argument is true.
TEST(GlowCaptionText, BackslashNBreaksTheLineUnlessTheGlyphSizeIsForced) {
    EXPECT_EQ(GlowCaptionText(QStringLiteral("One\\nTwo"), false), QStringLiteral("One\n\rTwo"));
    EXPECT_EQ(GlowCaptionText(QStringLiteral("One\\nTwo"), true), QStringLiteral("One Two"));
    // The rule does not look at the surrounding text: the same pair inside a path is a break too,
    // and its n is used up.
    EXPECT_EQ(GlowCaptionText(QStringLiteral("C:\\new"), false), QStringLiteral("C:\n\rew"));
}

// Paints a whole button face and not just the caption, then looks for ink in parts of the image.
class GlowCaption : public ::testing::Test {
protected:
    GlowCaption() {
        bitmap.SetSize(120, 44);
        font.SetName(QStringLiteral("Tahoma"));
        font.SetSize(10);
        font.SetColor(clBlack);
        params.R = TRect(0, 0, 120, 44);
        // White face, no border and clNone elsewhere: whatever is dark in the image must be text.
        params.Colors = {clWhite, clNone, clWhite, clNone, clNone, ggVertical, ggVertical};
        params.HasBorder = false;
        params.Font = &font;
        params.Caption = QStringLiteral("Paste");
    }
    // Also stores the geometry of this paint, replacing that of the one before. Tests that compare
    // two paints have to copy what they need in between.
    QImage Paint() {
        bitmap.Canvas()->Brush()->SetColor(clWhite);
        bitmap.Canvas()->FillRect(TRect(0, 0, 120, 44));
        geometry = DrawGlowButtonFace(bitmap.Canvas(), params);
        return bitmap.ToImage();
    }
    // Pixels clearly darker than the face in Rect.
    int Ink(const QImage& image, const TRect& rect, TColor colour = clBlack) {
        // The wide tolerance also counts the softened edge pixels of anti-aliased text.
        return CountPixels(image, rect, colour, 96);
    }

    GdiplusSession gdiplus;
    TBitmap bitmap;
    TFont font;
    TGlowFaceParams params;
    TGlowFaceGeometry geometry;
};

TEST_F(GlowCaption, CentredCaptionInTheFontColour) {
    const QImage image = Paint();
    EXPECT_GT(Ink(image, TRect(30, 10, 90, 34)), 20);
    EXPECT_EQ(Ink(image, TRect(0, 0, 20, 44)), 0) << "centred: nothing at the left edge";
    EXPECT_EQ(Ink(image, TRect(100, 0, 120, 44)), 0);
    EXPECT_EQ(Ink(image, TRect(0, 0, 120, 8)), 0);
}

TEST_F(GlowCaption, DisabledCaptionIsGrey) {
    params.Enabled = false;
    const QImage image = Paint();
    // The narrow tolerance keeps grey from counting as black, so this check and the next cannot
    // both be met by the same pixels.
    EXPECT_EQ(CountPixels(image, TRect(0, 0, 120, 44), clBlack, 40), 0);
    EXPECT_GT(CountPixels(image, TRect(0, 0, 120, 44), 0x808080, 40), 10);
}

TEST_F(GlowCaption, AdjustedLayoutsAlignToTheirSide) {
    params.Layout = blGlyphLeftAdjusted;
    QImage image = Paint();
    EXPECT_GT(Ink(image, TRect(0, 0, 30, 44)), 5) << "left";
    EXPECT_EQ(Ink(image, TRect(70, 0, 120, 44)), 0);
    params.Layout = blGlyphRightAdjusted;
    image = Paint();
    EXPECT_EQ(Ink(image, TRect(0, 0, 50, 44)), 0);
    EXPECT_GT(Ink(image, TRect(80, 0, 120, 44)), 5) << "right";
}

TEST_F(GlowCaption, ContentSizeGrowsWithLinesAndNotes) {
    Paint();
    // A copy, since the next Paint overwrites geometry.
    const TPoint one = geometry.Size;
    EXPECT_GT(one.X, params.Spacing);
    params.Caption = QStringLiteral("Paste\\nspecial");
    Paint();
    const TPoint two = geometry.Size;
    // The height less the spacing stands for one line of text, and a second line must add more
    // than half of that. With a height of 18 and a spacing of 2, the result would have to exceed
    // 18 + 8 = 26.
    EXPECT_GT(two.Y, one.Y + (one.Y - params.Spacing) / 2) << "two lines";
    // Back to a single line, so that any added height comes from the notes alone.
    params.Caption = QStringLiteral("Paste");
    params.Notes = QStringLiteral("from the clipboard");
    Paint();
    EXPECT_GT(geometry.Size.Y, one.Y) << "notes below the caption";
    // The test never sets a layout: having notes is what makes the face report
    // blGlyphLeftAdjusted.
    EXPECT_EQ(geometry.Layout, blGlyphLeftAdjusted);
}

TEST_F(GlowCaption, NoCaptionDrawingDrawsNothing) {
    params.DefaultCaptionDrawing = false;
    // Paint runs as part of this check and fills the geometry that the next line reads.
    EXPECT_EQ(Ink(Paint(), TRect(0, 0, 120, 44)), 0);
    EXPECT_EQ(geometry.Size, TPoint(0, 0));
}

}  // namespace
