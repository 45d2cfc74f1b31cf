// Text measured with fake metrics (every character 10 wide, lines 12 high) and drawn.
#include "platform/gdip/Recorder.h"
#include "tests/platform/gdip/GdipSurface.h"
#include "tests/platform/graphics/FakeTextMetrics.h"

namespace {

using FontHandle = std::unique_ptr<GpFont, GpDeleter<GpFont, GdipDeleteFont>>;
using FormatHandle =
    std::unique_ptr<GpStringFormat, GpDeleter<GpStringFormat, GdipDeleteStringFormat>>;

// The size is in pixels (UnitPixel), so expected widths can be worked out from it directly.
FontHandle PixelFont(const char16_t* family, REAL size, INT style = FontStyleRegular) {
    GpFontFamily* fontFamily = nullptr;
    EXPECT_EQ(GdipCreateFontFamilyFromName(family, nullptr, &fontFamily), Ok);
    GpFont* font = nullptr;
    EXPECT_EQ(GdipCreateFont(fontFamily, size, style, UnitPixel, &font), Ok);
    // The font does not need the family object once it is created, so the family is released here
    // and the caller owns just the font.
    GdipDeleteFontFamily(fontFamily);
    return FontHandle(font);
}

FormatHandle Format(INT flags = 0) {
    GpStringFormat* format = nullptr;
    EXPECT_EQ(GdipCreateStringFormat(flags, 0, &format), Ok);
    return FormatHandle(format);
}

class GdipTextTest : public GdipSurfaceTest {
protected:
    GdipTextTest() : GdipSurfaceTest(120, 60) {}

    // The counts start at -1, a value no measurement gives, so a call that fails to write them
    // shows up in the checks.
    struct Measured {
        GpRectF box;
        INT fitted = -1;
        INT lines = -1;
    };
    // A length of -1 means the text runs to its terminating null. A layout width or height of 0
    // sets no limit in that direction.
    Measured Measure(const char16_t* text, INT length, GpRectF layout,
                     const GpStringFormat* format = nullptr) {
        Measured m;
        EXPECT_EQ(GdipMeasureString(G(), text, length, font_.get(), &layout, format, &m.box,
                                    &m.fitted, &m.lines),
                  Ok);
        return m;
    }

