// The Vista button face: segment borders, split shading, focus, the glyph and caption layouts,
// the returned size, measuring without painting, and the highlighted drop-down arrow.
#include "office/toolbar/VistaButtonFace.h"

#include "office/toolbar/ToolBarColors.h"
#include "office/toolbar/ToolBarFaces.h"

#include "platform/gdip/Recorder.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/ImageList.h"
#include "tests/kit/GdiplusSession.h"
#include "tests/kit/UiPixels.h"
#include "tests/platform/graphics/FakeTextMetrics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using UiPixels::ColorsNear;
using UiPixels::PixelAt;

// The values are laid out as 0x00BBGGRR, so kVistaUpper has red C8 and blue E8, and kVistaGlyph is
// pure red. No other colour set here equals that red, which lets a test find the glyph by colour
// alone.
constexpr TColor kVistaUpper = TColor(0x00E8D8C8);
constexpr TColor kVistaLower = TColor(0x00C8B8A8);
constexpr TColor kVistaBorder = TColor(0x00000000);
constexpr TColor kVistaGlyph = TColor(0x000000FF);

// The scan goes row by row from the top, so for a solid square the first hit is its top-left
// corner. With no glyph pixel at all it returns (-1, -1), a point no pixel can have.
TPoint VistaRedCorner(const QImage& Image) {
    for (int y = 0; y < Image.height(); ++y) {
        for (int x = 0; x < Image.width(); ++x) {
            if (PixelAt(Image, x, y) == kVistaGlyph) {
                return {x, y};
            }
        }
    }
    return {-1, -1};
}

// Holds one face and the bitmap it is painted on; a test changes fields of the face and calls
// Paint. The face's rectangle is 80 by 30 with exclusive right and bottom, so its last column is
// 99 and its last row 39, the numbers the pixel checks use.
class VistaFace : public ::testing::Test {
protected:
    VistaFace() : bitmap(160, 80), images(nullptr) {
        Clear();
        font.SetName(QStringLiteral("Arial"));
        font.SetSize(8);
        font.SetColor(clBlack);
        images.SetWidth(16);
        images.SetHeight(16);
        TBitmap cell(16, 16);
        cell.Canvas()->Brush()->SetColor(kVistaGlyph);
        cell.Canvas()->FillRect(TRect(0, 0, 16, 16));
        images.Add(&cell, nullptr);
        // The face only points to the fixture's canvas and font. A copy of the face, as the
        // measuring test makes, therefore paints on the same bitmap.
        face.Canvas = bitmap.Canvas();
        face.R = TRect(20, 10, 100, 40);
        // Flat halves, so a sampled pixel shows the half's colour.
        face.Color = face.ColorTo = kVistaUpper;
        face.ColorMirror = face.ColorMirrorTo = kVistaLower;
        face.BorderColor = kVistaBorder;
        face.Font = &font;
    }
    void Clear() {
        // The style has to be set again each time, because drawing a face can leave the brush at
        // bsClear, and a fill with that brush would not paint the old picture over.
        bitmap.Canvas()->Brush()->SetStyle(bsSolid);
        bitmap.Canvas()->Brush()->SetColor(clWhite);
        bitmap.Canvas()->FillRect(TRect(0, 0, 160, 80));
    }
    QImage Paint() {
        // Starting from white makes each picture depend on the face's present fields alone.
        // Drawing also writes the measured size back into face.Size, which tests read after this
        // call.
        Clear();
        AdvToolBar::DrawVistaButtonFace(face);
        return bitmap.ToImage();
    }

    // Declared first so that the GDI+ session starts before the bitmap and the other members are
    // built and ends after they are destroyed.
    GdiplusSession gdiplus;
    TBitmap bitmap;
    TFont font;
    TCustomImageList images;
    AdvToolBar::TVistaButtonFace face;
};

