// The toolbar unit's caption routines: GDI or GDI+ text, shortened captions, ribbon text on
// glass through a keyed bitmap or a text path at the screen's resolution, the form title's
// shadow, and rotated captions with their accelerator underline.
#include "office/toolbar/ToolBarColors.h"
#include "office/toolbar/ToolBarText.h"
#include "office/toolbar/ToolBarTextSupport.h"

#include "gdiplus/AdvGDIPBrushes.h"
#include "gdiplus/AdvGDIPFonts.h"
#include "gdiplus/AdvGDIPGraphics.h"
#include "gdiplus/AdvGDIPPath.h"
#include "gdiplus/AdvGDIPStringFormat.h"
#include "platform/gdip/Recorder.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/ScreenDpi.h"
#include "tests/kit/GdiplusSession.h"
#include "tests/kit/UiPixels.h"
#include "tests/platform/graphics/FakeTextMetrics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using UiPixels::PixelAt;

// Characters 3 px wide, so a few of them and "..." fit in 30 px.
class NarrowCaptionMetrics final : public TextMetricsProvider {
public:
    FontMeasures Measures(const QFont&) const override {
        FontMeasures m;
        m.ascent = 10;
        m.descent = 2;
        m.aveCharWidth = 3;
        m.maxCharWidth = 3;
        return m;
    }
    // By this rule "..." is 9 wide, which is why a box of 8 can't hold even the dots.
    int Width(const QFont&, const QString& Text) const override { return 3 * int(Text.size()); }
};

class CaptionTextCanvas : public ::testing::Test {
protected:
    CaptionTextCanvas() : bitmap(160, 60) {
        bitmap.Canvas()->Brush()->SetColor(clWhite);
        bitmap.Canvas()->FillRect(TRect(0, 0, 160, 60));
        font.SetName(QStringLiteral("Arial"));
        font.SetSize(8);
        font.SetColor(clBlack);
    }
    TCanvas* Canvas() { return bitmap.Canvas(); }
    // How wide GDI+ measures the text on one line in the caption's font.
    REAL MeasuredWidth(const String& Text) {
        // Uses the unit's own font and format helpers, so the result can be compared with what the
        // caption routines measure.
        TGPGraphics graphics(Canvas()->Handle());
        const std::unique_ptr<TGPFont> gpFont =
            AdvToolBar::ToolBarFont(font, AdvToolBar::kFontEveryStyle);
        TGPStringFormat format(0);
        AdvToolBar::SetCaptionFormat(format, StringAlignmentNear);
        TGPRectF box{};
        // The layout box is 1000 wide, far more than these captions need, so the text stays on one
        // line.
        graphics.MeasureString(Text, -1, gpFont.get(), MakeGPRectF(0, 0, 1000, 20), &format, box);
        return box.Width;
    }

    // Comes before the bitmap so that GDI+ is running for the bitmap's whole life.
    GdiplusSession gdiplus;
    TBitmap bitmap;
    TFont font;
};

TEST_F(CaptionTextCanvas, AnOutlineScreenFontIsAFaceTheScreenHas) {
    // A null canvas is answered with false, the same as a face the screen lacks.
    EXPECT_FALSE(AdvToolBar::IsOutlineScreenFont(nullptr));
    Canvas()->Font()->SetName(QStringLiteral("Arial"));
    EXPECT_TRUE(AdvToolBar::IsOutlineScreenFont(Canvas()));
    Canvas()->Font()->SetName(QStringLiteral("No Such Face"));
    EXPECT_FALSE(AdvToolBar::IsOutlineScreenFont(Canvas()));
}

