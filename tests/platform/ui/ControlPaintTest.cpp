/*
 * Renders a panel with overlapping controls to an image and checks single pixels to learn what was
 * painted, where and in which order. The points are panel coordinates, chosen to lie in A alone,
 * in B alone, in their overlap or on the bare panel, so that one colour tells which control came
 * out on top. The last test paints the same controls into a memory context instead.
 */
#include "tests/platform/ui/ControlTestParts.h"

#include "platform/graphics/Gdi.h"

#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"

#include <gtest/gtest.h>

using ControlTestParts::OverlapForm;
using UiPixels::PixelIs;

namespace {

// The swatches fill 50 pixels beyond their bounds, so white at (9, 9) and (70, 70), one pixel
// outside A and B, shows that painting was clipped.
TEST(ControlPaintTest, GraphicControlsPaintInZOrderClippedWithTheirOwnOrigin) {
    OverlapForm f;
    UiInput::ShowForm(f.form.get());
    const QImage image = UiPixels::Render(f.panel);

    struct Case {
        int x, y;
        TColor expected;
        const char* why;
    };
    const Case cases[] = {
        {10, 10, clYellow, "A's origin marker at A's top-left"},
        {30, 30, clLime, "B's origin marker drawn over A"},
        {15, 15, clRed, "A alone"},
        {35, 35, clBlue, "the overlap shows B, the upper control"},
        {49, 49, clBlue, "the overlap's far corner"},
        {65, 65, clBlue, "B alone"},
        {9, 9, clWhite, "A's paint past its left/top edge is clipped"},
        {70, 70, clWhite, "B's paint past its right/bottom edge is clipped"},
        {5, 90, clWhite, "the panel's own background"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(PixelIs(image, c.x, c.y, c.expected)) << c.why;
    }
}

// Point (35, 35) is in the overlap: red means A is on top, blue means B is.
TEST(ControlPaintTest, BringToFrontAndSendToBackChangeWhichOverlapShows) {
    OverlapForm f;
    UiInput::ShowForm(f.form.get());
    f.a->BringToFront();
    EXPECT_TRUE(PixelIs(UiPixels::Render(f.panel), 35, 35, clRed));
    f.a->SendToBack();
    EXPECT_TRUE(PixelIs(UiPixels::Render(f.panel), 35, 35, clBlue));
}

// With B hidden, the overlap shows A, and the part that B alone covered shows the white panel.
TEST(ControlPaintTest, HiddenGraphicControlLeavesTheParentShowing) {
    OverlapForm f;
    UiInput::ShowForm(f.form.get());
    f.b->SetVisible(false);
    const QImage image = UiPixels::Render(f.panel);
    EXPECT_TRUE(PixelIs(image, 35, 35, clRed));
    EXPECT_TRUE(PixelIs(image, 65, 65, clWhite));
}

TEST(ControlPaintTest, WindowedChildIsPaintedAtItsPlaceAboveWindowlessSiblings) {
    OverlapForm f;
    auto* inner =
        new ControlTestParts::Panel(f.form.get(), f.panel, "Inner", Bounds(60, 0, 30, 30), nullptr);
    // Needed after construction, because the Panel constructor sets white.
    inner->SetColor(clFuchsia);
    UiInput::ShowForm(f.form.get());
    const QImage image = UiPixels::Render(f.panel);
    EXPECT_TRUE(PixelIs(image, 65, 5, clFuchsia));
    // B covers (30..69, 30..69); the windowed child at (60..89, 0..29) does not reach it.
    EXPECT_TRUE(PixelIs(image, 65, 35, clBlue));
}

TEST(ControlPaintTest, BackgroundFollowsColorAndParentColor) {
    OverlapForm f;
    auto* child = new ControlTestParts::Panel(f.form.get(), f.panel, "Child",
                                              Bounds(80, 60, 20, 20), nullptr);
    // The Panel constructor sets a colour of its own, which ends inheritance, so it has to be
    // turned on again here.
    child->SetParentColor(true);
    UiInput::ShowForm(f.form.get());
    f.panel->SetColor(clTeal);
    EXPECT_EQ(child->Color(), clTeal);
    EXPECT_TRUE(child->ParentColor());
    EXPECT_TRUE(PixelIs(UiPixels::Render(f.panel), 85, 65, clTeal));
    // A colour of its own ends the inheritance.
    child->SetColor(clOlive);
    f.panel->SetColor(clNavy);
    EXPECT_FALSE(child->ParentColor());
    EXPECT_TRUE(PixelIs(UiPixels::Render(f.panel), 85, 65, clOlive));
}

// Another control paints a control's windowless children, from a given one, into a memory
// context of its own.
TEST(ControlPaintTest, WindowlessChildrenFromAGivenOnePaintIntoAnyContext) {
    OverlapForm f;
    UiInput::ShowForm(f.form.get());
    const HDC memory = CreateCompatibleDC(nullptr);
    const HBITMAP bitmap = CreateCompatibleBitmap(memory, f.panel->Width(), f.panel->Height());
    // The old bitmap is kept so that it can be selected back at the end.
    const HGDIOBJ previous = SelectObject(memory, bitmap);
    struct Case {
        TControl* first;
        TColor atA;
        const char* why;
    };
    // Painting starts at the given control and goes up the z-order; null stands for all of them.
    for (const Case c :
         {Case{f.b, clWhite, "from B on: A is left out"}, Case{nullptr, clRed, "all children"}}) {
        // Wipes the previous pass, so white at (15, 15) means that A was not painted in this one.
        PatBlt(memory, 0, 0, f.panel->Width(), f.panel->Height(), WHITENESS);
        f.panel->PaintControls(memory, c.first);
        EXPECT_EQ(TColor(GetPixel(memory, 15, 15)), c.atA) << c.why;
        EXPECT_EQ(TColor(GetPixel(memory, 35, 35)), clBlue) << c.why;
        // The marker sits at B's own (0, 0), so finding it at (30, 30) shows that the origin was
        // moved for B.
        EXPECT_EQ(TColor(GetPixel(memory, 30, 30)), clLime) << "B's origin marker";
    }
    // A bitmap cannot be deleted while it is selected into a context, so this comes first.
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
}

}  // namespace
