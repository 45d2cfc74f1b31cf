// The compact button's popup, driven by input: where it opens, its shape, staying open for a
// drop-down menu inside, and hiding one tick after losing the activation.
#include "office/glow/AdvGlowButton.h"
#include "office/glow/GlowKeyTip.h"
#include "office/stylers/ToolBarAppearances.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/PopupWindows.h"
#include "office/toolbar/ToolBarUnit.h"
#include "platform/graphics/Gdi.h"
#include "platform/graphics/GdiObjects.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/WorkAreaHook.h"
#include "tests/kit/FakeClock.h"
#include "tests/kit/UiInput.h"
#include "tests/office/glow/GlowForm.h"
#include "tests/office/toolbar/CompactForm.h"

#include <gtest/gtest.h>

namespace {

// Opens a compact toolbar's popup by a click or a key tip and checks its place, its shape and what
// closes it or keeps it open. SetUp starts the toolbar unit, shows the form and makes the toolbar
// compact before it keeps the popup and the compact button for the tests. Losing the activation
// closes the popup in two steps: the WM_ACTIVATE message comes first, and the popup hides when the
// fake clock moves on. Tests of that path therefore send the message or click elsewhere, advance
// the clock by 20 and then look.
class CompactPopup : public CompactForm {
protected:
    void SetUp() override {
        AdvToolBar::StartToolBarUnit();
        CompactForm::SetUp();
        form_->SetBounds(100, 100, 700, 400);
        form_->Show();
        // Has to come before the next two lines: outside compact mode CompactWindow returns null.
        toolBar_->SwitchCompact(true);
        window = toolBar_->CompactWindow();
        button = CompactButton(toolBar_);
    }
    // Where the popup opens: below the toolbar, on the screen.
    TPoint Anchor() const {
        // The toolbar's bounds are relative to the page, so the page converts them. With a top of
        // 3 and a height of 100 the popup's top is at 104 on the page, one pixel below the
        // toolbar's last row.
        return page_->ClientToScreen(
            TPoint(toolBar_->Left(), toolBar_->Top() + toolBar_->Height() + 1));
    }
    void Open() {
        UiInput::Click(button, 5, 5);
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(window->Visible());
    }

