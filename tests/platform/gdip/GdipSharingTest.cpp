// GDI and GDI+ on one paint of a windowless control.
#include "platform/gdip/Gdiplus.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Gdi.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Forms.h"
#include "tests/kit/GdiplusSession.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"

#include <gtest/gtest.h>

using UiPixels::PixelIs;

namespace {

// Paints yellow by GDI, then a rotated, anti-aliased, clipped blue bar by GDI+ with a green
// GDI mark through the graphics' own context in between, then a red GDI bar.
class MixedPainter : public TGraphicControl {
public:
    explicit MixedPainter(TComponent* owner) : TGraphicControl(owner) {}

protected:
    void Paint() override {
        TCanvas* canvas = Canvas();
        canvas->Brush()->SetColor(clYellow);
        canvas->FillRect(TRect(0, 0, Width(), Height()));

        GpGraphics* graphics = nullptr;
        GdipCreateFromHDC(canvas->Handle(), &graphics);
        GdipSetSmoothingMode(graphics, SmoothingModeAntiAlias);
        GdipSetClipRect(graphics, 0, 0, 30, 40, CombineModeReplace);
        GdipTranslateWorldTransform(graphics, 15, 20, MatrixOrderPrepend);
        GdipRotateWorldTransform(graphics, 30, MatrixOrderPrepend);
        GpSolidFill* blue = nullptr;
        GdipCreateSolidFill(0xFF0000FF, &blue);
        GdipFillRectangle(graphics, blue, -100, -4, 200, 8);
        GdipDeleteBrush(blue);

        HDC dc = nullptr;
        GdipGetDC(graphics, &dc);
        const HBRUSH green = CreateSolidBrush(0x00FF00);
        const RECT mark{40, 2, 50, 8};
        ::FillRect(dc, &mark, green);
        DeleteObject(green);
        GdipReleaseDC(graphics, dc);
        GdipDeleteGraphics(graphics);

        canvas->Brush()->SetColor(clRed);
        canvas->FillRect(TRect(5, 30, 55, 38));
    }
};

TEST(GdipSharingTest, GdiAndGdiPlusShareAWindowlessControlsPaint) {
    GdiplusSession session;
    auto form = std::make_unique<TForm>(nullptr);
    form->SetBounds(100, 100, 200, 150);
    form->SetColor(clWhite);
    auto* control = new MixedPainter(form.get());
    control->SetParent(form.get());
    control->SetBoundsRect(TRect(20, 20, 80, 60));
    UiInput::ShowForm(form.get());
    const QImage image = UiPixels::Render(form.get());

    // The last GDI bar: crisp, unrotated and not clipped by the GDI+ clip.
    EXPECT_TRUE(PixelIs(image, 25, 50, clRed));
    EXPECT_TRUE(PixelIs(image, 74, 57, clRed));
    EXPECT_TRUE(PixelIs(image, 24, 53, clYellow));
    EXPECT_TRUE(PixelIs(image, 75, 53, clYellow));
    EXPECT_TRUE(PixelIs(image, 50, 49, clYellow));
    EXPECT_TRUE(PixelIs(image, 50, 58, clYellow));
    // The graphics' context drew at the control's offset.
    EXPECT_TRUE(PixelIs(image, 65, 25, clLime));
    // The blue bar runs through the control's centre-left at its offset, rotated, and stays
    // inside the GDI+ clip and the control's bounds.
    EXPECT_TRUE(PixelIs(image, 35, 40, clBlue, 8));
    int blueOutside = 0, blueInside = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const TColor c = UiPixels::PixelAt(image, x, y);
            const bool bluish = (c & 0xFF) < 0x80 && ((c >> 16) & 0xFF) > 0x80;
            if (!bluish)
                continue;
            (x >= 20 && x < 50 && y >= 20 && y < 60 ? blueInside : blueOutside)++;
        }
    }
    EXPECT_EQ(blueOutside, 0);
    EXPECT_GT(blueInside, 100);
    // Rotated clockwise: the bar runs down to the right, so it is lower at the clip's right edge.
    EXPECT_TRUE(PixelIs(image, 48, 49, clBlue, 40) || PixelIs(image, 48, 50, clBlue, 40));
    // Anti-aliased: some edge pixels are blends of blue and yellow.
    int blends = 0;
    for (int y = 20; y < 60; ++y)
        for (int x = 20; x < 50; ++x) {
            const TColor c = UiPixels::PixelAt(image, x, y);
            blends += (c & 0xFF) > 0x20 && (c & 0xFF) < 0xE0;
        }
    EXPECT_GT(blends, 5);
}

}  // namespace
