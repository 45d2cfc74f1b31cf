// The glyph of the face from an image list: centred without a caption, beside or above a
// caption by layout, and its disabled looks.
#include "gdiplus/GDIPicture.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/ImageGraphic.h"
#include "platform/graphics/ImageList.h"
#include "tests/office/glow/GlowForm.h"

#include <gtest/gtest.h>
#include <QtCore/QBuffer>

namespace {

using UiPixels::CountPixels;

// Shows a 100 x 41 button with a solid 16 x 16 red list image, renders it and finds the glyph by
// the bounds or the number of pixels in a pure colour. Red stands for the list image or the
// half-red PNG, blue for whatever a test sets against it, so the colour found tells which source
// was drawn. Tests change one or two properties and call Face again, which lets pending events run
// before it renders. The hooked button adds a glyph bitmap of its own and records the picture
// chosen for the state.
constexpr TColor kRed = 0x0000FF;
constexpr TColor kBlue = 0xFF0000;

QImage Solid(TColor Colour) {
    QImage image(16, 16, QImage::Format_ARGB32);
    // TColor keeps red in the low byte, so the channels are taken out one by one instead of
    // handing the number to QColor.
    image.fill(QColor(GetRValue(Colour), GetGValue(Colour), GetBValue(Colour)));
    return image;
}

QByteArray Png(const QImage& Image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    Image.save(&buffer, "PNG");
    return bytes;
}

// A 24 x 24 PNG: opaque red on the left half, fully transparent on the right.
QByteArray HalfRedPng() {
    QImage image(24, 24, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so the right half must be cleared explicitly to be
    // transparent.
    image.fill(Qt::transparent);
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 12; ++x) {
            image.setPixelColor(x, y, QColor(255, 0, 0));
        }
    }
    return Png(image);
}

// A glow button whose hooks give the glyph bitmap an image and note the chosen picture.
class HookedGlowButton : public RecordingGlowButton {
public:
    using RecordingGlowButton::RecordingGlowButton;

    QImage glyph;  // null: the hook leaves the 1 x 1 bitmap alone
    // The last picture the button passed to SelectPicture; null until it has done so.
    TGDIPPicture* selected = nullptr;

protected:
    void PrepareGlyphBitmap(TBitmap* Bitmap) override {
        if (!glyph.isNull()) {
            Bitmap->SetImage(glyph);
        }
    }
    // Only notes the pointer, so a test can tell two pictures with the same pixels apart.
    void SelectPicture(TGDIPPicture* Picture) override { selected = Picture; }
};

// Sets up the form first, since the image list and the button are created on it, and gives the
// button its image before it is shown. Each test therefore starts from an enabled button without a
// caption that draws list image 0.
class GlowGlyph : public GlowForm {
protected:
    void SetUp() override {
        GlowForm::SetUp();
        images = new TImageList(form_.get());
        images->AddImage(Solid(kRed));
        button = Place<HookedGlowButton>(10, 10, 100, 41);
        button->SetImages(images);
        button->SetImageIndex(0);
        Show();
    }
    QImage Face() {
        UiInput::ProcessEvents();
        return UiPixels::Render(button);
    }
    // The bounds of the red pixels.
    TRect RedBounds(const QImage& image) { return Bounds(image, kRed); }
    // The bounds of the pixels within Tolerance of Colour.
    TRect Bounds(const QImage& image, TColor Colour, int Tolerance = 0) {
        // Starts inside out so that the first match sets all four sides. Right and Bottom are one
        // past the last match: a single pixel at (5, 7) gives (5, 7, 6, 8). Without a match the
        // rectangle stays (1000, 1000, -1, -1), with a negative width.
        TRect r(1000, 1000, -1, -1);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (UiPixels::ColorsNear(UiPixels::PixelAt(image, x, y), Colour, Tolerance)) {
                    r = TRect(std::min(r.Left, x), std::min(r.Top, y), std::max(r.Right, x + 1),
                              std::max(r.Bottom, y + 1));
                }
            }
        }
        return r;
    }

    TImageList* images = nullptr;
    HookedGlowButton* button = nullptr;
};