    // The order matters: metrics_ refers to fake_, so fake_ is built before it and destroyed after
    // it. The base class has already started GDI+ by the time font_ is made, and shuts it down
    // after font_ is released.
    FakeTextMetrics fake_;
    ScopedTextMetrics metrics_{fake_};
    // Em 12 pixels: 2 pixels of padding on each side.
    FontHandle font_ = PixelFont(u"Arial", 12);
};

TEST_F(GdipTextTest, MeasuredWidthIsTheTextsWidthPlusAThirdOfAnEm) {
    const Measured m = Measure(u"abc", -1, {5, 7, 0, 0});
    // Three characters of 10 make 30, and the padding of 2 on each side brings it to 34. The box
    // keeps the layout's own X and Y, as the default alignment is near.
    EXPECT_FLOAT_EQ(m.box.Width, 34);
    EXPECT_FLOAT_EQ(m.box.Height, 12);
    EXPECT_FLOAT_EQ(m.box.X, 5);
    EXPECT_FLOAT_EQ(m.box.Y, 7);
    EXPECT_EQ(m.fitted, 3);
    EXPECT_EQ(m.lines, 1);
}

TEST_F(GdipTextTest, ZeroWidthDoesNotWrapAndANarrowOneWrapsAtASpace) {
    EXPECT_EQ(Measure(u"aaa bb cc", -1, {0, 0, 0, 0}).lines, 1);
    // A width of 54 leaves 50 inside the padding, too little for the 60 of "aaa bb", so it breaks
    // at the space. The wider line gives 30 + 4 = 34 and the two lines give 2 * 12 = 24. A width
    // of 64 leaves exactly 60, which still fits on one line.
    const Measured narrow = Measure(u"aaa bb", -1, {0, 0, 54, 0});
    EXPECT_EQ(narrow.lines, 2);
    EXPECT_FLOAT_EQ(narrow.box.Width, 34) << "the wider line, aaa";
    EXPECT_FLOAT_EQ(narrow.box.Height, 24);
    EXPECT_EQ(Measure(u"aaa bb", -1, {0, 0, 64, 0}).lines, 1);
}

TEST_F(GdipTextTest, LengthCountsCharactersAndNeverRunsPastTheText) {
    // One character of the three is measured: 10 + 4 = 14.
    EXPECT_FLOAT_EQ(Measure(u"abc", 1, {0, 0, 0, 0}).box.Width, 14);
    // A count past the text's end stops at its terminating null.
    const Measured past = Measure(u"abc", 100, {0, 0, 0, 0});
    EXPECT_FLOAT_EQ(past.box.Width, 34);
    EXPECT_EQ(past.fitted, 3);
}

TEST_F(GdipTextTest, HotkeyPrefixModes) {
    struct Case {
        INT mode;
        REAL width;
    };
    // With no prefix handling all six characters count: 60 + 4 = 64. In the other two modes the
    // first & just marks the b and && stands for a single &, so "ab&c" is left: 40 + 4 = 44.
    for (const Case& c :
         {Case{HotkeyPrefixNone, 64}, Case{HotkeyPrefixShow, 44}, Case{HotkeyPrefixHide, 44}}) {
        FormatHandle format = Format();
        ASSERT_EQ(GdipSetStringFormatHotkeyPrefix(format.get(), c.mode), Ok);
        EXPECT_FLOAT_EQ(Measure(u"a&b&&c", -1, {0, 0, 0, 0}, format.get()).box.Width, c.width)
            << c.mode;
    }
}

TEST_F(GdipTextTest, FormatSettersRefuseValuesOutsideTheirRange) {
    FormatHandle format = Format();
    // Each value lies just outside its enumeration: 3 is past HotkeyPrefixHide, -1 is below the
    // first alignment and 6 is past the last trimming. The getters then show that a refused value
    // leaves the format's defaults in place.
    EXPECT_EQ(GdipSetStringFormatHotkeyPrefix(format.get(), 3), InvalidParameter);
    EXPECT_EQ(GdipSetStringFormatAlign(format.get(), StringAlignment(-1)), InvalidParameter);
    EXPECT_EQ(GdipSetStringFormatTrimming(format.get(), StringTrimming(6)), InvalidParameter);
    INT prefix = -1;
    EXPECT_EQ(GdipGetStringFormatHotkeyPrefix(format.get(), &prefix), Ok);
    EXPECT_EQ(prefix, HotkeyPrefixNone);
    // Starts at a value other than the expected default, so the check passes only if the getter
    // writes its result.
    StringTrimming trimming = StringTrimmingNone;
    EXPECT_EQ(GdipGetStringFormatTrimming(format.get(), &trimming), Ok);
    EXPECT_EQ(trimming, StringTrimmingCharacter) << "the default";
}

TEST_F(GdipTextTest, ShownPrefixUnderlinesTheMarkedCharacterOnly) {
    BrushHandle black = SolidBrush(kBlack);
    // Draws the same text in the given mode and counts the non-white pixels where the underline
    // would be. The clear comes first because both calls draw on the same image, and ink left by
    // the first would be counted in the second.
    auto underlineInk = [&](INT mode) {
        GdipGraphicsClear(G(), kWhite);
        FormatHandle format = Format();
        GdipSetStringFormatHotkeyPrefix(format.get(), mode);
        const GpRectF layout{0, 0, 0, 0};
        EXPECT_EQ(GdipDrawString(G(), u"a&bc", -1, font_.get(), &layout, format.get(), black.get()),
                  Ok);
        // Baseline at 10; the underline runs below it under "b" (x 12..21).
        int ink = 0;
        // The glyphs a, b and c have no descenders, so ink in these rows can come only from the
        // underline.
        for (int y = 11; y <= 13; ++y)
            for (int x = 12; x < 22; ++x)
                ink += !IsWhite(x, y);
        return ink;
    };
    // The marked character is 10 pixels wide, so an underline one pixel thick already gives 10.
    EXPECT_GE(underlineInk(HotkeyPrefixShow), 10);
    EXPECT_EQ(underlineInk(HotkeyPrefixHide), 0);
}

TEST_F(GdipTextTest, AlignmentsPlaceTheBoxInTheRectangle) {
    FormatHandle format = Format();
    GdipSetStringFormatAlign(format.get(), StringAlignmentCenter);
    GdipSetStringFormatLineAlign(format.get(), StringAlignmentFar);
    // "ab" measures 20 + 4 = 24 by 12. Centred in a width of 100 from x 10, the box starts at 48;
    // set against the bottom of a height of 40 from y 10, it starts at 38.
    const Measured m = Measure(u"ab", -1, {10, 10, 100, 40}, format.get());
    EXPECT_FLOAT_EQ(m.box.X, 10 + (100 - 24) / 2.0f);
    EXPECT_FLOAT_EQ(m.box.Y, 10 + 40 - 12);
}

TEST_F(GdipTextTest, NoWrapTextIsTrimmedToTheRectangle) {
    FormatHandle format = Format(StringFormatFlagsNoWrap);
    GdipSetStringFormatTrimming(format.get(), StringTrimmingEllipsisCharacter);
    const Measured m = Measure(u"abcdefgh", -1, {0, 0, 54, 0}, format.get());
    EXPECT_EQ(m.lines, 1);
    // Four characters and the ellipsis fill the 50 pixels inside the padding.
    EXPECT_FLOAT_EQ(m.box.Width, 54);
    // All eight characters would need 84, so the 54 here comes from the rectangle and not from the
    // text.
    GdipSetStringFormatTrimming(format.get(), StringTrimmingNone);
    EXPECT_FLOAT_EQ(Measure(u"abcdefgh", -1, {0, 0, 54, 0}, format.get()).box.Width, 54)
        << "untrimmed, the box still ends at the rectangle";
}

TEST_F(GdipTextTest, HeightLimitsTheLinesFilledAndTheCharactersFitted) {
    // The 40 pixels inside the padding hold one word to a line, and a height of 24 holds two lines
    // of 12. The third word is left out, so fitted is 4 + 4 = 8.
    const Measured m = Measure(u"aaa bbb ccc", -1, {0, 0, 44, 24});
    EXPECT_EQ(m.lines, 2);
    EXPECT_EQ(m.fitted, 8) << "aaa and bbb with the spaces after them";
}

TEST_F(GdipTextTest, FamiliesAreThoseThatCountAsInstalled) {
    GpFontFamily* family = nullptr;
    EXPECT_EQ(GdipCreateFontFamilyFromName(u"No Such Face 123", nullptr, &family),
              FontFamilyNotFound);
    EXPECT_EQ(family, nullptr);
    for (const char16_t* name : {u"Arial", u"Segoe UI", u"Tahoma", u"Courier New"}) {
        ASSERT_EQ(GdipCreateFontFamilyFromName(name, nullptr, &family), Ok);
        // GdipGetFamilyName is given no buffer size, so the array must have room for the longest
        // name and its null. Windows face names fit in 32 characters.
        WCHAR back[32] = {};
        EXPECT_EQ(GdipGetFamilyName(family, back, 0), Ok);
        EXPECT_EQ(std::u16string_view(back), std::u16string_view(name));
        GdipDeleteFontFamily(family);
    }
    ASSERT_EQ(GdipGetGenericFontFamilySansSerif(&family), Ok);
    GdipDeleteFontFamily(family);
    GpFont* font = nullptr;
    ASSERT_EQ(GdipGetGenericFontFamilySerif(&family), Ok);
    // A size of zero and the unit UnitDisplay are each refused, although the family is valid.
    EXPECT_EQ(GdipCreateFont(family, 0, 0, UnitPoint, &font), InvalidParameter);
    EXPECT_EQ(GdipCreateFont(family, 9, 0, UnitDisplay, &font), InvalidParameter);
    GdipDeleteFontFamily(family);
}

TEST_F(GdipTextTest, MeasuringWorksOnAContextWithoutAPainter) {
    // No painter is attached to this context. Measuring must still give 4 * 10 + 4 = 44, and
    // drawing must answer Ok although there is nothing to paint on.
    TDeviceContext idle;
    GpGraphics* graphics = nullptr;
    ASSERT_EQ(GdipCreateFromHDC(&idle, &graphics), Ok);
    // Declared after the context, so the graphics is released while the context still exists.
    GraphicsHandle owned(graphics);
    const GpRectF layout{0, 0, 0, 0};
    GpRectF box;
    ASSERT_EQ(GdipMeasureString(graphics, u"abcd", -1, font_.get(), &layout, nullptr, &box, nullptr,
                                nullptr),
              Ok);
    EXPECT_FLOAT_EQ(box.Width, 44);
    BrushHandle black = SolidBrush(kBlack);
    EXPECT_EQ(GdipDrawString(graphics, u"abcd", -1, font_.get(), &layout, nullptr, black.get()),
              Ok);
}

TEST_F(GdipTextTest, GradientFillsTheGlyphs) {
    FontHandle big = PixelFont(u"Arial", 40, FontStyleBold);
    // The band is as wide as the image, so the colour runs from red at x 0 to blue at x 120.
    const GpRectF band{0, 0, 120, 60};
    GpLineGradient* gradient = nullptr;
    ASSERT_EQ(GdipCreateLineBrushFromRect(&band, kRed, kBlue, LinearGradientModeHorizontal,
                                          WrapModeTile, &gradient),
              Ok);
    BrushHandle owned(gradient);
    const GpRectF layout{0, 0, 0, 0};
    ASSERT_EQ(GdipDrawString(G(), u"MMMM", -1, big.get(), &layout, nullptr, gradient), Ok);
    // Counts clearly red and clearly blue pixels in a range of columns. Near x 30 the gradient is
    // about (191, 0, 64), and 191 > 2 * 64 + 20 still counts as red. Edge pixels half blended with
    // white have both channels high and count as neither.
    auto glyphInk = [&](int fromX, int toX) {
        int red = 0, blue = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = fromX; x < toX; ++x) {
                const QRgb c = At(x, y);
                if (IsWhite(x, y) || qAlpha(c) < 255)
                    continue;
                red += qRed(c) > 2 * qBlue(c) + 20;
                blue += qBlue(c) > 2 * qRed(c) + 20;
            }
        return std::pair{red, blue};
    };
    const auto [leftRed, leftBlue] = glyphInk(0, 30);
    const auto [rightRed, rightBlue] = glyphInk(90, 120);
    EXPECT_GT(leftRed, 10);
    EXPECT_EQ(leftBlue, 0);
    EXPECT_GT(rightBlue, 10);
    EXPECT_EQ(rightRed, 0);
}

