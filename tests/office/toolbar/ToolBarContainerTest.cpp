// The toolbar container: its frame and caption over the parent's pixels, the margins it keeps
// its children in, its styler link, and the focus-list pruning that skips it.
#include "office/stylers/ContainerAppearance.h"
#include "office/stylers/ToolBarAppearances.h"
#include "office/toolbar/ToolBarContainer.h"
#include "office/toolbar/ToolBarFocus.h"
#include "platform/core/DbgList.h"
#include "platform/ui/Edit.h"
#include "platform/ui/HintWindow.h"
#include "platform/ui/Label.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"
#include "tests/office/toolbar/ToolBarForm.h"
#include "tests/platform/graphics/FakeTextMetrics.h"

#include <gtest/gtest.h>

namespace AdvToolBar {
namespace {

using UiPixels::PixelAt;
using UiPixels::PixelIs;

// Renders a toolbar container to an image and reads single pixels back, then checks how it places
// children, links to a toolbar and is skipped in a focus list. Pixel tests build the container
// with NewContainer, change its properties and pass it to Shown, which shows the form before it
// renders. The layout tests need no rendering: they compare the children's bounds after a margin
// or a child has changed. The container's parent matters throughout, since a toolbar as parent
// supplies the styler and the key handler, and the bare form supplies neither.
constexpr TColor kFormGround = clAqua;
constexpr TColor kFrame = clNavy;
constexpr TColor kWhite = TColor(0x00FFFFFF);

class ToolBarContainer : public ToolBarForm {
protected:
    void SetUp() override {
        ToolBarForm::SetUp();
        // A ground unlike the navy frame and the white highlight marks a pixel the container left
        // unpainted.
        form_->SetColor(kFormGround);
    }
    // 100 x 60 on the form, its own frame colour.
    TAdvToolBarContainer* NewContainer(TWinControl* Parent = nullptr) {
        // The form is the owner even when Parent is another control, so the tests hold plain
        // pointers and leave the freeing to it.
        auto* const container = new TAdvToolBarContainer(form_.get());
        container->SetParent(Parent != nullptr ? Parent : form_.get());
        container->SetBounds(10, 10, 100, 60);
        // With the styler link off, the container draws with the line colour set below.
        // FrameFollowsTheStylersContainerAppearance turns the link on again to test the other
        // source.
        container->SetParentStyler(false);
        container->SetLineColor(kFrame);
        return container;
    }
    QImage Shown(TAdvToolBarContainer* Container) {
        UiInput::ShowForm(form_.get());
        return UiPixels::Render(Container);
    }
};

// The top line at y 4, the frame's right and bottom lines 2 in from the edges, white lines
// one pixel below and right of them.
TEST_F(ToolBarContainer, FrameLinesAndTheirHighlights) {
    const QImage image = Shown(NewContainer());
    struct Case {
        int x, y;
        TColor expected;
        const char* what;
    };
    // At 100 x 60 the last pixel is (99, 59). The right line at x 98 and the bottom line at y 58
    // thus leave one column and one row for their highlights.
    const Case cases[] = {
        {0, 4, kFrame, "top line, left end"},
        {97, 4, kFrame, "top line, right end"},
        {50, 5, kWhite, "top highlight"},
        {0, 30, kFrame, "left line"},
        {1, 30, kWhite, "left highlight"},
        {50, 58, kFrame, "bottom line"},
        {50, 59, kWhite, "bottom highlight"},
        {98, 30, kFrame, "right line"},
        {99, 30, kWhite, "right highlight"},
        {50, 30, kFormGround, "the form shows inside"},
        {50, 2, kFormGround, "the form shows above"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(PixelIs(image, c.x, c.y, c.expected)) << c.what;
    }
}

TEST_F(ToolBarContainer, CaptionBreaksTheTopLine) {
    // With the fake metrics in force the three spaces measure 3 * kCharWidth, so the gap doesn't
    // depend on installed fonts. They are set before the caption is given and the container
    // rendered.
    const FakeTextMetrics fake;
    const ScopedTextMetrics metrics(fake);
    TAdvToolBarContainer* const container = NewContainer();
    // Spaces leave the gap bare whatever the installed faces draw.
    container->SetCaption(QStringLiteral("   "));
    // The gap runs from x 9 to x w + 10, both included, so it is two pixels wider than the text.
    const int w = 3 * FakeTextMetrics::kCharWidth;
    const QImage image = Shown(container);
    EXPECT_TRUE(PixelIs(image, 8, 4, kFrame));
    EXPECT_TRUE(PixelIs(image, 9, 4, kFormGround)) << "stops at x = 9";
    EXPECT_TRUE(PixelIs(image, w + 10, 4, kFormGround));
    EXPECT_TRUE(PixelIs(image, w + 11, 4, kFrame)) << "resumes at x = w + 11";
    EXPECT_TRUE(PixelIs(image, w + 11, 5, kWhite));
}

TEST_F(ToolBarContainer, NoLineColourDrawsNeitherFrameNorCaption) {
    TAdvToolBarContainer* const own = NewContainer();
    own->SetLineColor(clNone);
    own->SetCaption(QStringLiteral("Tools"));
    const QImage image = Shown(own);
    // The points lie on the top, left and right lines, and at (12, 6) inside the stretch the
    // caption takes from x 9 on.
    for (const TPoint p : {TPoint(50, 4), TPoint(0, 30), TPoint(12, 6), TPoint(98, 30)}) {
        EXPECT_TRUE(PixelIs(image, p.X, p.Y, kFormGround)) << p.X << "," << p.Y;
    }
}

TEST_F(ToolBarContainer, FrameFollowsTheStylersContainerAppearance) {
    TAdvToolBar* const toolBar = NewToolBar();
    toolBar->SetBounds(0, 0, 300, 80);
    TAdvToolBarContainer* const container = NewContainer(toolBar);
    // From here the styler's maroon has to win over the navy that NewContainer set on the
    // container itself.
    container->SetParentStyler(true);
    TContainerAppearance* const look = toolBar->CurrentToolBarStyler()->ContainerAppearance();
    look->SetLineColor(clMaroon);
    look->SetLine3D(false);
    QImage image = Shown(container);
    EXPECT_TRUE(PixelIs(image, 50, 4, clMaroon));
    EXPECT_FALSE(PixelIs(image, 50, 5, kWhite)) << "no 3D from the styler";

    look->SetLineColor(clNone);
    image = UiPixels::Render(container);
    // The ground is now the toolbar's, whose colour this test doesn't set, so a point on the
    // line's row is compared with one well inside.
    EXPECT_EQ(PixelAt(image, 50, 4), PixelAt(image, 50, 30)) << "the parent shows through";
}

TEST_F(ToolBarContainer, MarginsKeepChildrenInside) {
    TAdvToolBarContainer* const container = NewContainer();
    TControl* const atLeft = AddItem(container, 0, 20);
    TControl* const overhanging = AddItem(container, 90, 30);
    // Both values are refused whole, not clamped: the margin stays 0 and the child stays at 0.
    // This has to run before the valid margin below, while 0 is still the current value.
    for (const int ignored : {15, -1}) {
        container->SetMargins(ignored);
        EXPECT_EQ(container->Margins(), 0) << ignored;
        EXPECT_EQ(atLeft->Left(), 0) << ignored;
    }
    container->SetMargins(5);
    EXPECT_EQ(atLeft->Left(), 5);
    EXPECT_EQ(atLeft->Top(), 5);
    // Placed at 90 with width 30 it would end at 120, so it is pushed back to 65, which leaves the
    // margin of 5 before the right edge at 100.
    EXPECT_EQ(overhanging->Left(), 100 - 30 - 5);
}

// A child that moves or grows by itself after it was placed (a button taking a longer caption)
// is brought back inside the 100 x 60 container as the margins bring it.
TEST_F(ToolBarContainer, ChildrenThatMoveThemselvesAreKeptInside) {
    struct Case {
        const char* name;
        TRect from;
        TRect to;
        TRect kept;
    };
    // Only the position is corrected, never the size. A child at 70 grown to width 50 would end at
    // 120, so its left becomes 100 - 50 = 50; one at top 20 grown to height 50 would end at 70, so
    // its top becomes 10. A negative left or top becomes 0.
    const Case cases[] = {
        {"grown past the right edge", Bounds(70, 0, 30, 22), Bounds(70, 0, 50, 22),
         Bounds(50, 0, 50, 22)},
        {"moved past the left edge", Bounds(10, 0, 20, 22), Bounds(-20, 0, 20, 22),
         Bounds(0, 0, 20, 22)},
        {"grown past the bottom edge", Bounds(10, 20, 20, 22), Bounds(10, 20, 20, 50),
         Bounds(10, 10, 20, 50)},
        {"moved above the top edge", Bounds(10, 20, 20, 22), Bounds(10, -5, 20, 22),
         Bounds(10, 0, 20, 22)},
    };
    TAdvToolBarContainer* const container = NewContainer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TControl* const child = AddItem(container, c.from.Left, c.from.Width(), c.from.Height());
        child->SetTop(c.from.Top);
        // Proves the starting place was accepted unchanged, so a later shift can come only from
        // the SetBoundsRect below.
        ASSERT_EQ(child->BoundsRect(), c.from);
        child->SetBoundsRect(c.to);
        EXPECT_EQ(child->BoundsRect(), c.kept);
        delete child;
    }
}

TEST_F(ToolBarContainer, TakesItsToolBarAndHooksGlowButtonsToIt) {
    TAdvToolBar* const toolBar = NewToolBar();
    TAdvToolBarContainer* const container = NewContainer(toolBar);
    EXPECT_EQ(container->AdvToolBar(), toolBar);
    auto* const button = new TAdvGlowButton(form_.get());
    button->SetParent(container);
    // Putting the button on the container is enough to set the handler; nothing else is called in
    // between.
    EXPECT_TRUE(bool(button->OnInternalKeyDown));
    auto* const loose = new TAdvGlowButton(form_.get());
    loose->SetParent(NewContainer());
    EXPECT_FALSE(bool(loose->OnInternalKeyDown)) << "no toolbar, no handler";
}

TEST_F(ToolBarContainer, BackgroundColourBecomesTheControlsColour) {
    TAdvToolBarContainer* const container = NewContainer();
    // Only the background object is written, so Color can match only if the container carries the
    // change over.
    container->Background()->SetColor(clOlive);
    EXPECT_EQ(container->Color(), clOlive);
}

TEST_F(ToolBarContainer, FocusListKeepsOnlyWhatCanTakeTheFocus) {
    auto* const hint = new THintWindow(form_.get());
    TAdvToolBarContainer* const container = NewContainer();
    auto* const edit = New<TEdit>();
    edit->SetEnabled(false);
    auto* const label = New<TLabel>();
    TDbgList list;
    for (TControl* const control : std::initializer_list<TControl*>{hint, container, edit, label}) {
        list.Add(control);
    }
    RemoveUnfocusableControls(&list);
    // The hint window, the container and the disabled edit are taken out, and the label is left.
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Items(0), label);
    // A null list is accepted; the check is that the call returns.
    RemoveUnfocusableControls(nullptr);
}

}  // namespace
}  // namespace AdvToolBar