TEST_F(GlowGlyph, CentredWithoutACaption) {
    // (100 - 16) / 2 = 42 across and (41 - 16) / 2 = 12 down, the half pixel dropped.
    EXPECT_EQ(RedBounds(Face()), TRect(42, 12, 58, 28));
    button->SetDropDownButton(true);
    // The content loses the 14-pixel part and 8 more for centring: (86 - 8 - 16) / 2.
    EXPECT_EQ(RedBounds(Face()), TRect(31, 12, 47, 28));
}

TEST_F(GlowGlyph, BesideOrAboveTheCaption) {
    button->SetCaption(QStringLiteral("Go"));
    const TRect left = RedBounds(Face());
    EXPECT_EQ(left.Width(), 16);
    EXPECT_EQ(left.Top, 12);
    EXPECT_LT(left.Right, 50) << "left of the caption's middle";
    // Above the caption the glyph no longer shares its row with the text, so it returns to the
    // centred column 42.
    button->SetLayout(blGlyphTop);
    button->SetHeight(60);
    const TRect top = RedBounds(Face());
    EXPECT_EQ(top.Left, 42) << "centred above";
    EXPECT_LT(top.Bottom, 40);
    button->SetLayout(blGlyphRightAdjusted);
    button->SetHeight(41);
    EXPECT_GT(RedBounds(Face()).Left, 60) << "at the right";
}

TEST_F(GlowGlyph, DisabledLooks) {
    button->SetEnabled(false);
    QImage image = Face();
    // The list image is still drawn, but greyed, so no pure red is left. A disabled list is used
    // with the same index and is drawn unchanged: all 256 pixels are pure blue.
    EXPECT_EQ(CountPixels(image, TRect(42, 12, 58, 28), kRed), 0) << "greyed";
    auto* disabled = new TImageList(form_.get());
    disabled->AddImage(Solid(kBlue));
    button->SetDisabledImages(disabled);
    image = Face();
    EXPECT_EQ(CountPixels(image, TRect(42, 12, 58, 28), kBlue), 16 * 16);
}

TEST_F(GlowGlyph, NoPictureDrawingLeavesItOut) {
    // The list and its index stay set; the flag alone suppresses the image.
    button->SetDefaultPicDrawing(false);
    EXPECT_EQ(CountPixels(Face(), TRect(0, 0, 100, 41), kRed), 0);
}

TEST_F(GlowGlyph, PictureWithAlphaWinsOverTheImageList) {
    TGDIPPicture picture;
    picture.LoadFromBytes(HalfRedPng());
    button->SetPicture(&picture);
    // Index -1 takes the list image away, so the red found below can only come from the PNG.
    button->SetImageIndex(-1);
    const QImage image = Face();
    // Centred: ((100 - 24) / 2, (41 - 24) / 2) = (38, 8); the right half shows the face.
    EXPECT_EQ(RedBounds(image), TRect(38, 8, 50, 32));
    // Column 55 falls in the picture's transparent half, columns 50 to 61.
    EXPECT_NE(UiPixels::PixelAt(image, 55, 20), kRed);
}

TEST_F(GlowGlyph, HookedGlyphBitmapWinsUnlessItIsOnePixel) {
    QImage blue = Solid(kBlue).scaled(20, 20);
    button->glyph = blue;
    QImage image = Face();
    // (100 - 20) / 2 = 40 and (41 - 20) / 2 = 10. The list image disappears altogether; it is not
    // drawn beneath.
    EXPECT_EQ(CountPixels(image, TRect(40, 10, 60, 30), kBlue), 20 * 20) << "centred";
    EXPECT_EQ(CountPixels(image, TRect(0, 0, 100, 41), kRed), 0);
    // A 1 x 1 bitmap counts as no glyph even though the hook supplied it, so the list image comes
    // back.
    button->glyph = Solid(kBlue).scaled(1, 1);
    image = Face();
    EXPECT_EQ(CountPixels(image, TRect(0, 0, 100, 41), kBlue), 0) << "a placeholder";
    EXPECT_EQ(CountPixels(image, TRect(42, 12, 58, 28), kRed), 16 * 16);
}

TEST_F(GlowGlyph, SelectPictureReceivesThePictureOfTheState) {
    TGDIPPicture picture;
    picture.LoadFromBytes(HalfRedPng());
    button->SetPicture(&picture);
    button->SetDisabledPicture(&picture);
    Face();
    // Both pictures hold the same PNG, so the check is on identity, against the button's own
    // getters.
    EXPECT_EQ(button->selected, button->Picture());
    button->SetEnabled(false);
    Face();
    EXPECT_EQ(button->selected, button->DisabledPicture());
}

