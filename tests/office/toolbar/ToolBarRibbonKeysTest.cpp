// The keyboard focus on a page's toolbars: the arrow keys across the toolbars with wrap-around,
// the way back to the pager, and a toolbar handing the focus on to its first button.
#include "office/glow/AdvGlowButton.h"
#include "office/toolbar/AdvToolBar.h"
#include "platform/ui/Messages.h"
#include "tests/kit/UiInput.h"
#include "tests/office/toolbar/RibbonPageForm.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

// Three toolbars placed on the page out of their list order.
class ToolBarRibbonKeys : public RibbonPageForm {
protected:
    void SetUp() override {
        RibbonPageForm::SetUp();
        right = PageToolBar(430, {"E", "F"});
        left = PageToolBar(3, {"A", "B"});
        middle = PageToolBar(216, {"C", "D"});
        UiInput::ShowForm(form_.get());
    }
    // The button focused after Key on the button with the key tip From.
    TWinControl* After(const char16_t* From, std::uint16_t Key) {
        buttons[String::fromUtf16(From)]->SetFocus();
        UiInput::KeyDown(buttons[String::fromUtf16(From)], Key);
        return Focused();
    }

    AdvToolBar::TAdvToolBar* left = nullptr;
    AdvToolBar::TAdvToolBar* middle = nullptr;
    AdvToolBar::TAdvToolBar* right = nullptr;
};

TEST_F(ToolBarRibbonKeys, ArrowsWalkTheButtonsAcrossToolBarsAndWrapAround) {
    struct Case {
        const char16_t* from;
        std::uint16_t key;
        const char16_t* to;
    };
    for (const Case& c :
         {Case{u"A", VK_RIGHT, u"B"}, Case{u"B", VK_RIGHT, u"C"}, Case{u"F", VK_RIGHT, u"A"},
          Case{u"A", VK_LEFT, u"F"}, Case{u"C", VK_LEFT, u"B"}, Case{u"D", VK_LEFT, u"C"},
          Case{u"D", VK_DOWN, u"D"}}) {
        EXPECT_EQ(After(c.from, c.key), buttons[String::fromUtf16(c.to)])
            << String::fromUtf16(c.from).toStdString() << " key " << c.key;
    }
}

TEST_F(ToolBarRibbonKeys, ArrowsSkipWhatCannotTakeTheFocus) {
    buttons[u"B"_s]->SetEnabled(false);
    buttons[u"C"_s]->SetVisible(false);
    EXPECT_EQ(After(u"A", VK_RIGHT), buttons[u"D"_s]);
    EXPECT_EQ(After(u"D", VK_LEFT), buttons[u"A"_s]);
}

TEST_F(ToolBarRibbonKeys, UpAndEscLeaveForThePager) {
    for (const std::uint16_t key : {VK_UP, VK_ESCAPE}) {
        pager->changeByKeyPress = false;
        EXPECT_EQ(After(u"C", key), pager) << key;
        EXPECT_TRUE(pager->changeByKeyPress);
    }
}

TEST_F(ToolBarRibbonKeys, EscClosesTheFloatingRibbon) {
    pager->floatingRibbonShowing = true;
    After(u"C", VK_ESCAPE);
    EXPECT_EQ(pager->floatingRibbonHides, 1);
}

TEST_F(ToolBarRibbonKeys, TheToolBarHandsTheFocusToItsFirstFocusableButton) {
    buttons[u"C"_s]->SetEnabled(false);
    middle->SetFocus();
    EXPECT_EQ(Focused(), buttons[u"D"_s]);
}

// A page's toolbar keeps the arrow keys for its own moves (off a page only its menu loop does).
TEST_F(ToolBarRibbonKeys, APageToolBarWantsTheArrows) {
    EXPECT_EQ(middle->Perform(WM_GETDLGCODE), DLGC_WANTARROWS);
}

TEST_F(ToolBarRibbonKeys, FirstAndLastFocusControls) {
    EXPECT_EQ(middle->GetFirstFocusControl(true), buttons[u"C"_s]);
    EXPECT_EQ(middle->GetLastFocusControl(true), buttons[u"D"_s]);
    buttons[u"D"_s]->SetEnabled(false);
    EXPECT_EQ(middle->GetLastFocusControl(true), buttons[u"C"_s]);
    EXPECT_EQ(middle->GetLastFocusControl(false), buttons[u"D"_s]);
    buttons[u"C"_s]->SetEnabled(false);
    EXPECT_EQ(middle->GetFirstFocusControl(true), nullptr);
}

// In the collapsed ribbon's popup the arrows bring the focus into the toolbar, and Esc closes
// the popup. (Which keys reach the toolbar and which go on to the form is its dialog code's
// concern.)
TEST_F(ToolBarRibbonKeys, ToolBarOnThePageOfTheCollapsedRibbonsPopup) {
    auto* const window = New<AdvToolBar::ToolBarDoubles::TMinimizedRibbonWindowDouble>();
    window->SetBounds(0, 200, 690, 110);
    window->pager = pager;
    auto* const popupPage = New<Page>(window);
    popupPage->SetBounds(0, 0, 690, 100);
    middle->SetParent(popupPage);
    middle->SetFocus();
    EXPECT_EQ(Focused(), middle) << "the popup passes the focus on itself";
    bool entered = false;
    buttons[u"C"_s]->OnEnter = [&entered](TObject*) { entered = true; };
    middle->Perform(WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_TRUE(entered);

    pager->floatingRibbonShowing = true;
    middle->SetFocus();
    middle->Perform(WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_EQ(pager->floatingRibbonHides, 1);
}

}  // namespace
