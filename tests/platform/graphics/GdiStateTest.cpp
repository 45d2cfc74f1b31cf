/*
 * Drives the GDI functions against the device context behind a canvas and reads the resulting
 * pixels back. State is set on the device directly or through the canvas's pen, brush and font, so
 * the tests also cover how the two views of one context agree. Most expectations rest on a 40 x 40
 * surface that starts white. Objects a test creates are deselected before they are deleted, as GDI
 * requires.
 */
#include "platform/graphics/Gdi.h"
#include "tests/platform/graphics/CanvasFixture.h"
#include "tests/platform/graphics/FakeTextMetrics.h"

class GdiState : public CanvasTest {
protected:
    HDC dc() { return canvas_.Handle(); }
    // Paints through GDI and not the canvas, so origin and clip apply but the canvas's own brush
    // stays as it was. The cast takes the colour's bits as they are, so pass plain colours, not
    // system ones.
    void Fill(const TRect& r, TColor color) {
        const HBRUSH brush = CreateSolidBrush(COLORREF(color));
        FillRect(dc(), &r, brush);
        DeleteObject(brush);
    }
};

TEST_F(GdiState, WindowOriginMovesLogicalCoordinates) {
    POINT old;
    SetWindowOrgEx(dc(), 5, 5, &old);
    EXPECT_EQ(old, TPoint(0, 0));
    Fill(TRect(5, 5, 7, 7), clRed);
    OffsetWindowOrgEx(dc(), -10, 0, nullptr);
    Fill(TRect(0, 10, 1, 11), clBlue);
    // Device = logical - origin: (5, 5) first, then (-5, 5).
    EXPECT_EQ(At(0, 0), clRed);
    EXPECT_EQ(At(1, 1), clRed);
    EXPECT_EQ(At(5, 5), clBlue);
    // Where the blue pixel would have landed had the origin been ignored.
    EXPECT_EQ(At(0, 10), clWhite);
    EXPECT_EQ(At(2, 2), clWhite);
}

TEST_F(GdiState, ClipRegionsLimitDrawing) {
    const HRGN left = CreateRectRgn(0, 0, 10, 40);
    const HRGN top = CreateRectRgn(0, 0, 40, 10);
    // CombineRgn writes into an existing region, so an empty one is made first to receive the
    // result.
    const HRGN both = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(CombineRgn(both, left, top, RGN_OR), COMPLEXREGION);
    SelectClipRgn(dc(), both);
    DeleteObject(both);  // the device keeps its own copy
    // Takes the corner out of the L formed by the left ten columns and the top ten rows. The clip
    // box below stays 40 x 40, since it is only the smallest rectangle around the region.
    ExcludeClipRect(dc(), 0, 0, 2, 2);
    Fill(TRect(0, 0, 40, 40), clRed);
    RECT box;
    EXPECT_EQ(GetClipBox(dc(), &box), COMPLEXREGION);
    EXPECT_EQ(box, TRect(0, 0, 40, 40));
    EXPECT_EQ(At(1, 1), clWhite);
    EXPECT_EQ(At(5, 30), clRed);
    EXPECT_EQ(At(30, 5), clRed);
    EXPECT_EQ(At(30, 30), clWhite);
    DeleteObject(left);
    DeleteObject(top);
}

// Cutting a rectangle out of an unclipped device leaves the rest of the surface, no more.
TEST_F(GdiState, ExcludeClipRectOnAnUnclippedDeviceKeepsToTheSurface) {
    SetWindowOrgEx(dc(), 10, 0, nullptr);
    // Logical columns 10..19 are device columns 0..9 here. What is left is a single rectangle,
    // hence SIMPLEREGION.
    EXPECT_EQ(ExcludeClipRect(dc(), 10, 0, 20, 40), SIMPLEREGION);
    RECT box;
    GetClipBox(dc(), &box);
    EXPECT_EQ(box, TRect(20, 0, 50, 40));  // logical: the device's columns 10..39
    Fill(TRect(0, 0, 60, 40), clRed);
    EXPECT_EQ(At(9, 20), clWhite);
    EXPECT_EQ(At(10, 20), clRed);
    EXPECT_EQ(At(39, 39), clRed);
}

