// The glow unit's drawing routines: group borders and the focus ring (recorded GDI+ calls),
// the stepped gradient, the drop-down arrows and the hot-key prefix flag.
#include "office/glow/GlowDrawing.h"

#include "gdiplus/AdvGDIPGraphics.h"
#include "gdiplus/AdvGDIPTypes.h"
#include "office/glow/AdvGlowButton.h"
#include "office/glow/GlowAppearance.h"
#include "platform/gdip/Recorder.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Gdi.h"
#include "platform/ui/Forms.h"
#include "platform/ui/LookChange.h"
#include "tests/kit/GdiplusSession.h"
#include "tests/kit/UiPixels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using UiPixels::PixelAt;

// The three channels differ, so a colour with red and blue exchanged would not pass.
constexpr TColor kBorder = 0x204060;

ARGB Opaque(TColor Color) {
    return ColorToOpaqueARGB(Color);
}

// Draws on a small white bitmap. Borders, the ring and the glass arrow are judged by the recorded
// GDI+ calls, gradients and plain arrows by the pixels they leave.
class GlowDrawing : public ::testing::Test {
protected:
    GlowDrawing() {
        bitmap.SetSize(40, 30);
        bitmap.Canvas()->Brush()->SetColor(clWhite);
        bitmap.Canvas()->FillRect(TRect(0, 0, 40, 30));
    }
    // The operations a border call records, with their colour and bounds.
    std::vector<GdipRecord> Border(int Radius, TButtonPosition Position, bool Emphasis) {
        // The recorder is created before the graphics object and read after that object is gone,
        // so the list covers its whole life.
        ScopedGdipRecorder recorder;
        {
            TGPGraphics graphics(bitmap.Canvas()->Handle());
            DrawButtonBorderPath(graphics, kBorder, 2, 3, 30, 20, Radius, Position, Emphasis);
        }
        return recorder.Records();
    }

    GdiplusSession gdiplus;
    TBitmap bitmap;
};

TEST_F(GlowDrawing, StandaloneBorderIsARectangleOrOneClosedRoundedPath) {
    // A radius of 0 selects the plain rectangle, and the radius of 3 further down selects the
    // path. Both must fill the same bounds.
    std::vector<GdipRecord> r = Border(0, bpStandalone, false);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].operation, "GdipDrawRectangle");
    EXPECT_EQ(r[0].geometry.boundingRect(), QRectF(2, 3, 30, 20));
    EXPECT_EQ(r[0].colors, std::vector<ARGB>{Opaque(kBorder)});

    r = Border(3, bpStandalone, false);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].operation, "GdipDrawPath");
    EXPECT_EQ(r[0].geometry.boundingRect(), QRectF(2, 3, 30, 20));
    // The rounded corners leave the rectangle's corner points off the outline.
    EXPECT_FALSE(r[0].geometry.contains(QPointF(2.2, 3.2)));
    // The centre counts as inside, as it should for an outline that is closed.
    EXPECT_TRUE(r[0].geometry.contains(QPointF(17, 13)));
}