// The vertical line drawn at X, from the recorded calls.
std::vector<GdipRecord> VistaLinesAt(const ScopedGdipRecorder& Recorder, qreal X) {
    std::vector<GdipRecord> found;
    for (const GdipRecord& r : Recorder.Records()) {
        const QRectF box = r.geometry.boundingRect();
        // A vertical line has a bounding box of no width, so left and right both equal X. Slanted
        // and horizontal lines fail one of the two comparisons.
        if (r.operation == "GdipDrawLine" && box.left() == X && box.right() == X) {
            found.push_back(r);
        }
    }
    return found;
}

TEST_F(VistaFace, AMiddleSegmentsLeftEdgeIsLightUnlessHot) {
    face.ButtonPosition = bpMiddle;
    for (const bool hot : {false, true}) {
        SCOPED_TRACE(hot);
        face.Hot = hot;
        ScopedGdipRecorder recorder;
        Paint();
        const std::vector<GdipRecord> left = VistaLinesAt(recorder, 20);
        ASSERT_EQ(left.size(), 1u);
        // The cold edge is white shaded by -10 and runs from 12 to 37, two pixels short at both
        // ends. The hot edge takes the shaded border colour and the full run from 10 to 39.
        const TColor expected =
            hot ? AdvToolBar::ShadeColor(kVistaBorder, -5) : AdvToolBar::ShadeColor(clWhite, -10);
        EXPECT_EQ(left[0].colors.at(0), AdvToolBar::ColorToARGB(expected));
        EXPECT_EQ(left[0].geometry.boundingRect(),
                  hot ? QRectF(20, 10, 0, 29) : QRectF(20, 12, 0, 25));
        const std::vector<GdipRecord> right = VistaLinesAt(recorder, 99);
        ASSERT_EQ(right.size(), 1u) << "the seam at the right";
        EXPECT_EQ(right[0].colors.at(0),
                  AdvToolBar::ColorToARGB(AdvToolBar::ShadeColor(kVistaBorder, -5)));
    }
}

TEST_F(VistaFace, TheEndSegmentsRoundOnlyTheirOuterCorners) {
    // With all four fill colours white, a dark pixel at a corner can only come from the border, so
    // light means that the border was rounded away there.
    face.Color = face.ColorTo = face.ColorMirror = face.ColorMirrorTo = clWhite;
    const auto light = [](const QImage& Image, int X, int Y) {
        // The limit is 160 rather than pure white because smoothing may leave part of the black
        // border in a rounded corner's pixel.
        return GetRValue(PixelAt(Image, X, Y)) > 160;
    };
    face.ButtonPosition = bpLeft;
    QImage image = Paint();
    EXPECT_TRUE(light(image, 20, 10)) << "rounded top-left";
    EXPECT_TRUE(light(image, 20, 39)) << "rounded bottom-left";
    EXPECT_FALSE(light(image, 99, 10)) << "square top-right";
    EXPECT_FALSE(light(image, 99, 39)) << "square bottom-right";
    face.ButtonPosition = bpRight;
    image = Paint();
    EXPECT_TRUE(light(image, 99, 10));
    EXPECT_TRUE(light(image, 99, 39));
    EXPECT_FALSE(light(image, 50, 10)) << "the top edge runs on to the left";
    EXPECT_FALSE(light(image, 50, 39));
    face.ButtonPosition = bpStandalone;
    face.Rounded = false;
    image = Paint();
    EXPECT_FALSE(light(image, 20, 10)) << "square when not rounded";
}

