// The "Toolbar" form of the demo program, as a user opens it.
#include "tools/office-demo/OfficeDemos.h"
#include "tools/office-demo/ToolBarDemo.h"

#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/ToolBarSeparator.h"
#include "platform/graphics/Colors.h"
#include "platform/ui/Forms.h"
#include "tests/kit/GdiplusSession.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace AdvToolBar {
namespace {

using UiPixels::PixelIs;

// Opens the demo's toolbar form and checks its layout to the pixel, then the lines its separators
// draw. The fixture creates and shows the form in its constructor, so each test starts with the
// toolbars already laid out. ItemOrigins gathers the left and top of a toolbar's items in index
// order, so that one comparison covers the whole row or column.
std::vector<TPoint> ItemOrigins(const TAdvToolBar* ToolBar) {
    std::vector<TPoint> origins;
    for (int i = 0; i < ToolBar->ToolBarControlCount(); ++i) {
        const TControl* const item = ToolBar->ToolBarControls(i);
        origins.push_back(TPoint(item->Left(), item->Top()));
    }
    return origins;
}

class ToolBarDemo : public ::testing::Test {
protected:
    ToolBarDemo() : form(CreateToolBarDemo(nullptr)) { UiInput::ShowForm(form.get()); }

    // Declared before form, so it is constructed before CreateToolBarDemo runs and destroyed after
    // the form is gone.
    GdiplusSession gdiplus;
    std::unique_ptr<TForm> form;
};

TEST_F(ToolBarDemo, IsListedAndLaysItsToolBarsOut) {
    const auto& demos = OfficeDemos();
    EXPECT_TRUE(std::any_of(demos.begin(), demos.end(), [](const TOfficeDemo& Demo) {
        return Demo.name == QStringLiteral("Toolbar");
    }));
    TAdvToolBar* const horizontal = HorizontalToolBarOf(form.get());
    TAdvToolBar* const vertical = VerticalToolBarOf(form.get());
    ASSERT_NE(horizontal, nullptr);
    ASSERT_NE(vertical, nullptr);
    EXPECT_EQ(horizontal->GetToolBarState(), tsFixed);
    // Items follow each other at steps of 23, except after items 3 and 7, which take only 10: 78
    // to 88 and 157 to 167.
    EXPECT_EQ(
        ItemOrigins(horizontal),
        (std::vector<TPoint>{
            {9, 2}, {32, 2}, {55, 2}, {78, 2}, {88, 2}, {111, 2}, {134, 2}, {157, 2}, {167, 2}}));
    // The last item's left, its 23 pixels and 14 more at the end give 204.
    EXPECT_EQ(horizontal->Width(), 167 + 23 + 14);
    EXPECT_EQ(horizontal->Height(), 26);
    // Down the column the step is 22, and 10 after the separator at 53.
    EXPECT_EQ(ItemOrigins(vertical), (std::vector<TPoint>{{2, 9}, {2, 31}, {2, 53}, {2, 63}}));
    EXPECT_EQ(vertical->Width(), 27);
    EXPECT_EQ(vertical->Height(), 63 + 22 + 14);
}

TEST_F(ToolBarDemo, SeparatorsShowTheirLines) {
    TAdvToolBar* const horizontal = HorizontalToolBarOf(form.get());
    auto* const across = dynamic_cast<TAdvToolBarSeparator*>(horizontal->ToolBarControls(3));
    ASSERT_NE(across, nullptr);
    UiInput::ProcessEvents();
    const QImage image = UiPixels::Render(horizontal);
    // A system colour has to be resolved to its RGB value before it can be compared with a pixel.
    const TColor shadow = ColorToRGB(clBtnShadow);
    // The dark line covers at least y 3 to 18 of the separator; its highlight lies one pixel right
    // and below, so it still shows at y 19.
    EXPECT_TRUE(PixelIs(image, across->Left() + 5, across->Top() + 3, shadow));
    EXPECT_TRUE(PixelIs(image, across->Left() + 5, across->Top() + 18, shadow));
    EXPECT_TRUE(PixelIs(image, across->Left() + 6, across->Top() + 19, clWhite));

    TAdvToolBar* const vertical = VerticalToolBarOf(form.get());
    auto* const along = dynamic_cast<TAdvToolBarSeparator*>(vertical->ToolBarControls(2));
    ASSERT_NE(along, nullptr);
    // The separator starts at x 2 and is 4 narrower than the toolbar, which leaves 2 pixels on
    // either side.
    EXPECT_EQ(along->Width(), vertical->Width() - 4);
    EXPECT_EQ(along->Height(), 10);
    const QImage side = UiPixels::Render(vertical);
    EXPECT_TRUE(PixelIs(side, along->Left() + 3, along->Top() + 5, shadow));
    EXPECT_TRUE(PixelIs(side, along->Left() + 4, along->Top() + 6, clWhite));
}

}  // namespace
}  // namespace AdvToolBar