TEST_F(GlowDrawing, GroupPositionsDrawTheirEdgesAndSeams) {
    // The two seam colours: the border shaded by -5, and a fixed light grey that emphasis replaces
    // with the shaded one on the middle button.
    const ARGB seam = Opaque(ShadeColor(kBorder, -5));
    const ARGB light = Opaque(0xE6E6E6);
    struct Case {
        TButtonPosition position;
        bool emphasis;
        std::vector<std::string> operations;
        std::vector<ARGB> colours;
    };
    // Operations and colours are listed in drawing order and compared index by index, so swapping
    // two edges in the routine breaks a row even if the picture stays the same.
    const Case cases[] = {
        {bpLeft, false, {"GdipDrawPath", "GdipDrawLine"}, {Opaque(kBorder), seam}},
        {bpMiddle,
         false,
         {"GdipDrawLine", "GdipDrawLine", "GdipDrawLine", "GdipDrawLine"},
         {Opaque(kBorder), Opaque(kBorder), seam, light}},
        {bpMiddle,
         true,
         {"GdipDrawLine", "GdipDrawLine", "GdipDrawLine", "GdipDrawLine"},
         {Opaque(kBorder), Opaque(kBorder), seam, seam}},
        {bpRight, false, {"GdipDrawPath", "GdipDrawLine"}, {Opaque(kBorder), light}},
    };
    for (const Case& c : cases) {
        // Position in the tens and emphasis in the units, so a failure names its row.
        SCOPED_TRACE(int(c.position) * 10 + int(c.emphasis));
        const std::vector<GdipRecord> r = Border(3, c.position, c.emphasis);
        // Has to stop the test on a mismatch, because the loop below uses the recorded count to
        // index the expected lists.
        ASSERT_EQ(r.size(), c.operations.size());
        for (std::size_t i = 0; i < r.size(); ++i) {
            EXPECT_EQ(r[i].operation, c.operations[i]);
            EXPECT_EQ(r[i].colors, std::vector<ARGB>{c.colours[i]});
        }
    }
    // The middle one's top and bottom reach one pixel left; its light seam is 4 shorter.
    const std::vector<GdipRecord> middle = Border(3, bpMiddle, false);
    // The bottom edge lies at y = 3 + 20 = 23 and runs from x = 1 to 32, which makes it 31 wide
    // where the button itself is 30.
    EXPECT_EQ(middle[0].geometry.boundingRect(), QRectF(1, 23, 31, 0));
    // The light seam on the left runs from y = 5 to 21, two pixels short at each end of the full 3
    // to 23.
    EXPECT_EQ(middle[3].geometry.boundingRect(), QRectF(2, 5, 0, 16));
    EXPECT_EQ(middle[2].geometry.boundingRect(), QRectF(32, 3, 0, 20));
}

TEST_F(GlowDrawing, ScenicRibbonShortensTheRightSeam) {
    // The flag is global. It is put back straight after the call and before the assertions, since
    // a failed one would leave the test and pass the flag on to later tests.
    SetWin7ScenicRibbonFlag(true);
    const std::vector<GdipRecord> r = Border(3, bpLeft, false);
    SetWin7ScenicRibbonFlag(false);
    ASSERT_EQ(r.size(), 2u);
    // The seam stands at x = 2 + 30 = 32 and runs from 5 to 21: 16 high where the button is 20.
    EXPECT_EQ(r[1].geometry.boundingRect(), QRectF(32, 5, 0, 16));
}

TEST_F(GlowDrawing, FocusRingIsDotted) {
    ScopedGdipRecorder recorder;
    {
        TGPGraphics graphics(bitmap.Canvas()->Handle());
        DrawDottedRoundRect(graphics, 0x808080, 2, 2, 20, 10, 3);
    }
    ASSERT_EQ(recorder.Records().size(), 1u);
    EXPECT_EQ(recorder.Records()[0].operation, "GdipDrawPath");
    EXPECT_EQ(recorder.Records()[0].dashStyle, DashStyleDot);
    EXPECT_EQ(recorder.Records()[0].colors, std::vector<ARGB>{Opaque(0x808080)});
}

TEST_F(GlowDrawing, GradientBands) {
    // Four steps over 8 rows give bands of 2 rows, each 0x40 / 4 = 0x10 lighter than the last. The
    // bands start at the first colour, so the last one is 0x303030 and the end colour itself is
    // not reached.
    DrawGradient(bitmap.Canvas(), 0x000000, 0x404040, false, TRect(0, 0, 10, 8), 4);
    QImage image = bitmap.ToImage();
    const TColor rows[] = {0x000000, 0x000000, 0x101010, 0x101010,
                           0x202020, 0x202020, 0x303030, 0x303030};
    for (int y = 0; y < 8; ++y) {
        EXPECT_EQ(PixelAt(image, 5, y), rows[y]) << y;
    }
    // With one step the whole rectangle is a single band in the start colour. The pixel checked is
    // in the last column, where a real gradient would have moved furthest towards the end colour.
    DrawGradient(bitmap.Canvas(), 0x0000FF, 0xFF0000, true, TRect(0, 10, 10, 12), 0);
    image = bitmap.ToImage();
    EXPECT_EQ(PixelAt(image, 9, 11), 0x0000FF) << "0 steps count as 1";
}