TEST_F(VistaFace, TheSplitFormsShadeOnePartByTenPercent) {
    face.DropDown = true;
    face.DropDownSplit = true;
    struct Case {
        int splitState;
        // Tells whether the drop-down part is the shaded one; if not, the main part is. State 2
        // shades the drop-down part, states 0 and 1 the main part.
        bool partDarker;
    };
    for (const Case c : {Case{2, true}, Case{0, false}, Case{1, false}}) {
        SCOPED_TRACE(c.splitState);
        face.SplitState = c.splitState;
        const QImage image = Paint();
        const TColor shaded = AdvToolBar::ShadeColor(kVistaUpper, -10);
        // The face spans rows 10 to 39, so row 15 lies in its upper half and row 30 in its lower
        // half. Column 40 is in the main part, column 95 right of the split line at 86. Each
        // sample is therefore compared with a different base colour.
        EXPECT_TRUE(ColorsNear(PixelAt(image, 40, 15), c.partDarker ? kVistaUpper : shaded, 2))
            << "main part";
        EXPECT_TRUE(
            ColorsNear(PixelAt(image, 95, 30),
                       c.partDarker ? AdvToolBar::ShadeColor(kVistaLower, -10) : kVistaLower, 2))
            << "drop-down part, lower half";
        EXPECT_EQ(PixelAt(image, 86, 20), kVistaBorder) << "the split line";
    }
    // SplitState is still 1 from the loop, which shaded the main part there. With the split hidden
    // the state no longer counts, and the line at 86 is gone too.
    face.SplitVisible = false;
    const QImage image = Paint();
    EXPECT_TRUE(ColorsNear(PixelAt(image, 40, 15), kVistaUpper, 2)) << "one face";
    EXPECT_NE(PixelAt(image, 86, 20), kVistaBorder);
}

TEST_F(VistaFace, FocusOutlinesGoInsideAndATransparentFaceHasNoBackground) {
    face.Focused = true;
    {
        // The inner block ends the recording before the transparent face is painted.
        ScopedGdipRecorder recorder;
        Paint();
        std::vector<QRectF> outlines;
        for (const GdipRecord& r : recorder.Records()) {
            if (r.operation == "GdipDrawPath") {
                outlines.push_back(r.geometry.boundingRect());
                // The path has just been added, so a size of 3 means this is the third one: only
                // the innermost outline is dotted.
                EXPECT_EQ(r.dashStyle, outlines.size() == 3 ? int(DashStyleDot) : 0);
            }
        }
        // An outline runs through the middle of the edge pixels, so the 80 by 30 face gives 79 by
        // 29. Each further outline moves in by one on all sides and so loses two in both
        // directions: 77 by 27, then 75 by 25.
        EXPECT_EQ(outlines, (std::vector<QRectF>{QRectF(20, 10, 79, 29), QRectF(21, 11, 77, 27),
                                                 QRectF(22, 12, 75, 25)}));
    }
    face.Focused = false;
    face.Transparent = true;
    const QImage image = Paint();
    EXPECT_EQ(UiPixels::CountPixels(image, TRect(0, 0, 160, 80), clWhite), 160 * 80)
        << "no fill and no border";
}

TEST_F(VistaFace, AGlyphOnlyFaceReturnsTheGlyphSizeWithItsSpacing) {
    face.Images = &images;
    face.ImageIndex = 0;
    face.Spacing = 4;
    TBitmap placeholder(1, 1);
    face.Glyph = &placeholder;  // too small to count
    const QImage image = Paint();
    // The spacing is added to the width only: 16 + 4 = 20, while the height stays 16.
    EXPECT_EQ(face.Size, TPoint(20, 16));
    // The position is worked out from the bare glyph, without the spacing: 20 + (80 - 16) / 2 = 52
    // and 10 + (30 - 16) / 2 = 17.
    EXPECT_EQ(VistaRedCorner(image), TPoint(52, 17)) << "centred in the face";
    face.DropDown = true;
    // The drop-down part takes room on the right, so the glyph moves 11 pixels to the left, from
    // 52 to 41; its row does not change.
    EXPECT_EQ(VistaRedCorner(Paint()), TPoint(41, 17)) << "beside the drop-down part";
}

TEST_F(VistaFace, TheSizeHoldsCaptionGlyphAndSpacing) {
    const FakeTextMetrics fake;
    // Swaps in the fake text metrics until the test ends, so the sizes don't depend on the fonts
    // installed. They come to 10 per character: 50 for the 5 of the short caption, 130 for the 13
    // of the wide one.
    const ScopedTextMetrics metrics(fake);
    face.Caption = QStringLiteral("Print");
    face.Images = &images;
    face.ImageIndex = 0;
    face.Spacing = 2;
    face.AntiAlias = aaNone;
    face.MeasureOnly = true;
    Paint();
    EXPECT_EQ(face.Size, TPoint(50 + 18 + 2, 18));
    // The short caption must be emptied first, since the wide one is used in its place.
    face.Caption.clear();
    face.WideCaption = QStringLiteral("Print preview");
    Paint();
    EXPECT_EQ(face.Size, TPoint(130 + 18 + 2, 18)) << "the wide caption stands in";
}