TEST_F(GdipTextTest, DrawingClipsToTheRectangleUnlessNoClipIsSet) {
    FontHandle big = PixelFont(u"Arial", 40, FontStyleBold);
    BrushHandle black = SolidBrush(kBlack);
    // Wrapping and trimming are both off, so the text runs past the 40 pixel rectangle on one line
    // and the clip alone decides whether ink appears there. Counting starts at 41 to leave out the
    // column next to the edge, which anti-aliasing may touch.
    auto inkRightOf = [&](INT flags) {
        GdipGraphicsClear(G(), kWhite);
        FormatHandle format = Format(flags | StringFormatFlagsNoWrap);
        GdipSetStringFormatTrimming(format.get(), StringTrimmingNone);
        const GpRectF layout{0, 0, 40, 60};
        EXPECT_EQ(GdipDrawString(G(), u"MMMM", -1, big.get(), &layout, format.get(), black.get()),
                  Ok);
        int ink = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 41; x < 120; ++x)
                ink += !IsWhite(x, y);
        return ink;
    };
    EXPECT_EQ(inkRightOf(0), 0);
    EXPECT_GT(inkRightOf(StringFormatFlagsNoClip), 50);
}

TEST_F(GdipTextTest, StringsAndImagesReportToTheRecorder) {
    ScopedGdipRecorder recorder;
    BrushHandle black = SolidBrush(kBlack);
    const GpRectF layout{1, 2, 50, 20};
    ASSERT_EQ(GdipDrawString(G(), u"hi", -1, font_.get(), &layout, nullptr, black.get()), Ok);
    GpBitmap* bitmap = nullptr;
    // With a null data pointer and a stride of 0, GDI+ allocates the pixels itself.
    ASSERT_EQ(GdipCreateBitmapFromScan0(3, 3, 0, PixelFormat32bppARGB, nullptr, &bitmap), Ok);
    // Expected in the records as GdipDrawImageRectRect, at the given point and with the bitmap's
    // own size of 3 by 3.
    ASSERT_EQ(GdipDrawImageI(G(), bitmap, 4, 5), Ok);
    GdipDisposeImage(bitmap);
    ASSERT_EQ(recorder.Records().size(), 2u);
    EXPECT_EQ(recorder.Records()[0].operation, "GdipDrawString");
    EXPECT_EQ(recorder.Records()[0].text, "hi");
    EXPECT_EQ(recorder.Records()[0].colors, std::vector<ARGB>{kBlack});
    EXPECT_EQ(recorder.Records()[1].operation, "GdipDrawImageRectRect");
    EXPECT_EQ(recorder.Records()[1].geometry.boundingRect(), QRectF(4, 5, 3, 3));
}

