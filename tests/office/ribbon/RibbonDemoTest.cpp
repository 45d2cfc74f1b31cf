// The "Ribbon" form of the demo program, as a user opens it and turns its pages.
#include "tools/office-demo/OfficeDemos.h"
#include "tools/office-demo/RibbonDemo.h"

#include "office/ribbon/AdvPage.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/stylers/OfficeStyler.h"
#include "office/toolbar/AdvToolBar.h"
#include "platform/graphics/Colors.h"
#include "platform/ui/Button.h"
#include "platform/ui/Forms.h"
#include "tests/kit/GdiplusSession.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using UiPixels::PixelAt;

class RibbonDemo : public ::testing::Test {
protected:
    RibbonDemo() : form(CreateRibbonDemo(nullptr)) {
        UiInput::ShowForm(form.get());
        pager = RibbonDemoPager(form.get());
    }

    // Whether the toolbar's glow buttons show in the rendered form: near the top of its first
    // button the image differs from the form's face.
    static bool ShowsButtons(const QImage& Image, const AdvToolBar::TAdvToolBar* ToolBar) {
        const TControl* const button = ToolBar->Controls(0);
        TPoint at(button->Width() / 2, 4);
        for (const TControl* c = button; c->Parent() != nullptr; c = c->Parent()) {
            at.X += c->Left();
            at.Y += c->Top();
        }
        return PixelAt(Image, at.X, at.Y) != TColor(ColorToRGB(clBtnFace));
    }

    GdiplusSession gdiplus;
    std::unique_ptr<TForm> form;
    AdvToolBar::TAdvToolBarPager* pager = nullptr;
};

TEST_F(RibbonDemo, IsListedWithThreePagesInTheOfficeLook) {
    const auto& demos = OfficeDemos();
    EXPECT_TRUE(std::any_of(demos.begin(), demos.end(), [](const TOfficeDemo& Demo) {
        return Demo.name == QStringLiteral("Ribbon");
    }));
    ASSERT_NE(pager, nullptr);
    EXPECT_EQ(pager->CurrentToolBarStyler(), pager->OfficeToolBarStyler());
    EXPECT_EQ(pager->OfficeToolBarStyler()->Style(), AdvToolBar::bsOffice2007Luna);
    ASSERT_EQ(pager->AdvPageCount(), 3);
    EXPECT_EQ(pager->AdvPages(0)->Caption(), QStringLiteral("Home"));
    EXPECT_EQ(pager->AdvPages(1)->Caption(), QStringLiteral("Insert"));
    EXPECT_EQ(pager->AdvPages(2)->Caption(), QStringLiteral("View"));
    EXPECT_EQ(pager->AdvPages(0)->AdvToolBarCount(), 3);
    EXPECT_EQ(pager->AdvPages(1)->AdvToolBarCount(), 1);
    EXPECT_EQ(pager->AdvPages(2)->AdvToolBarCount(), 0);
}

TEST_F(RibbonDemo, TheHomePageShowsItsToolBarsSideBySideBelowTheTabStrip) {
    AdvToolBar::TAdvPage* const home = pager->AdvPages(0);
    EXPECT_EQ(pager->ActivePage(), home);
    EXPECT_EQ(home->BoundsRect(), pager->GetPageRect());
    int x = 3;
    for (int i = 0; i < 3; ++i) {
        const AdvToolBar::TAdvToolBar* const toolBar = home->AdvToolBars(i);
        EXPECT_EQ(toolBar->Left(), x) << i;
        EXPECT_EQ(toolBar->Top(), 3) << i;
        x += toolBar->Width() + 3;
    }
    EXPECT_EQ(home->AdvToolBars(1)->Caption(), QStringLiteral("Font"));
    const QImage image = UiPixels::Render(form.get());
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(ShowsButtons(image, home->AdvToolBars(i))) << i;
    }
    // The pager paints its caption band above the page.
    EXPECT_NE(PixelAt(image, 300, 10), TColor(ColorToRGB(clBtnFace)));
    EXPECT_FALSE(pager->AdvPages(1)->Visible());
}

TEST_F(RibbonDemo, NextPageShowsTheInsertPageAndHidesHome) {
    TButton* const next = RibbonDemoNextPageButton(form.get());
    ASSERT_NE(next, nullptr);
    UiInput::Click(next, 10, 10);
    EXPECT_EQ(pager->ActivePageIndex(), 1);
    EXPECT_FALSE(pager->AdvPages(0)->Visible());
    EXPECT_TRUE(pager->AdvPages(1)->Visible());
    const QImage image = UiPixels::Render(form.get());
    EXPECT_TRUE(ShowsButtons(image, pager->AdvPages(1)->AdvToolBars(0)));
    UiInput::Click(next, 10, 10);
    UiInput::Click(next, 10, 10);
    EXPECT_EQ(pager->ActivePageIndex(), 0) << "after View comes Home again";
}

}  // namespace
