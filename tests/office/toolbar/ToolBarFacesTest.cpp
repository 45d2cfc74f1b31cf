// The gradient button face: flat faces, the two halves on odd heights, border and focus
// outlines, the glyph beside the caption in its four places, and the drop-down part.
#include "office/toolbar/ToolBarFaces.h"

#include "office/toolbar/ToolBarColors.h"
#include "office/toolbar/ToolBarTextSupport.h"

#include "gdiplus/GDIPicture.h"
#include "platform/gdip/Recorder.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/ImageList.h"
#include "tests/kit/GdiplusSession.h"
#include "tests/kit/UiPixels.h"
#include "tests/platform/graphics/FakeTextMetrics.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using UiPixels::PixelAt;

// TColor keeps red in the lowest byte and blue in the third, so this one is red D0, green E0, blue
// F0. The test colours all differ, so a pixel or a recorded pen can be traced to the argument it
// came from.
constexpr TColor kGradientTop = TColor(0x00F0E0D0);
constexpr TColor kGradientTopTo = TColor(0x00E0C0A0);
constexpr TColor kGradientLow = TColor(0x00D0B090);
constexpr TColor kGradientLowTo = TColor(0x00F8F0E8);
constexpr TColor kGradientBorder = TColor(0x00806040);
// Full red in the low byte, the same colour as the PNG made from QColor(255, 0, 0) below, so one
// search finds glyphs from the list and from a picture.
constexpr TColor kGradientGlyphRed = TColor(0x000000FF);
// GDI+ brush kinds as recorded.
constexpr int kRecordedPathGradient = 3;
constexpr int kRecordedLinearGradient = 4;

// The top-left corner of the red pixels, or (-1, -1).
TPoint GradientRedCorner(const QImage& Image) {
    // Rows are scanned from the top and each row from the left, so the first hit lies in the
    // topmost row that has red. Callers must clear the bitmap between faces, or an older glyph is
    // found instead.
    for (int y = 0; y < Image.height(); ++y) {
        for (int x = 0; x < Image.width(); ++x) {
            if (PixelAt(Image, x, y) == kGradientGlyphRed) {
                int left = x;
                while (left > 0 && PixelAt(Image, left - 1, y) == kGradientGlyphRed) {
                    --left;
                }
                return {left, y};
            }
        }
    }
    return {-1, -1};
}

QByteArray GradientRedPng(int Width, int Height) {
    return UiPixels::SolidPng(Width, Height, QColor(255, 0, 0));
}

class GradientFace : public ::testing::Test {
protected:
    // The image list and the picture get the same 16 x 16 red square, so a face must place either
    // one at the same spot and the tests can share their expected points.
    GradientFace() : bitmap(160, 80), images(nullptr) {
        Clear();
        font.SetName(QStringLiteral("Arial"));
        font.SetSize(8);
        font.SetColor(clBlack);
        images.SetWidth(16);
        images.SetHeight(16);
        TBitmap cell(16, 16);
        cell.Canvas()->Brush()->SetColor(kGradientGlyphRed);
        cell.Canvas()->FillRect(TRect(0, 0, 16, 16));
        images.Add(&cell, nullptr);
        picture.LoadFromBytes(GradientRedPng(16, 16));
    }
    void Clear() {
        // The style is set again each time because drawing a face can leave the canvas brush at
        // bsClear, as the focus test checks, and the white fill needs a solid brush.
        bitmap.Canvas()->Brush()->SetStyle(bsSolid);
        bitmap.Canvas()->Brush()->SetColor(clWhite);
        bitmap.Canvas()->FillRect(TRect(0, 0, 160, 80));
    }
    TCanvas& Canvas() { return *bitmap.Canvas(); }
    // A face in the test colours with the given kinds.
    void Face(const TRect& R, TGDIPGradient Upper, TGDIPGradient Lower, const String& Caption,
              AdvToolBar::TGlyphPosition Position = AdvToolBar::gpLeft, bool DropDown = false,
              bool Split = false, bool Enabled = true, bool Bottom = false,
              TAntiAlias AntiAlias = aaClearType, TCustomImageList* List = nullptr,
              TGDIPPicture* Picture = nullptr, bool Focused = false) {
        // The order of arguments differs from this helper's own: Focused goes before Bottom, and
        // Picture before AntiAlias. The image index is 0 when a list is given and -1 when there is
        // none, so a face without List and Picture has no glyph.
        AdvToolBar::DrawGradientButton(Canvas(), R, kGradientTop, kGradientTopTo, kGradientLow,
                                       kGradientLowTo, kGradientBorder, Upper, Lower, Caption, font,
                                       List, List != nullptr ? 0 : -1, true, Position, DropDown,
                                       Split, Enabled, Focused, Bottom, Picture, AntiAlias, true);
    }

