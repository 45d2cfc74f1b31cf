// Pictures and list images through their stream copies: the colour key of bitmaps, list images
// through GDI+ on a glass quick access toolbar, a copy whose memory cannot be had, a copy
// shorter than the picture, and a picture drawn into a placeholder glyph bitmap.
#include "gdiplus/AdvGDIPGraphics.h"
#include "gdiplus/AdvGDIPTypes.h"
#include "gdiplus/GDIPicture.h"
#include "office/glow/GlowPictures.h"
#include "platform/core/Exception.h"
#include "platform/core/GlobalMemory.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/ImageList.h"
#include "tests/office/glow/GlowForm.h"

#include <gtest/gtest.h>
#include <QtCore/QBuffer>

#include <functional>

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

// The toolbar a glass quick access bar puts its buttons on, known by its class name; a stand-in
// of its own scope, since the real one takes only a ribbon as its parent.
namespace standin {
class TAdvQuickAccessToolBar : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
};
}  // namespace standin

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
    auto* bar = new standin::TAdvQuickAccessToolBar(form_.get());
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

// A picture whose saved copy loses the padding its bytes end with: the copy is a whole PNG,
// but shorter than the picture.
class ShortSavingPicture : public TGDIPPicture {
public:
    static constexpr int kPadding = 16;
    QByteArray SaveToBytes() const override {
        return TGDIPPicture::SaveToBytes().chopped(kPadding);
    }
};

class GlowPictureHelpers : public ::testing::Test {
protected:
    // The helper's drawing on a white 40 x 40 bitmap.
    QImage Drawn(const std::function<void(TGPGraphics&, TCanvas*)>& Draw) {
        TBitmap bitmap;
        bitmap.SetSize(40, 40);
        bitmap.Canvas()->Brush()->SetColor(clWhite);
        bitmap.Canvas()->FillRect(TRect(0, 0, 40, 40));
        {
            TGPGraphics graphics(bitmap.Canvas()->Handle());
            Draw(graphics, bitmap.Canvas());
        }
        return bitmap.ToImage();
    }

    GdiplusSession gdiplus;
};

TEST_F(GlowPictureHelpers, AShortStreamDrawsNothing) {
    const QByteArray padded =
        Encoded(FramedRed(24), "PNG") + QByteArray(ShortSavingPicture::kPadding, '\0');
    TGDIPPicture full;
    full.LoadFromBytes(padded);
    ShortSavingPicture shortened;
    shortened.LoadFromBytes(padded);
    ASSERT_FALSE(QImage::fromData(shortened.SaveToBytes()).isNull()) << "the short copy is whole";
    const std::function<void(TGPGraphics&, TCanvas*, TGDIPPicture*)> helpers[] = {
        [](TGPGraphics& g, TCanvas*, TGDIPPicture* p) {
            DrawGDIPPictureAt(g, TPoint(8, 8), p, 0, 0);
        },
        [](TGPGraphics& g, TCanvas* c, TGDIPPicture* p) {
            DrawGDIPPicture(g, c, TRect(8, 8, 32, 32), p);
        },
    };
    for (const auto& helper : helpers) {
        const auto red = [&](TGDIPPicture* picture) {
            return CountPixels(Drawn([&](TGPGraphics& g, TCanvas* c) { helper(g, c, picture); }),
                               TRect(0, 0, 40, 40), kKeyRed);
        };
        EXPECT_EQ(red(&full), 20 * 20) << "the same bytes, copied whole";
        EXPECT_EQ(red(&shortened), 0);
    }
}

TEST_F(GlowPictureHelpers, PictureIntoAPlaceholderGlyphBitmap) {
    TGDIPPicture picture;
    picture.LoadFromBytes(Encoded(FramedRed(24), "PNG"));
    TBitmap placeholder;
    placeholder.SetSize(1, 1);
    DrawPictureIntoGlyphBitmap(&placeholder, &picture);
    ASSERT_EQ(TPoint(placeholder.Width(), placeholder.Height()), TPoint(24, 24));
    EXPECT_EQ(CountPixels(placeholder.ToImage(), TRect(2, 2, 22, 22), kKeyRed), 20 * 20);
    TBitmap hooked;
    hooked.SetSize(2, 1);
    DrawPictureIntoGlyphBitmap(&hooked, &picture);
    EXPECT_EQ(TPoint(hooked.Width(), hooked.Height()), TPoint(2, 1)) << "the hook's own bitmap";
    TGDIPPicture empty;
    DrawPictureIntoGlyphBitmap(&placeholder, &empty);
    EXPECT_EQ(placeholder.Width(), 24);
}

}  // namespace
