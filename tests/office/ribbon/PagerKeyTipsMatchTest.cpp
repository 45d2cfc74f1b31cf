// Keys typed while the ribbon shows its tab key tips: which tab, toolbar button or application
// button they reach, and when the key tips end.
#include "office/ribbon/QuickAccessToolBar.h"
#include "office/ribbon/RibbonChildNotify.h"
#include "office/toolbar/ToolBarUnit.h"
#include "platform/ui/Messages.h"
#include "tests/office/ribbon/PagerKeysFixture.h"
#include "tests/office/ribbon/RibbonDoubles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

namespace {

using Tips = std::vector<bool>;

class PagerKeyTipsMatch : public PagerKeysFixture {
protected:
    void SetUp() override {
        PagerKeysFixture::SetUp();
        // From here on beeps are counted, and a test can tell a rejected key from a silent one.
        CountBeeps();
    }
    RibbonDoubles::ZAreRavirUduvev* NewAppButton(const String& Tip) {
        auto* const button = new RibbonDoubles::ZAreRavirUduvev(form_.get());
        // The tip is set before parenting, so the pager meets the button with its tip already in
        // place.
        button->SetShortCutHint(Tip);
        button->SetParent(pager);
        return button;
    }
};

TEST_F(PagerKeyTipsMatch, TypedKeysAgainstTheTabTips) {
    struct Case {
        const char* name;
        std::initializer_list<const char*> tips;  // Home, Insert, View
        std::initializer_list<std::uint16_t> keys;
        bool insertEnabled;
        int active;  // index of the page active after the keys
        bool tabMode;
        Tips shown;
        int beeps;
    };
    // A complete match wins at once, wherever it stands: with tips AB, A, V the key A opens
    // Insert, although Home's AB comes first. With AB, AC, V nothing is complete, so the two tips
    // that begin with A stay and V goes. A disabled tab's tip ends the mode without a beep, unlike
    // a key that matches nothing. In every row the mode lasts exactly as long as some tab tip is
    // shown.
    const Case cases[] = {
        {"A before AB", {"A", "AB", "V"}, {'A'}, true, 0, false, {false, false, false}, 0},
        {"AB before A", {"AB", "A", "V"}, {'A'}, true, 1, false, {false, false, false}, 0},
        {"a prefix waits", {"AB", "AC", "V"}, {'A'}, true, 0, true, {true, true, false}, 0},
        {"the numeric keypad",
         {"1", "2", "3"},
         {VK_NUMPAD2},
         true,
         1,
         false,
         {false, false, false},
         0},
        {"a disabled tab's tip", {"H", "N", "V"}, {'N'}, false, 0, false, {false, false, false}, 0},
        {"nothing matches", {"H", "N", "V"}, {'Z'}, true, 0, false, {false, false, false}, 1},
        {"nothing matches, a tip left",
         {"H", "N", ""},
         {'Z'},
         true,
         0,
         true,
         {false, false, true},
         1},
        {"a modifier matches nothing",
         {"H", "N", "V"},
         {VK_SHIFT},
         true,
         0,
         false,
         {false, false, false},
         1},
    };
    for (const Case& c : cases) {
        AdvToolBar::TAdvPage* const pages[] = {home, insert, view};
        // Walks along with the pages and is not checked against the end, so each row must list
        // three tips.
        auto tip = c.tips.begin();
        for (AdvToolBar::TAdvPage* const page : pages) {
            page->SetShortCutHint(QString::fromLatin1(*tip++));
        }
        insert->SetTabEnabled(c.insertEnabled);
        // Every row starts from Home, so an expected index of 0 means that no tab was opened.
        pager->SetActivePage(home);
        // The row before may have left the focus on the ribbon, and TapAlt sends its keys to
        // whatever has the focus.
        edit->SetFocus();
        beeps = 0;
        TapAlt();
        // Without the tab tips up, the typed keys would test nothing.
        ASSERT_TRUE(pager->TabShortCutHintShowing()) << c.name;
        for (const std::uint16_t key : c.keys) {
            Type(key);
        }
        EXPECT_EQ(pager->ActivePageIndex(), c.active) << c.name;
        EXPECT_EQ(pager->TabShortCutHintShowing(), c.tabMode) << c.name;
        EXPECT_EQ(TabTips(), c.shown) << c.name;
        EXPECT_EQ(beeps, c.beeps) << c.name;
        // Some rows end with tips still waiting. Left on, the mode would be ended by the next
        // row's Alt instead of started.
        pager->HideShortCutHint();
    }
}

TEST_F(PagerKeyTipsMatch, ATabTipOpensTheKeyTipsOfItsToolBars) {
    TapAlt();
    // N is Insert's whole tip, so the mode passes from the pager to the page, and the next key is
    // matched against the page's toolbar buttons.
    Type('N');
    EXPECT_EQ(pager->ActivePage(), insert);
    EXPECT_FALSE(pager->TabShortCutHintShowing());
    EXPECT_TRUE(insert->ToolBarShortCutShowing());
    EXPECT_TRUE(BadgeShown(table) && BadgeShown(picture));
    EXPECT_EQ(Target(), table) << "the page's first toolbar took the focus";

    Type('P');
    EXPECT_EQ(clicks, std::vector<String>{QStringLiteral("Picture")});
    EXPECT_FALSE(insert->ToolBarShortCutShowing());
    EXPECT_FALSE(BadgeShown(picture));
    EXPECT_EQ(Target(), edit) << "the focus goes back where Alt found it";
    EXPECT_EQ(beeps, 0);
}

// The page's mode and the badges end separately: after Z the page is no longer in its mode, yet
// one badge is still on screen.
TEST_F(PagerKeyTipsMatch, AKeyMatchingNoToolBarTipBeepsEndsThePagesModeAndLeavesTheBadges) {
    picture->SetShortCutHint(String());
    TapAlt();
    Type('N');
    Type('Z');
    EXPECT_EQ(beeps, 1);
    EXPECT_FALSE(insert->ToolBarShortCutShowing());
    EXPECT_FALSE(BadgeShown(table)) << "the toolbar hides a tip the text does not begin";
    EXPECT_TRUE(BadgeShown(picture)) << "the page hides none";
    EXPECT_TRUE(clicks.empty());
}

TEST_F(PagerKeyTipsMatch, EscapeInToolBarModeShowsTheTabTipsAgain) {
    TapAlt();
    Type('N');
    // Escape goes back one level, from the toolbar tips to the tab tips, and does not leave key
    // tips altogether. The pager takes the focus again so that the next letter reaches the tabs.
    Type(VK_ESCAPE);
    EXPECT_FALSE(insert->ToolBarShortCutShowing());
    EXPECT_FALSE(BadgeShown(table));
    EXPECT_TRUE(pager->TabShortCutHintShowing());
    EXPECT_EQ(TabTips(), (Tips{true, true, true}));
    EXPECT_EQ(Target(), pager);
    EXPECT_TRUE(pager->ChangeByKeyPress());
}

// The quick access toolbar's buttons show their tips with the tabs'; typed after the tabs had
// their turn, a tip presses its button and ends the mode.
TEST_F(PagerKeyTipsMatch, TheQuickAccessButtonsTipsComeWithTheTabsAndPressTheirButton) {
    auto* const quickAccess = new AdvToolBar::TAdvQuickAccessToolBar(form_.get());
    quickAccess->SetParent(pager);
    auto* const save = new TAdvGlowButton(form_.get());
    save->SetBounds(1000, 0, 22, 22);
    save->SetParent(quickAccess);
    save->SetShortCutHint(QStringLiteral("1"));
    int saves = 0;
    save->OnClick = [&saves](TObject*) { ++saves; };
    TapAlt();
    EXPECT_TRUE(BadgeShown(save));
    EXPECT_EQ(TabTips(), Tips({true, true, true}));
    // None of the tab tips H, N and V begins with 1, yet no beep follows, because the quick access
    // button is tried before the key counts as unmatched.
    Type('1');
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(pager->TabShortCutHintShowing());
    EXPECT_FALSE(BadgeShown(save));
    EXPECT_EQ(beeps, 0);
}

TEST_F(PagerKeyTipsMatch, TheApplicationButtonsTipClicksIt) {
    RibbonDoubles::ZAreRavirUduvev* const appButton = NewAppButton(QStringLiteral("F"));
    TapAlt();
    appButton->received.clear();
    Type('F');
    EXPECT_EQ(appButton->clicks, 1);
    // At least one, as the number of repaints is not what matters here.
    EXPECT_GE(appButton->invalidations, 1);
    EXPECT_FALSE(pager->TabShortCutHintShowing());
    EXPECT_EQ(beeps, 0);

    // The tip of a disabled button is still recognised: it ends the mode but does not click, so
    // the count stays at 1.
    appButton->SetEnabled(false);
    TapAlt();
    Type('F');
    EXPECT_EQ(appButton->clicks, 1) << "a disabled button is not clicked";
    EXPECT_FALSE(pager->TabShortCutHintShowing());
}

TEST_F(PagerKeyTipsMatch, ADifferentBeginningHidesTheApplicationButtonsTip) {
    RibbonDoubles::ZAreRavirUduvev* const appButton = NewAppButton(QStringLiteral("FA"));
    // With HA the key H is only a beginning. Home's usual tip H would match at once and end the
    // mode before the button's tip could be observed.
    home->SetShortCutHint(QStringLiteral("HA"));
    TapAlt();
    appButton->received.clear();
    Type('H');
    const RibbonDoubles::TReceived hidden{QStringLiteral("CM_HINTSHOW"), 1, 0};
    EXPECT_EQ(appButton->received, std::vector<RibbonDoubles::TReceived>{hidden});
    EXPECT_TRUE(pager->TabShortCutHintShowing()) << "HA still waits";

    // Ends the waiting mode, so the next TapAlt starts afresh instead of closing it.
    pager->HideShortCutHint();
    // F now begins both the button's FA and View's FB, so neither is complete, both wait, and the
    // button gets no message to hide.
    view->SetShortCutHint(QStringLiteral("FB"));
    TapAlt();
    // Clears the message that TapAlt brought, which would spoil the check for an empty list.
    appButton->received.clear();
    Type('F');
    EXPECT_TRUE(appButton->received.empty()) << "F begins its tip";
    EXPECT_TRUE(pager->TabShortCutHintShowing());
    EXPECT_EQ(beeps, 0);
}

TEST_F(PagerKeyTipsMatch, AMatchTellsTheListeningChildren) {
    auto* const child = new RibbonDoubles::TRecordingRibbonChild(form_.get());
    child->SetParent(pager);
    TapAlt();
    Type('V');
    // Comparing the whole list shows that one match tells the child exactly once.
    EXPECT_EQ(child->calls, std::vector<String>{QStringLiteral("RibbonActivated")});
}

}  // namespace