TEST_F(GlowGlyph, IconReplacesThePictureWithoutACaption) {
    TGDIPPicture picture;
    picture.LoadFromBytes(HalfRedPng());
    button->SetPicture(&picture);
    auto icon = std::make_unique<TIcon>();
    icon->SetImage(Solid(kBlue));
    button->SetIcon(std::move(icon));
    QImage image = Face();
    EXPECT_GT(CountPixels(image, TRect(0, 0, 100, 41), kBlue), 0);
    EXPECT_EQ(CountPixels(image, TRect(0, 0, 100, 41), kRed), 0);
    // The icon stands in only while there is no caption; with one, the red picture is drawn and
    // the icon is not.
    button->SetCaption(QStringLiteral("Go"));
    image = Face();
    EXPECT_EQ(CountPixels(image, TRect(0, 0, 100, 41), kBlue), 0);
    EXPECT_GT(CountPixels(image, TRect(0, 0, 100, 41), kRed), 0) << "the picture beside it";
}

TEST_F(GlowGlyph, OverlappedTextDrawsOnlyTheGlyphBitmapAtItsPlaceUnderTheText) {
    button->SetCaption(QStringLiteral("Go"));
    button->glyph = Solid(kBlue).scaled(20, 20);
    // Measured before the text overlaps, as the reference for the glyph's place afterwards; the
    // width is asserted because later checks rest on it.
    const TRect beside = Bounds(Face(), kBlue);
    ASSERT_EQ(beside.Width(), 20);
    button->SetOverlappedText(true);
    QImage image = Face();
    EXPECT_EQ(Bounds(image, kBlue), beside) << "where the glyph goes beside the caption";
    // The caption is centred over the whole face, so its first letter lies on the glyph.
    EXPECT_GT(CountPixels(image, beside, clBlack, 96), 0) << "the text over the glyph";
    // Without a hooked image nothing takes the glyph's place: this mode does not fall back to the
    // list image.
    button->glyph = QImage();
    image = Face();
    EXPECT_EQ(CountPixels(image, TRect(0, 0, 100, 41), kRed), 0) << "no list image";
    EXPECT_EQ(CountPixels(image, TRect(0, 0, 100, 41), kBlue), 0);
}

TEST_F(GlowGlyph, MarginMovesTheAdjustedTextAndGlyphRight) {
    button->SetCaption(QStringLiteral("Go"));
    button->SetLayout(blGlyphLeftAdjusted);
    button->SetMarginHorz(0);
    QImage image = Face();
    const TRect glyph = RedBounds(image);
    // Anti-aliased letters are seldom pure black, hence the tolerance of 96; the red glyph stays
    // outside it.
    const TRect text = Bounds(image, clBlack, 96);
    button->SetMarginHorz(5);
    image = Face();
    // Compared with the positions at margin 0, so the result doesn't depend on the width of the
    // font.
    EXPECT_EQ(RedBounds(image).Left, glyph.Left + 5);
    EXPECT_EQ(Bounds(image, clBlack, 96).Left, text.Left + 5);
}

TEST_F(GlowGlyph, SmallSizeStateDrawsTheListImageInsteadOfThePicture) {
    TGDIPPicture picture;
    // Blue at 24 x 24, so both colour and width tell it from the red 16-pixel list image.
    picture.LoadFromBytes(Png(Solid(kBlue).scaled(24, 24)));
    button->SetPicture(&picture);
    button->SetCaption(QStringLiteral("Go"));
    EXPECT_GT(CountPixels(Face(), TRect(0, 0, 100, 41), kBlue), 0) << "large: the picture";
    button->SetAutoSize(true);
    button->SetButtonSizeState(bsGlyph);
    QImage image = Face();
    EXPECT_EQ(CountPixels(image, TRect(0, 0, 100, 41), kBlue), 0);
    EXPECT_EQ(RedBounds(image).Width(), 16);
    // With no list image to prefer, the picture is used again but shrunk from 24 to 16 pixels.
    button->SetImageIndex(-1);
    image = Face();
    EXPECT_EQ(Bounds(image, kBlue).Width(), 16) << "without a list image: the picture, 16 wide";
}

}  // namespace
