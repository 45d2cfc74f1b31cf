// The progress and badge painters: progress geometry, value text and its font switch, the
// draw order with Transparent and Overlays, the badge size and its pill rounding.
#include "gdiplus/GDIPProgress.h"
#include "tests/gdiplus/GdipCanvas.h"

#include "platform/gdip/Recorder.h"

namespace {

// Checks the progress bar and badge painters by three routes. Geometry, value text and badge size
// are asked for directly and compared with expected numbers. What a bar paints is captured by a
// recorder, whose list of drawing calls with their colours shows which layers were drawn and in
// what order. The badge's final look is read from the canvas pixels. The progress object lives for
// a whole test, so a setting made early in a test also affects its later draws.
class ProgressPainterTest : public GdipCanvasTest {
protected:
    ProgressPainterTest() : GdipCanvasTest(320, 80) {}
    // Draws with a fixed rectangle and the range 0 to 100, so pos reads as a percentage. The
    // recorder lives for this one call, and its records therefore hold nothing from earlier draws.
    std::vector<GdipRecord> DrawBar(double pos, TGDIPProgressDirection direction = pbdHorizontal) {
        const ScopedGdipRecorder recorder;
        progress.Draw(&G(), TRect(10, 10, 294, 32), 0, 100, pos, direction);
        return recorder.Records();
    }
    // Compares the full ARGB value, alpha included, so a colour of one layer is not mistaken for
    // the same colour at another opacity.
    static bool HasColor(const std::vector<GdipRecord>& records, ARGB color) {
        for (const GdipRecord& record : records)
            if (std::find(record.colors.begin(), record.colors.end(), color) != record.colors.end())
                return true;
        return false;
    }
    TGDIPProgress progress;
};

TEST_F(ProgressPainterTest, ProgressRectangleTable) {
    struct Case {
        bool borders;
        TGDIPProgressDirection direction;
        double min, max, pos;
        TGPRectF expected;
    };
    // The 101 by 21 rectangle is worked as 100 by 20. Position 25 gives a width of 25, or,
    // vertically, a height of 5 that starts at 20 - 5 = 15 because the bar grows from the bottom.
    // With the borders set, 2 is taken off each side: half of 96 is 48, and half of 16 is 8,
    // starting at 2 + 8 = 10. Position 150 is held at the maximum, and an empty or reversed range
    // gives a bar of no length.
    const Case cases[] = {
        {false, pbdHorizontal, 0, 100, 25, MakeGPRectF(0, 0, 25, 20)},
        {false, pbdVertical, 0, 100, 25, MakeGPRectF(0, 15, 100, 5)},
        {true, pbdHorizontal, 0, 100, 50, MakeGPRectF(2, 2, 48, 16)},
        {true, pbdVertical, 0, 100, 50, MakeGPRectF(2, 10, 96, 8)},
        {false, pbdHorizontal, 0, 100, 150, MakeGPRectF(0, 0, 100, 20)},
        {false, pbdHorizontal, 5, 5, 5, MakeGPRectF(0, 0, 0, 20)},
        {false, pbdVertical, 9, 3, 5, MakeGPRectF(0, 20, 100, 0)},
    };
    for (const Case& c : cases) {
        // A new painter for each case, so borders set for one do not inset the next.
        TGDIPProgress p;
        if (c.borders) {
            p.BackGroundFill()->SetBorderColor(clBlack);
            p.ProgressFill()->SetBorderColor(clBlack);
            p.ProgressFill()->SetBorderWidth(2);
        }
        const TGPRectF r =
            p.CalculateProgressRectangle(TRect(0, 0, 101, 21), c.min, c.max, c.pos, c.direction);
        EXPECT_FLOAT_EQ(r.X, c.expected.X) << c.pos << " " << c.borders;
        EXPECT_FLOAT_EQ(r.Y, c.expected.Y) << c.pos << " " << c.borders;
        EXPECT_FLOAT_EQ(r.Width, c.expected.Width) << c.pos << " " << c.borders;
        EXPECT_FLOAT_EQ(r.Height, c.expected.Height) << c.pos << " " << c.borders;
    }
}

TEST_F(ProgressPainterTest, ValueTextTable) {
    struct Case {
        TGDIPProgressValueType type;
        double min, max, pos;
        const char* text;
    };
    // Positions outside the range are clamped first: 150 prints 100% and -5 prints 0%. An empty
    // range, 5 to 5, prints 5% and does not divide by zero. The absolute type shows the position
    // itself but keeps the percent sign of the format.
    const Case cases[] = {
        {vtPercentage, 0, 200, 25, "13%"},  // 12.5 rounds away from zero
        {vtPercentage, 0, 100, 150, "100%"}, {vtPercentage, 0, 100, -5, "0%"},
        {vtPercentage, 5, 5, 5, "5%"},       {vtAbsolute, 0, 100, 42.4, "42%"},
        {vtAbsolute, 0, 100, 130, "100%"},
    };
    for (const Case& c : cases) {
        progress.SetValueType(c.type);
        EXPECT_EQ(progress.ValueText(c.min, c.max, c.pos), QString::fromLatin1(c.text)) << c.pos;
    }
    // The handler receives the raw format and the finished text and may replace the text. The
    // value type is still vtAbsolute from the last case, so 7 arrives as "7%".
    progress.OnDrawValue = [](TObject*, const String& format, String& text) {
        text = format + QStringLiteral("|") + text;
    };
    EXPECT_EQ(progress.ValueText(0, 100, 7), QStringLiteral("%.0f%%|7%"));
}

TEST_F(ProgressPainterTest, ValueTextSwitchesToTheProgressFontPastItsMiddle) {
    progress.SetValueVisible(true);
    progress.Font()->SetColor(clNavy);
    progress.ProgressFont()->SetColor(clYellow);
    // Yields the first colour of the first text call. With no text drawn it gives 0, which cannot
    // equal the opaque colours expected below.
    const auto fontOf = [this](double pos) {
        for (const GdipRecord& record : DrawBar(pos))
            if (record.operation == "GdipDrawString")
                return record.colors.empty() ? ARGB(0) : record.colors[0];
        return ARGB(0);
    };
    EXPECT_EQ(fontOf(37), AlphaColorToARGB(255, clNavy));
    EXPECT_EQ(fontOf(60), AlphaColorToARGB(255, clYellow));
    EXPECT_EQ(fontOf(0), AlphaColorToARGB(255, clNavy));
}

TEST_F(ProgressPainterTest, TransparentDrawsNoBackgroundShadowsOrOverlays) {
    // Each colour stands for a layer: white at alpha 180 appears with the overlays, black at alpha
    // 30 with the shadows.
    const ARGB overlayTop = AlphaColorToARGB(180, clWhite);
    const ARGB shadowEdge = AlphaColorToARGB(30, clBlack);
    const auto opaque = DrawBar(50);
    EXPECT_TRUE(HasColor(opaque, overlayTop));
    // Stops the test here if the last record has no colours, since back() on an empty vector is
    // undefined.
    ASSERT_FALSE(opaque.back().colors.empty());
    EXPECT_EQ(opaque.back().colors.back(), AlphaColorToARGB(255, clWhite));  // overlays last

    progress.SetTransparent(true);
    const auto transparent = DrawBar(50);
    EXPECT_FALSE(HasColor(transparent, overlayTop));
    EXPECT_TRUE(HasColor(transparent, shadowEdge));  // the progress part's own shadows
    EXPECT_TRUE(DrawBar(0).empty());                 // nothing at the minimum

    // The shadows that remained in transparent mode belong to the bar, and this switch removes
    // them too.
    progress.SetShadows(false);
    EXPECT_FALSE(HasColor(DrawBar(50), shadowEdge));
}

TEST_F(ProgressPainterTest, AssignCopiesTheAppearance) {
    TGDIPProgress source;
    source.SetValueFormat(QStringLiteral("%.1f"));
    source.SetValuePosition(vpCustom);
    source.SetOverlays(false);
    // Fill and font are nested objects, so the checks also show that Assign carries over what they
    // contain, not just the plain settings.
    source.ProgressFill()->SetColor(clRed);
    source.ProgressFont()->SetColor(clYellow);
    progress.Assign(&source);
    EXPECT_EQ(progress.ValueFormat(), QStringLiteral("%.1f"));
    EXPECT_EQ(progress.ValuePosition(), vpCustom);
    EXPECT_FALSE(progress.Overlays());
    EXPECT_EQ(progress.ProgressFill()->Color(), clRed);
    EXPECT_EQ(progress.ProgressFont()->Color(), clYellow);
}

class BadgePainterTest : public GdipCanvasTest {
protected:
    TGDIPStatus status;
};

TEST_F(BadgePainterTest, OneCharacterBadgeIsNeverNarrowerThanTall) {
    status.CalculateSize(&G(), QStringLiteral("1"));
    // A lone "1" is narrower than it is tall, so the width has to be raised to at least the
    // height.
    EXPECT_GE(status.GetWidth(), status.GetHeight());
    EXPECT_GT(status.GetHeight(), 4);
    const int plain = status.GetWidth();
    status.SetSpacing(3);
    status.CalculateSize(&G(), QStringLiteral("1"));
    // Spacing counts on both sides: 2 * 3 = 6 more than before.
    EXPECT_EQ(status.GetWidth(), plain + 6);
}

TEST_F(BadgePainterTest, PictureRaisesTheSize) {
    status.Fill()->Picture()->LoadFromBytes(QByteArray::fromBase64(
        "iVBORw0KGgoAAAANSUhEUgAAAAIAAAACCAYAAABytg0kAAAAEUlEQVR4nGP4z8DwH4QZYAwAR8oH+WdZbrcAAAAASU"
        "VORK5CYII="));
    // The custom size of 60 by 40 is larger than the text needs, so the badge takes exactly the
    // picture's measures.
    status.Fill()->SetPictureSize(psCustom);
    status.Fill()->SetPictureWidth(60);
    status.Fill()->SetPictureHeight(40);
    status.CalculateSize(&G(), QStringLiteral("1"));
    EXPECT_EQ(status.GetWidth(), 60);
    EXPECT_EQ(status.GetHeight(), 40);
}

TEST_F(BadgePainterTest, RoundingWriteRaisesNoChangeAndStays) {
    int fillChanges = 0;
    int statusChanges = 0;
    status.Fill()->OnChange = [&fillChanges](TObject*) { ++fillChanges; };
    status.OnChange = [&statusChanges](TObject*) { ++statusChanges; };
    status.Fill()->SetColor(clRed);
    status.Fill()->SetColorTo(clNone);
    // The colour writes above raised the fill's event, so its count restarts here. The status
    // count is not reset: it must stay 0 from the beginning.
    fillChanges = 0;
    status.Draw(&G(), 10, 10, 40, 19, false, QStringLiteral("3"));
    // Draw writes the rounding into the fill while painting. An event raised from there could make
    // an owner repaint again and again.
    EXPECT_EQ(fillChanges, 0);
    EXPECT_EQ(statusChanges, 0);
    EXPECT_EQ(status.Fill()->Rounding(), 10);  // half of 19, rounded
    // The pill's middle is red under the white gloss of the upper half.
    EXPECT_GT(qRed(At(16, 24)), 200);
    // The badge covers rows 10 to 28, so row 24 is in its lower half, away from the white gloss
    // that would raise the green value.
    EXPECT_LT(qGreen(At(16, 24)), 60);
}

}  // namespace
