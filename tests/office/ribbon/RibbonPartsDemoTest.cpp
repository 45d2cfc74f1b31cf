// The "Ribbon parts" form of the demo program, driven and rendered as a user sees it.
#include "tools/office-demo/OfficeDemos.h"
#include "tools/office-demo/RibbonPartsDemo.h"

#include "office/ribbon/PageScrollButton.h"
#include "office/toolbar/ToolBarColors.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "tests/kit/ApplicationFixture.h"
#include "tests/kit/FakeClock.h"
#include "tests/kit/GdiplusSession.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using PartsAt = RibbonPartsLayout;
using UiPixels::PixelAt;

class RibbonPartsDemo : public ApplicationFixture {
protected:
    // The base fixture is set up before the form is created, and TearDown undoes this in reverse.
    void SetUp() override {
        ApplicationFixture::SetUp();
        form = std::unique_ptr<TForm>(CreateRibbonPartsDemo(nullptr));
        parts = RibbonPartsOf(form.get());
        UiInput::ShowForm(form.get());
    }
    void TearDown() override {
        // Destroys the form while the base fixture is still up; the pointers in parts must not be
        // used after this.
        form.reset();
        ApplicationFixture::TearDown();
    }

    // The clock and GDI+ session are declared before the form, so they are constructed ahead of it
    // and outlive it.
    FakeClock clock;
    GdiplusSession gdiplus;
    std::unique_ptr<TForm> form;
    RibbonPartsControls parts;
};

TEST_F(RibbonPartsDemo, IsListedWithBothScrollButtonsAsThePagerPlacesThem) {
    const auto& demos = OfficeDemos();
    // Searches the whole list, so the demo may stand anywhere in it.
    EXPECT_TRUE(std::any_of(demos.begin(), demos.end(), [](const TOfficeDemo& Demo) {
        return Demo.name == QStringLiteral("Ribbon parts");
    }));
    EXPECT_EQ(form->Caption(), QStringLiteral("Ribbon parts"));
    // Assertions rather than expectations, since the lines below dereference these pointers.
    ASSERT_NE(parts.strip, nullptr);
    ASSERT_NE(parts.left, nullptr);
    ASSERT_NE(parts.right, nullptr);
    ASSERT_NE(parts.counter, nullptr);
    EXPECT_EQ(parts.left->ButtonPosition(), bpLeft);
    EXPECT_EQ(parts.left->ScrollArrow(), AdvToolBar::saLeft);
    EXPECT_EQ(parts.right->ButtonPosition(), bpRight);
    EXPECT_EQ(parts.right->ScrollArrow(), AdvToolBar::saRight);
    for (auto* const button : {parts.left, parts.right}) {
        EXPECT_EQ(button->Width(), 12);
        EXPECT_EQ(button->Height(), 21);
    }
    EXPECT_EQ(parts.counter->Caption(), QStringLiteral("Clicks: 0"));
}

TEST_F(RibbonPartsDemo, HoveringShowsTheHotFaceAndHoldingForASecondCountsEight) {
    ASSERT_NE(parts.right, nullptr);
    UiInput::MouseMove(parts.right, 4, 4);
    EXPECT_TRUE(parts.right->MouseInside());
    // Rendered before the press, so the picture shows the hover state alone.
    const QImage hot = UiPixels::Render(parts.right);
    EXPECT_TRUE(UiPixels::PixelIs(hot, 3, 0, PartsAt::kHotBorder)) << "the hot border";
    EXPECT_TRUE(UiPixels::PixelIs(hot, 3, 4, PartsAt::kHotFace, 32)) << "the hot face";
    // Rendered while the pointer is still over the right button, which shows that hovering affects
    // only the button under it.
    EXPECT_FALSE(UiPixels::PixelIs(UiPixels::Render(parts.left), 3, 4, PartsAt::kHotFace, 32))
        << "the other button stays normal";

    UiInput::MousePress(parts.right, mbLeft, 4, 4);
    // Time moves only on the fake clock, so the hold needs no real waiting and the count is
    // repeatable. The label must read exactly eight after press, hold and release, so a change to
    // the repeat timing can show up here.
    clock.Advance(1000);
    UiInput::MouseRelease(parts.right, mbLeft, 4, 4);
    EXPECT_EQ(parts.counter->Caption(), QStringLiteral("Clicks: 8"));
}

TEST_F(RibbonPartsDemo, TheStripShowsBothArrowsAndCornersBlendingIntoIt) {
    ASSERT_NE(parts.strip, nullptr);
    const QImage strip = UiPixels::Render(parts.strip);
    // The expected arrow colour is computed with the toolbar's own blend function, so it follows a
    // change to the border colour.
    const TColor ink = AdvToolBar::BlendColor(clBlack, PartsAt::kBorder, 50);
    // These rectangles are used as coordinates within the strip's picture, so each button pixel is
    // its offset plus Left or Top.
    const TRect& left = PartsAt::kLeftButton;
    const TRect& right = PartsAt::kRightButton;
    // The middle row: a button 21 high gives Top + 10, with ten rows on either side.
    const int cy = left.Top + left.Height() / 2;
    // The tip of each arrow and its widest column.
    EXPECT_EQ(PixelAt(strip, left.Left + 5, cy), ink);
    // The left arrow has its tip at column 5 and is widest at column 7, two rows off the middle.
    // The right arrow swaps these columns, and is probed above the middle instead of below.
    EXPECT_EQ(PixelAt(strip, left.Left + 7, cy + 2), ink);
    EXPECT_EQ(PixelAt(strip, right.Left + 7, cy), ink);
    EXPECT_EQ(PixelAt(strip, right.Left + 5, cy - 2), ink);
    // The outer corners are the strip's; the inner ones the button's.
    EXPECT_EQ(PixelAt(strip, left.Left, left.Top), PartsAt::kStripColor);
    // Bottom and Right lie just past the rectangle, so the last row and column need the - 1; a
    // button 12 wide ends at Left + 11.
    EXPECT_EQ(PixelAt(strip, left.Left, left.Bottom - 1), PartsAt::kStripColor);
    EXPECT_EQ(PixelAt(strip, right.Right - 1, right.Top), PartsAt::kStripColor);
    EXPECT_EQ(PixelAt(strip, right.Right - 1, right.Bottom - 1), PartsAt::kStripColor);
    // Only a difference from the strip is required here, so the button's exact edge colour stays
    // free to change.
    EXPECT_NE(PixelAt(strip, left.Right - 1, left.Top), PartsAt::kStripColor);
    EXPECT_NE(PixelAt(strip, right.Left, right.Top), PartsAt::kStripColor);
}

}  // namespace