TEST_F(GdiState, IntersectClipRectAndSaveRestore) {
    // The returned level is what RestoreDC needs to undo both the clip and the text colour in one
    // step.
    const int saved = SaveDC(dc());
    IntersectClipRect(dc(), 10, 10, 20, 20);
    SetTextColor(dc(), 0x123456);
    Fill(TRect(0, 0, 40, 40), clRed);
    EXPECT_TRUE(RestoreDC(dc(), saved));
    EXPECT_EQ(GetTextColor(dc()), ColorToRGB(canvas_.Font()->Color()));
    // Lies outside the 10..19 square, so it shows up only if the restore lifted the clip.
    Fill(TRect(30, 30, 32, 32), clBlue);
    EXPECT_EQ(At(9, 9), clWhite);
    EXPECT_EQ(At(15, 15), clRed);
    EXPECT_EQ(At(31, 31), clBlue);
    // No save with that level exists, so the call must refuse.
    EXPECT_FALSE(RestoreDC(dc(), 5));
}

TEST_F(GdiState, SelectObjectReturnsThePreviousObjectAndRefusesDeadHandles) {
    const HPEN red = CreatePen(PS_SOLID, 1, 0x0000FF);
    const HGDIOBJ previous = SelectObject(dc(), red);
    EXPECT_NE(previous, nullptr);
    MoveToEx(dc(), 0, 0, nullptr);
    LineTo(dc(), 5, 0);
    // Selecting the old pen back yields the red one, which proves it was current, and frees it for
    // deletion.
    EXPECT_EQ(SelectObject(dc(), previous), red);
    EXPECT_TRUE(DeleteObject(red));
    EXPECT_FALSE(DeleteObject(red));
    // A deleted handle is turned away with null, as is a second delete with false. Stock objects
    // belong to the system and cannot be deleted.
    EXPECT_EQ(SelectObject(dc(), red), nullptr);
    EXPECT_FALSE(DeleteObject(GetStockObject(BLACK_PEN)));
    EXPECT_EQ(At(2, 0), clRed);
}

TEST_F(GdiState, DrawFocusRectTwiceRestoresThePixels) {
    const TRect r(2, 2, 20, 12);
    DrawFocusRect(dc(), &r);
    EXPECT_EQ(canvas_.Pixels(2, 2), clBlack);  // every other pixel of the frame
    EXPECT_EQ(canvas_.Pixels(3, 2), clWhite);
    EXPECT_EQ(canvas_.Pixels(5, 5), clWhite);
    // The frame is drawn by inverting pixels, so a second pass over the same rectangle erases it.
    DrawFocusRect(dc(), &r);
    EXPECT_EQ(CountInk(QRect(0, 0, 40, 40)), 0);
}