TEST_F(GlowDrawing, DropDownArrowPixels) {
    const TColor on = 0x000000;
    const TColor light = 0x00FF00;
    // The fourth argument chooses the direction: true points down, false points right. The two
    // arrows lie far enough apart to share one image.
    DrawDropDownArrow(bitmap.Canvas(), TPoint(5, 5), on, true, light);
    DrawDropDownArrow(bitmap.Canvas(), TPoint(20, 5), on, false, light);
    const QImage image = bitmap.ToImage();
    // Prints the coordinates on a failure, as one call covers several points.
    const auto expectPixels = [&](const std::vector<TPoint>& points, TColor colour) {
        for (const TPoint& p : points) {
            EXPECT_EQ(PixelAt(image, p.X, p.Y), colour) << p.X << "," << p.Y;
        }
    };
    // The dark pixels form a V of 5 x 3 with its tip at (7, 7). The light ones repeat that shape
    // one row lower, for example (5, 5) and then (5, 6).
    expectPixels({{5, 5}, {9, 5}, {6, 6}, {8, 6}, {7, 7}}, on);
    expectPixels({{5, 6}, {9, 6}, {6, 7}, {8, 7}, {7, 8}}, light);
    expectPixels({{5, 8}, {9, 8}, {7, 9}}, clWhite);
    // The same shape turned on its side, with the tip at (22, 7). Its light copy is moved one
    // column to the right and not one row down.
    expectPixels({{20, 5}, {20, 9}, {21, 6}, {21, 8}, {22, 7}}, on);
    expectPixels({{22, 6}, {21, 9}, {23, 7}}, light);
    expectPixels({{22, 5}, {22, 9}, {23, 8}}, clWhite);
}

TEST_F(GlowDrawing, GlassArrowIsOneTranslucentClosedPath) {
    ScopedGdipRecorder recorder;
    {
        TGPGraphics graphics(bitmap.Canvas()->Handle());
        DrawDropDownArrowGDIP(graphics, TPoint(4, 4), clBlack);
    }
    ASSERT_EQ(recorder.Records().size(), 1u);
    const GdipRecord& arrow = recorder.Records()[0];
    EXPECT_EQ(arrow.operation, "GdipDrawPath");
    // An alpha of 200 out of 255 lets some of the background show through the black.
    EXPECT_EQ(arrow.colors, std::vector<ARGB>{MakeARGB(200, 0, 0, 0)});
    // The outline starts at the given point and spans 5 by 2, so the point is the arrow's top left
    // corner and not its centre.
    EXPECT_EQ(arrow.geometry.boundingRect(), QRectF(4, 4, 5, 2));
}

}  // namespace

namespace {

TEST(GlowHidePrefix, FollowsTheFormsKeyboardCues) {
    TForm form(nullptr);
    // The form owns the button and frees it, so the test does not delete it.
    TAdvGlowButton* button = new TAdvGlowButton(&form);
    button->SetParent(&form);
    EXPECT_EQ(HidePrefixFlag(button), 0u) << "cues shown";
    // Hides the cues until the test ends. The flag is asked for again on the same button, so it
    // has to follow the current state and not one stored when the button was made.
    const TKeyboardCuesHiddenScope hidden;
    // DT_HIDEPREFIX makes DrawText leave out the underline of the prefixed letter. The 0 above
    // adds nothing when it is combined with other text flags.
    EXPECT_EQ(HidePrefixFlag(button), DT_HIDEPREFIX);
}

}  // namespace
