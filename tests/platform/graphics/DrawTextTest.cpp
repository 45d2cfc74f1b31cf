/*
 * Draws short texts with DrawText on small white images and checks the rectangle, the returned
 * height and where the ink lies. Render makes a new image, painter and canvas for each call, so
 * results can be compared without traces of earlier drawing. The fixture supplies metrics of 10 by
 * 12 pixels per character, which the expected sizes are worked out from. The pixel checks compare
 * two renderings or set bounds for the ink, so they need not know the shape of a glyph.
 */
#include "platform/graphics/Gdi.h"
#include "tests/platform/graphics/CanvasFixture.h"
#include "tests/platform/graphics/FakeTextMetrics.h"

namespace {

constexpr int W = FakeTextMetrics::kCharWidth;
constexpr int H = FakeTextMetrics::kLineHeight;

// Renders one DrawText call on a fresh white image.
struct Rendered {
    QImage image;
    int result = 0;
    // The rectangle as the call left it; with DT_CALCRECT it holds the measured size.
    TRect rect;
};

Rendered Render(const QString& text, TRect rect, unsigned format, int width = 160,
                int height = 60) {
    Rendered r{QImage(width, height, QImage::Format_RGB32), 0, rect};
    r.image.fill(Qt::white);
    QPainter painter(&r.image);
    TCanvas canvas;
    canvas.Attach(&painter);
    canvas.Font()->SetName("Arial");
    canvas.Font()->SetHeight(-12);
    // With a clear brush no background is painted behind the text, so every pixel that is not
    // white is ink.
    canvas.Brush()->SetStyle(bsClear);
    r.result = DrawText(canvas.Handle(), text, -1, &r.rect, format);
    // The canvas must let go of the painter while the painter still exists.
    canvas.Detach();
    return r;
}

bool IsBlank(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

struct Span {
    int first;
    int last;
};

// The inked columns (or rows) of the image, as [first, last]; {-1, -1} when blank.
Span InkSpan(const QImage& image, Qt::Orientation along) {
    const bool columns = along == Qt::Horizontal;
    const int outer = columns ? image.width() : image.height();
    const int inner = columns ? image.height() : image.width();
    int first = -1, last = -1;
    for (int i = 0; i < outer; ++i)
        for (int j = 0; j < inner; ++j)
            if (image.pixel(columns ? i : j, columns ? j : i) != qRgb(255, 255, 255)) {
                if (first < 0)
                    first = i;
                last = i;
                break;
            }
    return {first, last};
}

Span InkColumns(const QImage& image) {
    return InkSpan(image, Qt::Horizontal);
}

Span InkRows(const QImage& image) {
    return InkSpan(image, Qt::Vertical);
}

class DrawTextTest : public ::testing::Test {
protected:
    FakeTextMetrics metrics_;
    // Declared after metrics_, which it refers to, so that it is built later and destroyed
    // earlier.
    ScopedTextMetrics scope_{metrics_};
};

}  // namespace

TEST_F(DrawTextTest, CalcRectMeasuresAndDrawsNothing) {
    const Rendered r = Render("Hello", TRect(5, 5, 200, 200), DT_CALCRECT | DT_SINGLELINE);
    EXPECT_TRUE(IsBlank(r.image));
    // The top left corner stays and the other moves in from (200, 200) to (55, 17): five
    // characters of 10 pixels, one line of 12.
    EXPECT_EQ(r.rect, TRect(5, 5, 5 + 5 * W, 5 + H));
    EXPECT_EQ(r.result, H);
}

struct CalcCase {
    const char* text;
    int rectWidth;
    unsigned format;
    int expectedWidth;
    int expectedLines;
};

// DrawTextTest already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class DrawTextCalc : public DrawTextTest, public ::testing::WithParamInterface<CalcCase> {};

TEST_P(DrawTextCalc, MeasuresLinesAndWidth) {
    const CalcCase& c = GetParam();
    const Rendered r = Render(c.text, TRect(0, 0, c.rectWidth, 0), DT_CALCRECT | c.format);
    EXPECT_EQ(r.rect.Width(), c.expectedWidth);
    EXPECT_EQ(r.rect.Height(), c.expectedLines * H);
    EXPECT_EQ(r.result, c.expectedLines * H);
}

// At 50 pixels "aa bb" fits exactly and "cc" moves to a second line; at 2 pixels each word gets
// its own line and the width grows to 20. With tabs expanded, "b" starts at the stop 8 characters
// in, at 80, and ends at 90.
INSTANTIATE_TEST_SUITE_P(
    Canvas, DrawTextCalc,
    ::testing::Values(
        // Line breaks count unless single line.
        CalcCase{"ab\r\ncdef", 100, 0, 4 * W, 2}, CalcCase{"ab\ncdef", 100, 0, 4 * W, 2},
        CalcCase{"abc", 100, DT_SINGLELINE, 3 * W, 1},
        // Word break at blanks; a long word keeps its own line and widens the rectangle.
        CalcCase{"aa bb cc", 5 * W, DT_WORDBREAK, 5 * W, 2},
        CalcCase{"aa bb cc", 2, DT_WORDBREAK, 2 * W, 3},
        CalcCase{"aaaaaa bb", 3 * W, DT_WORDBREAK, 6 * W, 2},
        // Prefix characters take no room; "&&" is one ampersand.
        CalcCase{"&File", 100, DT_SINGLELINE, 4 * W, 1},
        CalcCase{"a&&b", 100, DT_SINGLELINE, 3 * W, 1},
        CalcCase{"a&&b", 100, DT_SINGLELINE | DT_NOPREFIX, 4 * W, 1},
        CalcCase{"a\tb", 100, DT_SINGLELINE | DT_EXPANDTABS, 9 * W, 1}));

TEST_F(DrawTextTest, EndEllipsisCutsTheTextToFitWithDots) {
    // "abcdefghij" is 100 px; in 60 px "abc..." fits.
    const Rendered cut =
        Render("abcdefghij", TRect(0, 0, 6 * W, 20), DT_SINGLELINE | DT_END_ELLIPSIS);
    const Rendered expected = Render("abc...", TRect(0, 0, 6 * W, 20), DT_SINGLELINE);
    EXPECT_EQ(cut.image, expected.image);
    const Rendered fits = Render("abc", TRect(0, 0, 6 * W, 20), DT_SINGLELINE | DT_END_ELLIPSIS);
    EXPECT_EQ(fits.image, Render("abc", TRect(0, 0, 6 * W, 20), DT_SINGLELINE).image);
}

TEST_F(DrawTextTest, PrefixUnderlinesTheMarkedCharacterOnly) {
    const TRect box(0, 0, 150, 30);
    const QImage plain = Render("File", box, DT_SINGLELINE).image;
    const QImage marked = Render("&File", box, DT_SINGLELINE).image;
    // Without a difference the loop below would check nothing and still pass.
    ASSERT_NE(plain, marked);
    // The difference is the underline below the F (the first W columns), nothing else.
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            if (plain.pixel(x, y) != marked.pixel(x, y)) {
                EXPECT_LT(x, W) << x << "," << y;
                // Row 11 is the last of the 12-pixel line, just below the baseline at 10.
                EXPECT_EQ(y, 11) << x << "," << y;
            }
}

TEST_F(DrawTextTest, HidePrefixKeepsTheCharacterWithoutTheUnderline) {
    const TRect box(0, 0, 150, 30);
    EXPECT_EQ(Render("&File", box, DT_SINGLELINE | DT_HIDEPREFIX).image,
              Render("File", box, DT_SINGLELINE).image);
}

TEST_F(DrawTextTest, HorizontalAlignment) {
    const TRect box(0, 0, 160, 30);
    const auto left = InkColumns(Render("ab", box, DT_SINGLELINE).image);
    const auto right = InkColumns(Render("ab", box, DT_SINGLELINE | DT_RIGHT).image);
    const auto centre = InkColumns(Render("ab", box, DT_SINGLELINE | DT_CENTER).image);
    EXPECT_LT(left.first, 3);
    // "ab" is 20 pixels wide, so it starts at 140 when right-aligned and covers 70 to 90 when
    // centred.
    EXPECT_GE(right.first, 160 - 2 * W);
    EXPECT_GE(centre.first, 80 - W);
    EXPECT_LE(centre.last, 80 + W);
}

TEST_F(DrawTextTest, VerticalAlignmentOfASingleLine) {
    const TRect box(0, 0, 160, 60);
    const Rendered top = Render("X", box, DT_SINGLELINE);
    const Rendered middle = Render("X", box, DT_SINGLELINE | DT_VCENTER);
    const Rendered bottom = Render("X", box, DT_SINGLELINE | DT_BOTTOM);
    EXPECT_LT(InkRows(top.image).last, H);
    // The 12-pixel line in a box of 60 covers 24 to 36, with one pixel of tolerance on either
    // side. At the bottom it starts at 48.
    EXPECT_GE(InkRows(middle.image).first, (60 - H) / 2 - 1);
    EXPECT_LT(InkRows(middle.image).last, (60 + H) / 2 + 1);
    EXPECT_GE(InkRows(bottom.image).first, 60 - H);
}

TEST_F(DrawTextTest, TextIsClippedToTheRectangleUnlessNoClip) {
    const TRect box(0, 0, 2 * W, 30);
    EXPECT_LT(InkColumns(Render("abcdef", box, DT_SINGLELINE).image).last, 2 * W);
    // The text is 60 pixels wide in a box of 20, so ink at column 30 or beyond can only come from
    // drawing outside the box.
    EXPECT_GE(InkColumns(Render("abcdef", box, DT_SINGLELINE | DT_NOCLIP).image).last, 3 * W);
}