namespace {

TEST_F(PagerKeyTipsMatch, CollapsedATabTipOpensTheFloatingRibbonWithTheCopysToolBarTips) {
    pager->Collaps();
    TapAlt();
    Type('N');
    EXPECT_TRUE(pager->IsFloatingRibbonShowing());
    // In a collapsed ribbon the page's clone carries the toolbar mode, not the page itself, while
    // the badges are still those of the original two buttons.
    AdvToolBar::TAdvPage* const copy = insert->SelfClone();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->ToolBarShortCutShowing());
    EXPECT_TRUE(BadgeShown(table) && BadgeShown(picture));
    // Closes the floating ribbon before the fixture takes the form down.
    pager->HideFloatingRibbon();
}

TEST_F(PagerKeyTipsMatch, APressOnTheRibbonEndsEveryLevel) {
    RibbonDoubles::ZAreRavirUduvev* const appButton = NewAppButton(String());
    TapAlt();
    // Leaves out the message from showing the tips, so only what the click causes is searched.
    appButton->received.clear();
    // The rectangle is in the pager's own coordinates, as Click expects, and 5 pixels in from the
    // corner lands on the tab.
    const TRect tab = pager->GetTabRect(view);
    UiInput::Click(pager, tab.Left + 5, tab.Top + 5);
    EXPECT_FALSE(pager->TabShortCutHintShowing());
    EXPECT_EQ(TabTips(), (Tips{false, false, false}));
    const RibbonDoubles::TReceived all{QStringLiteral("TBShowShortCutHint"), 0, 0};
    // A search, not a comparison of the whole list: other messages may come with the click, and
    // only this one matters.
    EXPECT_NE(std::ranges::find(appButton->received, all), appButton->received.end());
}

}  // namespace
