// What the toolbar relies on of each ribbon host, checked over the stand-ins; the ribbon's
// own classes run the same checks.
#include "tests/office/toolbar/ToolBarForm.h"

#include <gtest/gtest.h>

namespace AdvToolBar {
namespace {

using namespace ToolBarDoubles;

class RibbonHostsContract : public ToolBarForm {};

TEST_F(RibbonHostsContract, PageListsItsToolBarsAndMovesThem) {
    auto* const pageControl = New<TRibbonPageDouble>();
    IRibbonPage* const page = pageControl;
    auto* const a = NewToolBar(pageControl);
    auto* const b = NewToolBar(pageControl);
    auto* const c = NewToolBar(pageControl);
    EXPECT_EQ(page->ToolBarCount(), 3);
    EXPECT_EQ(page->ToolBarIndex(a), 0);
    EXPECT_EQ(page->ToolBarIndex(c), 2);
    page->MoveToolBar(0, 2);
    EXPECT_EQ(page->ToolBarIndex(a), 2);
    EXPECT_EQ(page->ToolBarIndex(b), 0);
    b->SetParent(form_.get());
    EXPECT_EQ(page->ToolBarIndex(b), -1);
    EXPECT_EQ(page->ToolBarCount(), 2);
    EXPECT_EQ(page->ClonedPage(), nullptr);
}

TEST_F(RibbonHostsContract, PagerAnswersItsStylers) {
    auto* const pagerControl = New<TRibbonPagerDouble>();
    const IRibbonPager* const pager = pagerControl;
    ASSERT_NE(pager->InternalToolBarStyler(), nullptr);
    EXPECT_NE(pager->CurrentToolBarStyler(), nullptr) << "never none";
    EXPECT_FALSE(pager->CurrentToolBarStylerDestroying());
    EXPECT_FALSE(pager->InternalToolBarStylerDestroying());
}

TEST_F(RibbonHostsContract, MinimizedWindowKnowsItsPager) {
    auto* const pager = New<TRibbonPagerDouble>();
    auto* const window = New<TMinimizedRibbonWindowDouble>();
    window->pager = pager;
    EXPECT_EQ(static_cast<IMinimizedRibbonWindow*>(window)->Pager(), pager);
}

TEST_F(RibbonHostsContract, QuickAccessToolBarLinksAndMeasuresItsItems) {
    auto* const quickAccess = New<TQuickAccessToolBarDouble>();
    auto* const separator = new TAdvToolBarSeparator(form_.get());
    separator->SetPosition(daLeft);
    separator->SetParent(quickAccess);
    EXPECT_EQ(separator->AdvQuickAccessToolBar(), quickAccess);
    EXPECT_EQ(separator->AdvToolBar(), nullptr);
    EXPECT_EQ(separator->Height(), 10) << "measured on joining";
}

}  // namespace
}  // namespace AdvToolBar