TEST_F(VistaFace, MeasuringPaintsNoCaptionGlyphOrArrow) {
    face.Caption = QStringLiteral("Paste");
    face.Images = &images;
    face.ImageIndex = 0;
    face.DropDown = true;
    face.MeasureOnly = true;
    const QImage measured = Paint();
    // The width exceeds the glyph's 16, so the size was worked out although nothing of the content
    // was painted.
    EXPECT_GT(face.Size.X, 16);
    // Measuring still paints the background and border. The expected picture is thus a real
    // drawing of the same face with caption, images and drop-down part taken away.
    AdvToolBar::TVistaButtonFace bare = face;
    bare.Caption.clear();
    bare.Images = nullptr;
    bare.DropDown = false;
    bare.MeasureOnly = false;
    Clear();
    AdvToolBar::DrawVistaButtonFace(bare);
    EXPECT_EQ(measured, bitmap.ToImage());
    // The brush is left clear after drawing, so code that fills on this canvas next must set a
    // solid style first.
    EXPECT_EQ(bitmap.Canvas()->Brush()->Style(), bsClear);
}

// The dark pixels' bounds: the caption's ink on a face without border.
TRect VistaInkBounds(const QImage& Image) {
    // The bounds start inside out, (160, 80, -1, -1) for this bitmap, so the first dark pixel sets
    // all four sides. If none is found, Right stays below Left, which the caller checks. Right and
    // Bottom are one past the last pixel.
    TRect ink(Image.width(), Image.height(), -1, -1);
    for (int y = 0; y < Image.height(); ++y) {
        for (int x = 0; x < Image.width(); ++x) {
            // Both channels must be low. The glyph's red is 255, and the face colours have at
            // least A8 in red, so only the dark text counts.
            if (GetRValue(PixelAt(Image, x, y)) < 128 && GetBValue(PixelAt(Image, x, y)) < 128) {
                ink = TRect(std::min(ink.Left, x), std::min(ink.Top, y), std::max(ink.Right, x + 1),
                            std::max(ink.Bottom, y + 1));
            }
        }
    }
    return ink;
}

// Where the glyph lies against the caption, per layout; the adjusted layouts put it at the
// face's edge (C is (10, 5, 150, 75)).
TEST_F(VistaFace, EachLayoutPutsTheGlyphOnItsSideOfTheCaption) {
    face.R = TRect(10, 5, 150, 75);
    // A black border would count as ink and stretch the bounds to the whole face.
    face.BorderColor = clNone;
    face.Caption = QStringLiteral("Copy");
    face.Images = &images;
    face.ImageIndex = 0;
    face.Spacing = 2;
    // Indexed by layout. The first four entries are never read, as only layouts from 4 up sit at
    // an edge. From the face (10, 5, 150, 75) and a glyph of 16: 12 is 2 in from the left, 130
    // leaves 4 at the right, 7 is 2 below the top and 57 leaves 2 at the bottom.
    const int edges[8] = {-1, -1, -1, -1, 12, 130, 7, 57};
    for (int layout = 0; layout < 8; ++layout) {
        SCOPED_TRACE(layout);
        face.Layout = layout;
        const QImage image = Paint();
        const TPoint glyph = VistaRedCorner(image);
        const TRect ink = VistaInkBounds(image);
        // A missing glyph would come back as (-1, -1) and could pass some of the comparisons
        // below, so the test stops here.
        ASSERT_NE(glyph, TPoint(-1, -1));
        ASSERT_GT(ink.Right, ink.Left) << "the caption is drawn";
        EXPECT_GE(glyph.X, 12);
        EXPECT_GE(glyph.Y, 7);
        switch (layout) {
            case 0:
            case 4:
                EXPECT_LE(glyph.X + 16, ink.Left) << "left of the caption";
                break;
            case 2:
            case 5:
                EXPECT_GE(glyph.X, ink.Right) << "right of the caption";
                break;
            case 1:
            case 6:  // the caption's box starts 2 px above the glyph's end
                EXPECT_LE(glyph.Y + 16, ink.Top + 2) << "above the caption";
                break;
            case 3:
            case 7:  // the box ends 2 px into the glyph; a descender one row more
                EXPECT_GE(glyph.Y + 3, ink.Bottom) << "below the caption";
                break;
        }
        if (layout >= 4) {
            // Layouts 4 and 5 fix the column, 6 and 7 the row.
            EXPECT_EQ(layout <= 5 ? glyph.X : glyph.Y, edges[layout]) << "at the face's edge";
        }
    }
}

