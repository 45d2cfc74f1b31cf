// The toolbar unit's GDI+ image drawing: colour keys of bitmaps, PNGs and list images, and
// what a failed copy into global memory does.
#include "office/toolbar/ToolBarImages.h"

#include "platform/core/Exception.h"
#include "platform/core/GlobalMemory.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/ImageGraphic.h"
#include "platform/graphics/ImageList.h"
#include "tests/kit/GdiplusSession.h"
#include "tests/kit/UiPixels.h"

#include <gtest/gtest.h>

namespace {

using UiPixels::PixelIs;

constexpr TColor kImageMagenta = TColor(0x00FF00FF);
// A TColor keeps red in its low byte and blue in its high one, so 0x00FF0000 is blue and
// 0x0000FF00 is lime.
constexpr TColor kImageBlue = TColor(0x00FF0000);
constexpr TColor kImageLime = TColor(0x0000FF00);
constexpr TColor kImageGround = TColor(0x00FFFFFF);

// An 8 x 8 picture of Outer with a 4 x 4 square of Inner in its middle.
QImage FramedSquareImage(TColor Outer, TColor Inner) {
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(QColor(GetRValue(Outer), GetGValue(Outer), GetBValue(Outer)));
    // Rows and columns 2 to 5 are Inner. Drawn at (2, 2), the picture shows its frame at (2, 2)
    // and its square at (5, 5), which is source pixel (3, 3).
    for (int y = 2; y < 6; ++y) {
        for (int x = 2; x < 6; ++x) {
            image.setPixelColor(x, y, QColor(GetRValue(Inner), GetGValue(Inner), GetBValue(Inner)));
        }
    }
    return image;
}

class ToolBarImages : public ::testing::Test {
protected:
    // The whole target starts in the ground colour, so a pixel that is keyed out, or never drawn,
    // still reads as ground.
    ToolBarImages() {
        target.SetSize(40, 20);
        target.Canvas()->Brush()->SetColor(kImageGround);
        target.Canvas()->FillRect(TRect(0, 0, 40, 20));
        bitmap.SetImage(FramedSquareImage(kImageMagenta, kImageBlue));
    }
    QImage Drawn() { return target.ToImage(); }

    // Declared before the bitmaps, so the GDI+ session starts before they are built and ends after
    // they are destroyed.
    GdiplusSession gdiplus;
    TBitmap target;
    TBitmap bitmap;
};

TEST_F(ToolBarImages, ABitmapLosesItsTopLeftColourOnlyWhenTransparent) {
    // The same bitmap is drawn twice, side by side: keyed at x 2 and unkeyed at x 20. Source pixel
    // (0, 0) lands on (2, 2) and on (20, 2), and only the first shows the ground.
    AdvToolBar::DrawGraphicGDIP(nullptr, target.Canvas(), TPoint(2, 2), &bitmap, true);
    AdvToolBar::DrawGraphicGDIP(nullptr, target.Canvas(), TPoint(20, 2), &bitmap, false);
    const QImage image = Drawn();
    EXPECT_TRUE(PixelIs(image, 2, 2, kImageGround));
    EXPECT_TRUE(PixelIs(image, 5, 5, kImageBlue));
    EXPECT_TRUE(PixelIs(image, 20, 2, kImageMagenta));
    EXPECT_TRUE(PixelIs(image, 23, 5, kImageBlue));
}

TEST_F(ToolBarImages, APngIsNeverKeyed) {
    TPngImage png;
    png.SetImage(FramedSquareImage(kImageMagenta, kImageBlue));
    // Transparency is asked for, as in the keyed bitmap case, yet the magenta frame must stay: the
    // kind of graphic decides, not the flag alone.
    AdvToolBar::DrawGraphicGDIP(nullptr, target.Canvas(), TPoint(2, 2), &png, true);
    const QImage image = Drawn();
    EXPECT_TRUE(PixelIs(image, 2, 2, kImageMagenta));
    EXPECT_TRUE(PixelIs(image, 5, 5, kImageBlue));
}

TEST_F(ToolBarImages, NothingIsDrawnWithoutAnImageOrAPlaceToDrawOn) {
    AdvToolBar::DrawGraphicGDIP(nullptr, nullptr, TPoint(2, 2), &bitmap, false);
    AdvToolBar::DrawGraphicGDIP(nullptr, target.Canvas(), TPoint(2, 2), nullptr, false);
    // A bitmap without a size has no top-left pixel to take the key from, so the transparent path
    // has to cope with that too.
    TBitmap empty;
    AdvToolBar::DrawGraphicGDIP(nullptr, target.Canvas(), TPoint(2, 2), &empty, true);
    TImageList list(nullptr);
    AdvToolBar::DrawImageListImageGDIP(nullptr, target.Canvas(), TPoint(2, 2), &list, -1, true);
    AdvToolBar::DrawImageListImageGDIP(nullptr, target.Canvas(), TPoint(2, 2), nullptr, 0, true);
    // All 800 pixels must still be ground, which checks the calls that had a canvas together. The
    // call with a null canvas only has to return.
    EXPECT_EQ(UiPixels::CountPixels(Drawn(), TRect(0, 0, 40, 20), kImageGround), 40 * 20);
}

TEST_F(ToolBarImages, AListImageIsKeyedOnItsBottomLeftPixel) {
    TImageList list(nullptr);
    // The list's image size equals the picture's, so adding the picture makes exactly one image,
    // at index 0.
    list.SetWidth(8);
    list.SetHeight(8);
    QImage picture = FramedSquareImage(kImageLime, kImageBlue);
    picture.setPixelColor(0, 0, QColor(255, 0, 255));  // the top-left pixel is not the key
    TBitmap image;
    image.SetImage(picture);
    ASSERT_EQ(list.Add(&image, nullptr), 0);
    AdvToolBar::DrawImageListImageGDIP(nullptr, target.Canvas(), TPoint(2, 2), &list, 0, true);
    const QImage drawn = Drawn();
    // Target pixel (2, 9) is source pixel (0, 7), the bottom-left corner. Its lime is the key, so
    // the magenta put at source (0, 0) is drawn.
    EXPECT_TRUE(PixelIs(drawn, 2, 9, kImageGround)) << "the bottom-left colour is keyed out";
    EXPECT_TRUE(PixelIs(drawn, 5, 5, kImageBlue));
    EXPECT_TRUE(PixelIs(drawn, 2, 2, kImageMagenta));
}

TEST_F(ToolBarImages, AFailedAllocationRaisesAndDrawsNothing) {
    TImageList list(nullptr);
    list.SetWidth(8);
    list.SetHeight(8);
    // The list is filled before the failure guard exists, so only the drawing calls meet the
    // failing allocation.
    list.Add(&bitmap, nullptr);
    const ScopedGlobalAllocFailure failing;
    for (const bool fromList : {false, true}) {
        try {
            if (fromList) {
                AdvToolBar::DrawImageListImageGDIP(nullptr, target.Canvas(), TPoint(2, 2), &list, 0,
                                                   true);
            } else {
                AdvToolBar::DrawGraphicGDIP(nullptr, target.Canvas(), TPoint(2, 2), &bitmap, false);
            }
            // Reached only when the drawing call returned without raising.
            ADD_FAILURE() << "no error, from the list: " << fromList;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Could not allocate memory for image"));
        }
    }
    EXPECT_EQ(UiPixels::CountPixels(Drawn(), TRect(0, 0, 40, 20), kImageGround), 40 * 20);
}

}  // namespace