TEST_F(CaptionTextCanvas, AnEmptyCaptionLeavesTheCanvasAlone) {
    const QImage before = bitmap.ToImage();
    ScopedGdipRecorder recorder;
    // The starting values are neither zero nor the caption's box, so the zeros expected below must
    // have been written by the call.
    TRect textRect(1, 2, 3, 4);
    AdvToolBar::DrawCaptionText(Canvas(), taLeftJustify, 0, TRect(0, 0, 100, 20), String(), font,
                                true, true, aaClearType, true, false, textRect);
    EXPECT_EQ(textRect, TRect(0, 0, 0, 0));
    EXPECT_TRUE(recorder.Records().empty());
    EXPECT_EQ(bitmap.ToImage(), before);
}

// A box cut down to no width (a narrow band, a title with no room left) draws nothing, on GDI
// and GDI+ alike, and still answers the caption's size.
TEST_F(CaptionTextCanvas, ABoxWithNoWidthDrawsNothing) {
    for (const TAntiAlias antiAlias : {aaNone, aaClearType}) {
        // A width of -6 puts the right edge at 34, left of the left edge at 40. It is to be
        // treated like no width at all.
        for (const int width : {0, -6}) {
            SCOPED_TRACE(testing::Message()
                         << "anti-alias " << int(antiAlias) << ", width " << width);
            const QImage before = bitmap.ToImage();
            ScopedGdipRecorder recorder;
            TRect textRect;
            AdvToolBar::DrawCaptionText(Canvas(), taLeftJustify, DT_SINGLELINE | DT_END_ELLIPSIS,
                                        TRect(40, 10, 40 + width, 30), QStringLiteral("Save"), font,
                                        true, true, antiAlias, true, false, textRect);
            EXPECT_GT(textRect.Width(), 0) << "measured";
            EXPECT_TRUE(recorder.RecordsOf("GdipDrawString").empty());
            EXPECT_EQ(bitmap.ToImage(), before);
        }
    }
}

TEST_F(CaptionTextCanvas, WithoutAntiAliasOrAnOutlineFaceTheCaptionIsGdiText) {
    const FakeTextMetrics fake;
    // Replaces the text metrics until the end of the scope. The provider is declared first and so
    // outlives the replacement.
    const ScopedTextMetrics metrics(fake);
    struct Case {
        const char* face;
        TAntiAlias antiAlias;
    };
    // Two separate ways to GDI text: no anti-aliasing is asked for, or it is asked for but the
    // face isn't one the screen has.
    for (const Case c : {Case{"Arial", aaNone}, Case{"No Such Face", aaClearType}}) {
        font.SetName(QString::fromLatin1(c.face));
        ScopedGdipRecorder recorder;
        TRect textRect;
        AdvToolBar::DrawCaptionText(Canvas(), taLeftJustify, DT_SINGLELINE, TRect(10, 10, 150, 30),
                                    QStringLiteral("Save"), font, true, true, c.antiAlias, true,
                                    false, textRect);
        EXPECT_TRUE(recorder.Records().empty()) << c.face;
        // The answer is a size placed at (0, 0), not the text's position in the box, although the
        // drawing itself goes into R.
        EXPECT_EQ(textRect,
                  TRect(0, 0, 4 * FakeTextMetrics::kCharWidth, FakeTextMetrics::kLineHeight))
            << c.face;
        EXPECT_LT(UiPixels::CountPixels(bitmap.ToImage(), TRect(10, 10, 60, 30), clWhite), 50 * 20)
            << c.face << ": drawn in R";
    }
}

