// Drawing the GDI+ pictures: colour-keyed bitmaps, texture tiling (also through
// FillGradientRect), canvas drawing and a PNG with alpha on a test form.
#include "gdiplus/AdvGDIP.h"
#include "gdiplus/GDIPicture.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/ui/Application.h"
#include "platform/ui/CustomControl.h"
#include "platform/ui/Forms.h"
#include "tests/gdiplus/GdipCanvas.h"
#include "tests/gdiplus/PictureFiles.h"
#include "tests/gdiplus/PictureResources.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"

#include <QtGui/QPainter>

namespace {

using namespace PictureFiles;
using UiPixels::PixelIs;

// 10 x 10 green with a blue 5 x 5 block at the top left.
QByteArray GreenWithBlueBlock() {
    QImage image = Filled(10, 10, qRgb(0, 255, 0));
    // The painter is a temporary that ends with this statement, so painting is finished before
    // Encode reads the image.
    QPainter(&image).fillRect(0, 0, 5, 5, QColor(0, 0, 255));
    return Encode(image, "BMP");
}

template <typename P>
void Load(P& picture, const QByteArray& bytes) {
    // The stream ends with this function, so a picture drawn later by the test must not depend on
    // it.
    TMemoryStream stream;
    LoadInto(stream, bytes);
    picture.LoadFromStream(&stream);
}

class PictureDrawTest : public GdipCanvasTest {};

TEST_F(PictureDrawTest, TransparentBitmapKeysOutTheChosenColour) {
    struct Case {
        TTransparentMode mode;
        TColor keyed, kept;
    };
    // tmAuto keys the bottom-left pixel's colour; tmFixed the set colour.
    const Case cases[] = {{tmAuto, clLime, clBlue}, {tmFixed, clBlue, clLime}};
    for (const Case& c : cases) {
        // Both rows draw at the same place, so the first result has to go before white can stand
        // for a keyed-out pixel.
        image_.fill(Qt::white);
        TAdvGDIPPicture picture;
        Load(picture, GreenWithBlueBlock());
        picture.SetTransparent(true);
        picture.TransparentMode = c.mode;
        // Blue is set in both rows on purpose: under tmAuto it must be ignored, and the lime of
        // the bottom-left pixel is keyed out instead.
        picture.TransparentColor = clBlue;
        // The 10 x 10 picture is stretched by 2 into this 20 x 20 rectangle, so (22, 12) comes
        // from the blue block and (37, 27) from the green part near (8, 8).
        picture.GDIPDraw(&G(), TRect(20, 10, 40, 30));
        const TPoint blue(22, 12), green(37, 27);
        const TPoint keyed = c.keyed == clBlue ? blue : green;
        const TPoint kept = c.keyed == clBlue ? green : blue;
        EXPECT_TRUE(PixelIs(image_, keyed.X, keyed.Y, clWhite)) << c.mode;
        EXPECT_TRUE(PixelIs(image_, kept.X, kept.Y, c.kept)) << c.mode;
        EXPECT_EQ(picture.Width(), 10);
        // Keying out a colour does not count as alpha: the answer stays false although parts of
        // the picture were left undrawn.
        EXPECT_FALSE(picture.HasAlpha());
    }
}

TEST_F(PictureDrawTest, OpaqueBitmapIsDrawnWhole) {
    TAdvGDIPPicture picture;
    Load(picture, GreenWithBlueBlock());
    // Transparent is not set here, so the bottom-left colour must survive too.
    picture.GDIPDraw(&G(), MakeGPRectF(0, 0, 10, 10));
    EXPECT_TRUE(PixelIs(image_, 2, 2, clBlue));
    EXPECT_TRUE(PixelIs(image_, 8, 8, clLime));
}

TEST_F(PictureDrawTest, HintPictureDrawsAtItsOwnSizeOrScaled) {
    TGDIPPicture picture;
    Load(picture, Encode(Filled(10, 10, qRgb(0, 0, 255)), "PNG"));
    // At its own size the picture covers 5 to 14 on both axes, so 14 is the last drawn pixel and
    // 15 the first untouched one.
    picture.DrawImage(&G(), 5, 5);
    EXPECT_TRUE(PixelIs(image_, 14, 14, clBlue));
    EXPECT_TRUE(PixelIs(image_, 15, 15, clWhite));
    // The third and fourth numbers are a width and a height, not a corner: 50 + 30 = 80 and 5 + 20
    // = 25 are the first pixels outside.
    picture.DrawImageRect(&G(), 50, 5, 30, 20);
    EXPECT_TRUE(PixelIs(image_, 79, 24, clBlue));
    EXPECT_TRUE(PixelIs(image_, 80, 25, clWhite));
}

// A 4 x 4 tile, red at its top-left pixel, blue elsewhere.
QByteArray RedDotTile() {
    QImage image = Filled(4, 4, qRgb(0, 0, 255));
    image.setPixel(0, 0, qRgb(255, 0, 0));
    return Encode(image, "PNG");
}

TEST_F(PictureDrawTest, TextureRowTilesThePictureFromTheOrigin) {
    TAdvGDIPPicture picture;
    Load(picture, RedDotTile());
    TGradientFillParams p;
    p.Graphics = &G();
    // The corner (10, 10) is no multiple of the tile size 4. Tiles anchored to the rectangle would
    // put red at (10, 10), while tiles anchored to the canvas put the first red dot at (12, 12),
    // as the loop expects.
    p.R = MakeGPRectF(10, 10, 21, 21);
    p.GradientType = gtTexture;
    p.Picture = &picture;
    FillGradientRect(p);
    for (int y = 10; y < 30; ++y)
        for (int x = 10; x < 30; ++x)
            EXPECT_TRUE(PixelIs(image_, x, y, x % 4 == 0 && y % 4 == 0 ? clRed : clBlue))
                << x << "," << y;
    EXPECT_TRUE(PixelIs(image_, 5, 5, clWhite));

    // Through a path as well.
    TGPGraphicsPath path;
    // The path lies outside p.R, which still holds the first rectangle, so colour at (44, 4) shows
    // that the path decides the filled area. Both coordinates are multiples of 4, hence the red
    // dot.
    path.AddRectangle(MakeGPRectF(40, 0, 8, 8));
    p.UsePath = true;
    // The params hold a bare pointer, so the path has to live until FillGradientRect returns.
    p.Path = &path;
    FillGradientRect(p);
    EXPECT_TRUE(PixelIs(image_, 44, 4, clRed));
    EXPECT_TRUE(PixelIs(image_, 45, 4, clBlue));
}

TEST_F(PictureDrawTest, TextureRowWithoutPictureDrawsOnlyTheOutline) {
    TGradientFillParams p;
    p.Graphics = &G();
    p.R = MakeGPRectF(10, 10, 20, 20);
    // Picture is left unset: the inside must stay white, while the border is still drawn along the
    // top edge at y = 10.
    p.GradientType = gtTexture;
    p.BorderColor = clGreen;
    FillGradientRect(p);
    EXPECT_TRUE(PixelIs(image_, 20, 20, clWhite));
    EXPECT_TRUE(PixelIs(image_, 20, 10, clGreen));
}

TEST(PictureCanvasDraw, BitmapsThroughThePlatformBitmapOthersScaled) {
    // Declared first and so destroyed last, after the pictures made in the loop have released
    // their GDI+ objects.
    const GdiplusSession session;
    struct Case {
        const char* what;
        bool hintPicture;
        QByteArray bytes;
        TPoint white, blue;  // expected pixels after drawing into (0, 0, 20, 20)
    };
    const Case cases[] = {
        // At its own size, the bottom-left colour transparent.
        {"adv bitmap", false, GreenWithBlueBlock(), {8, 8}, {4, 4}},
        // Stretched, the bottom-left colour transparent.
        {"hint bitmap", true, GreenWithBlueBlock(), {18, 18}, {8, 8}},
        // Scaled through GDI+, nothing transparent: the bottom-right stays green.
        {"adv png", false, Encode(Filled(10, 10, qRgb(0, 0, 255)), "PNG"), {25, 25}, {18, 18}},
    };
    for (const Case& c : cases) {
        TBitmap target(30, 30);
        // A white ground makes a transparent pixel tell itself apart from both picture colours.
        target.Canvas()->Brush()->SetColor(clWhite);
        target.Canvas()->FillRect(TRect(0, 0, 30, 30));
        std::unique_ptr<TGDIPPictureBase> picture;
        if (c.hintPicture) {
            picture = std::make_unique<TGDIPPicture>();
        } else {
            picture = std::make_unique<TAdvGDIPPicture>();
        }
        picture->LoadFromBytes(c.bytes);
        // Goes through the base class, so the picture's own type and content choose the way of
        // drawing. Source pixel (8, 8) is keyed out at its own size, while the stretched picture
        // shows the same green area at (18, 18).
        target.Canvas()->StretchDraw(TRect(0, 0, 20, 20), picture.get());
        const QImage image = target.ToImage();
        EXPECT_TRUE(PixelIs(image, c.white.X, c.white.Y, clWhite)) << c.what;
        EXPECT_TRUE(PixelIs(image, c.blue.X, c.blue.Y, clBlue)) << c.what;
    }
}

class LogoPanel : public TCustomControl {
public:
    explicit LogoPanel(TComponent* owner) : TCustomControl(owner) {
        SetColor(clWhite);
        // Loads during construction, so the resources must be registered and GDI+ running before a
        // panel is made.
        picture_.LoadFromResourceName(QStringLiteral("LOGO"));
    }

protected:
    void Paint() override {
        // Built anew on each paint from the canvas handle of that moment, and gone when Paint
        // returns.
        TGPGraphics graphics(Canvas()->Handle());
        picture_.GDIPDraw(&graphics, TRect(10, 10, 50, 30));
    }

private:
    TAdvGDIPPicture picture_;
};

TEST(PictureOnForm, PngWithAlphaBlendsItsSoftEdgeIntoTheForm) {
    // Has to come before the panel is created, as its constructor looks up LOGO.
    PictureResources::Register();
    const GdiplusSession gdiplus;
    TApplication application;
    auto form = std::make_unique<TForm>(nullptr);
    form->SetBounds(0, 0, 100, 60);
    // The form owns the panel through the constructor argument and frees it, which is why a bare
    // pointer is enough here.
    auto* panel = new LogoPanel(form.get());
    panel->SetParent(form.get());
    panel->SetBounds(0, 0, 80, 40);
    UiInput::ShowForm(form.get());
    const QImage image = UiPixels::Render(panel);
    EXPECT_TRUE(PixelIs(image, 15, 20, clRed));
    // Red at half alpha over white.
    EXPECT_TRUE(PixelIs(image, 45, 20, RGB(255, 127, 127), 3));
    // The picture ends at x = 50, so this pixel shows the panel's own white.
    EXPECT_TRUE(PixelIs(image, 60, 20, clWhite));
}

}  // namespace
