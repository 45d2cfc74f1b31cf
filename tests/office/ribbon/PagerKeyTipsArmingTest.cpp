// Alt and F10 on a form with a ribbon: when the tab key tips show, and when they do not.
#include "office/toolbar/ToolBarUnit.h"
#include "platform/ui/Messages.h"
#include "tests/office/ribbon/PagerKeysFixture.h"
#include "tests/office/ribbon/RibbonDoubles.h"

#include <gtest/gtest.h>

namespace {

using Tips = std::vector<bool>;

class PagerKeyTipsArming : public PagerKeysFixture {};

TEST_F(PagerKeyTipsArming, AltPressedAndReleasedShowsATipOnEveryEnabledShownTab) {
    auto* const appButton = new RibbonDoubles::ZAreRavirUduvev(form_.get());
    // The button is parented before Alt, so it is there to be told when the tips show.
    appButton->SetParent(pager);
    // View is the third entry of TabTips, hence the single false below.
    view->SetTabEnabled(false);
    TapAlt();
    EXPECT_TRUE(pager->TabShortCutHintShowing());
    EXPECT_EQ(TabTips(), (Tips{true, true, false}));
    EXPECT_TRUE(pager->Focused()) << "the keys go to the ribbon";
    // The second number is 1 for showing and 0 for hiding. Comparing the whole list also proves
    // that the message came once and alone.
    const RibbonDoubles::TReceived shown{QStringLiteral("CM_HINTSHOW"), 1, 1};
    EXPECT_EQ(appButton->received, std::vector<RibbonDoubles::TReceived>{shown});

    // shpBottom: centred on the tab's bottom edge, half of it below.
    const TShortCutHintWindow* const badge = insert->ShortCutHintWindow();
    const TRect tab = pager->GetTabRect(insert);
    // The badge is placed in screen coordinates, so the tab's corner is converted first. With a
    // tab 50 wide and a badge 16 wide, the badge starts (50 - 16) / 2 = 17 to the right of that
    // corner.
    const TPoint corner = pager->ClientToScreen(TPoint(tab.Left, tab.Top));
    EXPECT_EQ(badge->Left(), corner.X + (tab.Width() - badge->Width()) / 2);
    EXPECT_EQ(badge->Top(), corner.Y + tab.Height() - badge->Height() / 2);
    EXPECT_EQ(badge->Caption(), QStringLiteral("N"));
    EXPECT_EQ(badge->Color(), clWhite);
}

TEST_F(PagerKeyTipsArming, HoldingAltShowsTheTipsAfter700MsWhileHeld) {
    Press(VK_MENU, ssAlt);
    clock.Advance(650);
    EXPECT_EQ(TabTips(), (Tips{false, false, false})) << "650 ms";
    // 650 + 50 reaches the 700 ms exactly, so the two checks pin the delay from both sides.
    clock.Advance(50);
    EXPECT_EQ(TabTips(), (Tips{true, true, true})) << "700 ms, Alt still held";
    Release(VK_MENU);
    clock.Advance(50);
    EXPECT_TRUE(pager->TabShortCutHintShowing()) << "the release keeps them";
}

TEST_F(PagerKeyTipsArming, F10ShowsTheTipsOnlyOnRelease) {
    Press(VK_F10);
    // Longer than the 700 ms that suffice for a held Alt, so holding F10 has no such delay of its
    // own.
    clock.Advance(1000);
    EXPECT_FALSE(pager->TabShortCutHintShowing());
    Release(VK_F10);
    clock.Advance(50);
    EXPECT_TRUE(pager->TabShortCutHintShowing());
}

TEST_F(PagerKeyTipsArming, AltWithAnAcceleratorSelectsTheFirstShownTabAndShowsNoTips) {
    insert->SetTabEnabled(false);
    Press(VK_MENU, ssAlt);
    // The letter comes from the caption "&Insert", not from the key tip "N": with Alt held,
    // captions count.
    UiInput::PressKey(Target(), 'I', ssAlt, QStringLiteral("i"));
    Release(VK_MENU);
    // Well past 700 ms, so a tip still pending from the Alt press would show up here.
    clock.Advance(1000);
    EXPECT_EQ(pager->ActivePage(), insert) << "a disabled tab is taken all the same";
    EXPECT_FALSE(pager->TabShortCutHintShowing());

    view->SetTabVisible(false);
    Press(VK_MENU, ssAlt);
    UiInput::PressKey(Target(), 'V', ssAlt, QStringLiteral("v"));
    Release(VK_MENU);
    EXPECT_EQ(pager->ActivePage(), insert) << "a hidden tab is not";
}

TEST_F(PagerKeyTipsArming, AltNeverArmsWhenTheRibbonCannotTakeIt) {
    struct Case {
        const char* name;
        std::function<void()> prepare;
    };
    const Case cases[] = {
        {"TabStop off", [this] { pager->SetTabStop(false); }},
        {"told to ignore Alt", [this] { pager->Perform(AdvToolBar::WM_TBPSETIGNOREALT, 1, 0); }},
        {"no active page",
         [this] {
             // This row must stay last. It removes the pages, and nothing at the top of the loop
             // puts them back.
             for (AdvToolBar::TAdvPage* const page : {home, insert, view}) {
                 pager->RemoveAdvPage(page);
             }
         }},
    };
    for (const Case& c : cases) {
        // Undoes what the previous row prepared, so each row tests one obstacle alone.
        pager->SetTabStop(true);
        pager->Perform(AdvToolBar::WM_TBPSETIGNOREALT, 0, 0);
        pager->SetActivePage(home);
        c.prepare();
        TapAlt();
        EXPECT_FALSE(pager->TabShortCutHintShowing()) << c.name;
        edit->SetFocus();
    }
}

TEST_F(PagerKeyTipsArming, AltAgainEndsTheMode) {
    auto* const appButton = new RibbonDoubles::ZAreRavirUduvev(form_.get());
    appButton->SetParent(pager);
    TapAlt();
    ASSERT_TRUE(pager->TabShortCutHintShowing());
    // Drops the message that came with showing the tips, so only the answer to the second Alt is
    // compared.
    appButton->received.clear();
    // The ribbon has the focus by now, so this Alt reaches the pager itself and not the edit.
    TapAlt();
    EXPECT_FALSE(pager->TabShortCutHintShowing());
    EXPECT_EQ(TabTips(), (Tips{false, false, false}));
    const RibbonDoubles::TReceived hidden{QStringLiteral("CM_HINTSHOW"), 1, 0};
    EXPECT_EQ(appButton->received, std::vector<RibbonDoubles::TReceived>{hidden});
}

}  // namespace