TEST_F(CaptionTextCanvas, ACaptionTooWideIsShortenedToTheLongestPrefixThatFits) {
    const NarrowCaptionMetrics narrow;
    const ScopedTextMetrics metrics(narrow);
    const String caption = QStringLiteral("Paragraph formatting");  // 20 characters
    ASSERT_EQ(caption.size(), 20);
    const REAL full = MeasuredWidth(caption);
    // The longest prefix of caption that with Suffix measures no wider than Width.
    const auto longestFitting = [&](const String& Suffix, int Width) {
        String prefix = caption;
        while (!prefix.isEmpty() && MeasuredWidth(prefix + Suffix) > REAL(Width)) {
            prefix.chop(1);
        }
        return prefix + Suffix;
    };
    struct Case {
        bool ellipsis;
        bool wordWrap;
        int width;
        String drawn;
    };
    const String dots = QStringLiteral("...");
    // The first two rows expect the same text, as the ellipsis wins over word wrap. Without it, a
    // caption that doesn't wrap is cut with no dots, and one that wraps goes to GDI+ whole. In the
    // last row not even the dots fit in 8 pixels, and they are drawn all the same.
    const std::vector<Case> cases{
        {true, false, 30, longestFitting(dots, 30)},
        {true, true, 30, longestFitting(dots, 30)},
        {false, false, 30, longestFitting(String(), 30)},
        {false, true, 30, caption},
        {true, false, 8, dots},
    };
    // If no letter fitted beside the dots, or the dots cost no letters, the shortened cases would
    // no longer differ from each other and would prove little.
    ASSERT_GT(cases[0].drawn.size(), dots.size()) << "a prefix fits beside the dots";
    ASSERT_LT(cases[0].drawn.size() - dots.size(), cases[2].drawn.size())
        << "the dots take room from the prefix";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drawn.toStdString());
        ScopedGdipRecorder recorder;
        const TRect r(10, 10, 10 + c.width, 50);
        TRect textRect;
        AdvToolBar::DrawCaptionText(Canvas(), taLeftJustify, 0, r, caption, font, true, true,
                                    aaClearType, c.ellipsis, c.wordWrap, textRect);
        const std::vector<GdipRecord> strings = recorder.RecordsOf("GdipDrawString");
        ASSERT_EQ(strings.size(), 1u);
        EXPECT_EQ(strings[0].text, c.drawn);
        // The layout box is R itself in each case, however short the drawn text is.
        EXPECT_EQ(strings[0].geometry.boundingRect(), QRectF(10, 10, c.width, 40)) << "in R";
        // The measured size belongs to the whole caption even when a shortened one is drawn. The
        // tolerance of 1 covers the step from a fractional width to an integer rectangle. Only
        // wrapped text is measured within the width of R.
        if (c.ellipsis || !c.wordWrap) {
            EXPECT_NEAR(textRect.Width(), full, 1) << "the unshortened caption's size";
        } else {
            EXPECT_LE(textRect.Width(), c.width) << "wrapped inside R";
            EXPECT_GT(textRect.Height(), 12) << "on more than one line";
        }
    }
}

TEST_F(CaptionTextCanvas, OnlyTheFontNameGoesToTheCanvas) {
    // Canvas and caption font differ in name, size and style, so the checks show which of them was
    // copied: the name changes, while size 14 and bold stay as they were.
    Canvas()->Font()->SetSize(14);
    Canvas()->Font()->SetStyle({fsBold});
    font.SetName(QStringLiteral("Tahoma"));
    font.SetStyle({fsItalic});
    TRect textRect;
    AdvToolBar::DrawCaptionText(Canvas(), taCenter, 0, TRect(0, 0, 100, 20), QStringLiteral("Open"),
                                font, true, true, aaAntiAlias, false, false, textRect);
    EXPECT_EQ(Canvas()->Font()->Name(), QStringLiteral("Tahoma"));
    EXPECT_EQ(Canvas()->Font()->Size(), 14);
    EXPECT_EQ(Canvas()->Font()->Style(), TFontStyles({fsBold}));
}

