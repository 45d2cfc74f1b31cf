// Key tips on a page's toolbars: the badges shown and hidden, typed keys matched against them,
// and what a matching key tip fires.
#include "office/glow/AdvGlowButton.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/ToolBarContainer.h"
#include "platform/ui/Messages.h"
#include "tests/kit/UiInput.h"
#include "tests/office/toolbar/RibbonPageForm.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace Qt::StringLiterals;

class ToolBarKeyTips : public RibbonPageForm {
protected:
    void SetUp() override {
        RibbonPageForm::SetUp();
        // FA and FB share their first letter, so one typed F is ambiguous between them, while X,
        // P, 5 and G each fire on a single key. The tests find the buttons by these key tips.
        first = PageToolBar(3, {"FA", "FB", "X"});
        second = PageToolBar(210, {"P", "5", "G"});
        UiInput::ShowForm(form_.get());
        // The badges go up once the form is shown, and the focus goes to a toolbar button last,
        // because Type sends its keys to the focused control.
        page->ShowToolBarShortCutHints();
        buttons[u"FA"_s]->SetFocus();
    }
    // A key on the focused button, as the user types it.
    void Type(std::uint16_t Key) { UiInput::KeyDown(Focused(), Key); }

    AdvToolBar::TAdvToolBar* first = nullptr;
    AdvToolBar::TAdvToolBar* second = nullptr;
};

TEST_F(ToolBarKeyTips, ShowingThemShowsEveryEnabledShownButtonsBadge) {
    // SetUp has already shown the badges. They are taken down so that the next showing meets the
    // disabled and the hidden button afresh.
    page->HideToolBarShortCutHints();
    buttons[u"FB"_s]->SetEnabled(false);
    buttons[u"G"_s]->SetVisible(false);
    page->ShowToolBarShortCutHints();
    for (const auto& [tip, button] : buttons) {
        EXPECT_EQ(BadgeShown(button), tip != u"FB"_s && tip != u"G"_s) << tip.toStdString();
    }
    page->HideToolBarShortCutHints();
    for (const auto& [tip, button] : buttons) {
        EXPECT_FALSE(BadgeShown(button)) << tip.toStdString();
    }
}

TEST_F(ToolBarKeyTips, ABeginningCountsTheKeyTipsItBeginsAndHidesTheOthers) {
    Type('F');
    EXPECT_TRUE(clicks.empty());
    // F begins FA and FB but equals neither: the count is 2, the text is kept for the next key,
    // and nothing fires.
    EXPECT_EQ(page->partialCount, 2);
    EXPECT_EQ(page->ShortCutChars(), u"F"_s);
    EXPECT_TRUE(page->ToolBarShortCutShowing());
    EXPECT_TRUE(BadgeShown(buttons[u"FA"_s]));
    EXPECT_TRUE(BadgeShown(buttons[u"FB"_s]));
    EXPECT_FALSE(BadgeShown(buttons[u"X"_s]));

    // A is added to the kept F, and FA is now an exact match, so its button is clicked.
    Type('A');
    EXPECT_EQ(clicks, std::vector<String>{u"FA"_s});
    EXPECT_FALSE(page->ToolBarShortCutShowing()) << "a fired key tip ends the mode";
    EXPECT_FALSE(BadgeShown(buttons[u"FB"_s]));
    EXPECT_EQ(pager->focusRestores, 1) << "the focus goes back where it was";
}

TEST_F(ToolBarKeyTips, MatchingIgnoresCase) {
    // Called directly with the whole text, without the page collecting keys. The result tells
    // whether a button fired; partial receives the number of key tips the text only begins.
    int partial = 0;
    EXPECT_TRUE(AdvToolBar::HandleShortCutHintKey(first, u"fa"_s, partial));
    EXPECT_EQ(clicks, std::vector<String>{u"FA"_s});
}

// Digits, letters, the numeric keypad's 1 to 9 and F1 to F11 type; keypad 0 does not.
TEST_F(ToolBarKeyTips, KeysTypeTheirCharacters) {
    struct Case {
        std::uint16_t key;
        const char16_t* fired;
    };
    // F1 fires P because its key code, 0x70, is the character code of a small p and matching
    // ignores case. Keypad 5 is translated to the digit 5 instead.
    for (const Case& c : {Case{VK_NUMPAD5, u"5"}, Case{VK_F1, u"P"}, Case{'G', u"G"}}) {
        clicks.clear();
        // The key before fired and so ended the mode, so each round shows the badges and sets the
        // focus again.
        page->ShowToolBarShortCutHints();
        buttons[u"FA"_s]->SetFocus();
        Type(c.key);
        EXPECT_EQ(clicks, std::vector<String>{String::fromUtf16(c.fired)}) << c.key;
    }
}

