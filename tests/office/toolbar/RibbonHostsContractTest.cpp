// What the toolbar relies on of each ribbon host, checked over the stand-ins; the ribbon's
// own classes run the same checks.
#include "tests/office/toolbar/ToolBarForm.h"

#include <gtest/gtest.h>

#include <vector>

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
    // The second argument is the place after the move: a leaves 0 and lands at 2, so b and c slide
    // down to 0 and 1.
    page->MoveToolBar(0, 2);
    EXPECT_EQ(page->ToolBarIndex(a), 2);
    EXPECT_EQ(page->ToolBarIndex(b), 0);
    // Giving b another parent is the only step taken, so the page has to drop it from its list by
    // itself. From then on -1 is the answer for a toolbar that is not listed.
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
    // The cast makes the check go through the interface's Pager() and not through the field that
    // was just set.
    EXPECT_EQ(static_cast<IMinimizedRibbonWindow*>(window)->Pager(), pager);
}

TEST_F(RibbonHostsContract, QuickAccessToolBarLinksAndMeasuresItsItems) {
    auto* const quickAccess = New<TQuickAccessToolBarDouble>();
    auto* const separator = new TAdvToolBarSeparator(form_.get());
    // No height is set in this test, so the 10 expected below has to come from the SetParent call.
    separator->SetPosition(daLeft);
    separator->SetParent(quickAccess);
    EXPECT_EQ(separator->AdvQuickAccessToolBar(), quickAccess);
    EXPECT_EQ(separator->AdvToolBar(), nullptr);
    EXPECT_EQ(separator->Height(), 10) << "measured on joining";
}

TEST_F(RibbonHostsContract, PageKeyTipStateAndToolBarsByLeft) {
    auto* const pageControl = New<TRibbonPageDouble>();
    IRibbonPage* const page = pageControl;
    EXPECT_FALSE(page->ShowsTabShortCutHint());
    EXPECT_FALSE(page->ToolBarShortCutShowing());
    page->SetShortCutChars(QStringLiteral("AB"));
    EXPECT_EQ(page->ShortCutChars(), QStringLiteral("AB"));

    auto* const a = NewToolBar(pageControl);
    auto* const b = NewToolBar(pageControl);
    auto* const hidden = NewToolBar(pageControl);
    // Creation order is a, b but the lefts are 300 and 10, so the expected {b, a} can only come
    // from sorting by left. The third toolbar is there to show that an invisible one is left out.
    a->SetLeft(300);
    b->SetLeft(10);
    hidden->SetVisible(false);
    std::vector<TAdvCustomToolBar*> byLeft;
    page->CollectToolBarsByLeft(&byLeft);
    EXPECT_EQ(byLeft, (std::vector<TAdvCustomToolBar*>{b, a}));
}

TEST_F(RibbonHostsContract, PagerKeyTipDefaults) {
    auto* const pagerControl = New<TRibbonPagerDouble>();
    IRibbonPager* const pager = pagerControl;
    EXPECT_FALSE(pager->ShowDisabledControlsHint());
    EXPECT_FALSE(pager->IsFloatingRibbonShowing());
    // The form is shown first, so that the request for focus meets a visible window.
    UiInput::ShowForm(form_.get());
    pager->FocusByKeyPress();
    EXPECT_EQ(form_->ActiveControl(), pagerControl);
}

TEST_F(RibbonHostsContract, MinimizedWindowHidesOnDeactivationUntilTold) {
    auto* const window = New<TMinimizedRibbonWindowDouble>();
    IMinimizedRibbonWindow* const role = window;
    EXPECT_TRUE(role->HideOnDeActivate());
    EXPECT_TRUE(role->RibbonPopupHidesOnDeactivate());
    // Only the setting changes here, so the second answer has to follow it.
    role->SetHideOnDeActivate(false);
    EXPECT_FALSE(role->RibbonPopupHidesOnDeactivate());
}

}  // namespace
}  // namespace AdvToolBar
