// The floating ribbon: the collapsed ribbon's active page in a popup under the tab strip, on
// a copy of the page that borrows its toolbars, and the popup's hide.
#include "office/glow/AdvGlowButton.h"
#include "office/ribbon/AdvPage.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/MinimizedRibbonWindow.h"
#include "office/ribbon/PageCaption.h"
#include "office/ribbon/TabSettings.h"
#include "office/stylers/ToolBarStyler.h"
#include "office/stylers/VistaBackgrounds.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/PopupWindows.h"
#include "office/toolbar/RibbonHosts.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ServerFocus.h"
#include "platform/ui/Timer.h"
#include "platform/ui/WindowApi.h"
#include "tests/kit/UiInput.h"
#include "tests/office/ribbon/CollapseFixture.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QPointer>

#include <memory>
#include <optional>
#include <vector>

namespace {

class FloatingRibbon : public CollapseFixture {
protected:
    void SetUp() override {
        CollapseFixture::SetUp();
        pager->OnFloatingRibbonHide = [this](TObject* Sender, bool& CanHide) {
            hideSenders.push_back(Sender);
            CanHide = allowHide;
        };
        pager->Collaps();
    }
    // Shows the popup and checks it holds the page's toolbars.
    void Open() {
        pager->ShowFloatingRibbon();
        ASSERT_NE(Popup(), nullptr);
        ASSERT_NE(PopupPage(), nullptr);
        ASSERT_TRUE(pager->IsFloatingRibbonShowing());
    }

