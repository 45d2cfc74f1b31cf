/*
 * Renders enhanced edit fields into images and checks pixels, along with the geometry that
 * EM_GETRECT, EM_POSFROMCHAR and ErrorMarkerPoints report. The table tests build a new AdvEditForm
 * for each case, so no setting leaks from one case into the next. That form comes up with the edit
 * focused, so a test of the unfocused look must first give the focus to the other field. Pending
 * events are processed before a picture is taken. Image coordinates count from the window's
 * corner, while text positions count from the client area inside the frame.
 */
#include "tests/edits/AdvEditTestForm.h"

#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "platform/ui/GraphicControl.h"

#include "tests/kit/UiPixels.h"

#include <gtest/gtest.h>

namespace {

// Compared exactly, without a tolerance, so smoothed glyph edges would not be found.
constexpr TColor kPlaceholderGrey = 0x808080;

// The leftmost column and topmost row holding placeholder grey; (-1, -1) when none does.
TPoint FirstGrey(const QImage& Image) {
    // -1 doubles as "nothing found yet" in the loop, which works because pixel coordinates start
    // at 0.
    TPoint first(-1, -1);
    for (int y = 0; y < Image.height(); ++y) {
        for (int x = 0; x < Image.width(); ++x) {
            if (UiPixels::PixelAt(Image, x, y) != kPlaceholderGrey) {
                continue;
            }
            // X and Y are tracked apart and may come from different pixels: grey at (7, 3) and (5,
            // 4) gives (5, 3).
            first.X = first.X < 0 ? x : std::min(first.X, x);
            // Rows are scanned from the top, so the first hit already has the smallest y.
            first.Y = first.Y < 0 ? y : first.Y;
        }
    }
    return first;
}

TEST(AdvEditPaintTest, PlaceholderShowsGreyOnlyWhileEmptyAndUnfocused) {
    struct Case {
        const char* name;
        const char* text;
        bool focused;
        bool emptyTextFocused;
        bool ctl3D;
        bool shown;
        int x;  // where the text starts in the client area
    };
    // Hidden cases carry x = 0 as a filler that is not checked. Turning Ctl3D off moves the
    // expected start from 3 to 6.
    const Case cases[] = {
        {"empty, unfocused", "", false, false, true, true, 3},
        {"empty, unfocused, without 3-D", "", false, false, false, true, 6},
        {"empty, focused", "", true, false, true, false, 0},
        {"empty, focused, shown focused", "", true, true, true, true, 3},
        {"with text", "1", false, false, true, false, 0},
    };
    for (const Case& c : cases) {
        AdvEditForm f;
        // Unsmoothed glyphs: every ink pixel is the placeholder grey itself.
        f.edit->Font()->SetQuality(fqNonAntialiased);
        f.edit->SetCtl3D(c.ctl3D);
        f.edit->SetEmptyText(QStringLiteral("Cellphone 2"));
        f.edit->SetEmptyTextFocused(c.emptyTextFocused);
        f.edit->SetText(QString::fromUtf8(c.text));
        (c.focused ? f.edit : f.other)->SetFocus();
        UiInput::ProcessEvents();
        const TPoint grey = FirstGrey(UiPixels::Render(f.edit));
        // FirstGrey leaves X at -1 when no pixel matches, so its sign alone tells whether the
        // placeholder was drawn.
        EXPECT_EQ(grey.X >= 0, c.shown) << c.name;
        if (c.shown) {
            // The glyphs start a pixel or two inside the text origin (x, 2) of the client area.
            const int frame = f.edit->WindowFrameWidth();
            // Image x includes the window frame, so it is taken off before comparing with client
            // x. Without 3-D the first ink may lie at 6 to 8.
            EXPECT_GE(grey.X - frame, c.x) << c.name;
            EXPECT_LE(grey.X - frame, c.x + 2) << c.name;
            EXPECT_GE(grey.Y - frame, 2) << c.name;
        }
    }
}

// True when a red pixel lies within a pixel of (X, Y).
bool RedNear(const QImage& Image, int X, int Y) {
    // Tries the 3 x 3 block around the point, so a line drawn one pixel beside the reported
    // position still counts.
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (UiPixels::ColorsNear(UiPixels::PixelAt(Image, X + dx, Y + dy), clRed, 40)) {
                return true;
            }
        }
    }
    return false;
}

