// The page's side of the ribbon's key tips, and what the toolbars ask of a real page and pager
// for their keys and compact popups.
#include "office/toolbar/PopupWindows.h"
#include "platform/ui/MouseInput.h"
#include "tests/office/ribbon/PagerKeysFixture.h"

#include <gtest/gtest.h>

namespace {

class PageKeyTips : public PagerKeysFixture {};

// Each position puts the badge's centre on the middle of one edge of the tab. For a tab at X =
// 100, 60 wide, and a badge 16 wide, shpLeft gives 100 - 8 = 92 and shpRight 160 - 8 = 152.
// shpCenter has no place function, and the badge must stay where it was.
TEST_F(PageKeyTips, TheTabBadgeGoesWhereShortCutHintPosSays) {
    struct Case {
        TShortCutHintPos pos;
        // The badge's top-left corner from the tab's corner (X, Y), its size (W, H) and the
        // badge's size (w, h); none: the badge stays.
        std::function<TPoint(int X, int Y, int W, int H, int w, int h)> place;
    };
    const Case cases[] = {
        {shpLeft,
         [](int X, int Y, int, int H, int w, int h) { return TPoint(X - w / 2, Y + (H - h) / 2); }},
        {shpTop,
         [](int X, int Y, int W, int, int w, int h) { return TPoint(X + (W - w) / 2, Y - h / 2); }},
        {shpRight, [](int X, int Y, int W, int H, int w,
                      int h) { return TPoint(X + W - w / 2, Y + (H - h) / 2); }},
        {shpBottom, [](int X, int Y, int W, int H, int w,
                       int h) { return TPoint(X + (W - w) / 2, Y + H - h / 2); }},
        {shpCenter, nullptr},
    };
    const TRect tab = pager->GetTabRect(view);
    // The tab's rectangle is in the pager's client coordinates while the badge is a window placed
    // on the screen, so the corner is converted once for all cases.
    const TPoint corner = pager->ClientToScreen(TPoint(tab.Left, tab.Top));
    for (const Case& c : cases) {
        // Shown twice on purpose. The first call provides the badge window, which is then moved to
        // (1, 2); the second applies the position under test. A badge still at (1, 2) shows that
        // it was not placed.
        view->ShowShortCutHint();
        TShortCutHintWindow* const badge = view->ShortCutHintWindow();
        badge->SetBounds(1, 2, badge->Width(), badge->Height());
        view->SetShortCutHintPos(c.pos);
        view->ShowShortCutHint();
        const TPoint expected = c.place ? c.place(corner.X, corner.Y, tab.Width(), tab.Height(),
                                                  badge->Width(), badge->Height())
                                        : TPoint(1, 2);
        EXPECT_EQ(TPoint(badge->Left(), badge->Top()), expected) << int(c.pos);
        EXPECT_TRUE(view->ShowsTabShortCutHint());
        // Hiding takes the window away from the page, so the next case begins without a badge left
        // at an old place.
        view->HideShortCutHint();
        EXPECT_EQ(view->ShortCutHintWindow(), nullptr) << "given back to the pager";
    }
    view->SetTabVisible(false);
    view->ShowShortCutHint();
    EXPECT_FALSE(view->ShowsTabShortCutHint()) << "a hidden tab shows none";
}

// While the toolbars show their key tips the page holds the mouse capture, so a press reaches it
// first. The click ends the mode, and the capture and the badges must go with it.
TEST_F(PageKeyTips, ToolBarModeTakesTheMouseAndAPressOnThePageEndsIt) {
    pager->SetActivePage(insert);
    insert->ShowToolBarShortCutHints();
    EXPECT_TRUE(insert->MouseCapture());
    EXPECT_TRUE(BadgeShown(table));
    UiInput::Click(insert, 400, 50);
    EXPECT_FALSE(insert->ToolBarShortCutShowing());
    EXPECT_FALSE(insert->MouseCapture());
    EXPECT_FALSE(BadgeShown(table));
}

// Both toolbars have a button with the key T. The page asks them in order and stops at the first
// that handles it, so Table is clicked once and Chart not at all.
TEST_F(PageKeyTips, TheFirstToolBarToHandleTheKeyWins) {
    pager->SetActivePage(insert);
    AdvToolBar::TAdvToolBar* const more =
        AddLargeButtonToolBar(insert, QStringLiteral("More"), {"Chart"});
    ButtonOf(more, 0)->SetShortCutHint(QStringLiteral("T"));
    int chartClicks = 0;
    ButtonOf(more, 0)->OnClick = [&](TObject*) { ++chartClicks; };
    insert->ShowToolBarShortCutHints();
    EXPECT_TRUE(insert->HandleToolBarShortCutKey(QStringLiteral("T")));
    EXPECT_EQ(clicks, std::vector<String>{QStringLiteral("Table")});
    EXPECT_EQ(chartClicks, 0);
}

TEST_F(PageKeyTips, TheToolBarsKeysReachTheRealPager) {
    AdvToolBar::IRibbonPager* const role = pager;
    pager->SetActivePage(insert);
    table->SetFocus();
    UiInput::KeyDown(table, VK_UP);
    EXPECT_EQ(Target(), pager);
    EXPECT_TRUE(pager->ChangeByKeyPress()) << "Up on a ribbon button";
    // The call a closing popup makes, here with the key press mark set. It uses the mark up and
    // opens nothing, so the mark holds back one popup and not the later ones.
    role->ClickGlowButtonUnderCursor();
    EXPECT_FALSE(pager->ChangeByKeyPress()) << "a popup closing after it opens nothing";
}

// When a compact popup closes, the pager opens the compact button under the cursor, with two
// exceptions tried first: the button whose own popup has just closed, which would otherwise open
// again at once, and a change made by key press.
TEST_F(PageKeyTips, AClosingPopupOpensTheCompactButtonUnderThePointer) {
    pager->SetActivePage(insert);
    AdvToolBar::TAdvToolBar* const other =
        AddLargeButtonToolBar(insert, QStringLiteral("Other"), {"Chart"});
    tables->SetCompact(true);
    other->SetCompact(true);
    TAdvCustomGlowButton* const mine = tables->CompactButton();
    TAdvCustomGlowButton* const theirs = other->CompactButton();
    ASSERT_TRUE(mine != nullptr && theirs != nullptr);
    const auto pointAt = [](const TControl* Button) {
        MouseInput::SetCursorPos(Button->ClientToScreen(TPoint(5, 5)));
    };
    const auto opened = [](const AdvToolBar::TAdvToolBar* ToolBar) {
        // The window may not exist yet, so a null one counts as closed.
        return ToolBar->CompactWindow() != nullptr && ToolBar->CompactWindow()->Visible();
    };
    AdvToolBar::IRibbonPager* const role = pager;

    pointAt(mine);
    role->SetLastDroppedCompactBtn(mine);
    role->ClickGlowButtonUnderCursor();
    EXPECT_FALSE(opened(tables)) << "the button whose popup just closed";

    pointAt(theirs);
    // Sets the key press mark. The next call spends it, opens nothing and also forgets the last
    // dropped button.
    pager->FocusByKeyPress();
    role->SetLastDroppedCompactBtn(mine);
    role->ClickGlowButtonUnderCursor();
    EXPECT_FALSE(opened(other)) << "after a change by key press";
    EXPECT_EQ(pager->LastDroppedCompactBtn(), nullptr);

    // Set again because the call before cleared it. With the mark spent and the cursor still on
    // the other button, the same call now opens that popup.
    role->SetLastDroppedCompactBtn(mine);
    role->ClickGlowButtonUnderCursor();
    EXPECT_TRUE(opened(other));
    other->HideCompactWindow();
}

}  // namespace