    std::vector<TObject*> hideSenders;
    bool allowHide = true;
};

TEST_F(FloatingRibbon, OpensUnderTheTabStripHoldingThePagesToolBars) {
    Open();
    const TPoint at = pager->ClientToScreen(
        TPoint(pager->GetPageRect().Left - 2, pager->GetTabStripRect().Bottom));
    AdvToolBar::TAdvPage* const copy = PopupPage();
    EXPECT_EQ(Popup()->BoundsRect(),
              TRect(at.X, at.Y, at.X + copy->Width() + 3, at.Y + copy->Height() + 3));
    EXPECT_EQ(copy->Width(), Active()->Width());
    EXPECT_EQ(copy->BoundsRect().TopLeft(), TPoint(2, 0));
    EXPECT_EQ(copy->Height(), 149 - pager->Caption()->Height() - pager->TabSettings()->Height() -
                                  pager->GetPageBorder() - 1);
    EXPECT_EQ(copy->Caption(), Active()->Caption());
    EXPECT_EQ(copy->SelfClone(), Active());
    EXPECT_EQ(Active()->SelfClone(), copy);
    EXPECT_EQ(copy->AdvToolBarPager(), pager);
    EXPECT_EQ(pager->IndexOfPage(copy), -1) << "the pager does not list the copy";
    ExpectToolBarsOn(copy);
    EXPECT_EQ(toolBars[0]->BoundsRect().TopLeft(), TPoint(3, 3));
    EXPECT_EQ(toolBars[0]->Height(), copy->Height() - 6);
    EXPECT_EQ(toolBars[1]->Left(), 3 + toolBars[0]->Width() + 3);
    EXPECT_EQ(Active()->AdvToolBarCount(), 2) << "the page keeps its list";
}

// In the popup a compact toolbar's button and its popup copy take the toolbar's height.
TEST_F(FloatingRibbon, ACompactToolBarsButtonAndCopyTakeItsHeightInThePopup) {
    toolBars[1]->SetCompact(true);
    TAdvCustomGlowButton* const button = toolBars[1]->CompactButton();
    ASSERT_NE(button, nullptr);
    Open();
    EXPECT_EQ(toolBars[1]->Height(), PopupPage()->Height() - 6);
    EXPECT_EQ(button->Height(), toolBars[1]->Height());
    if (AdvToolBar::TAdvCustomToolBar* const copy = toolBars[1]->SelfClone()) {
        EXPECT_EQ(copy->Height(), toolBars[1]->Height());
    }
}

// A compact toolbar's popup opened from inside takes the activation without closing it.
TEST_F(FloatingRibbon, ACompactPopupOpenedInsideKeepsIt) {
    toolBars[1]->SetCompact(true);
    Open();
    toolBars[1]->ShowCompactWindow(toolBars[1]->CompactButton());
    ASSERT_NE(toolBars[1]->CompactWindow(), nullptr);
    EXPECT_TRUE(toolBars[1]->CompactWindow()->Visible());
    clock.Advance(30);
    EXPECT_TRUE(pager->IsFloatingRibbonShowing());
    EXPECT_TRUE(Popup()->HideOnDeActivate()) << "restored once the compact popup shows";
}

TEST_F(FloatingRibbon, PopupIsATopLevelWindowWithTheStylersBorderColour) {
    Open();
    AdvToolBar::TMinimizedRibbonWindow* const popup = Popup();
    EXPECT_EQ(popup->Name(), QStringLiteral("Pager1_RibbonWindow"));
    EXPECT_EQ(popup->Parent(), pager);
    EXPECT_EQ(popup->Owner(), pager);
    EXPECT_EQ(popup->AdvToolBarPager(), pager);
    EXPECT_EQ(popup->BorderStyle(), bsNone);
    EXPECT_EQ(popup->FormStyle(), fsStayOnTop);
    EXPECT_EQ(popup->Color(), pager->CurrentToolBarStyler()->PagerCaption()->BorderColor());
    EXPECT_NE(GetClassLongPtr(popup->Handle(), GCL_STYLE) & CS_DROPSHADOW, 0u);
    EXPECT_TRUE(popup->Widget()->isWindow());
}

TEST_F(FloatingRibbon, BothConstructorsGiveTheSameDefaults) {
    const std::unique_ptr<AdvToolBar::TMinimizedRibbonWindow> made[] = {
        std::make_unique<AdvToolBar::TMinimizedRibbonWindow>(form_.get()),
        std::make_unique<AdvToolBar::TMinimizedRibbonWindow>(form_.get(), 0)};
    for (const auto& window : made) {
        EXPECT_EQ(window->FormOwner(), form_.get());
        EXPECT_EQ(window->AdvToolBarPager(), nullptr);
        EXPECT_EQ(window->AdvPage(), nullptr);
        EXPECT_TRUE(window->HideOnDeActivate());
        EXPECT_EQ(window->HideTimer()->Interval(), 1u);
        EXPECT_FALSE(window->HideTimer()->Enabled());
        EXPECT_EQ(window->Width(), 0);
        EXPECT_EQ(window->Height(), 0);
    }
}

TEST_F(FloatingRibbon, AnUnnamedPagerGivesAnUnnamedPopup) {
    pager->SetName(String());
    Open();
    EXPECT_TRUE(Popup()->Name().isEmpty());
}

TEST_F(FloatingRibbon, NoActivePageNoPopup) {
    auto* const empty = NewPager();
    empty->Collaps();
    empty->ShowFloatingRibbon();
    EXPECT_EQ(empty->MinimizedRibbonWindow(), nullptr);
    EXPECT_FALSE(empty->IsFloatingRibbonShowing());
}

TEST_F(FloatingRibbon, LosingTheActivationHidesItAtTheNextTick) {
    Open();
    const QPointer<QWidget> popupWindow(Popup()->Widget());
    AdvToolBar::TMinimizedRibbonWindow* const popup = Popup();
    DeactivatePopup();
    EXPECT_TRUE(pager->IsFloatingRibbonShowing()) << "not before the tick";
    clock.Advance(10);
    EXPECT_EQ(hideSenders, std::vector<TObject*>{popup});
    EXPECT_FALSE(pager->IsFloatingRibbonShowing());
    EXPECT_EQ(pager->MinimizedRibbonWindow(), nullptr);
    ExpectToolBarsOn(Active());
    EXPECT_EQ(Active()->SelfClone(), nullptr);
    EXPECT_TRUE(Active()->AutoPosition());
    UiInput::ProcessEvents();
    EXPECT_TRUE(popupWindow.isNull()) << "freed once its timer's handler returned";
}

// The window system is asked whether it still has the popup active only when the hide is due:
// each question is a round trip to the X server, a stall on a remote display.
TEST_F(FloatingRibbon, ARefusalKeepsItAndAsksAgainEachTick) {
    int serverQuestions = 0;
    const TDialogHookScope<TServerFocusQuery, SetServerFocusQuery> server(
        [&](const QWidget*) -> std::optional<bool> {
            ++serverQuestions;
            return false;
        });
    Open();
    allowHide = false;
    AdvToolBar::TMinimizedRibbonWindow* const popup = Popup();
    DeactivatePopup();
    clock.Advance(10);
    clock.Advance(10);
    EXPECT_EQ(hideSenders, (std::vector<TObject*>{popup, popup}));
    EXPECT_TRUE(pager->IsFloatingRibbonShowing());
    EXPECT_EQ(serverQuestions, 0) << "asked while the hide was refused";
    allowHide = true;
    clock.Advance(10);
    EXPECT_FALSE(pager->IsFloatingRibbonShowing());
    EXPECT_EQ(serverQuestions, 1);
    ExpectToolBarsOn(Active());
}

// A click elsewhere on the form activates the form, which gives the focus back to the pager
// only after the popup heard of its deactivation: the popup goes at the tick.
TEST_F(FloatingRibbon, AClickElsewhereOnTheFormClosesIt) {
    pager->SetFocus();
    Open();
    AdvToolBar::TMinimizedRibbonWindow* const popup = Popup();
    UiInput::Click(form_.get(), 5, form_->ClientHeight() - 5);
    ASSERT_EQ(GetFocus(), pager->Handle());
    clock.Advance(30);
    EXPECT_EQ(hideSenders, std::vector<TObject*>{popup});
    EXPECT_EQ(pager->MinimizedRibbonWindow(), nullptr);
    ExpectToolBarsOn(Active());
}

// The form's activation by the click on the tab may arrive after the popup's own, which then
// follows once more: the popup stays, and Escape in it closes it.
TEST_F(FloatingRibbon, ActivatedAgainItStaysAndEscapeClosesIt) {
    Open();
    form_->Activate();
    Popup()->Activate();
    clock.Advance(30);
    ASSERT_TRUE(pager->IsFloatingRibbonShowing());
    EXPECT_TRUE(hideSenders.empty());
    TWinControl* const focused = Popup()->FocusedControl();
    ASSERT_NE(focused, nullptr);
    UiInput::KeyDown(focused, VK_ESCAPE);
    EXPECT_EQ(hideSenders, std::vector<TObject*>{pager});
    EXPECT_EQ(pager->MinimizedRibbonWindow(), nullptr);
}

// A click on a tab of an inactive form activates the form and then opens the popup; the
// window system reports the form's activation after the program activated the popup. That
// word is old news: the popup waits for the word on itself and stays. The program losing the
// activation to another still closes it.
TEST_F(FloatingRibbon, TheWindowSystemsLateWordOnTheFormKeepsIt) {
    Open();
    QEvent activated(QEvent::WindowActivate);
    QCoreApplication::sendEvent(form_->Widget(), &activated);
    clock.Advance(30);
    EXPECT_TRUE(pager->IsFloatingRibbonShowing()) << "closed by the word on the form";
    UiInput::ProcessEvents();  // the window system's word on the popup
    clock.Advance(30);
    ASSERT_TRUE(pager->IsFloatingRibbonShowing());
    EXPECT_TRUE(Popup()->Active());
    EXPECT_TRUE(hideSenders.empty());

    TCustomForm::ApplicationActivationChanged(false);
    clock.Advance(30);
    EXPECT_FALSE(pager->IsFloatingRibbonShowing());
    TCustomForm::ApplicationActivationChanged(true);
}

// The window system's word on the popup may never come (the user clicked the form itself
// meanwhile): the popup waits half a second at most.
TEST_F(FloatingRibbon, ItWaitsForItsOwnWordNoLongerThanHalfASecond) {
    Open();
    QEvent activated(QEvent::WindowActivate);
    QCoreApplication::sendEvent(form_->Widget(), &activated);
    clock.Advance(400);
    EXPECT_TRUE(pager->IsFloatingRibbonShowing());
    clock.Advance(200);
    EXPECT_FALSE(pager->IsFloatingRibbonShowing());
}

// The user turns to another program while a compact toolbar's popup opened inside is the
// active window: both go.
TEST_F(FloatingRibbon, TheProgramLosingTheActivationClosesItUnderACompactPopup) {
    toolBars[1]->SetCompact(true);
    Open();
    toolBars[1]->ShowCompactWindow(toolBars[1]->CompactButton());
    TCustomForm* const compact = toolBars[1]->CompactWindow();
    ASSERT_NE(compact, nullptr);
    clock.Advance(30);
    ASSERT_TRUE(compact->Active());
    TCustomForm::ApplicationActivationChanged(false);
    clock.Advance(30);
    EXPECT_FALSE(compact->Visible());
    EXPECT_FALSE(pager->IsFloatingRibbonShowing());
    TCustomForm::ApplicationActivationChanged(true);
}

TEST_F(FloatingRibbon, AClickInsideKeepsIt) {
    Open();
    AdvToolBar::TAdvPage* const copy = PopupPage();
    UiInput::Click(copy, copy->Width() - 5, copy->Height() - 5);
    clock.Advance(30);
    EXPECT_TRUE(hideSenders.empty());
    EXPECT_TRUE(pager->IsFloatingRibbonShowing());
}

TEST_F(FloatingRibbon, NotHidingOnDeactivationKeepsIt) {
    Open();
    AdvToolBar::IMinimizedRibbonWindow* const role = Popup();
    EXPECT_EQ(role->Pager(), static_cast<AdvToolBar::IRibbonPager*>(pager));
    role->SetHideOnDeActivate(false);
    EXPECT_FALSE(role->RibbonPopupHidesOnDeactivate());
    DeactivatePopup();
    clock.Advance(30);
    EXPECT_TRUE(pager->IsFloatingRibbonShowing());
    role->SetHideOnDeActivate(true);
    Popup()->OnCloseQuery = [](TObject*, bool& CanClose) { CanClose = false; };
    DeactivatePopup();
    clock.Advance(30);
    EXPECT_TRUE(pager->IsFloatingRibbonShowing()) << "its close query refuses";
}

TEST_F(FloatingRibbon, HideFloatingRibbonAsksWithThePager) {
    Open();
    AdvToolBar::IRibbonPager* const role = pager;
    allowHide = false;
    role->HideFloatingRibbon();
    EXPECT_TRUE(role->IsFloatingRibbonShowing());
    allowHide = true;
    role->HideFloatingRibbon();
    EXPECT_FALSE(role->IsFloatingRibbonShowing());
    EXPECT_EQ(hideSenders, (std::vector<TObject*>{pager, pager}));
    ExpectToolBarsOn(Active());
}

TEST_F(FloatingRibbon, ExpandClosesItFirst) {
    Open();
    pager->Expand();
    EXPECT_EQ(hideSenders, std::vector<TObject*>{pager});
    EXPECT_EQ(pager->MinimizedRibbonWindow(), nullptr);
    EXPECT_EQ(pager->Height(), 149);
    ExpectToolBarsOn(Active());
}

TEST_F(FloatingRibbon, ExpandWhileTheHideIsRefusedKeepsThePopupAndExpands) {
    Open();
    allowHide = false;
    pager->Expand();
    EXPECT_TRUE(pager->Expanded());
    EXPECT_NE(Popup(), nullptr);
    EXPECT_FALSE(pager->IsFloatingRibbonShowing()) << "the ribbon is expanded";
    allowHide = true;
    pager->FreeMinimizedRibbonWindow();
    ExpectToolBarsOn(Active());
}

// The toolbars go back to the page the copy stands for, not to whatever page has its index
// now.
TEST_F(FloatingRibbon, ToolBarsGoBackToTheirPageAfterThePageListChanged) {
    const struct {
        const char* change;
        void (*apply)(AdvToolBar::TAdvToolBarPager* Pager, std::vector<AdvToolBar::TAdvPage*>&);
    } cases[] = {
        {"a page before it removed",
         [](AdvToolBar::TAdvToolBarPager* Pager, std::vector<AdvToolBar::TAdvPage*>& Pages) {
             Pager->RemoveAdvPage(Pages[0]);
         }},
        {"a page before it freed",
         [](AdvToolBar::TAdvToolBarPager*, std::vector<AdvToolBar::TAdvPage*>& Pages) {
             delete Pages[0];
             Pages.erase(Pages.begin());
         }},
        {"pages moved", [](AdvToolBar::TAdvToolBarPager* Pager,
                           std::vector<AdvToolBar::TAdvPage*>&) { Pager->MoveAdvPage(2, 0); }},
    };
    AdvToolBar::TAdvPage* const home = pages[1];
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        Open();
        c.apply(pager, pages);
        pager->HideFloatingRibbon();
        EXPECT_EQ(pager->MinimizedRibbonWindow(), nullptr);
        ExpectToolBarsOn(home);
    }
}