    // Comes before the bitmap and the picture so that GDI+ is running while they are built, used
    // and destroyed.
    GdiplusSession gdiplus;
    TBitmap bitmap;
    TFont font;
    TCustomImageList images;
    TGDIPPicture picture;
};

TEST_F(GradientFace, AFlatFaceIsOneFillAndABorderWhateverElseIsGiven) {
    const TRect r(10, 10, 70, 31);
    // Returns the whole bitmap after one face on a cleared ground, so two results are equal only
    // if both calls drew exactly the same pixels.
    const auto flat = [&](const String& Caption, TCustomImageList* List, TGDIPPicture* Picture,
                          bool DropDown) {
        Clear();
        // The upper gradient's end colour and the lower one's start colour are clNone, and that
        // makes the face flat even though a lower end colour and two gradient kinds are passed.
        AdvToolBar::DrawGradientButton(Canvas(), r, kGradientTop, clNone, clNone, kGradientLowTo,
                                       kGradientBorder, ggVertical, ggVertical, Caption, font, List,
                                       0, true, AdvToolBar::gpLeft, DropDown, true, true, true,
                                       false, Picture, aaClearType, false);
        return bitmap.ToImage();
    };
    const QImage plain = flat(String(), nullptr, nullptr, false);
    EXPECT_EQ(PixelAt(plain, 30, 20), kGradientTop);
    // Caption, image list, picture and drop-down part are all given at once and must not change a
    // single pixel.
    EXPECT_EQ(plain, flat(QStringLiteral("Caption"), &images, &picture, true));
    // Created after the comparison, so the records belong only to the one face drawn next.
    ScopedGdipRecorder recorder;
    flat(String(), nullptr, nullptr, false);
    const std::vector<GdipRecord> fills = recorder.RecordsOf("GdipFillRectangle");
    ASSERT_EQ(fills.size(), 1u);
    // The face's rectangle is 60 x 21 at (10, 10); the fill keeps that size but starts one pixel
    // further left.
    EXPECT_EQ(fills[0].geometry.boundingRect(), QRectF(9, 10, 60, 21));
    const std::vector<GdipRecord> outlines = recorder.RecordsOf("GdipDrawPath");
    ASSERT_EQ(outlines.size(), 1u);
    // Starts at x = 8 and is 61 wide, so the right side is at 69; the bottom is at 30. Both are
    // one less than the face's exclusive edges of 70 and 31.
    EXPECT_EQ(outlines[0].geometry.boundingRect(), QRectF(8, 10, 61, 20)) << "square border";
}

TEST_F(GradientFace, OnAnOddHeightTheLowerGradientTakesTheOddRow) {
    struct Case {
        TGDIPGradient kind;
        // Offset of the lower half from the face's top. Half of 21 rounds down to 10, which is
        // where the radial fill starts; the other kinds start one row later, at 11.
        int lowerTop;
        int brush;
    };
    const TRect r(10, 10, 70, 31);  // h = 21
    for (const Case c :
         {Case{ggRadial, 10, kRecordedPathGradient}, Case{ggVertical, 11, kRecordedLinearGradient},
          Case{ggDiagonalForward, 11, kRecordedLinearGradient}}) {
        SCOPED_TRACE(int(c.kind));
        // A new recorder for each case makes the indexes below start at 0 again.
        ScopedGdipRecorder recorder;
        Face(r, c.kind, c.kind, String());
        const std::vector<GdipRecord> fills = recorder.RecordsOf("GdipFillRectangle");
        ASSERT_EQ(fills.size(), 2u);
        EXPECT_EQ(fills[0].brushType, c.brush);
        // The lower half is recorded first. For the radial kind it starts at y = 10 + 10 = 20, for
        // the others at 21, and in both cases it is 11 rows high.
        EXPECT_EQ(fills[0].geometry.boundingRect(), QRectF(11, 10 + c.lowerTop, 59, 11));
        EXPECT_EQ(fills[1].brushType, c.brush);
        // The upper half starts one row inside the face and is 9 rows high, from 11 up to 20,
        // whatever the kind.
        EXPECT_EQ(fills[1].geometry.boundingRect(), QRectF(11, 11, 59, 9));
    }
}

