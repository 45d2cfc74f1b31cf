// The tab pager driven by input: presses on tabs (disabled, active, badges), arrows, Tab and
// Shift+Tab, accelerators, hints per tab, hot tab and leaving, dragging a tab to a new place,
// and what the main window relies on.
#include "platform/ui/KeyMapping.h"
#include "smooth/AdvSmoothButton.h"
#include "tests/smooth/TabPagerFixture.h"

namespace {

// Drives a shown pager with simulated mouse and key input and checks both its state and the
// ordered event log. SetUp puts tabs of length 60 at the top left, so a point is found from
// TabCentre or a badge's bounds and sent through UiInput. Take returns the events logged since the
// last call and empties the log, which is why tests call it after Show and before the step they
// examine. The later tests cover hints, dragging and a pager nested on another pager's page.
class TabInputTest : public TabPagerTest {
protected:
    void SetUp() override {
        TabPagerTest::SetUp();
        pager->SetTabPosition(tpTopLeft);
        pager->TabSettings()->SetWidth(60);
    }
    // The centre is looked up at click time, so the click follows the current tab order and
    // layout.
    void ClickTab(int i) {
        const TPoint p = TabCentre(i);
        UiInput::Click(pager, p.X, p.Y);
    }
};

TEST_F(TabInputTest, PressesOnTabs) {
    auto pages = AddPages(pager, {"A", "B", "C"});
    pager->SetActivePage(pages[0]);
    Show();
    Take();
    ClickTab(1);
    // The veto point comes first, then the old page is hidden before the new one is shown, and the
    // final event comes last. Handlers may rely on this order.
    EXPECT_EQ(Take(), (Events{"changing 0>1", "hide A", "show B", "change"}));
    EXPECT_TRUE(pager->Focused());

    pages[2]->SetTabEnabled(false);
    ClickTab(2);
    EXPECT_TRUE(Take().empty()) << "a disabled tab is not selected";
    EXPECT_EQ(pager->ActivePageIndex(), 1);

    const TPoint active = TabCentre(1);
    // The press is split from the release here because the pressed index exists only between the
    // two.
    UiInput::MouseMove(pager, active.X, active.Y);
    UiInput::MousePress(pager, mbLeft, active.X, active.Y);
    EXPECT_EQ(pager->DownPageIndex(), 1) << "the active tab is only marked pressed";
    EXPECT_TRUE(Take().empty());
    UiInput::MouseRelease(pager, mbLeft, active.X, active.Y);
    EXPECT_EQ(pager->DownPageIndex(), -1);
}

TEST_F(TabInputTest, BadgeClicks) {
    auto pages = AddPages(pager, {"A", "B"});
    pager->SetActivePage(pages[0]);
    TAdvSmoothTabStatus* status = pages[1]->TabAppearance()->Status();
    status->SetVisible(true);
    Show();
    Take();
    // Since 0 is also the value before any badge press, it can't be read as a press on tab 0's
    // badge.
    EXPECT_EQ(pager->StatusPageIndex(), 0) << "starts at 0";
    const TRect tab = pager->TabRect(1);
    const TRect badge = status->Bounds(tab.Right, tab.Top);
    const int bx = badge.Left + 2, by = badge.Top + 2;
    // A badge outside the band would make the following mouse checks meaningless, so the test
    // stops here in that case.
    ASSERT_TRUE(pager->TabBand().Contains(TPoint(bx, by)));
    UiInput::MouseMove(pager, bx, by);
    EXPECT_EQ(pager->Cursor(), crHandPoint);
    UiInput::MousePress(pager, mbLeft, bx, by);
    EXPECT_EQ(pager->ActivePageIndex(), 0) << "a press on a badge does not select";
    EXPECT_EQ(pager->StatusPageIndex(), 1);
    UiInput::MouseRelease(pager, mbLeft, bx, by);
    // The event comes after the release, and the log holds no change events because the press was
    // taken by the badge.
    EXPECT_EQ(Take(), Events{"status 1"});
    const TPoint plain = TabCentre(0);
    UiInput::MouseMove(pager, plain.X, plain.Y);
    EXPECT_EQ(pager->Cursor(), crDefault);
    // Tab 0 is already active, so pressing it adds no change events. The release lands on the
    // badge and reports the index stored by the earlier badge press.
    UiInput::MousePress(pager, mbLeft, plain.X, plain.Y);
    UiInput::MouseRelease(pager, mbLeft, bx, by);
    EXPECT_EQ(Take(), Events{"status 1"}) << "the badge recorded last, even after other presses";
}

TEST_F(TabInputTest, ArrowsSkipAndWrap) {
    auto pages = AddPages(pager, {"A", "B", "C", "D"});
    pages[1]->SetTabVisible(false);
    pages[2]->SetTabEnabled(false);
    pager->SetActivePage(pages[0]);
    Show();
    pager->SetFocus();
    // WM_GETDLGCODE asks a control which keys it wants for itself; without a claim on the arrows,
    // dialog navigation could take them.
    EXPECT_EQ(pager->Perform(WM_GETDLGCODE), 129);
    // Only tabs 0 and 3 can be selected. Right goes from 0 past 1 and 2 to 3, Down wraps to 0,
    // Left wraps back to 3, and Up passes 2 and 1 to reach 0.
    UiInput::PressKey(pager, VK_RIGHT);
    EXPECT_EQ(pager->ActivePage(), pages[3]);
    UiInput::PressKey(pager, VK_DOWN);
    EXPECT_EQ(pager->ActivePage(), pages[0]) << "wraps";
    UiInput::PressKey(pager, VK_LEFT);
    EXPECT_EQ(pager->ActivePage(), pages[3]);
    UiInput::PressKey(pager, VK_UP);
    EXPECT_EQ(pager->ActivePage(), pages[0]);
}

TEST_F(TabInputTest, TabAndShiftTabMoveTheFocus) {
    auto* before = Place<TAdvSmoothButton>(10, 270);
    auto* after = Place<TAdvSmoothButton>(200, 270);
    // Explicit tab orders place the pager between the buttons, so each direction has a different
    // expected target.
    before->SetTabOrder(0);
    pager->SetTabOrder(1);
    after->SetTabOrder(2);
    AddPages(pager, {"A"});
    Show();
    pager->SetFocus();
    UiInput::PressKey(pager, VK_TAB);
    EXPECT_TRUE(after->Focused());
    pager->SetFocus();
    UiInput::PressKey(pager, VK_TAB, ssShift);
    EXPECT_TRUE(before->Focused()) << "Shift+Tab goes backward";
}

TEST_F(TabInputTest, AcceleratorSelectsThePage) {
    auto* other = Place<TAdvSmoothButton>(10, 270);
    auto pages = AddPages(pager, {"&Inputs", "&Outputs"});
    pager->SetActivePage(pages[0]);
    Show();
    other->SetFocus();
    Take();
    // The key goes to the focused button, not to the pager, so this shows that an accelerator
    // works without the pager having the focus.
    UiInput::PressKey(other, 'O', 0, QStringLiteral("o"));
    EXPECT_EQ(pager->ActivePage(), pages[1]);
    // The log shows captions as stored, with the ampersand that marks the accelerator.
    EXPECT_EQ(Take(), (Events{"changing 0>1", "hide &Inputs", "show &Outputs", "change"}));
    pages[0]->SetTabVisible(false);
    UiInput::PressKey(other, 'I', 0, QStringLiteral("i"));
    EXPECT_EQ(pager->ActivePage(), pages[1]) << "a hidden tab is not selected";
}

TEST_F(TabInputTest, HintsPerTab) {
    auto pages = AddPages(pager, {"A", "B"});
    pages[0]->SetTabHint(QStringLiteral("first"));
    pager->SetHint(QStringLiteral("pager"));
    // Sends the hint request by hand. The pager fills in the text and area through the pointer in
    // info, and a nonzero result refuses the hint.
    const auto hintAt = [this](TPoint pos, String& text) {
        THintInfo info;
        info.CursorPos = pos;
        const LRESULT refused = pager->Perform(CM_HINTSHOW, 0, LPARAM(&info));
        text = info.HintStr;
        return std::make_pair(refused, info.CursorRect);
    };
    String text;
    auto [refused, area] = hintAt(TabCentre(0), text);
    EXPECT_EQ(text, "first");
    EXPECT_EQ(refused, 0);
    // Limiting the area to the tab lets the hint be asked for again when the pointer moves on to
    // the next tab.
    EXPECT_EQ(area, pager->TabRect(0));
    std::tie(refused, area) = hintAt(TabCentre(1), text);
    // The pager's own hint is not used as a fallback on a tab; it appears only at the point below
    // the strip.
    EXPECT_NE(refused, 0) << "an empty tab hint shows nothing";
    std::tie(refused, area) = hintAt(TPoint(100, 150), text);
    EXPECT_EQ(text, "pager");
    EXPECT_EQ(refused, 0);
}

TEST_F(TabInputTest, HotTabAndLeaving) {
    auto pages = AddPages(pager, {"A", "B", "C"});
    pages[2]->SetTabEnabled(false);
    pager->SetActivePage(pages[0]);
    Show();
    TPoint p = TabCentre(1);
    UiInput::MouseMove(pager, p.X, p.Y);
    EXPECT_EQ(pager->HotPageIndex(), 1);
    p = TabCentre(2);
    // Going from tab 1 to the disabled tab must clear the hot index, not leave the old 1 in place.
    UiInput::MouseMove(pager, p.X, p.Y);
    EXPECT_EQ(pager->HotPageIndex(), -1) << "a disabled tab is never hot";
    p = TabCentre(1);
    UiInput::MouseMove(pager, p.X, p.Y);
    UiInput::MouseMove(pager, 100, 150);
    EXPECT_EQ(pager->HotPageIndex(), -1) << "no tab under the pointer";
    UiInput::MouseMove(pager, p.X, p.Y);
    UiInput::LeaveWindow(pager);
    EXPECT_EQ(pager->HotPageIndex(), 1) << "the pointer was last inside the tab area";
}

TEST_F(TabInputTest, DraggingATabMovesTheActivePage) {
    auto pages = AddPages(pager, {"A", "B", "C"});
    pager->SetTabReorder(true);
    pager->SetActivePage(pages[0]);
    Show();
    Take();
    const TPoint from = TabCentre(0);
    const TPoint to = TabCentre(2);
    UiInput::MouseMove(pager, from.X, from.Y);
    UiInput::MousePress(pager, mbLeft, from.X, from.Y);
    // A shift of 2 pixels must not count as a drag, or a slightly unsteady click would reorder
    // tabs.
    UiInput::MouseMove(pager, from.X + 2, from.Y, ssLeft);
    EXPECT_EQ(pager->AdvSmoothTabPages(0), pages[0]) << "under the threshold";
    UiInput::MouseMove(pager, to.X, to.Y, ssLeft);
    UiInput::MouseRelease(pager, mbLeft, to.X, to.Y);
    EXPECT_EQ(pager->AdvSmoothTabPages(2), pages[0]);
    EXPECT_EQ(pager->ActivePage(), pages[0]);
    const Events events = Take();
    // Only the last event is compared, so the test doesn't fix what is logged on the way. The
    // emptiness check has to stop the test because back() on an empty vector is undefined.
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), "moved 0>2");
}

TEST_F(TabInputTest, ShowingATopPageShowsItsSubPage) {
    auto top = AddPages(pager, {"Setup", "Analog Inputs"});
    pager->SetActivePage(top[0]);
    auto* inner = new TAdvSmoothTabPager(form_.get());
    inner->SetParent(top[1]);
    inner->SetBounds(0, 0, 300, 200);
    Log(inner);
    auto sub = AddPages(inner, {"AN1", "AN2"});
    // The sub-page is chosen while its top page is still hidden, so AN1 has yet to appear on
    // screen when the outer page is switched.
    inner->SetActivePage(sub[0]);
    Show();
    Take();
    pager->SetActivePage(top[1]);  // written as the SMS path does: all before it returns
    // The sub-page's show event falls between the outer page's show and the outer change, so a
    // handler of that change finds the sub-page already shown.
    EXPECT_EQ(Take(),
              (Events{"changing 0>1", "hide Setup", "show Analog Inputs", "show AN1", "change"}));
    EXPECT_TRUE(sub[0]->Showing());
    EXPECT_FALSE(sub[1]->Showing());
}

}  // namespace
