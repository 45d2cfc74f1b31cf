// The tab pager's geometry: measures, the tab rectangles per position with their offsets,
// hidden tabs, turned orientations, the band, the page rectangle, the badge place and the
// page's client inset.
#include "tests/smooth/TabPagerFixture.h"

namespace {

// Pins the pager's layout arithmetic by comparing exact rectangles for a pager of 400 by 300.
// SetUp fixes the tab length at 60 so the numbers don't depend on a font; tests that need measured
// captions set the width back to 0 first. A test adds pages, changes a position, margin or page
// state, then reads TabRect, TabBand, PageRect or the pages' own bounds, which have to agree with
// each other. Unless a test sets them, the expected values rest on height 26, spacing 4 and page
// margin 1.
class TabGeometryTest : public TabPagerTest {
protected:
    void SetUp() override {
        TabPagerTest::SetUp();
        pager->SetBounds(10, 10, 400, 300);
        pager->TabSettings()->SetWidth(60);  // fixed lengths: no text measuring
    }
};

TEST_F(TabGeometryTest, EmptyCaptionMeasuresTheMargins) {
    pager->TabSettings()->SetWidth(0);
    auto pages = AddPages(pager, {""});
    EXPECT_EQ(pager->CaptionLength(0), 18);
    // An index past the last page gives 0 instead of raising an error.
    EXPECT_EQ(pager->CaptionLength(5), 0);
    pages[0]->SetCaption(QStringLiteral("Analog Inputs"));
    EXPECT_GT(pager->CaptionLength(0), 18 + 40) << "measured again after the caption changed";
}

TEST_F(TabGeometryTest, TopLeftStripAndPage) {
    pager->SetTabPosition(tpTopLeft);
    auto pages = AddPages(pager, {"A", "B", "C"});
    pager->SetActivePage(pages[0]);
    EXPECT_EQ(pager->TabRect(0), TRect(5, 4, 65, 30)) << "x = 4 + PageMargin, 26 high";
    // Tab 0 ends at 65, the spacing of 4 puts tab 1 at 69, and 69 + 60 = 129.
    EXPECT_EQ(pager->TabRect(1), TRect(69, 4, 129, 30));
    EXPECT_EQ(pager->PageRect(), TRect(1, 26, 399, 298)) << "the page covers the tabs' last 4";
    EXPECT_EQ(pages[2]->BoundsRect(), pager->PageRect());
    EXPECT_EQ(pager->TabBand(), TRect(0, 0, 400, 26));
    EXPECT_EQ(pager->TabRect(3), TRect(-1, -1, -1, -1));
    EXPECT_EQ(pager->IndexOfTabAt(70, 10), 1);
    EXPECT_EQ(pager->IndexOfTabAt(66, 10), -1) << "between tabs";

    // The strip starts at StartMargin plus PageMargin, 10 + 5 = 15. The page's top follows the new
    // height 30, and its bottom stays margin + 1 above the pager's, 300 - 6 = 294.
    pager->SetPageMargin(5);
    pager->TabSettings()->SetStartMargin(10);
    pager->TabSettings()->SetHeight(30);
    EXPECT_EQ(pager->TabRect(0), TRect(15, 4, 75, 34));
    EXPECT_EQ(pager->PageRect(), TRect(5, 30, 395, 294));
    EXPECT_EQ(pages[0]->BoundsRect(), pager->PageRect()) << "laid out after a setting change";
}

TEST_F(TabGeometryTest, CentredAndRightAlignedStrips) {
    auto pages = AddPages(pager, {"A", "B", "C"});
    // Area left 5, right 400; the plain strip runs 5..193, d = 188 + Spacing 4.
    pager->SetTabPosition(tpTopCenter);
    EXPECT_EQ(pager->TabRect(0).Left, (400 - 192) / 2);
    pager->SetTabPosition(tpTopRight);
    EXPECT_EQ(pager->TabRect(0).Left, 400 - 192);
    // d counts the spacing after the last tab too, so the strip ends 4 short of the edge: 208 +
    // 188 = 396.
    EXPECT_EQ(pager->TabRect(2).Right, 400 - 4);
    pager->SetTabPosition(tpLeftCenter);
    EXPECT_EQ(pager->TabRect(0), TRect(4, (300 - 192) / 2, 30, (300 - 192) / 2 + 60));

    // A hidden tab 0 leaves the first rectangle at -1, which shifts the centre.
    pager->SetTabPosition(tpTopCenter);
    pages[0]->SetTabVisible(false);
    // Plain: tab 1 at 5..65, tab 2 at 69..129; d = 129 - (-1) + 4.
    EXPECT_EQ(pager->TabRect(1).Left, (400 - 134) / 2);
}

TEST_F(TabGeometryTest, HiddenTabsTakeNoRoom) {
    pager->SetTabPosition(tpTopLeft);
    auto pages = AddPages(pager, {"A", "B", "C"});
    pages[1]->SetTabVisible(false);
    EXPECT_EQ(pager->TabRect(1), TRect(-1, -1, -1, -1));
    // Tab 2 moves into the slot tab 1 had but keeps its list index, which is what the hit test
    // returns.
    EXPECT_EQ(pager->TabRect(2), TRect(69, 4, 129, 30));
    EXPECT_EQ(pager->IndexOfTabAt(100, 10), 2);
}

TEST_F(TabGeometryTest, PageRectanglePerSide) {
    auto pages = AddPages(pager, {"A"});
    pager->SetActivePage(pages[0]);
    const struct {
        TAdvSmoothTabPosition position;
        TRect page;
        TRect band;
    } cases[] = {
        {tpTopLeft, TRect(1, 26, 399, 298), TRect(0, 0, 400, 26)},
        {tpLeftTop, TRect(26, 2, 399, 298), TRect(0, 0, 26, 300)},
        {tpRightTop, TRect(1, 2, 374, 298), TRect(374, 0, 400, 300)},
        {tpBottomLeft, TRect(1, 2, 399, 274), TRect(0, 274, 400, 300)},
    };
    // The side with the tabs gives up the band's 26, at the right 400 - 26 = 374. Free sides keep
    // 1 at left and right and 2 at top and bottom.
    for (const auto& c : cases) {
        pager->SetTabPosition(c.position);
        EXPECT_EQ(pager->PageRect(), c.page) << int(c.position);
        EXPECT_EQ(pager->TabBand(), c.band) << int(c.position);
        EXPECT_EQ(pages[0]->BoundsRect(), c.page);
    }
    pager->SetTabPosition(tpLeftTop);
    EXPECT_EQ(pager->TabRect(0), TRect(4, 5, 30, 65)) << "left tabs run downward";
    pager->SetTabPosition(tpBottomLeft);
    // Counted from the bottom edge: 300 - 4 = 296 and 296 - 26 = 270, so the tab overlaps the
    // page, which ends at 274, by 4.
    EXPECT_EQ(pager->TabRect(0), TRect(5, 270, 65, 296));
}

TEST_F(TabGeometryTest, TurnedOrientationUsesTheActiveTabsLength) {
    pager->TabSettings()->SetWidth(0);
    pager->SetTabPosition(tpLeftTop);
    pager->SetTabTextOrientation(toHorizontal);
    auto pages = AddPages(pager, {"", "Analog Inputs"});
    pager->SetActivePage(pages[0]);
    // The active caption is empty, so the thickness is just the margins' 18, although the other
    // caption is longer.
    EXPECT_EQ(pager->StripThickness(), 18);
    EXPECT_EQ(pager->TabRect(1), TRect(4, 5 + 26 + 4, 4 + 18, 5 + 26 + 4 + 26))
        << "as wide as the active tab, as high as Height";
    // Selecting a page is enough to change the layout here: tab 0 becomes as wide as the longer
    // caption, and the page's left edge moves with it.
    pager->SetActivePage(pages[1]);
    EXPECT_EQ(pager->StripThickness(), pager->CaptionLength(1));
    EXPECT_EQ(pager->TabRect(0).Width(), pager->CaptionLength(1));
    EXPECT_EQ(pager->PageRect().Left, pager->CaptionLength(1));
}

TEST_F(TabGeometryTest, NoActivePageUsesWidthForTurnedTabs) {
    pager->TabSettings()->SetWidth(0);
    pager->SetTabTextOrientation(toVertical);
    // AddPages selects nothing, so there is no active caption to measure and the configured width
    // 0 is used.
    AddPages(pager, {"A"});
    EXPECT_EQ(pager->StripThickness(), 0);
    EXPECT_EQ(pager->PageRect(), pager->ClientRect());
}

TEST_F(TabGeometryTest, BadgePlaceAndHit) {
    pager->SetTabPosition(tpTopLeft);
    auto pages = AddPages(pager, {"A", "B"});
    TAdvSmoothTabStatus* status = pages[1]->TabAppearance()->Status();
    status->SetCaption(QStringLiteral("5"));
    const TRect tab = pager->TabRect(1);
    EXPECT_FALSE(pages[1]->XYToIndicator(tab.Right - 2, tab.Top + 2)) << "hidden badge";
    status->SetVisible(true);
    const TRect badge = status->Bounds(tab.Right, tab.Top);
    ASSERT_GT(badge.Width(), 0);
    EXPECT_EQ(badge.Left, tab.Right - badge.Width());
    EXPECT_EQ(badge.Top, tab.Top);
    EXPECT_TRUE(pages[1]->XYToIndicator(badge.Left + 1, badge.Top + 1));
    status->SetOffsetLeft(3);
    status->SetOffsetTop(2);
    // Bounds takes the tab's right and top and works back from them, so the old test point at Left
    // + 1 now lies outside the badge, whose left edge moved by 6.
    const TRect moved = status->Bounds(tab.Right, tab.Top);
    EXPECT_EQ(moved.Left, badge.Left + 6) << "twice the offset";
    EXPECT_EQ(moved.Top, tab.Top + 2);
    EXPECT_TRUE(pages[1]->XYToIndicator(moved.Right - 1, moved.Top + 1));
    EXPECT_FALSE(pages[1]->XYToIndicator(badge.Left + 1, badge.Top + 1));
}

TEST_F(TabGeometryTest, PageInsetsItsChildrenByTwo) {
    auto pages = AddPages(pager, {"A"});
    pager->SetActivePage(pages[0]);
    auto* child = new TAdvSmoothTabPage(form_.get());  // any windowed control will do
    child->SetParent(pages[0]);
    // A client-aligned child fills what its parent offers, so its bounds make the page's inset
    // visible.
    child->SetAlign(alClient);
    EXPECT_EQ(child->BoundsRect(), TRect(2, 2, pages[0]->Width() - 2, pages[0]->Height() - 2));
}

}  // namespace