TEST(VistaArrow, PointsDownOrRightWithItsHighlight) {
    struct Case {
        bool down;
        std::vector<TPoint> ink;
        std::vector<TPoint> light;
    };
    // Offsets from the arrow's origin. The arrow is a triangle of 5, 3 and 1 pixels, with the
    // highlight stepping along its slanted sides and under its tip. The right-pointing lists are
    // the down-pointing ones with X and Y exchanged.
    const std::vector<Case> cases{
        {true,
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {1, 1}, {2, 1}, {3, 1}, {2, 2}},
         {{0, 1}, {4, 1}, {1, 2}, {3, 2}, {2, 3}}},
        {false,
         {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 1}, {1, 2}, {1, 3}, {2, 2}},
         {{1, 0}, {1, 4}, {2, 1}, {2, 3}, {3, 2}}},
    };
    for (const Case& c : cases) {
        TBitmap bitmap(12, 12);
        TCanvas& canvas = *bitmap.Canvas();
        // Grey differs from both the black arrow and its white highlight, so every painted pixel
        // can be counted.
        canvas.Brush()->SetColor(clGray);
        canvas.FillRect(TRect(0, 0, 12, 12));
        AdvToolBar::DrawVistaArrow(canvas, TPoint(3, 4), clBlack, clWhite, c.down);
        const QImage image = bitmap.ToImage();
        int marked = 0;
        for (const TPoint& p : c.ink) {
            EXPECT_EQ(PixelAt(image, 3 + p.X, 4 + p.Y), clBlack) << c.down << p.X << p.Y;
        }
        for (const TPoint& p : c.light) {
            EXPECT_EQ(PixelAt(image, 3 + p.X, 4 + p.Y), clWhite) << c.down << p.X << p.Y;
        }
        for (int y = 0; y < 12; ++y) {
            for (int x = 0; x < 12; ++x) {
                marked += PixelAt(image, x, y) != clGray ? 1 : 0;
            }
        }
        // 9 arrow pixels and 5 highlight pixels make 14. Together with the checks above, this
        // rules out a stray pixel elsewhere.
        EXPECT_EQ(marked, 14) << "nothing else";
    }
}

TEST(VistaHalves, AVerticalGradientNeedsAGraphicsOrACanvas) {
    const GdiplusSession gdiplus;
    TBitmap bitmap(20, 20);
    bitmap.Canvas()->Brush()->SetColor(clWhite);
    bitmap.Canvas()->FillRect(TRect(0, 0, 20, 20));
    // With neither target the call must simply return and leave the bitmap white; the second call
    // shows that a canvas alone is enough.
    AdvToolBar::FillVerticalGradientGDIP(nullptr, nullptr, clRed, clBlue, TRect(0, 0, 20, 20));
    EXPECT_EQ(PixelAt(bitmap.ToImage(), 10, 10), clWhite);
    AdvToolBar::FillVerticalGradientGDIP(nullptr, bitmap.Canvas(), clRed, clBlue,
                                         TRect(0, 0, 20, 20));
    const QImage image = bitmap.ToImage();
    // Red runs to blue from top to bottom, so red falls and blue rises between rows 1 and 18.
    EXPECT_GT(GetRValue(PixelAt(image, 10, 1)), GetRValue(PixelAt(image, 10, 18)));
    EXPECT_LT(GetBValue(PixelAt(image, 10, 1)), GetBValue(PixelAt(image, 10, 18)));
}

}  // namespace
