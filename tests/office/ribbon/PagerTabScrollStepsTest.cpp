// Scrolling the ribbon's tab strip to a tab moves the tabs in 5-px steps, the last one cut to
// the edge, and has the strip repainted at every step so the user sees the tabs slide.
#include "office/ribbon/AdvPage.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "tests/office/ribbon/RibbonFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

// Records where the first tab stands each time the strip is marked for repainting.
class TStripWatchingPager : public AdvToolBar::TAdvToolBarPager {
public:
    using TAdvToolBarPager::TAdvToolBarPager;
    std::vector<int> firstTabLefts;

protected:
    void InvalidateTabStrip() override {
        if (AdvPageCount() > 0) {
            firstTabLefts.push_back(AdvPages(0)->TabLeft());
        }
        TAdvToolBarPager::InvalidateTabStrip();
    }
};

class RibbonTabScrollSteps : public RibbonFixture {
protected:
    void SetUp() override {
        RibbonFixture::SetUp();
        pager = new TStripWatchingPager(form_.get());
        pager->SetAlign(alNone);
        pager->SetParent(form_.get());
        pager->SetBounds(0, 0, 600, 149);
        pager->Update();
        // Ten tabs of 100 px: five fit, the strip scrolls.
        for (int i = 0; i < 10; ++i) {
            NewPage(pager, String());
        }
        // Set once all are added: adding a page measures the tabs again.
        for (int i = 0; i < 10; ++i) {
            pager->AdvPages(i)->SetTabClientWidth(92);
            pager->AdvPages(i)->SetTabRealClientWidth(92);
        }
        pager->ResetTabScroller();
        form_->Show();
    }
    // The moves between the recorded positions of the first tab.
    std::vector<int> Steps(int From) const {
        std::vector<int> steps;
        int at = From;
        for (const int left : pager->firstTabLefts) {
            steps.push_back(left - at);
            at = left;
        }
        return steps;
    }

    TStripWatchingPager* pager = nullptr;
};

TEST_F(RibbonTabScrollSteps, EveryFivePixelStepRepaintsTheStrip) {
    struct Case {
        const char* name;
        int index;
        int expectedShift;  // the whole move of the tabs
    };
    // Forward the last tab reaches the right edge first: 504 px. Back the target lands on the
    // left edge.
    const std::vector<Case> cases = {{"forward", 5, -504}, {"back", 0, 504}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int from = pager->AdvPages(0)->TabLeft();
        pager->firstTabLefts.clear();
        pager->ScrollToTab(c.index);
        EXPECT_EQ(pager->StartTabIndex(), c.index);
        const std::vector<int> steps = Steps(from);
        const int whole = std::abs(c.expectedShift);
        ASSERT_EQ(steps.size(), size_t(whole / 5 + (whole % 5 != 0 ? 1 : 0)));
        for (size_t i = 0; i + 1 < steps.size(); ++i) {
            EXPECT_EQ(std::abs(steps[i]), 5) << "step " << i;
        }
        EXPECT_EQ(std::abs(steps.back()), whole % 5 != 0 ? whole % 5 : 5) << "cut to the edge";
        EXPECT_EQ(pager->AdvPages(0)->TabLeft() - from, c.expectedShift);
    }
    pager->firstTabLefts.clear();
    pager->ScrollToTab(0);
    EXPECT_TRUE(pager->firstTabLefts.empty()) << "already there: nothing moves";
}

}  // namespace