TEST(AdvEditPaintTest, ErrorMarkerZigzagsRedUnderTheMarkedCharacters) {
    struct Case {
        const char* name;
        int pos;
        int len;
        int startIndex;  // the character whose position starts the marker
        int startShift;
        std::size_t minPoints;  // a marker past the end is one segment
    };
    // The first marker covers "bcd" and starts at character 1. The second begins at 6, the length
    // of "abcdef", where no character is left to underline, so it starts 4 pixels after the end
    // position.
    const Case cases[] = {
        {"inside the text", 1, 3, 1, 0, 4},
        {"past the end", 6, 2, 6, 4, 2},
    };
    for (const Case& c : cases) {
        AdvEditForm f;
        f.edit->SetBounds(10, 10, 200, 40);
        f.edit->SetText(QStringLiteral("abcdef"));
        // The marker has no points while the field has the focus, so the focus must leave before
        // they are read.
        f.other->SetFocus();
        f.edit->SetErrorMarkerPos(c.pos);
        f.edit->SetErrorMarkerLen(c.len);
        UiInput::ProcessEvents();
        const std::vector<TPoint> points = f.edit->ErrorMarkerPoints();
        ASSERT_GE(points.size(), c.minPoints) << c.name;
        const LRESULT start = f.edit->Perform(EM_POSFROMCHAR, c.startIndex);
        // Without this check a result of -1 would be taken below for a valid x of -1.
        ASSERT_NE(start, -1) << c.name;
        // The message packs x into the low 16 bits. The cast to a signed 16-bit value keeps a
        // position left of the client area negative.
        EXPECT_EQ(points[0].X, std::int16_t(start & 0xFFFF) + c.startShift) << c.name;
        // Starts at the second point, so the first segment may have another length. With two
        // points the loop does not run.
        for (std::size_t i = 1; i + 1 < points.size(); ++i) {
            EXPECT_EQ(points[i + 1].X - points[i].X, 3) << c.name;
            EXPECT_EQ(std::abs(points[i + 1].Y - points[i].Y), 3) << c.name;
        }
        const QImage image = UiPixels::Render(f.edit);
        for (const TPoint& p : points) {
            EXPECT_TRUE(RedNear(image, p.X, p.Y)) << c.name << " at " << p.X << "," << p.Y;
        }
    }
}

TEST(AdvEditPaintTest, ErrorMarkerHidesWhileFocusedOrEmpty) {
    AdvEditForm f;
    f.edit->SetText(QStringLiteral("abcdef"));
    f.edit->SetErrorMarkerLen(2);
    // AdvEditForm has just focused the edit, so the marker is hidden although its length is 2.
    EXPECT_TRUE(f.edit->ErrorMarkerPoints().empty()) << "focused";
    f.other->SetFocus();
    EXPECT_FALSE(f.edit->ErrorMarkerPoints().empty());
    f.edit->SetErrorMarkerLen(0);
    EXPECT_TRUE(f.edit->ErrorMarkerPoints().empty());
    UiInput::ProcessEvents();
    // Checks the picture as well as the point list: nothing red may be left in the client area.
    EXPECT_EQ(UiPixels::CountPixels(UiPixels::Render(f.edit), f.edit->ClientRect(), clRed, 40), 0);
}

// A windowless control filling its bounds with one colour.
class ColourBlock : public TGraphicControl {
public:
    ColourBlock(TWinControl* Parent, TRect Bounds, TColor Fill) : TGraphicControl(Parent) {
        SetParent(Parent);
        SetBoundsRect(Bounds);
        SetColor(Fill);
    }

protected:
    void Paint() override {
        // FillRect paints with the current brush, so the colour has to be set first.
        Canvas()->Brush()->SetColor(Color());
        Canvas()->FillRect(ClientRect());
    }
};