TEST_F(GradientFace, FocusAddsTwoOutlinesInside) {
    ScopedGdipRecorder recorder;
    Face(TRect(10, 10, 70, 34), ggVertical, ggVertical, String(), AdvToolBar::gpLeft, false, false,
         true, false, aaClearType, nullptr, nullptr, true);
    const std::vector<GdipRecord> outlines = recorder.RecordsOf("GdipDrawPath");
    ASSERT_EQ(outlines.size(), 3u);
    EXPECT_EQ(outlines[0].colors.at(0), AdvToolBar::ColorToARGB(kGradientBorder));
    // Each outline sits one pixel inside the one before on every side, so its origin moves by 1
    // and its size shrinks by 2: 59 x 23 at 10, then 57 x 21 at 11, then 55 x 19 at 12.
    EXPECT_EQ(outlines[0].geometry.boundingRect(), QRectF(10, 10, 59, 23));
    EXPECT_EQ(outlines[1].colors.at(0), AdvToolBar::ColorToARGB(AdvToolBar::kFocusColor));
    // Dash style 0 is GDI+'s solid line; only the innermost outline is dotted.
    EXPECT_EQ(outlines[1].dashStyle, 0);
    EXPECT_EQ(outlines[1].geometry.boundingRect(), QRectF(11, 11, 57, 21));
    EXPECT_EQ(outlines[2].colors.at(0), AdvToolBar::ColorToARGB(AdvToolBar::kFocusDotColor));
    EXPECT_EQ(outlines[2].dashStyle, int(DashStyleDot));
    EXPECT_EQ(outlines[2].geometry.boundingRect(), QRectF(12, 12, 55, 19));
    // The caller's canvas keeps a clear brush after the call, so code that fills next has to set
    // the style first.
    EXPECT_EQ(Canvas().Brush()->Style(), bsClear);
}

// A 100 x 40 face at (20, 10) with "Print" beside a 16 x 16 glyph. With aaNone and the fake
// metrics the caption measures (20, 10, 50, 12).
struct GradientGlyphPlace {
    AdvToolBar::TGlyphPosition position;
    // Top-left corner of the glyph in bitmap coordinates.
    TPoint glyph;
    // The rectangle passed with the string, not the extent of the text drawn in it.
    QRectF layout;
};

TEST_F(GradientFace, TheGlyphGoesBesideTheCaptionInItsFourPlaces) {
    const FakeTextMetrics fake;
    const ScopedTextMetrics metrics(fake);
    const TRect r(20, 10, 120, 50);
    // Across the caption's direction the glyph is centred: y = 10 + (40 - 16) / 2 = 22 at the
    // sides, x = 20 + (100 - 16) / 2 = 62 above and below. Vertically the glyph, a gap of 2 and
    // the 12 high caption take 30 of 40, leaving 5 on top: the glyph is at 15 when above and at 10
    // + 5 + 12 + 2 = 29 when below.
    const std::vector<GradientGlyphPlace> places{
        {AdvToolBar::gpLeft, {12, 22}, QRectF(38, 10, 82, 40)},
        {AdvToolBar::gpTop, {62, 15}, QRectF(20, 26, 100, 22)},
        {AdvToolBar::gpRight, {89, 22}, QRectF(22, 10, 80, 40)},
        {AdvToolBar::gpBottom, {62, 29}, QRectF(20, 12, 100, 22)},
    };
    for (const GradientGlyphPlace& p : places) {
        SCOPED_TRACE(int(p.position));
        for (const bool fromPicture : {false, true}) {
            Clear();
            // Drawn with aaNone because the expected points rest on the fake measurements; the
            // list and the picture are never passed together.
            Face(r, ggVertical, ggVertical, QStringLiteral("Print"), p.position, false, false, true,
                 false, aaNone, fromPicture ? nullptr : &images, fromPicture ? &picture : nullptr);
            EXPECT_EQ(GradientRedCorner(bitmap.ToImage()), p.glyph)
                << (fromPicture ? "picture" : "list");
        }
        // The layouts are read in a second pass with aaClearType, where the caption shows up as a
        // GdipDrawString record. The glyph takes its 16 pixels and a margin of 2: at the left the
        // text starts at 20 + 16 + 2 = 38 and is 100 - 18 = 82 wide.
        ScopedGdipRecorder recorder;
        Face(r, ggVertical, ggVertical, QStringLiteral("Print"), p.position, false, false, true,
             false, aaClearType, &images);
        const std::vector<GdipRecord> strings = recorder.RecordsOf("GdipDrawString");
        ASSERT_EQ(strings.size(), 1u);
        EXPECT_EQ(strings[0].geometry.boundingRect(), p.layout);
        EXPECT_EQ(strings[0].text, QStringLiteral("Print"));
    }
}