TEST_F(ToolBarKeyTips, AnotherKeyEndsTheModeAndEscReturnsToTheTabs) {
    // Keypad 0 types nothing and counts as a foreign key: the mode ends, but unlike after Esc the
    // tabs do not show their key tips.
    Type(VK_NUMPAD0);
    EXPECT_FALSE(page->ToolBarShortCutShowing());
    EXPECT_FALSE(BadgeShown(buttons[u"FA"_s]));
    EXPECT_EQ(pager->tabShortCutHintsShown, 0);
    EXPECT_TRUE(clicks.empty());

    page->ShowToolBarShortCutHints();
    Type(VK_ESCAPE);
    EXPECT_FALSE(page->ToolBarShortCutShowing());
    EXPECT_EQ(pager->tabShortCutHintsShown, 1);
    EXPECT_EQ(Focused(), pager) << "Esc leaves the toolbar for the tabs";
    EXPECT_TRUE(pager->changeByKeyPress);
}

TEST_F(ToolBarKeyTips, ATextMatchingNothingEndsTheModeWithABeep) {
    // No key tip on either toolbar begins with Q. The page beeps once, not once for each toolbar.
    Type('Q');
    EXPECT_EQ(page->beeps, 1);
    EXPECT_FALSE(page->ToolBarShortCutShowing());
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ToolBarKeyTips, ADisabledExactMatchIsSkippedAndNotCounted) {
    buttons[u"X"_s]->SetEnabled(false);
    AddTipButton(first, u"XY"_s);
    int partial = 0;
    // X equals a key tip whose button is disabled, and begins XY. The first is passed over, the
    // second is counted, and since nothing fired the result is false.
    EXPECT_FALSE(AdvToolBar::HandleShortCutHintKey(first, u"X"_s, partial));
    EXPECT_EQ(partial, 1) << "only XY";
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ToolBarKeyTips, AGroupedButtonStaysDown) {
    // A group index makes the button one of a group, so firing it presses it in and leaves the
    // focus on it.
    buttons[u"FB"_s]->SetGroupIndex(1);
    int partial = 0;
    EXPECT_TRUE(AdvToolBar::HandleShortCutHintKey(first, u"FB"_s, partial));
    EXPECT_TRUE(buttons[u"FB"_s]->Down());
    EXPECT_EQ(Focused(), buttons[u"FB"_s]);
}

TEST_F(ToolBarKeyTips, AButtonInsideAContainerIsPressedPlainly) {
    auto* const container = new AdvToolBar::TAdvToolBarContainer(form_.get());
    container->SetBounds(140, 2, 60, 30);
    container->SetParent(second);
    TAdvGlowButton* const inner = AddTipButton(container, u"C"_s);
    // The group index is set here as well, yet inside a container the button is only clicked: it
    // does not stay down, and the focus is restored.
    inner->SetGroupIndex(1);
    page->ShowToolBarShortCutHints();
    EXPECT_TRUE(BadgeShown(inner)) << "nested buttons show their badges";

    int partial = 0;
    // C does not begin with Z, so the inner badge is hidden. A hidden badge does not stop a later
    // match: the call with C still fires.
    EXPECT_FALSE(AdvToolBar::HandleShortCutHintKey(second, u"Z"_s, partial));
    EXPECT_FALSE(BadgeShown(inner)) << "the prefix rule holds inside too";
    EXPECT_TRUE(AdvToolBar::HandleShortCutHintKey(second, u"C"_s, partial));
    EXPECT_EQ(clicks, std::vector<String>{u"C"_s});
    EXPECT_FALSE(inner->Down());
    EXPECT_EQ(pager->focusRestores, 1);
}

TEST_F(ToolBarKeyTips, AFiredButtonClosesTheFloatingRibbon) {
    pager->floatingRibbonShowing = true;
    int partial = 0;
    // Closing the floating ribbon belongs to firing a button, so the direct call does it too,
    // without the page's key handling.
    AdvToolBar::HandleShortCutHintKey(second, u"G"_s, partial);
    EXPECT_EQ(pager->floatingRibbonHides, 1);
}

TEST_F(ToolBarKeyTips, AKeyOnTheToolBarEndsTheModeWhileThePageShowsItsTabKeyTip) {
    page->showsTabShortCutHint = true;
    // The key goes to the toolbar itself, not to a button on it. F would begin two key tips, but
    // here it only ends the mode.
    UiInput::KeyDown(first, 'F');
    EXPECT_FALSE(page->ToolBarShortCutShowing());
    EXPECT_EQ(page->toolBarShortCutHides, 1);
}

}  // namespace
