// FillGradientRect per gradient type, seen through the call recorder: the brush kind and its
// colours, the gradient rectangle one pixel larger than R, the mirror line and the outline.
#include "tests/gdiplus/GdipCanvas.h"

#include "platform/gdip/Recorder.h"

namespace {

// Calls FillGradientRect with a common set of parameters that each test adjusts, and compares the
// drawing calls it leads to. Params supplies the set and Fill returns the recorded calls. They
// stand in drawing order, the fill first and a mirror line or outline after it, so the tests pick
// them by position once the count is right. The last test leaves out the recorder and reads pixels
// from the fixture's canvas.
constexpr ARGB kC1 = 0xC8FF0000;  // red at opacity 200
constexpr ARGB kC2 = 0x640000FF;  // blue at opacity 100

class FillTest : public GdipCanvasTest {
protected:
    // Red with opacity 200 (0xC8) gives kC1, and blue with 100 (0x64) gives kC2. Mirror, the path
    // and the border keep their defaults, under which the fill is recorded without an outline;
    // tests set them on the copy they get.
    TGradientFillParams Params(TAdvGradientType type) {
        TGradientFillParams p;
        p.Graphics = &G();
        p.R = MakeGPRectF(10, 10, 40, 20);
        p.GradientType = type;
        p.Color = clRed;
        p.ColorTo = clBlue;
        p.Opacity = 200;
        p.OpacityTo = 100;
        p.HatchStyle = HatchStyleCross;
        p.Angle = 45;
        return p;
    }
    // The recorder lives only for this one call, so records of different fills never mix, and they
    // are returned by value because it ends here.
    std::vector<GdipRecord> Fill(const TGradientFillParams& p) {
        const ScopedGdipRecorder recorder;
        FillGradientRect(p);
        return recorder.Records();
    }
};

// Compares bounding boxes, so one check serves rectangles and paths alike; what names the shape in
// a failure message.
void ExpectRect(const GdipRecord& record, const TGPRectF& rect, const char* what) {
    const QRectF area = record.geometry.boundingRect();
    EXPECT_FLOAT_EQ(area.x(), rect.X) << what;
    EXPECT_FLOAT_EQ(area.y(), rect.Y) << what;
    EXPECT_FLOAT_EQ(area.width(), rect.Width) << what;
    EXPECT_FLOAT_EQ(area.height(), rect.Height) << what;
}

TEST_F(FillTest, EachTypeFillsWithItsBrushAndMirrorLine) {
    const TGPRectF r = MakeGPRectF(10, 10, 40, 20);
    // R grown by one pixel on each side: 10 - 1 = 9, 40 + 2 = 42 and 20 + 2 = 22.
    const TGPRectF g = MakeGPRectF(9, 9, 42, 22);
    struct Case {
        TAdvGradientType type;
        int brushType;  // -1: nothing filled
        std::vector<ARGB> colors;
        bool gradientRect;
        bool mirrorLine;
    };
    // gtAngle has a gradient rectangle like the other linear types but gets no mirror line. The
    // last four types fill nothing with these parameters, whether mirrored or not.
    const Case cases[] = {
        {gtSolid, BrushTypeSolidColor, {kC1}, false, false},
        {gtVertical, BrushTypeLinearGradient, {kC1, kC2}, true, true},
        {gtHorizontal, BrushTypeLinearGradient, {kC1, kC2}, true, true},
        {gtForwardDiagonal, BrushTypeLinearGradient, {kC1, kC2}, true, true},
        {gtBackwardDiagonal, BrushTypeLinearGradient, {kC1, kC2}, true, true},
        {gtAngle, BrushTypeLinearGradient, {kC1, kC2}, true, false},
        {gtHatch, BrushTypeHatchFill, {kC1, kC2}, false, false},
        {gtRadial, -1, {}, false, false},
        {gtPath, -1, {}, false, false},
        {gtNone, -1, {}, false, false},
        {gtTexture, -1, {}, false, false},
    };
    for (const Case& c : cases) {
        for (const bool mirror : {false, true}) {
            TGradientFillParams p = Params(c.type);
            p.Mirror = mirror;
            const std::vector<GdipRecord> records = Fill(p);
            // One record for a fill plus one for a mirror line: gtVertical with Mirror gives 2,
            // gtAngle gives 1 and gtRadial 0.
            const std::size_t expected =
                (c.brushType < 0 ? 0 : 1) + (mirror && c.mirrorLine ? 1 : 0);
            // Ends the test on a wrong count, before the records are read by index.
            ASSERT_EQ(records.size(), expected) << c.type << " mirror " << mirror;
            if (c.brushType < 0)
                continue;
            EXPECT_EQ(records[0].operation, "GdipFillRectangle");
            EXPECT_EQ(records[0].brushType, c.brushType) << c.type;
            EXPECT_EQ(records[0].colors, c.colors) << c.type;
            ExpectRect(records[0], r, "the shape is R");
            if (c.gradientRect) {
                EXPECT_EQ(records[0].brushRect.X, g.X) << c.type;
                EXPECT_EQ(records[0].brushRect.Y, g.Y) << c.type;
                EXPECT_EQ(records[0].brushRect.Width, g.Width) << c.type;
                EXPECT_EQ(records[0].brushRect.Height, g.Height) << c.type;
            }
            // The line is one pixel high along the top edge of R and has the first colour at the
            // first opacity.
            if (expected == 2) {
                EXPECT_EQ(records[1].brushType, BrushTypeSolidColor);
                EXPECT_EQ(records[1].colors, std::vector<ARGB>{kC1});
                ExpectRect(records[1], MakeGPRectF(10, 10, 40, 1), "the mirror line");
            }
        }
    }
}

TEST_F(FillTest, OutlineUsesTheFirstOpacityAndDrawsAloneForUnfilledTypes) {
    for (const TAdvGradientType type : {gtRadial, gtPath, gtNone, gtSolid, gtVertical}) {
        TGradientFillParams p = Params(type);
        p.BorderColor = clLime;
        p.BorderWidth = 3;
        p.BorderStyle = DashStyleDot;
        const std::vector<GdipRecord> records = Fill(p);
        const bool filled = type == gtSolid || type == gtVertical;
        ASSERT_EQ(records.size(), filled ? 2u : 1u) << type;
        // The outline is drawn after any fill, so it is the last record for filled and unfilled
        // types alike.
        const GdipRecord& outline = records.back();
        EXPECT_EQ(outline.operation, "GdipDrawRectangle");
        // clLime is pure green, and its 0xC8 is Opacity = 200; OpacityTo = 100 has no part in it.
        EXPECT_EQ(outline.colors, std::vector<ARGB>{0xC800FF00}) << type;
        EXPECT_EQ(outline.penWidth, 3);
        EXPECT_EQ(outline.dashStyle, DashStyleDot);
        ExpectRect(outline, MakeGPRectF(10, 10, 40, 20), "the outline follows R");
    }
}

TEST_F(FillTest, APathIsFilledAndOutlinedInsteadOfTheRectangle) {
    TGPGraphicsPath path;
    // The ellipse's box is smaller than R, so the outline check below can tell the two apart.
    path.AddEllipse(12, 12, 20, 10);
    TGradientFillParams p = Params(gtVertical);
    p.Path = &path;
    p.UsePath = true;
    p.BorderColor = clBlack;
    const std::vector<GdipRecord> records = Fill(p);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].operation, "GdipFillPath");
    // 42 is the width of R plus 2, not that of the path, which is 20: the gradient still spans the
    // rectangle.
    EXPECT_EQ(records[0].brushRect.Width, 42);
    EXPECT_EQ(records[1].operation, "GdipDrawPath");
    ExpectRect(records[1], MakeGPRectF(12, 12, 20, 10), "the path's outline");
}

TEST_F(FillTest, VerticalFillRunsFromTheFirstColourAtTheTop) {
    TGradientFillParams p = Params(gtVertical);
    // Full opacity keeps the white or other ground from mixing into the colours that are read
    // back.
    p.Opacity = 255;
    p.OpacityTo = 255;
    FillGradientRect(p);
    // R runs from y = 10 to 30, so rows 11 and 28 lie near its ends, where one colour clearly
    // outweighs the other.
    EXPECT_GT(qRed(At(30, 11)), 200);
    EXPECT_GT(qBlue(At(30, 28)), 200);
}

}  // namespace