TEST(AdvEditPaintTest, TransparentFieldShowsItsParentAndTheParentsGraphicControls) {
    constexpr TColor kFormColour = 0x20C020;
    // TColor keeps blue in its high byte, so this is a blue, well apart from the form's green.
    constexpr TColor kBlockColour = 0xC02020;
    struct Case {
        const char* name;
        bool transparent;
        TColor plain;  // away from the block and the text
        TColor overBlock;
    };
    const Case cases[] = {
        {"transparent", true, kFormColour, kBlockColour},
        {"opaque", false, clWindow, clWindow},
    };
    for (const Case& c : cases) {
        AdvEditForm f;
        f.form->SetColor(kFormColour);
        // Under the field's right part: field (10, 10, 200 x 24), block from x 150.
        new ColourBlock(f.form.get(), TRect(150, 0, 260, 60), kBlockColour);
        f.other->SetFocus();
        f.edit->SetTransparent(c.transparent);
        f.edit->SetText(QStringLiteral("ab"));
        UiInput::ProcessEvents();
        const QImage image = UiPixels::Render(f.edit);
        // The field's left edge is at form x 10, so image x 100 is form x 110, left of the block,
        // and image x 170 is form x 180, inside it. Both lie to the right of the short text.
        EXPECT_TRUE(UiPixels::ColorsNear(UiPixels::PixelAt(image, 100, 12), c.plain, 8)) << c.name;
        EXPECT_TRUE(UiPixels::ColorsNear(UiPixels::PixelAt(image, 170, 12), c.overBlock, 8))
            << c.name;
        if (c.transparent) {
            // The block's edge (form x 150) shows exactly under itself, inside the frame too.
            EXPECT_TRUE(UiPixels::PixelIs(image, 139, 12, kFormColour)) << c.name;
            EXPECT_TRUE(UiPixels::PixelIs(image, 140, 12, kBlockColour)) << c.name;
        }
    }
}

// The two insets add up: flat gives 4 at the sides and the missing 3-D look 5, so together 9,
// while the top 3 and bottom 4 stay the same.
TEST(AdvEditPaintTest, TextRectangleOfTheNormalAndTheFlatLook) {
    struct Case {
        const char* name;
        bool flat;
        bool ctl3D;
        // Insets from the client area's left, top, right and bottom.
        int left, top, right, bottom;
    };
    // A 12-point font: without the 3-D look the text keeps 12 / 3 = 4 pixels more from the sides,
    // and one more.
    const Case cases[] = {
        {"normal", false, true, 0, 0, 0, 0},
        {"normal without 3-D", false, false, 5, 0, 5, 0},
        {"flat", true, true, 4, 3, 4, 4},
        {"flat without 3-D", true, false, 9, 3, 9, 4},
    };
    for (const Case& c : cases) {
        AdvEditForm f;
        f.edit->Font()->SetSize(12);
        f.edit->SetCtl3D(c.ctl3D);
        f.edit->SetFlat(c.flat);
        const int w = f.edit->ClientWidth();
        const int h = f.edit->ClientHeight();
        EXPECT_EQ(w, 200 - 2 * f.edit->WindowFrameWidth()) << c.name;
        TRect text;
        // EM_GETRECT writes the rectangle through the pointer passed in LPARAM, in client
        // coordinates.
        f.edit->Perform(EM_GETRECT, 0, LPARAM(&text));
        EXPECT_EQ(text, TRect(c.left, c.top, w - c.right, h - c.bottom)) << c.name;
    }
}

TEST(AdvEditPaintTest, FlatLineUnderTheTextOrSoftBorderAround) {
    struct Case {
        const char* name;
        bool soft;
        bool enabled;
        TColor line;
    };
    const Case cases[] = {
        {"line", false, true, clBlack},
        {"soft border", true, true, clBlack},
        {"disabled line", false, false, TColor(0x808080)},
    };
    for (const Case& c : cases) {
        AdvEditForm f;
        f.other->SetFocus();
        // A white form keeps the background distinct from the black and grey line colours, which
        // the check of the top row depends on.
        f.form->SetColor(clWhite);
        f.edit->SetFlat(true);
        f.edit->SetSoftBorder(c.soft);
        f.edit->SetEnabled(c.enabled);
        UiInput::ProcessEvents();
        const QImage image = UiPixels::Render(f.edit);
        const int w = f.edit->Width();
        const int h = f.edit->Height();
        // The soft border's lower edge lies one row higher than the plain line: for the 24-pixel
        // field, row 22 instead of 23.
        const int bottom = c.soft ? h - 2 : h - 1;
        EXPECT_EQ(UiPixels::PixelAt(image, w / 2, bottom), c.line) << c.name;
        EXPECT_EQ(UiPixels::PixelAt(image, c.soft ? 0 : 2, bottom), c.line) << c.name;
        // The top row has the line's colour exactly when there is a soft border, so the plain line
        // must leave it alone.
        EXPECT_EQ(UiPixels::PixelAt(image, w / 2, 0) == c.line, c.soft) << c.name << " top";
    }
}

}  // namespace