    FakeClock clock;  // before the popup's hide timer exists
    AdvToolBar::TCompactWindow* window = nullptr;
    TAdvGlowButton* button = nullptr;
};

TEST_F(CompactPopup, OpensBelowTheToolBarAroundTheClone) {
    // A fixed monitor much larger than the form, which sits at 100, 100, keeps the work area from
    // moving the popup, so the plain anchor can be expected.
    const TWorkAreaHookScope monitors(
        std::vector<TMonitorLayout>{{TRect(0, 0, 1600, 900), TRect(0, 0, 1600, 860)}});
    Open();
    AdvToolBar::TAdvCustomToolBar* const clone = toolBar_->SelfClone();
    EXPECT_EQ(window->BoundsRect().TopLeft(), Anchor());
    // The clone sits at 1, 1 with a border of one pixel all round, which adds 2 to both the width
    // and the height.
    EXPECT_EQ(window->Width(), clone->Width() + 2);
    EXPECT_EQ(window->Height(), clone->Height() + 2);
    EXPECT_EQ(clone->Height(), toolBar_->Height()) << "as high as the toolbar it stands for";
    EXPECT_EQ(clone->BoundsRect().TopLeft(), TPoint(1, 1));
    EXPECT_EQ(window->Color(), toolBar_->CurrentToolBarStyler()->Color()->Color());
    EXPECT_EQ(window->DropDownButton(), button);
    EXPECT_TRUE(button->Down()) << "a check button";
}

// On a collapsed ribbon's popup the page's compact popup opens without that popup hiding on
// losing the activation; afterwards it hides as it would have, by its close query and flag.
TEST_F(CompactPopup, ACollapsedRibbonsPopupStaysOpenWhileTheCompactPopupOpens) {
    auto* const ribbonPopup = New<AdvToolBar::ToolBarDoubles::TMinimizedRibbonWindowDouble>();
    ribbonPopup->SetBounds(0, 0, 700, 140);
    // The page now lives in the ribbon's popup, which is how the opening compact popup comes to
    // deal with it.
    page_->SetParent(ribbonPopup);
    for (const bool closes : {true, false}) {
        ribbonPopup->closeQuery = closes;
        ribbonPopup->hideOnDeActivate = true;
        // Cleared after the flag is set, so that the list holds just the writes made while the
        // compact popup opens.
        ribbonPopup->hideWrites.clear();
        Open();
        // The first write switches the hiding off for the opening, the second sets it to the close
        // query's answer: false, true in the first pass and false, false in the second. The flag
        // was true before both, so the second pass shows that the query decides.
        EXPECT_EQ(ribbonPopup->hideWrites, (std::vector<bool>{false, closes}));
        // Closes the popup before the next pass, whose Open clicks the same button and expects the
        // popup to be shown.
        toolBar_->HideCompactWindow();
        UiInput::ProcessEvents();
    }
}

TEST_F(CompactPopup, PulledLeftToTheWorkAreaUnlessAlreadyBeyondIt) {
    const TPoint anchor = Anchor();
    {
        const TWorkAreaHookScope monitors(std::vector<TMonitorLayout>{
            {TRect(0, 0, anchor.X + 60, 900), TRect(0, 0, anchor.X + 60, 900)}});
        Open();
        // The work area ends 60 pixels right of the anchor, and the popup's right edge is put on
        // that end. With the anchor at 110 and a popup 150 wide, its left edge goes to 110 + 60 -
        // 150 = 20.
        EXPECT_EQ(window->Left(), anchor.X + 60 - window->Width());
        // The place is worked out on opening, so the popup is closed before the second monitor
        // layout is tried.
        window->Hide();
    }
    {
        const TWorkAreaHookScope monitors(std::vector<TMonitorLayout>{
            {TRect(0, 0, anchor.X - 10, 900), TRect(0, 0, anchor.X - 10, 900)}});
        Open();
        EXPECT_EQ(window->Left(), anchor.X) << "its left edge is past the work area already";
    }
}

TEST_F(CompactPopup, RoundCornersAndSizeGrip) {
    Open();
    // GetWindowRgn copies into a region that must exist already, hence the empty one. It returns
    // ERROR when the window has no region, which would mean square corners.
    const GdiHandle region(CreateRectRgn(0, 0, 0, 0));
    ASSERT_NE(GetWindowRgn(window->Handle(), region.Get()), ERROR);
    EXPECT_FALSE(PtInRegion(region.Get(), 0, 0)) << "a rounded corner";
    EXPECT_TRUE(PtInRegion(region.Get(), 3, 3));
    EXPECT_TRUE(PtInRegion(region.Get(), window->Width() / 2, window->Height() / 2));

    const auto hit = [&](int X, int Y) {
        const TPoint at = window->ClientToScreen(TPoint(X, Y));
        // WM_NCHITTEST takes screen coordinates, x in the low word and y in the high one. The mask
        // keeps a negative x out of the y half: -5 becomes 0xFFFB.
        return window->Perform(WM_NCHITTEST, 0, LPARAM((at.Y << 16) | (at.X & 0xFFFF)));
    };
    const int w = window->Width();
    const int h = window->Height();
    // The grip is a square in the corner: 5 pixels from both edges is in it, 11 pixels from either
    // edge is outside.
    EXPECT_EQ(hit(w - 5, h - 5), HTBOTTOMRIGHT);
    EXPECT_EQ(hit(w - 11, h - 5), 0);
    EXPECT_EQ(hit(w - 5, h - 11), 0);
}

TEST_F(CompactPopup, HidesAtTheTickAfterLosingTheActivation) {
    auto* const menu = new TMainMenu(form_.get());
    form_->SetMenu(menu);
    int resizes = 0;
    form_->OnResize = [&](TObject*) { ++resizes; };
    Open();
    // The message goes straight to the popup, so the test does not depend on another window really
    // taking the activation.
    window->Perform(WM_ACTIVATE, WA_INACTIVE);
    EXPECT_TRUE(window->Visible()) << "not before the tick";
    clock.Advance(20);
    EXPECT_FALSE(window->Visible());
    EXPECT_FALSE(button->Down());
    EXPECT_EQ(pager_->lastDroppedCompactBtn, button);
    EXPECT_EQ(pager_->clicksUnderCursor, 1);
    // Lets queued messages run before the resizes are counted.
    app_->ProcessMessages();
    EXPECT_EQ(resizes, 2) << "the form's height went one up and back for its menu bar";
}

// Another compact button pressed while a popup is open opens its own; this one hides at the
// tick and tells the pager whose popup closed (the pager presses the button under the cursor
// when the press went to the closing popup instead).
TEST_F(CompactPopup, AnotherCompactButtonOpensItsPopupAndThisOneCloses) {
    AdvToolBar::TAdvToolBar* const second = NewRibbonToolBar({"Undo", "Redo"}, 300);
    second->SwitchCompact(true);
    TAdvGlowButton* const secondButton = CompactButton(second);
    Open();
    // No WM_ACTIVATE is sent by hand here: the click on the other button has to set off the
    // closing of the first popup by itself.
    UiInput::Click(secondButton, 5, 5);
    clock.Advance(20);
    EXPECT_FALSE(window->Visible());
    EXPECT_FALSE(button->Down());
    EXPECT_EQ(pager_->lastDroppedCompactBtn, button);
    EXPECT_TRUE(second->CompactWindow()->Visible());
    EXPECT_TRUE(secondButton->Down());
}

TEST_F(CompactPopup, HidingAtTheTickHidesTheKeyTipsInside) {
    Open();
    AdvToolBar::TAdvCustomToolBar* const clone = toolBar_->SelfClone();
    auto* const inside = dynamic_cast<TAdvGlowButton*>(clone->ToolBarControls(0));
    ASSERT_NE(inside, nullptr);
    inside->SetShortCutHint(QStringLiteral("C"));
    AdvToolBar::ShowShortCutHints(clone);
    ASSERT_NE(inside->ShortCutHintWindow(), nullptr);
    // Checked before the closing, since a key tip that was never shown would pass the last
    // expectation too.
    ASSERT_TRUE(inside->ShortCutHintWindow()->Visible());
    window->Perform(WM_ACTIVATE, WA_INACTIVE);
    clock.Advance(20);
    EXPECT_FALSE(window->Visible());
    EXPECT_FALSE(inside->ShortCutHintWindow()->Visible());
}

// The compact button's key tip opens the popup, whose buttons then show their own key tips.
TEST_F(CompactPopup, TheCompactButtonsKeyTipOpensThePopupWithItsKeyTips) {
    button->SetShortCutHint(QStringLiteral("Z"));
    AdvToolBar::TAdvCustomToolBar* const clone = toolBar_->SelfClone();
    auto* const inside = dynamic_cast<TAdvGlowButton*>(clone->ToolBarControls(0));
    ASSERT_NE(inside, nullptr);
    inside->SetShortCutHint(QStringLiteral("C"));
    AdvToolBar::ShowShortCutHints(toolBar_);
    int partial = 0;
    // The hint is a capital Z and the key text a small z: matching ignores case.
    EXPECT_TRUE(AdvToolBar::HandleShortCutHintKey(toolBar_, QStringLiteral("z"), partial));
    EXPECT_TRUE(window->Visible());
    ASSERT_NE(inside->ShortCutHintWindow(), nullptr);
    EXPECT_TRUE(inside->ShortCutHintWindow()->Visible());
    EXPECT_TRUE(clone->CompactShortCutHintShowing());
}

TEST_F(CompactPopup, CloseQueryCanKeepItOpen) {
    bool allow = false;
    // The handler holds allow by reference, so the test can change the answer between the two
    // attempts. A refusal leaves the popup open, and the next loss of activation asks again.
    toolBar_->SetOnCompactCloseQuery([&](TObject*, bool& CanClose) { CanClose = allow; });
    Open();
    window->Perform(WM_ACTIVATE, WA_INACTIVE);
    clock.Advance(20);
    EXPECT_TRUE(window->Visible());
    allow = true;
    window->Perform(WM_ACTIVATE, WA_INACTIVE);
    clock.Advance(20);
    EXPECT_FALSE(window->Visible());
}

TEST_F(CompactPopup, DropDownMenuInsideKeepsItOpen) {
    auto* const inner = dynamic_cast<TAdvGlowButton*>(toolBar_->SelfClone()->ToolBarControls(0));
    auto* const menu = new RecordingPopupMenu(form_.get());
    inner->SetDropDownButton(true);
    // With the split off, a press in the middle of the button drops the menu.
    inner->SetDropDownSplit(false);
    inner->SetDropDownMenu(menu);
    Open();
    bool droppedWhileOpen = false;
    // Runs while the menu is down, the moment at which the popup would lose the activation to it.
    // The popup has to see its clone's dropped button and ignore the message.
    menu->onPopup = [&] {
        droppedWhileOpen = toolBar_->SelfClone()->HasDroppedDownButton();
        window->Perform(WM_ACTIVATE, WA_INACTIVE);
    };
    UiInput::MousePress(inner, mbLeft, inner->Width() / 2, inner->Height() / 2);
    UiInput::MouseRelease(inner, mbLeft, inner->Width() / 2, inner->Height() / 2);
    ASSERT_EQ(menu->points.size(), 1u);
    EXPECT_TRUE(droppedWhileOpen);
    // Had the message started the hiding, this tick would close the popup.
    clock.Advance(20);
    EXPECT_TRUE(window->Visible());
    EXPECT_FALSE(toolBar_->SelfClone()->HasDroppedDownButton());
}

// The clone is laid out again when its controls' visibility changed since its last layout.
TEST_F(CompactPopup, ReopenedAfterAControlWasHidden) {
    Open();
    window->Hide();
    AdvToolBar::TAdvCustomToolBar* const clone = toolBar_->SelfClone();
    TControl* const first = clone->ToolBarControls(0);
    TControl* const second = clone->ToolBarControls(1);
    const int firstLeft = first->Left();
    // Changed while the popup is closed, so it is the next Open that has to notice it.
    first->SetVisible(false);
    Open();
    EXPECT_EQ(second->Left(), firstLeft) << "the next control moved up";
}

TEST_F(CompactPopup, LeavingCompactModeHidesThePopup) {
    Open();
    // Hides at once; the clock is not advanced here.
    toolBar_->HideCompactWindow();
    EXPECT_FALSE(window->Visible());
    Open();
    toolBar_->SwitchCompact(false);
    // Leaving compact mode gives up the popup, even an open one, so the fixture's window pointer
    // must not be used after this.
    EXPECT_EQ(toolBar_->CompactWindow(), nullptr);
}

}  // namespace
