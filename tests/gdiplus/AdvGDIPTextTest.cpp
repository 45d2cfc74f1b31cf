// The text calls and helpers of TGPGraphics: DrawString draws the whole text whatever its
// length argument, MakeFont falls back to "Arial", DrawText measures and draws one line.
#include "tests/gdiplus/GdipCanvas.h"

#include "platform/core/Rounding.h"
#include "platform/gdip/Recorder.h"
#include "tests/kit/UiPrinters.h"

namespace {

// Expected edges come from GDI+'s own measurement through Box and not from fixed pixel numbers, so
// the tests hold for whatever metrics the installed font has.
class TextTest : public GdipCanvasTest {
protected:
    TextTest() { font_.SetName(QStringLiteral("Arial")); }

    // GDI+'s box of `length` characters in DrawText's layout rectangle for rect.
    TGPRectF Box(const String& text, INT length, const TRect& rect) {
        const std::unique_ptr<TGPFont> font = G().MakeFont(&font_);
        TGPRectF box;
        // The layout is 1000 wider than the rectangle, so a short text is not wrapped at the right
        // edge: 10..60 gives a width of 1050 with a height of 25. These numbers have to match
        // DrawText's own layout, or the expected edges drift from the real ones.
        G().MeasureString(
            text, length, font.get(),
            MakeGPRectF(REAL(rect.Left), REAL(rect.Top), REAL(rect.Right - rect.Left + 1000),
                        REAL(rect.Bottom - rect.Top)),
            box);
        return box;
    }
    // The right edge DrawText gives a text measured as `measured`.
    int ExpectedRight(const String& measured, const TRect& rect, int pad) {
        // The pad comes off before rounding: a measured width of 30.6 with pad 2 gives Round(28.6)
        // = 29, so a left edge of 10 leads to 39.
        return rect.Left + int(Round(Box(measured, -1, rect).Width - pad));
    }
    // Gives the right edge as a coordinate, not a width. The rectangle is new for each call
    // because DrawText writes its result into it.
    int Measure(const String& text, unsigned style) {
        TRect rect(10, 5, 60, 30);
        G().DrawText(text, -1, rect, &font_, style | DT_CALCRECT, clNone);
        return rect.Right;
    }