TEST_F(GdiState, DrawEdgeSunkenAndRaised) {
    TRect sunken(0, 0, 10, 10);
    // An edge is two one-pixel rings, so BF_ADJUST moves each side in by 2, from 0..10 to 2..8,
    // leaving the caller the space inside.
    DrawEdge(dc(), &sunken, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    EXPECT_EQ(sunken, TRect(2, 2, 8, 8));
    TRect raised(20, 0, 30, 10);
    DrawEdge(dc(), &raised, EDGE_RAISED, BF_RECT | BF_MIDDLE);
    EXPECT_EQ(At(0, 0), TColor(ColorToRGB(clBtnShadow)));
    EXPECT_EQ(At(9, 9), TColor(ColorToRGB(clBtnHighlight)));
    EXPECT_EQ(At(20, 0), TColor(ColorToRGB(cl3DLight)));
    EXPECT_EQ(At(29, 9), TColor(ColorToRGB(cl3DDkShadow)));
    EXPECT_EQ(At(25, 5), TColor(ColorToRGB(clBtnFace)));
}

TEST_F(GdiState, GradientFillRunsFromFirstToSecondColour) {
    TRIVERTEX v[2];
    v[0] = {0, 0, 0x0000, 0x0000, 0x0000, 0};
    // Channels are 16 bits wide with the intensity in the high byte, so 0xFF00 is full. The right
    // and bottom limits are exclusive: column 10 is the last one painted.
    v[1] = {11, 4, 0xFF00, 0xFF00, 0xFF00, 0};
    // Holds indices into the vertex array, not coordinates; an index of 5 with two vertices is
    // refused below.
    const GRADIENT_RECT rect{0, 1};
    EXPECT_TRUE(GradientFill(dc(), v, 2, &rect, 1, GRADIENT_FILL_RECT_H));
    EXPECT_EQ(At(0, 2), clBlack);
    EXPECT_EQ(At(10, 2), clWhite);
    EXPECT_LT(GetRValue(COLORREF(At(3, 2))), GetRValue(COLORREF(At(7, 2))));
    EXPECT_EQ(At(11, 2), clWhite);  // outside, untouched white
    EXPECT_FALSE(GradientFill(dc(), v, 2, &rect, 1, 2));
    const GRADIENT_RECT bad{0, 5};
    EXPECT_FALSE(GradientFill(dc(), v, 2, &bad, 1, GRADIENT_FILL_RECT_V));
}

TEST_F(GdiState, TextMetricsReportPitchAndOutline) {
    TEXTMETRIC tm;
    canvas_.Font()->SetName("Arial");
    ASSERT_TRUE(GetTextMetrics(dc(), &tm));
    EXPECT_NE(tm.tmPitchAndFamily & TMPF_FIXED_PITCH, 0);  // set: variable pitch
    EXPECT_NE(tm.tmPitchAndFamily & TMPF_VECTOR, 0);
    EXPECT_EQ(tm.tmPitchAndFamily & TMPF_DEVICE, 0);
    EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);
    canvas_.Font()->SetName("Courier New");
    ASSERT_TRUE(GetTextMetrics(dc(), &tm));
    EXPECT_EQ(tm.tmPitchAndFamily & TMPF_FIXED_PITCH, 0);
}

TEST_F(GdiState, SelectedFontMeasuresThroughTheProvider) {
    FakeTextMetrics fake;
    ScopedTextMetrics scope(fake);
    LOGFONT f;
    f.lfHeight = -20;
    f.lfFaceName = "Times New Roman";
    const HFONT font = CreateFontIndirect(&f);
    const HGDIOBJ old = SelectObject(dc(), font);
    SIZE size;
    // Only the first two of the four characters are counted, so the width is two of the fake's
    // fixed character widths.
    ASSERT_TRUE(GetTextExtentPoint32(dc(), "abcd", 2, &size));
    EXPECT_EQ(size, (TSize{2 * FakeTextMetrics::kCharWidth, FakeTextMetrics::kLineHeight}));
    LOGFONT back;
    // GetObject answers with the number of bytes written, and the description must come back just
    // as it was given.
    EXPECT_EQ(GetObject(font, sizeof(back), &back), int(sizeof(LOGFONT)));
    EXPECT_EQ(back, f);
    SelectObject(dc(), old);
    DeleteObject(font);
}

TEST_F(GdiState, BkModeAndColourFollowTheCanvasBrush) {
    canvas_.Brush()->SetColor(clYellow);
    EXPECT_EQ(GetBkMode(dc()), OPAQUE);
    EXPECT_EQ(GetBkColor(dc()), ColorToRGB(clYellow));
    canvas_.Brush()->SetStyle(bsClear);
    EXPECT_EQ(GetBkMode(dc()), TRANSPARENT);
}

TEST_F(GdiState, HatchBrushPaintsTheBackgroundWhenOpaque) {
    canvas_.Brush()->SetColor(clBlack);
    canvas_.Brush()->SetStyle(bsCross);
    // A canvas selects its hatch brushes transparent; the device's own mode decides.
    EXPECT_EQ(GetBkMode(dc()), TRANSPARENT);
    SetBkMode(dc(), OPAQUE);
    SetBkColor(dc(), ColorToRGB(clRed));
    canvas_.FillRect(TRect(0, 0, 16, 16));
    bool sawRed = false, sawBlack = false;
    // One row across 16 columns crosses both hatch lines and gaps: black from the brush, red from
    // the device's background, which fills the gaps only in OPAQUE mode.
    for (int x = 0; x < 16; ++x) {
        sawRed |= At(x, 1) == clRed;
        sawBlack |= At(x, 1) == clBlack;
    }
    EXPECT_TRUE(sawRed);
    EXPECT_TRUE(sawBlack);
}
