// Pictures and list images through their stream copies: the colour key of bitmaps, list images
// through GDI+ on a glass quick access toolbar, and a copy whose memory cannot be had.
#include "gdiplus/AdvGDIPTypes.h"
#include "gdiplus/GDIPicture.h"
#include "platform/core/Exception.h"
#include "platform/core/GlobalMemory.h"
#include "platform/graphics/ImageList.h"
#include "tests/office/glow/GlowForm.h"

#include <gtest/gtest.h>
#include <QtCore/QBuffer>

namespace {

using UiPixels::CountPixels;

constexpr TColor kKeyRed = 0x0000FF;
constexpr TColor kKeyGreen = 0x00FF00;

// 24 x 24 in red with a green frame: the bottom-left pixel (green) is the colour key.
QImage FramedRed(int Size) {
    QImage image(Size, Size, QImage::Format_RGB32);
    image.fill(QColor(0, 255, 0));
    for (int y = 2; y < Size - 2; ++y) {
        for (int x = 2; x < Size - 2; ++x) {
            image.setPixelColor(x, y, QColor(255, 0, 0));
        }
    }
    return image;
}

QByteArray Encoded(const QImage& Image, const char* Format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    Image.save(&buffer, Format);
    return bytes;
}

// The toolbar a glass quick access bar puts its buttons on, by its class name.
class TAdvQuickAccessToolBar : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
};

class GlowPictures : public GlowForm {
protected:
    void SetUp() override {
        GlowForm::SetUp();
        button = Place(10, 10, 100, 41);
    }
    QImage Face() {
        UiInput::ProcessEvents();
        return UiPixels::Render(button);
    }
    void UsePicture(const char* Format) {
        picture.LoadFromBytes(Encoded(FramedRed(24), Format));
        button->SetPicture(&picture);
    }

    TGDIPPicture picture;
    RecordingGlowButton* button = nullptr;
};

TEST_F(GlowPictures, BitmapIsKeyedOnItsBottomLeftPixelAndPngIsNot) {
    Show();
    UsePicture("BMP");
    QImage image = Face();
    // Centred at ((100 - 24) / 2, (41 - 24) / 2) = (38, 8); the red inside from (40, 10).
    EXPECT_EQ(CountPixels(image, TRect(40, 10, 60, 30), kKeyRed), 20 * 20);
    EXPECT_EQ(CountPixels(image, TRect(0, 0, 100, 41), kKeyGreen), 0) << "keyed out";
    UsePicture("PNG");
    image = Face();
    EXPECT_EQ(CountPixels(image, TRect(40, 10, 60, 30), kKeyRed), 20 * 20);
    EXPECT_GT(CountPixels(image, TRect(38, 8, 62, 32), kKeyGreen), 0) << "drawn as it is";
}

TEST_F(GlowPictures, ListImageGoesThroughGdipOnAGlassQuickAccessToolBar) {
    auto* bar = new TAdvQuickAccessToolBar(form_.get());
    bar->SetParent(form_.get());
    bar->SetBounds(0, 0, 200, 60);
    button->SetParent(bar);
    auto* images = new TImageList(form_.get());
    images->SetWidth(24);
    images->SetHeight(24);
    images->AddImage(FramedRed(24));
    button->SetImages(images);
    button->SetImageIndex(0);
    Show();
    // Off glass the list draws its image as it is, frame and all.
    EXPECT_GT(CountPixels(Face(), TRect(0, 0, 100, 41), kKeyGreen), 0);
    SetGlassTabsFlag(true);
    SetWin7ScenicRibbonFlag(true);
    button->Invalidate();
    const QImage image = Face();
    SetGlassTabsFlag(false);
    SetWin7ScenicRibbonFlag(false);
    EXPECT_EQ(CountPixels(image, TRect(40, 10, 60, 30), kKeyRed), 20 * 20);
    EXPECT_EQ(CountPixels(image, TRect(0, 0, 100, 41), kKeyGreen), 0) << "keyed out";
}

TEST_F(GlowPictures, FailedImageMemoryAbandonsThePaintButNotTheNextOne) {
    Show();
    UsePicture("PNG");
    {
        const ScopedGlobalAllocFailure failing;
        try {
            UiPixels::PaintIntoMemory(button);
            ADD_FAILURE() << "the paint went on";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Could not allocate memory for image"));
        }
    }
    EXPECT_EQ(CountPixels(UiPixels::PaintIntoMemory(button), TRect(40, 10, 60, 30), kKeyRed),
              20 * 20)
        << "the paint guard was released";
}

}  // namespace