TEST_F(FloatingRibbon, ThePageFreedWhileItShowsTakesItsToolBarsAlong) {
    Open();
    const QPointer<QWidget> first(toolBars[0]->Widget());
    delete pages[1];
    EXPECT_TRUE(first.isNull()) << "freed with its page, as without the popup";
    pager->HideFloatingRibbon();
    EXPECT_EQ(pager->MinimizedRibbonWindow(), nullptr);
}

// Its pages, and with them their toolbars, go with the pager as they would without the popup.
TEST_F(FloatingRibbon, ThePagerFreedWhileItShowsFreesEachToolBarOnce) {
    Open();
    const QPointer<QWidget> first(toolBars[0]->Widget());
    delete pager;
    pager = nullptr;
    EXPECT_TRUE(first.isNull());
}

// A toolbar freed while it stands in the copy never tells its page it left: the page forgets it
// all the same, and the form taking everything down at once frees each part once.
TEST_F(FloatingRibbon, AToolBarFreedWhileItShowsLeavesThePageAndTheFormGoesCleanly) {
    Open();
    delete toolBars[0];
    const std::vector<AdvToolBar::TAdvToolBar*> left{toolBars[1]};
    EXPECT_EQ(ListedToolBars(Active()), left);
    pager->HideFloatingRibbon();
    EXPECT_EQ(ListedToolBars(Active()), left);
    EXPECT_EQ(toolBars[1]->Parent(), Active());
    Open();
    form_.reset();
}

TEST_F(FloatingRibbon, ChangingThePageClosesIt) {
    Open();
    pager->SetActivePageIndex(2);
    EXPECT_EQ(pager->MinimizedRibbonWindow(), nullptr);
    ExpectToolBarsOn(pages[1]);
}

// The keyboard inside the popup works on the real classes: Esc on a toolbar there closes it.
TEST_F(FloatingRibbon, EscOnAToolBarInsideClosesIt) {
    Open();
    toolBars[0]->SetFocus();
    toolBars[0]->Perform(WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_EQ(hideSenders, std::vector<TObject*>{pager});
    EXPECT_EQ(pager->MinimizedRibbonWindow(), nullptr);
    ExpectToolBarsOn(Active());
}

}  // namespace
