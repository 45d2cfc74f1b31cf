/*
 * Checks how a parent places its children: alignment, anchors, size constraints and the mapping of
 * coordinates. Container is a parent without a window on screen whose client area can be narrowed
 * by a margin, and Child() puts a windowless control into it. The tests then resize the parent or
 * change a child and compare the rectangles, which must be right as soon as the call returns,
 * since no events are processed in between.
 */
#include "tests/platform/ui/ControlTestParts.h"

#include "platform/ui/SizeConstraints.h"

#include <gtest/gtest.h>

namespace {

// A container whose aligned children share its client area less a margin.
class Container : public TCustomControl {
public:
    explicit Container(TComponent* owner) : TCustomControl(owner) {}
    // Read during layout, so it is set before the first child is aligned.
    int margin = 0;

protected:
    // Negative amounts shrink the rectangle: with a margin of 5, an area of 200 x 100 becomes (5,
    // 5, 195, 95).
    void AdjustClientRect(TRect& rect) override { InflateRect(&rect, -margin, -margin); }
};

// The bounds are set before the alignment because layout keeps one dimension of them: an alTop
// child keeps its height, an alLeft child its width.
TControl* Child(Container* parent, TAlign align, TRect bounds) {
    auto* child = new TGraphicControl(parent);
    child->SetParent(parent);
    child->SetBoundsRect(bounds);
    child->SetAlign(align);
    return child;
}

TEST(ControlAlignTest, AlignedChildrenShareTheClientAreaInAlignOrder) {
    for (const int margin : {0, 5}) {
        Container box(nullptr);
        box.margin = margin;
        box.SetBounds(0, 0, 200, 100);
        // Created in the reverse of the layout order, so that a layout going by creation would
        // give other rectangles.
        TControl* const client = Child(&box, alClient, Bounds(0, 0, 10, 10));
        TControl* const right = Child(&box, alRight, Bounds(0, 0, 40, 10));
        TControl* const left = Child(&box, alLeft, Bounds(0, 0, 30, 10));
        TControl* const bottom = Child(&box, alBottom, Bounds(0, 0, 10, 10));
        TControl* const top = Child(&box, alTop, Bounds(0, 0, 10, 20));
        const int m = margin;
        // With a margin of 5, top takes (5, 5, 195, 25) and bottom (5, 85, 195, 95). Left and
        // right share the height between them, 25 to 85, and client gets the rest, (35, 25, 155,
        // 85).
        EXPECT_EQ(top->BoundsRect(), TRect(m, m, 200 - m, 20 + m));
        EXPECT_EQ(bottom->BoundsRect(), TRect(m, 90 - m, 200 - m, 100 - m));
        EXPECT_EQ(left->BoundsRect(), TRect(m, 20 + m, 30 + m, 90 - m));
        EXPECT_EQ(right->BoundsRect(), TRect(160 - m, 20 + m, 200 - m, 90 - m));
        EXPECT_EQ(client->BoundsRect(), TRect(30 + m, 20 + m, 160 - m, 90 - m));
        // A resized parent lays them out again.
        box.SetWidth(300);
        EXPECT_EQ(client->BoundsRect(), TRect(30 + m, 20 + m, 260 - m, 90 - m));
    }
}

TEST(ControlAlignTest, ControlsOfOneAlignmentStackInTheOrderOfTheirPlaces) {
    Container box(nullptr);
    box.SetBounds(0, 0, 100, 100);
    TControl* const lower = Child(&box, alNone, Bounds(0, 50, 10, 10));
    TControl* const upper = Child(&box, alNone, Bounds(0, 5, 10, 15));
    // Layout is held back until both controls are aligned. Otherwise the lower one would move to
    // the top at once and lose the place that decides the order.
    box.DisableAlign();
    lower->SetAlign(alTop);
    upper->SetAlign(alTop);
    box.EnableAlign();
    EXPECT_EQ(upper->Top(), 0);
    EXPECT_EQ(lower->Top(), 15);
    upper->SetVisible(false);  // a hidden control gives its place up
    EXPECT_EQ(lower->Top(), 0);
}

TEST(ControlAlignTest, AnchorsKeepTheirDistancesWhenTheParentResizes) {
    struct Case {
        TAnchors anchors;
        TRect expected;  // after the parent grows from 200 x 100 to 300 x 160
    };
    // The child starts at (150, 60, 170, 70), 30 pixels from the right and bottom edges. Anchored
    // to both sides it stretches, to the right edge 300 - 30 = 270. With neither side its centre
    // stays at 160 / 200 = 0.8 of the width, so it moves to 240 and the child spans 230 to 250.
    const Case cases[] = {
        {akLeft | akTop, TRect(150, 60, 170, 70)},
        {akRight | akBottom, TRect(250, 120, 270, 130)},
        {akLeft | akRight | akTop, TRect(150, 60, 270, 70)},
        {akLeft | akTop | akRight | akBottom, TRect(150, 60, 270, 130)},
        {akTop, TRect(230, 60, 250, 70)},  // neither side: keeps its relative centre
    };
    for (const Case& c : cases) {
        Container box(nullptr);
        box.SetBounds(0, 0, 200, 100);
        TControl* const child = Child(&box, alNone, Bounds(150, 60, 20, 10));
        child->SetAnchors(c.anchors);
        box.SetBounds(0, 0, 300, 160);
        EXPECT_EQ(child->BoundsRect(), c.expected) << c.anchors;
    }
}

TEST(ControlAlignTest, ConstraintsLimitTheSize) {
    Container box(nullptr);
    box.SetBounds(0, 0, 200, 100);
    TControl* const child = Child(&box, alNone, Bounds(0, 0, 50, 50));
    child->Constraints()->SetMaxWidth(80);
    child->Constraints()->SetMinHeight(30);
    // Both limits act in one call: the width 120 is cut to 80 and the height 10 is raised to 30.
    child->SetBounds(0, 0, 120, 10);
    EXPECT_EQ(child->Width(), 80);
    EXPECT_EQ(child->Height(), 30);
    child->SetAlign(alClient);  // alignment cannot break them either
    EXPECT_EQ(child->Width(), 80);
    child->Constraints()->SetMaxWidth(40);  // a new limit applies at once
    EXPECT_EQ(child->Width(), 40);
}

TEST(ControlAlignTest, ClientCoordinatesMapThroughEveryParent) {
    TForm form(nullptr);
    form.SetBounds(100, 50, 300, 200);
    Container box(nullptr);
    box.SetParent(&form);
    box.SetBounds(20, 30, 100, 100);
    TControl* const child = Child(&box, alNone, Bounds(5, 6, 10, 10));
    const TPoint origin = form.ClientOrigin();
    // The offsets add up over the parents: 20 + 5 + 1 = 26 across and 30 + 6 + 2 = 38 down.
    EXPECT_EQ(child->ClientToScreen(TPoint(1, 2)), TPoint(origin.X + 26, origin.Y + 38));
    EXPECT_EQ(child->ScreenToClient(child->ClientToScreen(TPoint(7, 3))), TPoint(7, 3));
    box.SetParent(nullptr);  // the stack object leaves the form before the form goes
}

}  // namespace