TEST_F(CaptionTextCanvas, RibbonTextWithoutAntiAliasBreaksAtEveryWord) {
    const FakeTextMetrics fake;
    const ScopedTextMetrics metrics(fake);
    TRect textRect;
    AdvToolBar::DrawRibbonText(Canvas(), taCenter, TRect(5, 7, 150, 50),
                               QStringLiteral("two words"), String(), font, true, false, aaNone,
                               false, clNone, false, textRect);
    // The longer word has 5 characters and there are 2 lines. The rectangle starts at the corner
    // of the given box, unlike that of DrawCaptionText, which starts at (0, 0).
    EXPECT_EQ(textRect, TRect(5, 7, 5 + 5 * FakeTextMetrics::kCharWidth,
                              7 + 2 * FakeTextMetrics::kLineHeight))
        << "two lines as wide as the longer word";
    AdvToolBar::DrawRibbonText(Canvas(), taCenter, TRect(5, 7, 150, 50), String(),
                               QStringLiteral("Home"), font, true, false, aaNone, false, clNone,
                               false, textRect);
    EXPECT_EQ(textRect.Height(), FakeTextMetrics::kLineHeight) << "the wide caption stands in";
    // With both captions empty there is nothing to stand in, and the rectangle becomes zero even
    // though drawing is switched on.
    AdvToolBar::DrawRibbonText(Canvas(), taCenter, TRect(5, 7, 150, 50), String(), String(), font,
                               true, true, aaNone, false, clNone, false, textRect);
    EXPECT_EQ(textRect, TRect(0, 0, 0, 0));
}

TEST_F(CaptionTextCanvas, GlassTextThroughABitmapKeysOutItsTopLeftColour) {
    // The colour the text's bitmap is filled with. It is unlike both the white canvas and the
    // black text, so any of it left over would be found by counting.
    const TColor back = TColor(0x000000FF);
    ScopedGdipRecorder recorder;
    TRect textRect;
    AdvToolBar::DrawRibbonText(Canvas(), taLeftJustify, TRect(10, 10, 150, 40),
                               QStringLiteral("Insert"), String(), font, true, true, aaClearType,
                               true, back, true, textRect);
    const std::vector<GdipRecord> images = recorder.RecordsOf("GdipDrawImageRectRect");
    ASSERT_EQ(images.size(), 1u);
    // The bitmap is drawn 2 to the right of the measured rectangle and 1 below its top, so the
    // search for the text further down starts from the same point.
    EXPECT_EQ(images[0].geometry.boundingRect().topLeft(),
              QPointF(textRect.Left + 2, textRect.Top + 1));
    const QImage image = bitmap.ToImage();
    // The bitmap's ground must not reach the canvas: no pixel of exactly this colour may be left
    // anywhere.
    EXPECT_EQ(UiPixels::CountPixels(image, TRect(0, 0, 160, 60), back), 0)
        << "the background colour is keyed out";
    EXPECT_GT(UiPixels::CountPixels(image, TRect(textRect.Left + 2, textRect.Top + 1, 160, 60),
                                    clBlack, 100),
              0)
        << "the text shows";
}

// The text path glass text fills: the halo first, then the text.
struct GlassPathCase {
    int dpi;
    REAL emSize;  // for an 8-point font
};

