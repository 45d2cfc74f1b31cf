// The two text paths of the face: which one a caption takes (anti-aliasing and the true-type
// test) and the placement table of the eight layouts in each, with fixed text metrics.
#include "gdiplus/AdvGDIPGraphics.h"
#include "office/glow/GlowCaption.h"
#include "office/glow/GlowFacePaint.h"
#include "platform/core/StringList.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "platform/ui/Screen.h"
#include "tests/kit/GdiplusSession.h"
#include "tests/kit/UiPixels.h"
#include "tests/platform/graphics/FakeTextMetrics.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using UiPixels::CountPixels;

// A 120 x 80 face with a 16 x 16 glyph and the five-letter caption "Paste": 50 x 12 pixels.
class GlowTextPaths : public ::testing::Test {
protected:
    // Sets up the case that the expected numbers are computed from. R and C both cover the whole
    // bitmap, and the glyph is given by its size alone, so it takes up room without being drawn.
    GlowTextPaths() : metrics(fake) {
        bitmap.SetSize(120, 80);
        font.SetName(InstalledFace());
        font.SetSize(10);
        font.SetColor(clBlack);
        in.Caption = QStringLiteral("Paste");
        in.Font = &font;
        in.NotesFont = &font;
        in.R = TRect(0, 0, 120, 80);
        in.C = in.R;
        in.GlyphWidth = 16;
        in.GlyphHeight = 16;
        in.WordWrap = false;
        in.Canvas = bitmap.Canvas();
    }
    // The first font in the screen's list is installed on whatever machine runs the test, whereas
    // a fixed name might fail the true-type test there.
    static String InstalledFace() { return Screen->Fonts()->Strings(0); }
    // Starts from a white face, so ink from an earlier call is not counted. The graphics object
    // ends with the call, before the caller takes the image.
    TGlowCaptionResult Draw() {
        bitmap.Canvas()->Brush()->SetColor(clWhite);
        bitmap.Canvas()->FillRect(TRect(0, 0, 120, 80));
        TGPGraphics graphics(bitmap.Canvas()->Handle());
        return DrawGlowCaption(graphics, in);
    }

    // The order of the members matters, as they are destroyed in reverse: GDI+ outlasts the
    // drawing objects, and the fake metrics outlast the scope that refers to them.
    GdiplusSession gdiplus;
    FakeTextMetrics fake;
    ScopedTextMetrics metrics;
    TBitmap bitmap;
    TFont font;
    TGlowCaptionInput in;
};

TEST_F(GlowTextPaths, TrueTypeMeansInstalledOnTheScreen) {
    EXPECT_TRUE(IsTrueTypeFont(bitmap.Canvas(), &font));
    // A name that no system should have: the test goes by the list of installed fonts and not by
    // the font object.
    font.SetName(QStringLiteral("No Such Face"));
    EXPECT_FALSE(IsTrueTypeFont(bitmap.Canvas(), &font));
}

TEST_F(GlowTextPaths, GlyphPointPerLayoutInBothPaths) {
    struct Case {
        TButtonLayout layout;
        TPoint gdip;
        TPoint gdi;
    };
    // The GDI variants differ for the top, bottom and bottom-adjusted layouts; GDI+ measures
    // the caption 54 wide (its padding), GDI 50.
    const Case cases[] = {
        {blGlyphLeft, {24, 32}, {26, 32}},   {blGlyphLeftAdjusted, {2, 32}, {2, 32}},
        {blGlyphTop, {52, 24}, {52, 20}},    {blGlyphTopAdjusted, {52, 2}, {52, 2}},
        {blGlyphBottom, {52, 39}, {52, 42}}, {blGlyphBottomAdjusted, {52, 54}, {52, 62}},
        {blGlyphRight, {82, 32}, {80, 32}},  {blGlyphRightAdjusted, {102, 32}, {102, 32}},
    };
    // Each layout is drawn three times. The GDI column must come out when anti-aliasing is off and
    // also when the font is not true-type, so either condition alone is enough to leave the GDI+
    // path.
    for (const Case& c : cases) {
        in.Layout = c.layout;
        in.AntiAlias = aaClearType;
        in.TrueTypeFont = true;
        EXPECT_EQ(Draw().GlyphPoint, c.gdip) << "GDI+, layout " << int(c.layout);
        in.AntiAlias = aaNone;
        EXPECT_EQ(Draw().GlyphPoint, c.gdi) << "GDI, layout " << int(c.layout);
        in.AntiAlias = aaClearType;
        in.TrueTypeFont = false;
        EXPECT_EQ(Draw().GlyphPoint, c.gdi) << "not true-type, layout " << int(c.layout);
    }
}

