// The pager and page as the toolbars on them see them: the tab group of a page with its look,
// the page shown, and the colour a page paints.
#include "office/ribbon/TabGroups.h"
#include "office/stylers/RibbonAppearances.h"
#include "office/toolbar/RibbonHosts.h"
#include "tests/office/ribbon/RibbonFixture.h"

#include <gtest/gtest.h>

// Reads the pager and a page through IRibbonPager and IRibbonPage, the interfaces toolbars use.
// The first test puts one tab group on the second of two pages and follows group lookup, group
// look and active page through the pager's interface. The second asks a page without a pager for a
// painted pixel.
class PagerToolBarLooks : public RibbonFixture {};

TEST_F(PagerToolBarLooks, ThePagerNamesTheGroupAndLookOfAPage) {
    AdvToolBar::TAdvToolBarPager* const pager = NewPager();
    AdvToolBar::TAdvPage* const home = NewPage(pager, "Home");
    AdvToolBar::TAdvPage* const design = NewPage(pager, "Design");
    AdvToolBar::TAdvPage foreign(nullptr);
    AdvToolBar::TTabGroupItem* const group = pager->TabGroups()->Add();
    // Start and end are both 1, so the group covers the page at index 1 alone: Design is in group
    // 0, and Home at index 0 is in none.
    group->SetTabIndexStart(1);
    group->SetTabIndexEnd(1);

    const AdvToolBar::IRibbonPager& seam = *pager;
    EXPECT_EQ(seam.TabGroupOfPage(home), -1);
    EXPECT_EQ(seam.TabGroupOfPage(design), 0);
    EXPECT_EQ(seam.TabGroupOfPage(&foreign), -1) << "a page the pager does not list";
    EXPECT_TRUE(seam.TabGroupDefaultAppearance(0));
    group->SetDefaultAppearance(false);
    EXPECT_FALSE(seam.TabGroupDefaultAppearance(0));
    EXPECT_EQ(seam.TabGroupAppearance(0), group->GroupAppearance());

    EXPECT_EQ(seam.ActiveRibbonPage(), nullptr) << "no page made active yet";
    pager->SetActivePageIndex(0);
    EXPECT_EQ(seam.ActiveRibbonPage(), static_cast<AdvToolBar::IRibbonPage*>(home));
    pager->SetActivePageIndex(1);
    EXPECT_EQ(seam.ActiveRibbonPage(), static_cast<AdvToolBar::IRibbonPage*>(design));
    // Without tones these two return null, so a caller has to check before using them.
    EXPECT_EQ(seam.ToolBarAppearance(), nullptr) << "no colour tones";
    EXPECT_EQ(seam.GlowButtonAppearance(), nullptr) << "no colour tones";
    EXPECT_FALSE(seam.IsGlassRibbon());
}

TEST_F(PagerToolBarLooks, APagePaintsItsColour) {
    AdvToolBar::TAdvPage page(nullptr);
    page.SetColor(TColor(0x00123456));
    EXPECT_EQ(static_cast<AdvToolBar::IRibbonPage&>(page).PaintedPixel(TPoint(3, 4)),
              TColor(0x00123456));
}