TEST_F(CaptionTextCanvas, GlassTextPathsFollowTheScreenResolution) {
    const String text = QStringLiteral("Review");
    const TRect r(10, 10, 150, 40);
    // The sizes don't follow one formula. At 120, 144 and 192 they are 10 * dpi / 96, for instance
    // 10 * 120 / 96 = 12.5, but 96 gives 11 instead of 10, and 72 stays at 10 instead of falling
    // to 7.5.
    for (const GlassPathCase c :
         {GlassPathCase{96, 11}, GlassPathCase{120, 12.5F}, GlassPathCase{144, 15},
          GlassPathCase{192, 20}, GlassPathCase{72, 10}}) {
        SCOPED_TRACE(c.dpi);
        // Set anew on each pass and undone at its end, so one resolution can't reach into the next
        // case.
        const ScopedScreenDpi dpi(c.dpi);
        QPainterPath expected;
        {
            // The reference path has its own recorder in its own block. That one is finished
            // before the recorder for the routine starts, so the two sets of records don't mix.
            ScopedGdipRecorder reference;
            TGPGraphics graphics(Canvas()->Handle());
            TGPStringFormat format(0);
            AdvToolBar::SetCaptionFormat(format, StringAlignmentNear);
            const std::unique_ptr<TGPFontFamily> family =
                AdvToolBar::ToolBarFontFamily(font.Name());
            TGPGraphicsPath path;
            // The same family, layout box and format with the expected em size, so only a wrong
            // size or place can make the bounds differ.
            path.AddString(text, -1, family.get(), 0, c.emSize, AdvToolBar::ToLayout(r), &format);
            const TGPSolidBrush brush(0xFF000000);
            // The path is filled merely to get its geometry into the recorder; the colour plays no
            // part.
            graphics.FillPath(&brush, &path);
            expected = reference.Records().at(0).geometry;
        }
        ScopedGdipRecorder recorder;
        TRect textRect;
        AdvToolBar::DrawRibbonText(Canvas(), taLeftJustify, r, text, String(), font, true, true,
                                   aaClearType, false, clNone, true, textRect);
        const std::vector<GdipRecord> fills = recorder.RecordsOf("GdipFillPath");
        ASSERT_EQ(fills.size(), 2u);
        // The halo and the text share the same bounds, so what tells them apart is the colour and
        // the order: the blended halo lies below, and the font's black is painted over it.
        EXPECT_EQ(fills[0].geometry.boundingRect(), expected.boundingRect());
        EXPECT_EQ(fills[1].geometry.boundingRect(), expected.boundingRect());
        EXPECT_EQ(fills[0].colors.at(0),
                  AdvToolBar::ColorToARGB(AdvToolBar::BlendColor(clBlack, clWhite, 60)));
        EXPECT_EQ(fills[1].colors.at(0), AdvToolBar::ColorToARGB(clBlack));
    }
}

TEST_F(CaptionTextCanvas, PlainRibbonTextIsDrawnInTheLayoutOrWithDrawText) {
    // Blue is set so that the disabled text shows its own colour: the font's colour has to be
    // passed over.
    font.SetColor(clBlue);
    ScopedGdipRecorder recorder;
    TRect textRect;
    AdvToolBar::DrawRibbonText(Canvas(), taLeftJustify, TRect(10, 10, 150, 30),
                               QStringLiteral("View"), String(), font, false, true, aaAntiAlias,
                               false, clNone, false, textRect);
    const std::vector<GdipRecord> strings = recorder.RecordsOf("GdipDrawString");
    ASSERT_EQ(strings.size(), 1u);
    EXPECT_EQ(strings[0].colors.at(0), AdvToolBar::ColorToARGB(AdvToolBar::kDisabledTextColor))
        << "disabled: grey";
    EXPECT_EQ(strings[0].geometry.boundingRect(), QRectF(10, 10, 140, 20));

    AdvToolBar::DrawRibbonText(Canvas(), taLeftJustify, TRect(10, 35, 150, 55),
                               QStringLiteral("View"), String(), font, true, true, aaNone, false,
                               clNone, false, textRect);
    // The recorder has been running since the first call, so a count that is still 1 means the
    // second call added no GDI+ text.
    EXPECT_EQ(recorder.RecordsOf("GdipDrawString").size(), 1u) << "aaNone draws with DrawText";
    // The brush is left clear, so the text is drawn without a filled box behind it.
    EXPECT_EQ(Canvas()->Brush()->Style(), bsClear);
    EXPECT_LT(UiPixels::CountPixels(bitmap.ToImage(), TRect(10, 35, 80, 55), clWhite), 70 * 20);
}