    // Tests change it freely; each test gets its own fixture object, so no setting carries over.
    TFont font_;
};

TEST_F(TextTest, DrawStringDrawsTheWholeTextWhileMeasureStringTakesTheLength) {
    const std::unique_ptr<TGPFont> font = G().MakeFont(&font_);
    const TGPSolidBrush ink(0xFF000000);
    {
        // The recorder lives in its own block, so it covers the DrawString call only.
        const ScopedGdipRecorder recorder;
        EXPECT_EQ(G().DrawString("abc", 1, font.get(), MakeGPPointF(0, 0), &ink), Ok);
        ASSERT_EQ(recorder.Records().size(), 1u);
        EXPECT_EQ(recorder.Records()[0].text, QStringLiteral("abc"));
    }
    TGPRectF one, a, all;
    const TGPRectF layout = MakeGPRectF(0, 0, 500, 50);
    // Here the length counts: one character of "abc" has to be as wide as the whole of "a", where
    // -1 stands for the full text.
    G().MeasureString("abc", 1, font.get(), layout, one);
    G().MeasureString("a", -1, font.get(), layout, a);
    G().MeasureString("abc", -1, font.get(), layout, all);
    EXPECT_EQ(one.Width, a.Width);
    EXPECT_LT(one.Width, all.Width);
}

TEST_F(TextTest, MakeFontTakesNameSizeAndStyleAndFallsBackToArial) {
    font_.SetName(QStringLiteral("NoSuchFont"));
    font_.SetSize(12);
    font_.SetStyle(TFontStyles{fsItalic, fsUnderline});
    const std::unique_ptr<TGPFont> font = G().MakeFont(&font_);
    ASSERT_EQ(font->Status(), Ok);
    EXPECT_EQ(font->NativeHandle()->familyName, QStringLiteral("Arial"));
    // The size arrives as 12 with the unit set to points; nothing is converted to pixels on the
    // way.
    EXPECT_EQ(font->NativeHandle()->emSize, 12);
    EXPECT_EQ(font->NativeHandle()->unit, UnitPoint);
    EXPECT_EQ(font->NativeHandle()->style, FontStyleItalic | FontStyleUnderline);

    // Only the name changes between the two measurements. Size 12 and both styles stay set, so
    // equal widths mean that the same substitute font was used.
    const int missing = G().TextWidth("Measured text", &font_);
    font_.SetName(QStringLiteral("Arial"));
    EXPECT_EQ(missing, G().TextWidth("Measured text", &font_));
    EXPECT_GT(missing, 0);
    EXPECT_GT(G().TextHeight("Measured text", &font_), 0);
}

TEST_F(TextTest, DrawTextCalculatesWithThePadOfItsFontSize) {
    struct Case {
        int points;
        int pad;
    };
    // The pad grows with the point size: 2 at 7 and 8, 5 at 12, 6 at 14. It shortens the right
    // edge only; the bottom is the top plus the rounded height with nothing taken off.
    for (const Case c : {Case{8, 2}, Case{7, 2}, Case{12, 5}, Case{14, 6}}) {
        font_.SetSize(c.points);
        const TRect given(10, 5, 60, 30);
        // DrawText overwrites its rectangle, so the untouched original is kept for Box.
        TRect rect = given;
        const int height = G().DrawText("Label", -1, rect, &font_, DT_CALCRECT, clNone);
        const TGPRectF box = Box("Label", -1, given);
        EXPECT_EQ(rect.Left, 10);
        EXPECT_EQ(rect.Top, 5);
        EXPECT_EQ(rect.Right, ExpectedRight("Label", given, c.pad)) << c.points;
        EXPECT_EQ(rect.Bottom, 5 + int(Round(box.Height))) << c.points;
        EXPECT_EQ(height, rect.Bottom - rect.Top);
    }
    EXPECT_TRUE(Blank()) << "calculating draws nothing";
}

TEST_F(TextTest, DrawTextMeasuresATrailingSpaceAsAnI) {
    const TRect given(10, 5, 60, 30);
    // GDI+ leaves trailing spaces out of a measured width by default, so "ab " would come out as
    // wide as "ab". With an "i" in place of the space the edge moves right.
    EXPECT_EQ(Measure("ab ", 0), ExpectedRight("abi", given, 2));
    EXPECT_GT(Measure("ab ", 0), ExpectedRight("ab", given, 2));
    EXPECT_EQ(Measure(" ", 0), ExpectedRight(" ", given, 2)) << "one space as it is";
}

TEST_F(TextTest, DrawTextShowsDoubledAmpersandsAsOneUnlessNoPrefix) {
    const TRect given(10, 5, 60, 30);
    EXPECT_EQ(Measure("R&&D", 0), ExpectedRight("R&D", given, 2));
    EXPECT_EQ(Measure("R&&D", DT_NOPREFIX), ExpectedRight("R&&D", given, 2));
    EXPECT_EQ(Measure("R&D", 0), ExpectedRight("R&D", given, 2)) << "a single & stays";

    // Created after the measurements above, so that the two records belong to the two drawing
    // calls.
    const ScopedGdipRecorder recorder;
    TRect rect = given;
    G().DrawText("R&&D", -1, rect, &font_, 0, clNone);
    G().DrawText("R&&D", -1, rect, &font_, DT_NOPREFIX, clNone);
    ASSERT_EQ(recorder.Records().size(), 2u);
    EXPECT_EQ(recorder.Records()[0].text, QStringLiteral("R&D"));
    EXPECT_EQ(recorder.Records()[1].text, QStringLiteral("R&&D"));
}

TEST_F(TextTest, DrawTextWithoutBackgroundKeepsTheRectangleAndDrawsAtItsTopLeft) {
    TRect rect(10, 5, 60, 30);
    font_.SetColor(clBlue);
    // Without DT_CALCRECT and without a background the result is the height of the given
    // rectangle, 30 - 5 = 25, not that of the text.
    EXPECT_EQ(G().DrawText("Wide", -1, rect, &font_, 0, clNone), 25);
    EXPECT_EQ(rect, TRect(10, 5, 60, 30));
    bool blue = false;
    for (int y = 5; y < 30; ++y)
        for (int x = 0; x < 10; ++x)
            EXPECT_EQ(At(x, y) & 0xFFFFFF, 0xFFFFFFu) << "nothing left of the rectangle";
    // Stops at the first clearly blue pixel. The thresholds leave room for glyph edges blended
    // with the white canvas.
    for (int y = 5; y < 30 && !blue; ++y)
        for (int x = 10; x < 60 && !blue; ++x)
            blue = qBlue(At(x, y)) > 200 && qRed(At(x, y)) < 100;
    EXPECT_TRUE(blue) << "the font's colour";
}

TEST_F(TextTest, DrawTextBackgroundBoxFillsTheMeasuredLine) {
    const TRect given(10, 5, 60, 30);
    TRect rect = given;
    font_.SetColor(clBlack);
    const ScopedGdipRecorder recorder;
    // A background colour makes DrawText write the measured size into the rectangle even without
    // DT_CALCRECT.
    G().DrawText("ab", -1, rect, &font_, 0, clYellow);
    const TGPRectF box = Box("ab", -1, given);
    ASSERT_EQ(recorder.Records().size(), 2u);
    // The fill has to come first, or it would cover the text.
    const GdipRecord& fill = recorder.Records()[0];
    EXPECT_EQ(fill.operation, "GdipFillRectangle");
    EXPECT_EQ(fill.colors, std::vector<ARGB>{0xFFFFFF00});
    const QRectF area = fill.geometry.boundingRect();
    // The box starts one pixel right of the rectangle, 10 + 1 = 11, and its width is the measured
    // one less the pad of 2 plus 1. The height is the measured one, not rounded.
    EXPECT_FLOAT_EQ(area.x(), 11);
    EXPECT_FLOAT_EQ(area.y(), 5);
    EXPECT_FLOAT_EQ(area.width(), box.Width - 2 + 1);
    EXPECT_FLOAT_EQ(area.height(), box.Height);
    EXPECT_EQ(recorder.Records()[1].operation, "GdipDrawString");
    EXPECT_EQ(rect.Right, ExpectedRight("ab", given, 2));
    // The fill reaches past rect.Right, so the pixel just inside that edge is yellow, while x = 9,
    // left of the rectangle, stays white.
    EXPECT_EQ(At(rect.Right - 1, rect.Bottom - 2), 0xFFFFFF00u);
    EXPECT_EQ(At(9, 10), 0xFFFFFFFFu);
}

}  // namespace
