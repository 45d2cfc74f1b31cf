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

#include <vector>

namespace {

class RibbonHostsRealClasses : public ToolBarForm {
protected:
    void SetUp() override {
        ToolBarForm::SetUp();
        // The unit is started after the form exists and before the first pager is built.
        AdvToolBar::StartToolBarUnit();
        pager = New<AdvToolBar::TAdvToolBarPager>();
        // Without an alignment the pager keeps the bounds given next; an aligned one would be
        // sized to the form.
        pager->SetAlign(alNone);
        pager->SetBounds(0, 0, 600, 149);
        pager->Update();
        page = new AdvToolBar::TAdvPage(form_.get());
        // Being owned by the form does not make the page one of the pager's; this call does.
        pager->AddAdvPage(page);
    }
    void TearDown() override {
        // The glass-tabs and scenic flags are the process's; the office style set them.
        SetGlassTabsFlag(false);
        SetWin7ScenicRibbonFlag(false);
        ToolBarForm::TearDown();
    }

    // Both are set anew by SetUp. TearDown does not delete them, so a test must not keep them
    // beyond its own run.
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
    // After the move and b's departure the list is c, a. Asking a for index 0 must change the
    // page's list to a, c, not just a number held in the toolbar.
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
    // Both sides are compared as interface pointers, since the toolbar knows its pager only by
    // that role.
    EXPECT_EQ(toolBar->GetToolBarPager(), static_cast<AdvToolBar::IRibbonPager*>(pager));
    EXPECT_FALSE(toolBar->UsesPagerTones());
    // The toolbar is told to follow its parent's styler before the pager's styler is compared with
    // its own.
    toolBar->SetParentStyler(true);
    EXPECT_EQ(toolBar->CurrentToolBarStyler(), pager->OfficeToolBarStyler());

    auto* const styler = new AdvToolBar::TCustomAdvToolBarStyler(form_.get());
    // The toolbar is not touched after this call. It must answer the new styler because it asks
    // the pager, or is told by it, and not because it was set up again.
    pager->SetToolBarStyler(styler);
    EXPECT_EQ(toolBar->CurrentToolBarStyler(), styler);
    EXPECT_EQ(NewToolBar()->GetToolBarPager(), nullptr) << "a toolbar on the form has none";
}

TEST_F(RibbonHostsRealClasses, MinimizedWindowKnowsItsPager) {
    auto* const window = new AdvToolBar::TMinimizedRibbonWindow(form_.get());
    // The real window is given its pager by a setter, and the interface must hand back the same
    // one.
    window->SetAdvToolBarPager(pager);
    EXPECT_EQ(static_cast<AdvToolBar::IMinimizedRibbonWindow*>(window)->Pager(),
              static_cast<AdvToolBar::IRibbonPager*>(pager));
}

TEST_F(RibbonHostsRealClasses, RibbonHandlersAreHookedOnAPage) {
    AdvToolBar::TAdvToolBar* const toolBar = NewToolBar(page);
    TAdvGlowButton* const button = AddGlowButton(toolBar, 0, 30, 22, bsGlyph);
    // The three handlers are cleared first, because adding the button to the toolbar may already
    // have set them. What is found afterwards can then only come from HookGlowButtonEvents.
    button->OnInternalKeyDown = nullptr;
    button->OnSetButtonSize = nullptr;
    button->OnGetShortCutHintPos = nullptr;
    toolBar->HookGlowButtonEvents();
    EXPECT_TRUE(button->OnInternalKeyDown && button->OnSetButtonSize &&
                button->OnGetShortCutHintPos);
}

TEST_F(RibbonHostsRealClasses, KeyTipStateAndToolBarsByLeft) {
    AdvToolBar::IRibbonPage* const host = page;
    EXPECT_FALSE(host->ShowsTabShortCutHint());
    EXPECT_FALSE(host->ToolBarShortCutShowing());
    host->SetShortCutChars(QStringLiteral("AB"));
    EXPECT_EQ(host->ShortCutChars(), QStringLiteral("AB"));

    // Automatic placing is turned off so that the lefts of 300 and 10 set below stay as given and
    // the page does not lay the toolbars out itself.
    page->SetAutoPosition(false);
    AdvToolBar::TAdvToolBar* const a = NewToolBar(page);
    AdvToolBar::TAdvToolBar* const b = NewToolBar(page);
    AdvToolBar::TAdvToolBar* const hidden = NewToolBar(page);
    // The first toolbar made is placed furthest right, so creation order would give the wrong
    // list.
    a->SetLeft(300);
    b->SetLeft(10);
    hidden->SetVisible(false);
    std::vector<AdvToolBar::TAdvCustomToolBar*> byLeft;
    host->CollectToolBarsByLeft(&byLeft);
    EXPECT_EQ(byLeft, (std::vector<AdvToolBar::TAdvCustomToolBar*>{b, a}));
}

TEST_F(RibbonHostsRealClasses, PagerKeyTipDefaults) {
    AdvToolBar::IRibbonPager* const role = pager;
    EXPECT_FALSE(role->ShowDisabledControlsHint());
    EXPECT_FALSE(role->IsFloatingRibbonShowing());
    // Focus is asked for only once the form is visible, and the result is read from the form's
    // active control.
    UiInput::ShowForm(form_.get());
    role->FocusByKeyPress();
    EXPECT_EQ(form_->ActiveControl(), pager);
}

TEST_F(RibbonHostsRealClasses, MinimizedWindowHidesOnDeactivationUntilTold) {
    auto* const window = new AdvToolBar::TMinimizedRibbonWindow(form_.get());
    AdvToolBar::IMinimizedRibbonWindow* const role = window;
    EXPECT_TRUE(role->HideOnDeActivate());
    EXPECT_TRUE(role->RibbonPopupHidesOnDeactivate());
    role->SetHideOnDeActivate(false);
    EXPECT_FALSE(role->RibbonPopupHidesOnDeactivate());
    // The setting goes back to true first. Otherwise the last answer would be false because of the
    // setting, and the close query would prove nothing.
    role->SetHideOnDeActivate(true);
    // The answer depends on two things: the setting must be on and the close query must not
    // refuse.
    window->OnCloseQuery = [](TObject*, bool& CanClose) { CanClose = false; };
    EXPECT_FALSE(role->RibbonPopupHidesOnDeactivate()) << "its close query refuses";
}

}  // namespace