TEST_F(CaptionTextCanvas, TheGlassTitleIsABoldPathOverItsShadow) {
    const TColor shadowColor = TColor(0x00408060);
    const TRect r(10, 10, 150, 40);
    TRect measured;
    // The flag before the anti-alias mode is false, so this call only measures. The later calls,
    // which do draw, must answer the same rectangle.
    AdvToolBar::DrawRibbonCaptionText(Canvas()->Handle(), taLeftJustify, r, QStringLiteral("Book1"),
                                      String(), font, true, false, aaClearType, shadowColor, true,
                                      measured);
    // Without this check, two empty rectangles would count as equal below.
    ASSERT_FALSE(measured.IsEmpty());
    {
        ScopedGdipRecorder recorder;
        TRect textRect;
        AdvToolBar::DrawRibbonCaptionText(Canvas()->Handle(), taLeftJustify, r,
                                          QStringLiteral("Book1"), String(), font, true, true,
                                          aaClearType, shadowColor, true, textRect);
        EXPECT_EQ(textRect, measured);
        const std::vector<GdipRecord> fills = recorder.RecordsOf("GdipFillPath");
        ASSERT_EQ(fills.size(), 2u);
        // The shadow has to be filled first, or it would cover the title. Its colour is the given
        // one darkened by 35.
        EXPECT_EQ(fills[0].colors.at(0),
                  AdvToolBar::ColorToARGB(AdvToolBar::DarkenColor(shadowColor, 35)));
        EXPECT_EQ(fills[0].geometry.boundingRect(),
                  fills[1].geometry.boundingRect().translated(0, 1))
            << "the shadow lies one pixel down";
    }
    ScopedGdipRecorder recorder;
    TRect textRect;
    AdvToolBar::DrawRibbonCaptionText(Canvas()->Handle(), taLeftJustify, r, String(),
                                      QStringLiteral("Book1"), font, true, true, aaClearType,
                                      shadowColor, true, textRect);
    EXPECT_TRUE(recorder.RecordsOf("GdipFillPath").empty()) << "a wide caption alone: nothing";
    EXPECT_TRUE(recorder.RecordsOf("GdipDrawString").empty());
    // The wide caption is the same text as the short one before, so the rectangle must match even
    // though nothing is painted.
    EXPECT_EQ(textRect, measured) << "but measured all the same";
}

TEST_F(CaptionTextCanvas, TheTitleWidthIsTheMeasuredWidth) {
    EXPECT_EQ(AdvToolBar::RibbonCaptionTextWidth(Canvas(), String(), String(), font, aaClearType),
              0);
    // Without a canvas there is nothing to measure with, and the answer is 0 despite the text.
    EXPECT_EQ(AdvToolBar::RibbonCaptionTextWidth(nullptr, QStringLiteral("Book1"), String(), font,
                                                 aaNone),
              0);
    TRect textRect;
    // The box is large enough not to limit the title. Measuring through the drawing routine and
    // asking for the width must then give the same number.
    AdvToolBar::DrawRibbonCaptionText(Canvas()->Handle(), taLeftJustify, TRect(0, 0, 1000, 100),
                                      String(), QStringLiteral("Book1 - Sheet"), font, true, false,
                                      aaClearType, clNone, false, textRect);
    EXPECT_GT(textRect.Width(), 0);
    EXPECT_EQ(AdvToolBar::RibbonCaptionTextWidth(
                  Canvas(), String(), QStringLiteral("Book1 - Sheet"), font, aaClearType),
              textRect.Width());
}

// ---- rotated captions ----

bool VerticalInk(const QImage& Image, int X, int Y) {
    // Counts a pixel as ink when its red is below 128, which suits black text on white and takes
    // in darker edge pixels.
    return GetRValue(PixelAt(Image, X, Y)) < 128;
}

class VerticalCaption : public ::testing::Test {
protected:
    // The bitmap is taller than it is wide, as the captions run along its height. The brush is
    // solid for the white fill and clear afterwards, so that text adds no background of its own.
    VerticalCaption() : bitmap(80, 160) {
        Canvas()->Brush()->SetColor(clWhite);
        Canvas()->FillRect(TRect(0, 0, 80, 160));
        Canvas()->Brush()->SetStyle(bsClear);
        Canvas()->Font()->SetName(QStringLiteral("Arial"));
        Canvas()->Font()->SetSize(10);
        Canvas()->Font()->SetColor(clBlack);
    }
    TCanvas* Canvas() { return bitmap.Canvas(); }

    TBitmap bitmap;
};

