// The classic frame controls and Frame3D, checked at the pixels that matter.
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Frame3D.h"
#include "platform/graphics/Gdi.h"
#include "tests/platform/graphics/MemorySurface.h"

#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QPainter>

namespace {

// A memory context of w x h, white at first.
struct Surface : MemorySurface {
    Surface(int w, int h) : MemorySurface(w, h) { PatBlt(dc, 0, 0, w, h, WHITENESS); }
};

constexpr COLORREF kBlack = 0x000000, kFace = 0xF0F0F0;

TEST(FrameControl, ScrollArrowsAreFourRowTrianglesInASeventeenPixelButton) {
    // Rows from the point: 1, 3, 5, 7 pixels, centred: the 7-pixel base spans 5..11, the
    // four rows 6..9 (up) along the arrow's axis.
    const struct {
        unsigned state;
        TPoint point;    // the arrow's tip
        TPoint baseEnd;  // one end of its base
        TPoint pastTip;  // just beyond the tip: face
    } cases[] = {
        {DFCS_SCROLLUP, {8, 6}, {5, 9}, {8, 5}},
        {DFCS_SCROLLDOWN, {8, 9}, {11, 6}, {8, 10}},
        {DFCS_SCROLLLEFT, {6, 8}, {9, 5}, {5, 8}},
        {DFCS_SCROLLRIGHT, {9, 8}, {6, 11}, {10, 8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        Surface s(17, 17);
        RECT r{0, 0, 17, 17};
        ASSERT_TRUE(DrawFrameControl(s.dc, &r, DFC_SCROLL, c.state));
        EXPECT_EQ(s.At(c.point.X, c.point.Y), kBlack);
        EXPECT_EQ(s.At(c.baseEnd.X, c.baseEnd.Y), kBlack);
        EXPECT_EQ(s.At(c.pastTip.X, c.pastTip.Y), kFace);
        // The raised edge: light outside top-left, dark shadow outside bottom-right.
        EXPECT_EQ(s.At(16, 16), 0x696969u);
        EXPECT_EQ(s.At(1, 1), 0xFFFFFFu);
    }
}

TEST(FrameControl, PushedArrowsMoveDownRightInAFlatFrameAndInactiveOnesAreEmbossed) {
    Surface pushed(17, 17);
    RECT r{0, 0, 17, 17};
    DrawFrameControl(pushed.dc, &r, DFC_SCROLL, DFCS_SCROLLUP | DFCS_PUSHED);
    EXPECT_EQ(pushed.At(9, 7), kBlack);
    EXPECT_EQ(pushed.At(8, 6), kFace);
    EXPECT_EQ(pushed.At(0, 0), 0xA0A0A0u);  // flat: the shadow colour all round
    EXPECT_EQ(pushed.At(16, 16), 0xA0A0A0u);

    Surface inactive(17, 17);
    DrawFrameControl(inactive.dc, &r, DFC_SCROLL, DFCS_SCROLLUP | DFCS_INACTIVE);
    EXPECT_EQ(inactive.At(8, 6), 0xA0A0A0u);    // the arrow in shadow colour
    EXPECT_EQ(inactive.At(12, 10), 0xFFFFFFu);  // its highlight one pixel down-right
}

TEST(FrameControl, CheckBoxShowsItsMarkOnlyWhenChecked) {
    RECT r{0, 0, 13, 13};
    Surface unchecked(13, 13);
    DrawFrameControl(unchecked.dc, &r, DFC_BUTTON, DFCS_BUTTONCHECK);
    Surface checked(13, 13);
    DrawFrameControl(checked.dc, &r, DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED);
    // The 9 x 9 face starts at (2, 2); the 7 x 7 mark at (3, 3), its lowest pixel at (5, 9).
    EXPECT_EQ(unchecked.At(5, 9), 0xFFFFFFu);
    EXPECT_EQ(checked.At(5, 9), kBlack);
    EXPECT_EQ(checked.At(9, 3), kBlack);
    EXPECT_EQ(checked.At(3, 3), 0xFFFFFFu);
    EXPECT_EQ(checked.At(0, 0), 0xA0A0A0u);  // sunken: shadow outside top-left
    Surface radio(13, 13);
    DrawFrameControl(radio.dc, &r, DFC_BUTTON, DFCS_BUTTONRADIO | DFCS_CHECKED);
    EXPECT_EQ(radio.At(6, 6), kBlack);
    EXPECT_FALSE(DrawFrameControl(radio.dc, &r, DFC_CAPTION, 0));
}

TEST(Frame3D, RingsTakeTheTopColourLeftAndAboveAndTheBottomColourRightAndBelow) {
    Surface s(10, 10);
    TCanvas canvas;
    canvas.SetHandle(s.dc);
    TRect r(0, 0, 10, 10);
    Frame3D(&canvas, r, clRed, clBlue, 2);
    canvas.SetHandle(nullptr);
    EXPECT_EQ(r, TRect(2, 2, 8, 8));
    const struct {
        int x, y;
        COLORREF color;
    } cases[] = {
        {0, 0, 0x0000FF}, {5, 0, 0x0000FF}, {0, 5, 0x0000FF},  // outer ring, top and left
        {9, 0, 0xFF0000}, {9, 5, 0xFF0000}, {0, 9, 0xFF0000},  // right, corners, bottom
        {1, 1, 0x0000FF}, {8, 8, 0xFF0000}, {8, 1, 0xFF0000},  // inner ring
        {2, 2, 0xFFFFFF},                                      // inside untouched
    };
    for (const auto& c : cases) {
        EXPECT_EQ(s.At(c.x, c.y), c.color) << c.x << ", " << c.y;
    }
}

}  // namespace
