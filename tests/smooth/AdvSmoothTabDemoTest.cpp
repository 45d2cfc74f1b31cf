// The tab pagers as a user meets them: a left-tab pager whose page holds a top-tab pager with
// panels; clicks switch pages on both levels and the rendered form shows the selected tab in
// its colour, the turned caption inside its tab and the page's edge opened towards it.
#include "tests/kit/ApplicationFixture.h"
#include "tests/kit/GdiplusSession.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"
#include "tests/smooth/TabDemoForm.h"

#include <string>
#include <vector>

namespace {

class TabDemoTest : public ApplicationFixture {
protected:
    void SetUp() override {
        ApplicationFixture::SetUp();
        demo = std::make_unique<TabDemoForm>();
        for (auto* list : {&demo->pages, &demo->subPages})
            for (TAdvSmoothTabPage* page : *list)
                page->OnShow = [this, page](TObject*) {
                    shown.push_back(page->Caption().toStdString());
                };
        UiInput::ShowForm(demo->form.get());
        shown.clear();
    }
    void TearDown() override {
        demo.reset();
        ApplicationFixture::TearDown();
    }
    static TPoint Centre(const TRect& r) {
        return TPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    // The form's pixel at a point of the pager's client area.
    TColor At(const QImage& image, const TAdvSmoothTabPager* pager, int x, int y) const {
        const TPoint origin = pager->ClientToScreen(TPoint(x, y));
        const TPoint form = demo->form->ScreenToClient(origin);
        return UiPixels::PixelAt(image, form.X, form.Y);
    }

    GdiplusSession gdiplus_;
    std::unique_ptr<TabDemoForm> demo;
    std::vector<std::string> shown;
};

bool Yellowish(TColor c) {
    return GetRValue(c) > 180 && GetGValue(c) > 180 && GetBValue(c) < 80;
}

bool Bluish(TColor c) {
    return GetBValue(c) > 200 && GetRValue(c) < GetBValue(c) - 10;
}

TEST_F(TabDemoTest, ClicksSwitchBothLevelsAndTheImageShowsTheSelection) {
    TAdvSmoothTabPager* outer = demo->outer;
    TAdvSmoothTabPager* inner = demo->inner;
    const TPoint left = Centre(outer->TabRect(1));
    UiInput::Click(outer, left.X, left.Y);
    EXPECT_EQ(outer->ActivePageIndex(), 1);
    EXPECT_EQ(shown, (std::vector<std::string>{"Analog Inputs", "An 1"}))
        << "the shown page and the sub-page it shows";
    shown.clear();
    const TPoint top = Centre(inner->TabRect(2));
    UiInput::Click(inner, top.X, top.Y);
    EXPECT_EQ(inner->ActivePageIndex(), 2);
    EXPECT_EQ(shown, std::vector<std::string>{"An 3"});

    UiInput::ProcessEvents();
    const QImage image = UiPixels::Render(demo->form.get());
    UiPixels::KeepForALook(image, "tab-demo.png");

    // Selected tabs in yellow, the others in their own colours (beside the captions).
    const TRect selected = outer->TabRect(1);
    const int middle = (selected.Top + selected.Bottom) / 2;
    EXPECT_TRUE(Yellowish(At(image, outer, selected.Left + 2, middle)));
    const TRect other = outer->TabRect(3);
    EXPECT_TRUE(Bluish(At(image, outer, other.Left + 2, (other.Top + other.Bottom) / 2)));
    const TRect subSelected = inner->TabRect(2);
    EXPECT_TRUE(Yellowish(At(image, inner, subSelected.Left + 3, subSelected.Top + 16)))
        << "in the middle band, beside the caption";

    // The turned caption lies inside its tab, taller than wide.
    int minX = 10000, maxX = -1, minY = 10000, maxY = -1;
    for (int y = selected.Top - 10; y < selected.Bottom + 10; ++y)
        for (int x = 0; x < selected.Right + 10; ++x)
            if (UiPixels::ColorsNear(At(image, outer, x, y), clBlack, 90)) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
    ASSERT_GE(maxX, 0) << "the caption was written";
    EXPECT_GE(minX, selected.Left);
    EXPECT_LE(maxX, selected.Right);
    EXPECT_GE(minY, selected.Top);
    EXPECT_LE(maxY, selected.Bottom);
    EXPECT_GT(maxY - minY, 2 * (maxX - minX)) << "turned by 90 degrees";

    // The page's border is opened beside the selected tab and closed elsewhere.
    const int edge = outer->PageRect().Left;
    EXPECT_TRUE(UiPixels::ColorsNear(At(image, outer, edge, middle), TabDemoForm::kPageBlue, 8));
    EXPECT_TRUE(UiPixels::ColorsNear(At(image, outer, edge, outer->PageRect().Bottom - 40),
                                     TabDemoForm::kEdgeNavy, 40));
}

}  // namespace
