// What the toolbar relies on of each ribbon host, checked on the ribbon's own page, pager and
// collapsed-ribbon window (the stand-ins of the other toolbar tests answer the same).
#include "gdiplus/AdvGDIPTypes.h"
#include "office/ribbon/AdvPage.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/RibbonShells.h"
#include "office/stylers/OfficeStyler.h"
#include "office/stylers/ToolBarStyler.h"
#include "office/toolbar/ToolBarUnit.h"
#include "tests/office/toolbar/ToolBarForm.h"

#include <gtest/gtest.h>

namespace {

class RibbonHostsRealClasses : public ToolBarForm {
protected:
    void SetUp() override {
        ToolBarForm::SetUp();
        AdvToolBar::StartToolBarUnit();
        pager = New<AdvToolBar::TAdvToolBarPager>();
        pager->SetAlign(alNone);
        pager->SetBounds(0, 0, 600, 149);
        pager->Update();
        page = new AdvToolBar::TAdvPage(form_.get());
        pager->AddAdvPage(page);
    }
    void TearDown() override {
        // The glass-tabs and scenic flags are the process's; the office style set them.
        SetGlassTabsFlag(false);
        SetWin7ScenicRibbonFlag(false);
        ToolBarForm::TearDown();
    }

    AdvToolBar::TAdvToolBarPager* pager = nullptr;
    AdvToolBar::TAdvPage* page = nullptr;
};

TEST_F(RibbonHostsRealClasses, PageListsItsToolBarsAndMovesThem) {
    AdvToolBar::IRibbonPage* const host = page;
    AdvToolBar::TAdvToolBar* const a = NewToolBar(page);
    AdvToolBar::TAdvToolBar* const b = NewToolBar(page);
    AdvToolBar::TAdvToolBar* const c = NewToolBar(page);
    EXPECT_EQ(host->ToolBarCount(), 3);
    EXPECT_EQ(host->ToolBarIndex(a), 0);
    EXPECT_EQ(host->ToolBarIndex(c), 2);
    host->MoveToolBar(0, 2);
    EXPECT_EQ(host->ToolBarIndex(a), 2);
    EXPECT_EQ(host->ToolBarIndex(b), 0);
    b->SetParent(form_.get());
    EXPECT_EQ(host->ToolBarIndex(b), -1);
    EXPECT_EQ(host->ToolBarCount(), 2);
    EXPECT_EQ(host->ClonedPage(), nullptr);
    a->SetToolBarIndex(0);
    EXPECT_EQ(host->ToolBarIndex(a), 0) << "the toolbar moves itself through its page";
}

TEST_F(RibbonHostsRealClasses, PagerAnswersItsStylers) {
    const AdvToolBar::IRibbonPager* const role = pager;
    ASSERT_NE(role->InternalToolBarStyler(), nullptr);
    EXPECT_EQ(role->CurrentToolBarStyler(), pager->OfficeToolBarStyler());
    EXPECT_FALSE(role->CurrentToolBarStylerDestroying());
    EXPECT_FALSE(role->InternalToolBarStylerDestroying());
    EXPECT_FALSE(role->UsesColorTones());
}

TEST_F(RibbonHostsRealClasses, PagerIsFoundThroughThePageAndGivesItsStyler) {
    AdvToolBar::TAdvToolBar* const toolBar = NewToolBar(page);
    EXPECT_EQ(toolBar->GetToolBarPager(), static_cast<AdvToolBar::IRibbonPager*>(pager));
    EXPECT_FALSE(toolBar->UsesPagerTones());
    toolBar->SetParentStyler(true);
    EXPECT_EQ(toolBar->CurrentToolBarStyler(), pager->OfficeToolBarStyler());

    auto* const styler = new AdvToolBar::TCustomAdvToolBarStyler(form_.get());
    pager->SetToolBarStyler(styler);
    EXPECT_EQ(toolBar->CurrentToolBarStyler(), styler);
    EXPECT_EQ(NewToolBar()->GetToolBarPager(), nullptr) << "a toolbar on the form has none";
}

TEST_F(RibbonHostsRealClasses, MinimizedWindowKnowsItsPager) {
    auto* const window = new AdvToolBar::TMinimizedRibbonWindow(form_.get());
    window->SetAdvToolBarPager(pager);
    EXPECT_EQ(static_cast<AdvToolBar::IMinimizedRibbonWindow*>(window)->Pager(),
              static_cast<AdvToolBar::IRibbonPager*>(pager));
}

TEST_F(RibbonHostsRealClasses, RibbonHandlersAreHookedOnAPage) {
    AdvToolBar::TAdvToolBar* const toolBar = NewToolBar(page);
    TAdvGlowButton* const button = AddGlowButton(toolBar, 0, 30, 22, bsGlyph);
    button->OnInternalKeyDown = nullptr;
    button->OnSetButtonSize = nullptr;
    button->OnGetShortCutHintPos = nullptr;
    toolBar->HookGlowButtonEvents();
    EXPECT_TRUE(button->OnInternalKeyDown && button->OnSetButtonSize &&
                button->OnGetShortCutHintPos);
}

}  // namespace
