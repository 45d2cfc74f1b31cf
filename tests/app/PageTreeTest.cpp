// The page tree under the form's pager: the sub-pagers with their settings and sub-pages, and
// every page with a tab reached by clicking it on the shown form, the hidden ones never.
#include "smooth/AdvSmoothTabPager.h"
#include "tests/kit/MainFormFixture.h"
#include "tests/kit/UiInput.h"

#include <gtest/gtest.h>

namespace {

using PageTreeTest = MainFormFixture;

// Takes hidden pages along with the shown ones, in the pager's index order; the tests rely on that
// to count the hidden pages and to try clicking them.
std::vector<TAdvSmoothTabPage*> PagesOf(const TAdvSmoothTabPager& pager) {
    std::vector<TAdvSmoothTabPage*> pages;
    for (int i = 0; i < pager.AdvSmoothTabPageCount(); ++i) {
        pages.push_back(pager.AdvSmoothTabPages(i));
    }
    return pages;
}

// The sub-pager a top page holds, if any.
TAdvSmoothTabPager* SubPagerOf(TAdvSmoothTabPage* page) {
    // Looks at direct children only and takes the first pager found; one nested deeper inside
    // another control would not be seen.
    for (int i = 0; i < page->ControlCount(); ++i) {
        if (auto* const pager = dynamic_cast<TAdvSmoothTabPager*>(page->Controls(i))) {
            return pager;
        }
    }
    return nullptr;
}

// A tab rectangle without width means there is nothing to click, and the pager is left alone.
// Otherwise the click goes to the middle, x = 50 for a tab from 10 to 90, and pending events are
// processed before returning, so callers can check the result at once. True says that the click
// was sent, not that the page became active.
bool ClickTab(TAdvSmoothTabPager* pager, TAdvSmoothTabPage* page) {
    const TRect tab = pager->TabRect(pager->IndexOfPage(page));
    if (tab.Width() <= 0) {
        return false;
    }
    UiInput::Click(pager, (tab.Left + tab.Right) / 2, (tab.Top + tab.Bottom) / 2);
    UiInput::ProcessEvents();
    return true;
}

TEST_F(PageTreeTest, SubPagersHaveTheirSettingsAndStartOnTheirFirstPage) {
    TQV61umM& form = SharedForm();
    int pages = 0;
    int hidden = 0;
    for (TAdvSmoothTabPage* top : PagesOf(*form.Test_Page)) {
        ++pages;
        TAdvSmoothTabPager* const sub = SubPagerOf(top);
        SCOPED_TRACE(top->Name().toStdString());
        // The power page holds its controls without a sub-pager, so it counts as one page and the
        // settings below do not apply to it.
        if (top->Name() == QStringLiteral("Power_Tab")) {
            EXPECT_EQ(sub, nullptr);
            continue;
        }
        ASSERT_NE(sub, nullptr);
        EXPECT_EQ(sub->TabPosition(), tpTopLeft);
        EXPECT_EQ(sub->TabSettings()->StartMargin(), 10);
        EXPECT_EQ(sub->TabSettings()->Height(), 30);
        EXPECT_EQ(sub->TabSettings()->Spacing(), 2);
        EXPECT_EQ(sub->PageMargin(), 5);
        EXPECT_FALSE(sub->TabReorder());
        EXPECT_EQ(sub->ActivePageIndex(), 0);
        for (TAdvSmoothTabPage* page : PagesOf(*sub)) {
            ++pages;
            hidden += page->TabVisible() ? 0 : 1;
            EXPECT_EQ(page->Width(), 642) << page->Name().toStdString();
            EXPECT_EQ(page->Height(), 591) << page->Name().toStdString();
            EXPECT_EQ(page->PageAppearance()->RoundingType(), rtBottom);
            EXPECT_EQ(page->TabAppearance()->ColorSelected(), clYellow);
        }
    }
    // Top pages and sub-pages together, while `hidden` counts sub-pages only. The click test
    // splits the same 52 into 46 reached and 6 refused, so adding or hiding a page changes the
    // numbers in both tests.
    EXPECT_EQ(pages, 52);
    EXPECT_EQ(hidden, 6);
}

TEST_F(PageTreeTest, EveryPageWithATabIsReachedByClicksAndHiddenOnesNever) {
    // The clicks change the active pages, so this test builds a form and leaves SharedForm()
    // alone, where the test above expects each sub-pager on index 0.
    TQV61umM& form = BuildForm({}, true);
    int reached = 0;
    int refused = 0;
    for (TAdvSmoothTabPage* top : PagesOf(*form.Test_Page)) {
        // Every top page must have a tab: one without it ends the test here, as its sub-pages
        // could not be brought into view.
        ASSERT_TRUE(ClickTab(form.Test_Page, top)) << top->Name().toStdString();
        ASSERT_EQ(form.Test_Page->ActivePage(), top);
        ++reached;
        TAdvSmoothTabPager* const sub = SubPagerOf(top);
        if (sub == nullptr) {
            continue;
        }
        for (TAdvSmoothTabPage* page : PagesOf(*sub)) {
            SCOPED_TRACE(page->Name().toStdString());
            int shown = 0;
            // Takes the place of any handler the page already had, so a page's own OnShow work
            // does not run during this walk.
            page->OnShow = [&shown](TObject*) { ++shown; };
            const bool clicked = ClickTab(sub, page);
            EXPECT_EQ(clicked, page->TabVisible());
            if (!clicked) {
                EXPECT_NE(sub->ActivePage(), page);
                ++refused;
                continue;
            }
            ++reached;
            EXPECT_EQ(sub->ActivePage(), page);
            EXPECT_TRUE(page->Visible());
            EXPECT_TRUE(page->Showing());
            // The first page is already shown when its top page comes into view.
            EXPECT_EQ(shown, sub->IndexOfPage(page) == 0 ? 0 : 1);
            // The handler refers to the local `shown`, so it is removed before the click back to
            // the first page could call it after that variable is gone.
            page->OnShow = nullptr;
        }
        // Back to the first page, so that the hidden pages are walked past from there too.
        ClickTab(sub, sub->AdvSmoothTabPages(0));
    }
    EXPECT_EQ(reached, 46);
    EXPECT_EQ(refused, 6);
}

// Looks only at the form's list of bindings: no page is shown and no handler runs. One matching
// entry for each page is enough.
TEST_F(PageTreeTest, TheAnalogPagesRecomputeWhenShown) {
    const TQV61umM& form = SharedForm();
    for (const char* page : {"Analog_Inputs_Tab", "AN1_Tab", "AN8_Tab"}) {
        bool bound = false;
        for (const EventBinding& b : form.Bindings()) {
            bound |= b.component == QLatin1String(page) && b.event == QStringLiteral("OnShow") &&
                     b.handler == QStringLiteral("Analog1MultiplierValueChanged");
        }
        EXPECT_TRUE(bound) << page;
    }
}

}  // namespace
