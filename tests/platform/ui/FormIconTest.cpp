// The icons a form answers for (WM_GETICON), the class icons, and icon handles copied, drawn
// and destroyed.
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/GdiAccounting.h"
#include "platform/graphics/IconHandles.h"
#include "platform/graphics/ImageGraphic.h"
#include "platform/ui/Application.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/WindowApi.h"

#include "tests/kit/UiPixels.h"

#include <gtest/gtest.h>

namespace {

// One flat colour makes any sampled pixel enough to tell which icon was answered or drawn, even
// after scaling.
TIcon SolidIcon(int Size, QRgb Color) {
    QImage image(Size, Size, QImage::Format_ARGB32);
    image.fill(Color);
    TIcon icon;
    icon.SetImage(image);
    return icon;
}

// Returns 0 when the handle has no image. That cannot be confused with a colour from qRgb, whose
// alpha is always 255.
QRgb CentreOf(HICON Icon) {
    const QImage image = IconImage(Icon);
    return image.isNull() ? 0 : image.pixel(image.width() / 2, image.height() / 2);
}

TEST(FormIconTest, AFormAnswersItsOwnIconElseTheApplicationsForEveryKind) {
    TApplication app;
    // Blue for the program and red for the form, so the colour of an answer tells whose icon it
    // is.
    TIcon programIcon = SolidIcon(32, qRgb(0, 0, 255));
    app.SetIcon(&programIcon);
    TForm own(nullptr);
    TIcon formIcon = SolidIcon(32, qRgb(255, 0, 0));
    own.SetIcon(&formIcon);
    TForm plain(nullptr);

    for (const WPARAM kind : {ICON_SMALL, ICON_BIG, ICON_SMALL2}) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(CentreOf(HICON(own.Perform(WM_GETICON, kind))), qRgb(255, 0, 0));
        EXPECT_EQ(CentreOf(HICON(plain.Perform(WM_GETICON, kind))), qRgb(0, 0, 255))
            << "a form without an icon answers the application's";
    }
    EXPECT_EQ(GetClassLongPtr(own.Handle(), GCL_HICONSM), 0u) << "classes carry no icon here";
    EXPECT_EQ(GetClassLongPtr(own.Handle(), GCL_HICON), 0u);

    // Setting an empty icon takes the program's icon away, so the form without one has nothing
    // left to fall back on.
    TIcon none;
    app.SetIcon(&none);
    EXPECT_EQ(plain.Perform(WM_GETICON, ICON_SMALL), 0) << "neither has an icon";
}

TEST(FormIconTest, ACopyAtTheSmallSizeIsDrawnAndDestroyed) {
    // Counted before the first icon exists, so the later comparison covers just the handles made
    // here.
    const GdiObjectCounts before = LiveGdiObjects();
    TIcon icon = SolidIcon(32, qRgb(0, 128, 0));
    const int small = GetSystemMetrics(SM_CXSMICON);
    const HICON copy = CopyImage(icon.Handle(), IMAGE_ICON, small, small, 0);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(IconImage(copy).size(), QSize(16, 16));
    EXPECT_EQ(CopyImage(copy, 0, 16, 16, 0), nullptr) << "only icons are copied";

    TBitmap bitmap;
    bitmap.SetSize(40, 30);
    bitmap.Canvas()->Brush()->SetColor(clWhite);
    bitmap.Canvas()->FillRect(TRect(0, 0, 40, 30));
    // Drawn at (10, 5) with 16 x 16 pixels, the icon covers x 10 to 25 and y 5 to 20. The checks
    // take its two opposite corners and the first pixel beyond it each way, x = 26 and y = 21.
    ASSERT_TRUE(DrawIconEx(bitmap.Canvas()->Handle(), 10, 5, copy, 16, 16, 0, nullptr, DI_NORMAL));
    const QImage drawn = bitmap.ToImage();
    EXPECT_TRUE(UiPixels::PixelIs(drawn, 10, 5, TColor(0x008000)));
    EXPECT_TRUE(UiPixels::PixelIs(drawn, 25, 20, TColor(0x008000)));
    EXPECT_TRUE(UiPixels::PixelIs(drawn, 26, 5, clWhite)) << "16 wide";
    EXPECT_TRUE(UiPixels::PixelIs(drawn, 10, 21, clWhite)) << "16 high";

    // Once destroyed, the handle must be refused everywhere: a second destroy and a draw fail, and
    // its image is empty.
    EXPECT_TRUE(DestroyIcon(copy));
    EXPECT_FALSE(DestroyIcon(copy)) << "once";
    EXPECT_FALSE(DrawIconEx(bitmap.Canvas()->Handle(), 0, 0, copy, 16, 16, 0, nullptr, DI_NORMAL));
    EXPECT_EQ(IconImage(copy), QImage());
    EXPECT_EQ(LiveGdiObjects().icons, before.icons + 1) << "the icon's own handle remains";

    // Each TIcon needs its own handle, or destroying one icon's handle would take the other's
    // image with it.
    const TIcon copied = icon;
    ASSERT_NE(copied.Handle(), nullptr);
    EXPECT_NE(copied.Handle(), icon.Handle()) << "a copied icon has a handle of its own";
    EXPECT_EQ(CentreOf(copied.Handle()), qRgb(0, 128, 0));
}

// The expected menu bar is one pixel taller than its buttons, 20 against 19.
TEST(FormIconTest, MenuBarButtonMetrics) {
    EXPECT_EQ(GetSystemMetrics(SM_CXMENUSIZE), 19);
    EXPECT_EQ(GetSystemMetrics(SM_CYMENUSIZE), 19);
    EXPECT_EQ(GetSystemMetrics(SM_CYMENU), 20);
}

}  // namespace