TEST_F(GlowTextPaths, OverlappedTextHasTheGlyphDrawnAtItsPlaceFirst) {
    // The stand-in glyph covers the whole face in blue, so only text drawn after it shows.
    std::optional<TPoint> drawnAt;
    // Records the place and paints over everything. If the text came first, no black would be left
    // to count.
    in.DrawGlyphUnderText = [&](TPoint At) {
        drawnAt = At;
        bitmap.Canvas()->Brush()->SetColor(clBlue);
        bitmap.Canvas()->FillRect(TRect(0, 0, 120, 80));
    };
    for (const TButtonLayout layout :
         {blGlyphLeft, blGlyphTop, blGlyphBottomAdjusted, blGlyphRight}) {
        for (const TAntiAlias antiAlias : {aaClearType, aaNone}) {
            in.Layout = layout;
            in.AntiAlias = antiAlias;
            in.OverlappedText = false;
            // The glyph point without overlap is the reference: overlapping moves the text and
            // must not move the glyph.
            const TPoint beside = Draw().GlyphPoint;
            EXPECT_FALSE(drawnAt.has_value()) << "only with overlapped text";
            in.OverlappedText = true;
            EXPECT_EQ(Draw().GlyphPoint, beside);
            EXPECT_EQ(drawnAt, beside) << "layout " << int(layout) << ", path " << int(antiAlias);
            EXPECT_GT(CountPixels(bitmap.ToImage(), TRect(0, 0, 120, 80), clBlack, 96), 0)
                << "the text over the glyph";
            // Clears the record, or the check that the callback stays unused would fail in the
            // next round.
            drawnAt.reset();
        }
    }
}

TEST_F(GlowTextPaths, MeasuringAndPaintingReportTheSameContentSize) {
    // aaNone comes last, so the fixed check after the loop runs on the GDI path in measuring mode.
    // It expects 50 + 18 + 2 = 70 across and the greater of 14 and 18 down, that is 70 x 18.
    for (const TAntiAlias antiAlias : {aaClearType, aaNone}) {
        in.AntiAlias = antiAlias;
        in.MeasureOnly = false;
        const TPoint painted = Draw().Size;
        in.MeasureOnly = true;
        EXPECT_EQ(Draw().Size, painted);
    }
    // DrawText's box: 50 x 12 beside the 16 + 2 glyph.
    EXPECT_EQ(Draw().Size, TPoint(50 + 18 + 2, std::max(12 + 2, 16 + 2)));
}

TEST_F(GlowTextPaths, GdiCaptionLandsInItsBoxAndGreysWhenDisabled) {
    in.AntiAlias = aaNone;
    in.Layout = blGlyphLeft;
    // The comma operator makes the order certain: the caption is drawn first and the image is
    // taken after it. The result of Draw is not needed here.
    QImage image = (Draw(), bitmap.ToImage());
    // Centred in the text box (20, 0)-(120, 80): 50 wide from x = 45, one line about y = 40.
    EXPECT_GT(CountPixels(image, TRect(45, 30, 95, 50), clBlack, 96), 20);
    // The text starts at x = 45, so the strip up to 40 has to stay empty. The glyph leaves no ink
    // there, as only its size was given.
    EXPECT_EQ(CountPixels(image, TRect(0, 0, 40, 80), clBlack, 96), 0);
    EXPECT_EQ(CountPixels(image, TRect(0, 0, 120, 25), clBlack, 96), 0);
    in.Enabled = false;
    image = (Draw(), bitmap.ToImage());
    // The tolerance is narrowed from 96 to 40, so that grey, with 128 in each channel, is well
    // clear of counting as black.
    EXPECT_EQ(CountPixels(image, TRect(0, 0, 120, 80), clBlack, 40), 0);
    EXPECT_GT(CountPixels(image, TRect(0, 0, 120, 80), 0x808080, 40), 10);
}

TEST_F(GlowTextPaths, GdiNotesGoBelowTheCaption) {
    in.AntiAlias = aaNone;
    in.Layout = blGlyphLeftAdjusted;
    in.Notes = QStringLiteral("Notes");
    font.SetColor(clBlack);
    // The fixture uses one font for caption and notes. A second one in red lets the two be told
    // apart by colour, and it is coloured after Assign, which would overwrite the colour.
    TFont notesFont;
    notesFont.Assign(&font);
    notesFont.SetColor(clRed);
    in.NotesFont = &notesFont;
    const QImage image = (Draw(), bitmap.ToImage());
    // The pair (12 + 12 high) is centred: caption rows 28..40, notes rows 40..52.
    EXPECT_GT(CountPixels(image, TRect(0, 26, 120, 40), clBlack, 96), 10);
    // No red above row 40: the notes may not reach into the caption's line.
    EXPECT_EQ(CountPixels(image, TRect(0, 26, 120, 40), clRed, 96), 0);
    EXPECT_GT(CountPixels(image, TRect(0, 40, 120, 54), clRed, 96), 10);
}

TEST_F(GlowTextPaths, HiddenCuesHideThePrefixInTheGdiPath) {
    in.AntiAlias = aaNone;
    in.Layout = blGlyphLeftAdjusted;
    in.Caption = QStringLiteral("&Paste");
    // Both counts come from the same caption and the same settings except for ShowPrefix, so the
    // difference in ink is the underline.
    const int shown = CountPixels((Draw(), bitmap.ToImage()), TRect(0, 0, 120, 80), clBlack, 96);
    in.ShowPrefix = false;
    const int hidden = CountPixels((Draw(), bitmap.ToImage()), TRect(0, 0, 120, 80), clBlack, 96);
    EXPECT_GT(shown, hidden) << "the underline under P";
}

}  // namespace
