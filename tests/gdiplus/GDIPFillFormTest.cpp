// What a user sees: a panel fill with mirror, shadow and border, and a progress bar at 37 %
// with its text, painted on one surface and checked at sampled pixels.
#include "gdiplus/GDIPProgress.h"
#include "tests/gdiplus/GdipCanvas.h"

namespace {

class FillFormTest : public GdipCanvasTest {
protected:
    FillFormTest() : GdipCanvasTest(340, 260) {}
};

TEST_F(FillFormTest, PanelAndProgressLookRight) {
    TGDIPFill panel;
    panel.SetColor(0xFCE1CB);
    panel.SetColorTo(0xF0C6A2);
    panel.SetColorMirror(0xE9B48D);
    panel.SetColorMirrorTo(0xFCE1CB);
    panel.SetGradientMirrorType(gtVertical);
    panel.SetRounding(10);
    panel.SetShadowOffset(10);
    panel.SetShadowColor(clBlack);
    panel.SetBorderColor(0xE3B28D);
    panel.Fill(&G(), MakeGPRectF(10, 10, 300, 200));

    TGDIPProgress progress;
    progress.BackGroundFill()->SetColor(clWhite);
    progress.BackGroundFill()->SetColorTo(clSilver);
    progress.ProgressFill()->SetColor(clNavy);
    progress.ProgressFill()->SetColorTo(clNavy);
    progress.SetValueVisible(true);
    progress.SetValueType(vtPercentage);
    progress.Font()->SetColor(clNavy);
    progress.ProgressFont()->SetColor(clYellow);
    progress.SetOverlays(false);
    progress.SetShadows(false);
    progress.Draw(&G(), TRect(20, 225, 304, 247), 0, 100, 37, pbdHorizontal);

    // Panel: the upper half's colour near the top, the mirror half's below the middle.
    const QRgb upper = At(150, 30);
    EXPECT_NEAR(qRed(upper), 0xCB, 12);
    EXPECT_NEAR(qGreen(upper), 0xE1, 12);
    EXPECT_NEAR(qBlue(upper), 0xFC, 12);
    const QRgb lower = At(150, 120);
    EXPECT_LT(qRed(lower), qRed(upper));
    // Shadow to the right of the shrunk panel, darker than the white page.
    EXPECT_LT(qRed(At(304, 150)), 240);
    // Border colour on the top edge.
    EXPECT_NEAR(qRed(At(150, 10)), 0x8D, 40);
    // Progress: navy inside the progress part, light after it; the text "37%" is drawn in
    // the font colour past the part (the part ends before the text's middle).
    EXPECT_EQ(At(40, 236) & 0xFFFFFF, 0x000080u);
    EXPECT_GT(qRed(At(250, 236)), 150);
    bool navyText = false;
    for (int x = 140; x < 190; ++x)
        for (int y = 228; y < 246; ++y)
            navyText = navyText || (qBlue(At(x, y)) > 100 && qRed(At(x, y)) < 80);
    EXPECT_TRUE(navyText);
}

}  // namespace