TEST_F(GradientFace, AGlyphAloneIsCentredAndClampedAtTheCorner) {
    Face(TRect(20, 10, 60, 40), ggVertical, ggVertical, String(), AdvToolBar::gpLeft, false, false,
         true, false, aaClearType, &images);
    // Centred in 40 x 30: x = 20 + (40 - 16) / 2 = 32 and y = 10 + (30 - 16) / 2 = 17.
    EXPECT_EQ(GradientRedCorner(bitmap.ToImage()), TPoint(32, 17));
    Clear();
    Face(TRect(20, 10, 60, 40), ggVertical, ggVertical, String(), AdvToolBar::gpLeft, true, false,
         true, false, aaClearType, &images);
    // With 22 pixels taken off the width, x = 20 + (40 - 22 - 16) / 2 = 21; the height is not
    // affected.
    EXPECT_EQ(GradientRedCorner(bitmap.ToImage()), TPoint(21, 17))
        << "the drop-down part takes 14 + 8";
    Clear();
    TGDIPPicture wide;
    wide.LoadFromBytes(GradientRedPng(50, 50));
    Face(TRect(20, 10, 60, 40), ggVertical, ggVertical, String(), AdvToolBar::gpLeft, false, false,
         true, false, aaClearType, nullptr, &wide);
    // Centring a 50 x 50 picture in 40 x 30 would give (15, 0), outside the face, so the position
    // is held at the face's own corner.
    EXPECT_EQ(GradientRedCorner(bitmap.ToImage()), TPoint(20, 10));
}

TEST_F(GradientFace, TheDropDownArrowSitsInItsPart) {
    struct Case {
        bool bottom;
        bool split;
        bool enabled;
        TPoint arrow;
    };
    const TRect r(0, 0, 60, 21);
    // The four cases pair each place of the part with both values of split and enabled, so neither
    // the arrow's place nor its colour can depend on the split line being there.
    for (const Case c : {Case{false, false, true, {50, 10}}, Case{false, true, false, {50, 10}},
                         Case{true, true, true, {27, 13}}, Case{true, false, false, {27, 13}}}) {
        SCOPED_TRACE(testing::Message() << c.bottom << c.split << c.enabled);
        Clear();
        // No caption and no glyph are passed, so ink found around the arrow can come only from the
        // arrow.
        Face(r, ggVertical, ggVertical, String(), AdvToolBar::gpLeft, true, c.split, c.enabled,
             c.bottom);
        const QImage image = bitmap.ToImage();
        const TColor ink = c.enabled ? clBlack : AdvToolBar::kDisabledTextColor;
        const int x = c.arrow.X;
        const int y = c.arrow.Y;
        // The arrow is three rows, each centred under the last: 5 pixels wide, then 3, then 1. At
        // the right of this face that is x = 50 to 54 on row 10, 51 to 53 on row 11 and 52 on row
        // 12.
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(PixelAt(image, x + i, y), ink) << i;
        }
        for (int i = 1; i < 4; ++i) {
            EXPECT_EQ(PixelAt(image, x + i, y + 1), ink) << i;
        }
        EXPECT_EQ(PixelAt(image, x + 2, y + 2), ink);
        // The pixels just outside the shape must not be ink, or a plain filled block would pass
        // the checks above.
        EXPECT_NE(PixelAt(image, x - 1, y), ink);
        EXPECT_NE(PixelAt(image, x, y + 1), ink);
        EXPECT_NE(PixelAt(image, x + 5, y), ink) << "the line's end pixel is left out";
        // The part is 14 pixels deep, so its line is at x = 60 - 14 = 46 at the right and at y =
        // 21 - 14 = 7 at the bottom.
        const TPoint onSplit = c.bottom ? TPoint(30, 7) : TPoint(46, 10);
        // Compares two booleans, so it demands the border colour on a split face and rejects it on
        // one that is not split.
        EXPECT_EQ(PixelAt(image, onSplit.X, onSplit.Y) == kGradientBorder, c.split);
    }
}

}  // namespace