// The underline of "p" in "Ca&ption" lies along the bottom edge of its cell, and the letter's
// ink is in the same rows; the place the downward rule would give upward text stays blank.
TEST_F(VerticalCaption, TheAcceleratorIsUnderlinedUnderItsLetterBothWays) {
    struct Case {
        int orientation;
        TPoint p;
        bool upward;
    };
    // Orientations are in tenths of a degree, counted anticlockwise: -900 reads downward and 900
    // upward. A turn of -2700 is the same direction as 900, so a rule that goes by the sign alone
    // would get it wrong.
    for (const Case c :
         {Case{-900, {40, 20}, false}, Case{900, {40, 100}, true}, Case{-2700, {40, 100}, true}}) {
        SCOPED_TRACE(c.orientation);
        // A clear brush fills nothing, so it has to be solid to wipe the previous case, and clear
        // again before the text is drawn.
        Canvas()->Brush()->SetStyle(bsSolid);
        Canvas()->FillRect(TRect(0, 0, 80, 160));
        Canvas()->Brush()->SetStyle(bsClear);
        Canvas()->Font()->SetOrientation(c.orientation);
        AdvToolBar::DrawVerticalText(Canvas(), QStringLiteral("Ca&ption"), c.p);
        // Measured without the ampersand, which only marks the letter and takes no room.
        const int h = Canvas()->TextHeight(QStringLiteral("Caption"));
        const int before = Canvas()->TextWidth(QStringLiteral("Ca"));
        const int width = Canvas()->TextWidth(QStringLiteral("p"));
        // The bottom of the letters faces left in downward text and right in upward text, so the
        // underline is at the far side of the cell, h - 1 away from the start point.
        const int x = c.upward ? c.p.X + h - 1 : c.p.X - h + 1;
        // Upward text runs towards smaller rows. If "Ca" were 14 wide and "p" 7, the letter would
        // cover rows 34 to 40 for a downward start at 20, and rows 80 to 86 for an upward start at
        // 100.
        const int first = c.upward ? c.p.Y - before - width + 1 : c.p.Y + before;
        const QImage image = bitmap.ToImage();
        int letterInk = 0;
        for (int y = first; y < first + width; ++y) {
            EXPECT_TRUE(VerticalInk(image, x, y)) << "underline at row " << y;
            // Walks from the underline back over the cell towards the start point, so the
            // underline itself isn't counted as ink of the letter.
            for (int cell = 1; cell < h - 1; ++cell) {
                letterInk += VerticalInk(image, c.upward ? x - cell : x + cell, y) ? 1 : 0;
            }
        }
        EXPECT_GT(letterInk, 0) << "the letter is beside its underline";
        if (c.upward) {
            const int wrongX = c.p.X - h + 1;
            // These rows lie below the start point, while upward text lies above it.
            for (int y = c.p.Y + before; y < c.p.Y + before + width; ++y) {
                EXPECT_FALSE(VerticalInk(image, wrongX, y)) << "nothing below the start point";
            }
        }
    }
}

TEST_F(VerticalCaption, ADoubledAmpersandIsOneAmpersandWithoutUnderline) {
    Canvas()->Font()->SetOrientation(-900);
    AdvToolBar::DrawVerticalText(Canvas(), QStringLiteral("A&&B"), TPoint(40, 20));
    TBitmap expected(80, 160);
    TCanvas* const other = expected.Canvas();
    other->Brush()->SetColor(clWhite);
    other->FillRect(TRect(0, 0, 80, 160));
    other->Brush()->SetStyle(bsClear);
    // Takes over the orientation along with the rest of the font, so the reference text is turned
    // the same way.
    other->Font()->Assign(Canvas()->Font());
    // TextOut gives the ampersand no special meaning and draws it as it stands. The images are
    // compared whole, so a single underline pixel would make them differ.
    other->TextOut(40, 20, QStringLiteral("A&B"));
    EXPECT_EQ(bitmap.ToImage(), expected.ToImage()) << "the text alone, with one ampersand";
}

}  // namespace