TEST_F(GdipTextTest, PathStringTakesItsEmSizeInWorldUnits) {
    PathHandle path = NewPath();
    GpFontFamily* family = nullptr;
    ASSERT_EQ(GdipCreateFontFamilyFromName(u"Arial", nullptr, &family), Ok);
    const GpRectF layout{0, 0, 0, 0};
    // The 30 is the em size. A capital H is lower than its em, hence a height between 15 and 30,
    // and its outline has 12 corners, hence at least 12 points.
    ASSERT_EQ(GdipAddPathString(path.get(), u"H", -1, family, 0, 30, &layout, nullptr), Ok);
    GdipDeleteFontFamily(family);
    GpRectF bounds;
    ASSERT_EQ(GdipGetPathWorldBounds(path.get(), &bounds, nullptr, nullptr), Ok);
    EXPECT_GT(bounds.Height, 15);
    EXPECT_LT(bounds.Height, 30);
    INT count = 0;
    GdipGetPointCount(path.get(), &count);
    EXPECT_GE(count, 12);
}

}  // namespace

namespace {

// Measures on a new context each time, so a layout kept from an earlier call can be met again only
// through the text, the font and the layout settings.
float LaidOutWidth(const char16_t* text, const GpFont* font) {
    TDeviceContext idle;
    GpGraphics* graphics = nullptr;
    EXPECT_EQ(GdipCreateFromHDC(&idle, &graphics), Ok);
    GraphicsHandle owned(graphics);
    const GpRectF layout{0, 0, 0, 0};
    GpRectF box{};
    EXPECT_EQ(GdipMeasureString(graphics, text, -1, font, &layout, nullptr, &box, nullptr, nullptr),
              Ok);
    return box.Width;
}

// Layouts are kept for texts measured again, but only while the metrics cannot change.
class GdipTextLayouts : public GdipSurfaceTest {
protected:
    GdipTextLayouts() : GdipSurfaceTest(10, 10) {}
};

TEST_F(GdipTextLayouts, AProviderPutInPlaceAfterALayoutWasKeptIsAskedItself) {
    // This fixture installs no fake metrics, so the first measurement uses the default provider
    // and may leave a layout behind.
    const FontHandle font = PixelFont(u"Arial", 12);
    const float withQt = LaidOutWidth(u"abcd", font.get());
    {
        FakeTextMetrics fake;
        ScopedTextMetrics scoped(fake);
        // Same text and font as before, but the fake must be asked: 4 * 10 + 4 = 44. A layout kept
        // from the first call would give the earlier width.
        EXPECT_FLOAT_EQ(LaidOutWidth(u"abcd", font.get()), 44);
    }
    // With the fake gone, its 44 must not linger either: the width has to match the first
    // measurement.
    EXPECT_FLOAT_EQ(LaidOutWidth(u"abcd", font.get()), withQt);
}

}  // namespace
