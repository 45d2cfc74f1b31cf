// The ribbon's tab strip: measuring a tab, fitting the tabs into the strip, the tab groups'
// extra margins, scrolling the strip and where tabs and groups lie.
#include "gdiplus/AdvGDIPTypes.h"
#include "office/ribbon/AdvPage.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/PageScrollButton.h"
#include "office/ribbon/TabGroups.h"
#include "office/ribbon/TabScroller.h"
#include "office/ribbon/TabSettings.h"
#include "office/stylers/GroupAppearances.h"
#include "office/stylers/TabAppearances.h"
#include "office/stylers/ToolBarStyler.h"
#include "office/toolbar/ToolBarText.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/ImageList.h"
#include "platform/graphics/ScreenDpi.h"
#include "tests/office/ribbon/RibbonFixture.h"
#include "tests/platform/graphics/FakeTextMetrics.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using AdvToolBar::kNoRect;
using AdvToolBar::TAdvPage;
using AdvToolBar::TAdvToolBarPager;

class RibbonTabStrip : public RibbonFixture {
protected:
    void SetUp() override {
        RibbonFixture::SetUp();
        pager = NewPager();
    }

    // Pages whose tabs have the given content widths, placed from the strip's left edge.
    std::vector<TAdvPage*> TabsOfWidths(const std::vector<int>& ClientWidths) {
        std::vector<TAdvPage*> pages;
        for (std::size_t i = 0; i < ClientWidths.size(); ++i) {
            pages.push_back(NewPage(pager, String()));
        }
        for (std::size_t i = 0; i < ClientWidths.size(); ++i) {
            pages[i]->SetTabClientWidth(ClientWidths[i]);
            pages[i]->SetTabRealClientWidth(ClientWidths[i]);
        }
        pager->ResetTabScroller();
        return pages;
    }
    AdvToolBar::TTabGroupItem* Group(int Start, int End) {
        AdvToolBar::TTabGroupItem* const item = pager->TabGroups()->Add();
        item->SetTabIndexStart(Start);
        item->SetTabIndexEnd(End);
        return item;
    }
    int Avail() const {
        const TRect tabs = pager->GetTabsRect();
        return tabs.Right - tabs.Left;
    }
    int TabsLeft() const { return pager->GetTabsRect().Left; }
    int TabsRight() const { return pager->GetTabsRect().Right; }
    // Every visible tab starts where the one before it ends plus the spacing.
    void ExpectPacked() const {
        for (int i = 1; i < pager->AdvPageCount(); ++i) {
            const TAdvPage& before = *pager->AdvPages(i - 1);
            EXPECT_EQ(pager->AdvPages(i)->TabLeft(),
                      before.TabLeft() + before.TabWidth() + pager->CurrentTabSpacing())
                << "tab " << i;
        }
    }

    TAdvToolBarPager* pager = nullptr;
};

// ---- measuring ----

class RibbonTabMeasure : public RibbonTabStrip {
protected:
    int ClientWidthOf(int Index) {
        int clientWidth = -1;
        pager->MeasureTab(Index, clientWidth);
        return clientWidth;
    }
    TFont* TabFont() { return pager->CurrentToolBarStyler()->TabAppearance()->Font(); }

    FakeTextMetrics metrics;
    ScopedTextMetrics scopedMetrics{metrics};
};

TEST_F(RibbonTabMeasure, ContentIsTextPlusFontAllowanceAndTheTabAddsItsMargins) {
    TAdvPage* const page = NewPage(pager, String());
    TabFont()->SetSize(8);
    int clientWidth = -1;
    EXPECT_EQ(pager->MeasureTab(0, clientWidth), 2 + 8);
    EXPECT_EQ(clientWidth, 2);

    // A caption given only wide is measured with DrawText: the fake width exactly.
    page->SetWideCaption(QStringLiteral("abcd"));
    struct Case {
        int points;
        int allowance;
    };
    for (const Case c : {Case{8, 2}, Case{10, 4}, Case{7, 2}}) {
        TabFont()->SetSize(c.points);
        EXPECT_EQ(pager->MeasureTab(0, clientWidth), 40 + c.allowance + 8) << c.points << " pt";
        EXPECT_EQ(clientWidth, 40 + c.allowance);
    }
    int untouched = 77;
    EXPECT_EQ(pager->MeasureTab(5, untouched), 0);
    EXPECT_EQ(untouched, 77);
}

TEST_F(RibbonTabMeasure, AnImageAddsItsListWidthAndADisabledPageUsesTheDisabledImages) {
    TAdvPage* const page = NewPage(pager, String());
    TabFont()->SetSize(8);
    TCustomImageList images(nullptr);
    images.SetWidth(16);
    TCustomImageList disabled(nullptr);
    disabled.SetWidth(20);
    pager->SetImages(&images);
    EXPECT_EQ(ClientWidthOf(0), 2) << "no image index";
    page->SetImageIndex(0);
    EXPECT_EQ(ClientWidthOf(0), 2 + 18);
    pager->SetDisabledImages(&disabled);
    page->SetTabEnabled(false);
    EXPECT_EQ(ClientWidthOf(0), 2 + 22);
    page->SetTabEnabled(true);
    EXPECT_EQ(ClientWidthOf(0), 2 + 18);
    pager->SetImages(nullptr);
    pager->SetDisabledImages(nullptr);
}

TEST_F(RibbonTabMeasure, AGroupedTabIsMeasuredInItsGroupsAppearance) {
    NewPage(pager, String());
    TabFont()->SetSize(8);
    AdvToolBar::TTabGroupItem* const group = Group(0, 0);
    group->SetDefaultAppearance(false);
    group->GroupAppearance()->TabAppearance()->Font()->SetSize(12);
    EXPECT_EQ(ClientWidthOf(0), 6);
    group->SetDefaultAppearance(true);
    pager->CurrentToolBarStyler()->GroupAppearance()->TabAppearance()->Font()->SetSize(10);
    EXPECT_EQ(ClientWidthOf(0), 4);
}

TEST_F(RibbonTabMeasure, TextMeasuredWithGdipIsScaledByTheCanvasResolution) {
    NewPage(pager, QStringLiteral("Home"));
    TabFont()->SetSize(8);
    const auto textWidth = [&] {
        TFont font;
        font.Assign(TabFont());
        return AdvToolBar::RibbonCaptionTextWidth(pager->Canvas(), QStringLiteral("Home"), String(),
                                                  font, aaClearType);
    };
    const int atDefault = textWidth();
    EXPECT_GT(atDefault, 0);
    EXPECT_EQ(ClientWidthOf(0), atDefault + 2);
    ScopedScreenDpi dpi(120);
    const int unscaled = textWidth();
    const int scaled = ClientWidthOf(0) - 2;
    EXPECT_NEAR(scaled, unscaled * 1.25, 1.0);
}

// ---- fitting ----

struct FitCase {
    const char* name;
    std::vector<int> clients;  // content widths; the total is set against the strip below
    int overBy;                // added to the last tab so the tabs overflow (or not) by it
    int spacing;
    int leftMargin;
    int rightMargin;
};

class RibbonTabFit : public RibbonTabStrip, public ::testing::WithParamInterface<FitCase> {};

// Four tabs of 8 + 122 px with 4 px between them fill the 532 px strip exactly.
TEST_P(RibbonTabFit, SqueezesSpacingThenMarginsInOrder) {
    const FitCase& c = GetParam();
    ASSERT_EQ(Avail(), 532);
    std::vector<int> clients = c.clients;
    clients.back() += c.overBy;
    TabsOfWidths(clients);
    pager->FitTabs();
    EXPECT_EQ(pager->CurrentTabSpacing(), c.spacing);
    EXPECT_EQ(pager->CurrentTabLeftMargin(), c.leftMargin);
    EXPECT_EQ(pager->CurrentTabRightMargin(), c.rightMargin);
    for (int i = 0; i < pager->AdvPageCount(); ++i) {
        EXPECT_EQ(pager->AdvPages(i)->TabClientWidth(), clients[i]) << "no tab shrinks";
    }
    ExpectPacked();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RibbonTabFit,
    ::testing::Values(FitCase{"ExactFit", {122, 122, 122, 122}, 0, 4, 4, 4},
                      FitCase{"OnePixelOver", {122, 122, 122, 122}, 1, 3, 4, 4},
                      FitCase{"LeftMarginFirst", {122, 122, 122, 122}, 7, 3, 3, 4},
                      FitCase{"BothMargins", {122, 122, 122, 122}, 8, 3, 3, 3}),
    [](const auto& Info) { return std::string(Info.param.name); });

TEST_F(RibbonTabStrip, TheWidestTabShrinksInSmallStepsAfterSpacingAndMargins) {
    // 200 px over: spacing and margins give 11, the widest tab the rest.
    const auto pages = TabsOfWidths({122, 322, 122, 122});
    pager->FitTabs();
    EXPECT_EQ(pager->CurrentTabSpacing(), 3);
    EXPECT_EQ(pager->CurrentTabLeftMargin(), 3);
    EXPECT_EQ(pager->CurrentTabRightMargin(), 3);
    EXPECT_EQ(pages[1]->TabClientWidth(), 322 - 189);
    EXPECT_EQ(pages[1]->TabRealClientWidth(), 322);
    EXPECT_EQ(pages[0]->TabClientWidth(), 122);
    EXPECT_EQ(pager->GetTotalTabsWidth(), Avail());
    ExpectPacked();
    EXPECT_TRUE(pager->NeedsTabSeparator(1));
    EXPECT_FALSE(pager->NeedsTabSeparator(0)) << "the first visible tab";
    EXPECT_FALSE(pager->NeedsTabSeparator(9));

    // Widening gives the shrunk tab back first and restores nothing else while it is shrunk.
    pager->SetBounds(0, 0, 700, 149);
    pager->FitTabs();
    EXPECT_EQ(pages[1]->TabClientWidth(), 322 - 89);
    EXPECT_EQ(pager->CurrentTabSpacing(), 3);
    EXPECT_EQ(pager->CurrentTabLeftMargin(), 3);
    pager->SetBounds(0, 0, 1200, 149);
    pager->FitTabs();
    EXPECT_EQ(pages[1]->TabClientWidth(), 322);
    EXPECT_EQ(pager->CurrentTabSpacing(), 4);
    EXPECT_EQ(pager->CurrentTabLeftMargin(), 4);
    EXPECT_EQ(pager->CurrentTabRightMargin(), 4);
    ExpectPacked();
}

TEST_F(RibbonTabStrip, EqualWidestTabsShrinkTheFirstAndNoTabGoesBelowTheMinimum) {
    const auto pages = TabsOfWidths(std::vector<int>(30, 40));
    pager->FitTabs();
    for (const TAdvPage* page : pages) {
        EXPECT_EQ(page->TabWidth(), TAdvToolBarPager::MinTabWidth);
    }
    EXPECT_GT(pager->GetTotalTabsWidth(), Avail());
    EXPECT_GT(pager->TabScroller()->Max(), 0);

    // Room for some: the shrunk tabs take all of it and spacing stays squeezed.
    pager->SetBounds(0, 0, 1200, 149);
    pager->FitTabs();
    EXPECT_EQ(pager->GetTotalTabsWidth(), Avail());
    EXPECT_EQ(pager->CurrentTabSpacing(), 3);
    for (const TAdvPage* page : pages) {
        EXPECT_GT(page->TabWidth(), TAdvToolBarPager::MinTabWidth);
    }
}

TEST_F(RibbonTabStrip, WideningTakesBackAStepThatOverflows) {
    // Fits at spacing 3 and margins 3 with 10 px to spare: spacing comes back (3 px), then
    // the left margin (4 px), and the right margin would overflow.
    const auto pages = TabsOfWidths({122, 122, 122, 122});
    pager->SetBounds(0, 0, 600 - 33 + 10, 149);
    pager->ResetTabScroller();
    pager->FitTabs();
    EXPECT_EQ(pager->CurrentTabSpacing(), 3);
    pager->SetBounds(0, 0, 600 - 33 + 10 + 10 + 12, 149);
    pager->FitTabs();
    EXPECT_LE(pager->GetTotalTabsWidth(), Avail());
    EXPECT_EQ(pager->CurrentTabSpacing(), 4);
    EXPECT_EQ(pager->CurrentTabLeftMargin(), 4);
    EXPECT_EQ(pager->CurrentTabRightMargin(), 3);
}

TEST_F(RibbonTabStrip, GroupedTabsTolerateFivePixelsAndGroupMarginsAndExtrasGoFirst) {
    // All four tabs in one group, each with 1 extra pixel per side.
    const auto pages = TabsOfWidths({125, 126, 126, 126});
    AdvToolBar::TTabGroupItem* const group = Group(0, 3);
    group->SetTabExtraXMargin(1);
    group->SetTabCurrentExtraXMargin(1);
    // At spacing 3, group margins 3 and no extra margins the tabs are 4 px over.
    pager->FitTabs();
    EXPECT_EQ(pager->CurrentTabSpacing(), 3);
    EXPECT_EQ(pager->CurrentGroupTabLeftMargin(), 3);
    EXPECT_EQ(pager->CurrentGroupTabRightMargin(), 3);
    EXPECT_EQ(group->TabCurrentExtraXMargin(), 0);
    for (const TAdvPage* page : pages) {
        EXPECT_EQ(page->TabClientWidth(), page->TabRealClientWidth()) << "within tolerance";
    }
    EXPECT_EQ(pager->GetTotalTabsWidth(), Avail() + 4);

    // Three pixels narrower: past the tolerance the widest grouped tab (the first of equals)
    // takes the 2 px beyond it.
    pager->SetBounds(0, 0, 597, 149);
    pager->FitTabs();
    EXPECT_EQ(pages[1]->TabClientWidth(), 124);
    EXPECT_EQ(pages[2]->TabClientWidth(), 126);
    EXPECT_EQ(pager->GetTotalTabsWidth(), Avail() + 5);

    // Total equal to the strip with a grouped tab shrunk: the strip counts up to 5 px wider
    // and the tab widens back.
    pager->SetBounds(0, 0, 602, 149);
    pages[1]->SetTabClientWidth(124);
    ASSERT_EQ(pager->GetTotalTabsWidth(), Avail());
    pager->FitTabs();
    EXPECT_EQ(pages[1]->TabClientWidth(), 126);
    EXPECT_EQ(pager->CurrentTabSpacing(), 3) << "nothing else comes back past the strip";
}

// ---- tab group margins ----

TEST_F(RibbonTabStrip, AGroupCaptionWiderThanItsTabsGivesTheTabsExtraMargins) {
    FakeTextMetrics metrics;
    const ScopedTextMetrics scoped(metrics);
    const auto pages = TabsOfWidths({50, 50, 50});
    AdvToolBar::TTabGroupItem* const group = Group(0, 1);
    group->SetCaption(QStringLiteral("Tools"));
    TFont font;
    font.Assign(pager->CurrentToolBarStyler()->GroupAppearance()->Font());
    const int caption = AdvToolBar::RibbonCaptionTextWidth(pager->Canvas(), group->Caption(),
                                                           String(), font, aaClearType);
    ASSERT_GT(caption, 0);
    // The group's rectangle is its two tabs, the spacing between them and half the spacing
    // on each side: 2 (client + 8) + 8.
    const auto groupWidthFor = [](int Client) { return 2 * (Client + 8) + 8; };
    const int wide = caption + 26 + 40;
    pages[0]->SetTabClientWidth((wide - 8) / 2 - 8);
    pages[1]->SetTabClientWidth((wide - 8) / 2 - 8);
    pager->ResetTabScroller();
    pager->UpdateTabGroupMargins();
    EXPECT_EQ(group->TabExtraXMargin(), 0);

    // Make the group 7 px narrower than caption + 26 (odd widths take the client of one tab).
    const int target = caption + 26 - 7;
    const int client = (target - 8) / 2 - 8;
    pages[0]->SetTabClientWidth(client);
    pages[1]->SetTabClientWidth(target - groupWidthFor(client) + client);
    pager->ResetTabScroller();
    bool left = true;
    bool right = true;
    TRect rect;
    pager->GetTabGroupRect(0, left, rect, right);
    ASSERT_EQ(rect.Right - rect.Left, target);
    pager->UpdateTabGroupMargins();
    EXPECT_EQ(group->TabExtraXMargin(), 2);
    EXPECT_EQ(group->TabCurrentExtraXMargin(), 2);
}

// ---- scrolling ----

TEST_F(RibbonTabStrip, TabsThatDoNotFitScrollByStrips) {
    // Ten tabs of 100 px: five fit from the left edge, so one more strip is needed.
    const auto pages = TabsOfWidths(std::vector<int>(10, 92));
    EXPECT_EQ(pager->TabScroller()->Max(), 1);
    AdvToolBar::TAdvPageScrollButton* const right = pager->RightScrollButton();
    ASSERT_NE(right, nullptr);
    EXPECT_TRUE(right->Visible());
    EXPECT_EQ(right->Left() + right->Width(), TabsRight());
    EXPECT_EQ(right->Width(), 12);
    EXPECT_EQ(right->Height(), 26 - 5);
    EXPECT_EQ(pager->LeftScrollButton(), nullptr);

    right->Click();
    EXPECT_EQ(pager->StartTabIndex(), 5);
    EXPECT_EQ(pager->TabScroller()->Position(), 1);
    // The last tab reached the right edge before the target reached the left one.
    EXPECT_EQ(pages[9]->TabLeft() + pages[9]->TabWidth(), TabsRight());
    EXPECT_EQ(pages[5]->TabLeft(), 64 + 5 * 104 - 504);
    ASSERT_NE(pager->LeftScrollButton(), nullptr);
    EXPECT_TRUE(pager->LeftScrollButton()->Visible());
    EXPECT_EQ(pager->LeftScrollButton()->Left(), TabsLeft());
    EXPECT_FALSE(right->Visible());

    // A scrolled-out tab lies left of the strip; a half-shown one is clipped.
    EXPECT_LT(pager->GetTabRect(0).Right, TabsLeft());
    EXPECT_EQ(pager->GetVisibleTabRect(0), kNoRect);
    const TRect half = pager->GetVisibleTabRect(4);
    EXPECT_EQ(half.Left, TabsLeft());
    EXPECT_EQ(half.Right, pages[4]->TabLeft() + 100);
    EXPECT_EQ(pager->TabAtPos(pages[5]->TabLeft(), pager->GetTabsRect().Top), 5);

    pager->LeftScrollButton()->Click();
    EXPECT_EQ(pager->StartTabIndex(), 0);
    EXPECT_EQ(pages[0]->TabLeft(), TabsLeft());
    EXPECT_FALSE(pager->LeftScrollButton()->Visible());
    EXPECT_TRUE(right->Visible());
    ExpectPacked();
}

TEST_F(RibbonTabStrip, ScrollingForwardStopsWithTheTargetOnTheLeftEdge) {
    // Twenty tabs: the target reaches the left edge first and lands exactly on it.
    const auto pages = TabsOfWidths(std::vector<int>(20, 92));
    EXPECT_EQ(pager->TabScroller()->Max(), 3);
    EXPECT_EQ(pager->ScrollTabs(1), 1);
    EXPECT_EQ(pager->StartTabIndex(), 5);
    EXPECT_EQ(pages[5]->TabLeft(), TabsLeft());
    EXPECT_EQ(pager->ScrollTabs(5), 2) << "clipped to the strips left";
    EXPECT_EQ(pager->StartTabIndex(), 15);
    EXPECT_EQ(pager->ScrollTabs(1), 0);
    EXPECT_EQ(pager->ScrollTabs(-1), -1);
    EXPECT_EQ(pager->StartTabIndex(), 9) << "one before the leftmost tab that fits before 15";
    EXPECT_EQ(pages[9]->TabLeft(), TabsLeft());
    pager->ResetTabScroller();
    EXPECT_EQ(pager->StartTabIndex(), 0);
    EXPECT_EQ(pages[0]->TabLeft(), TabsLeft());
    EXPECT_EQ(pager->TabScroller()->Position(), 0);
}

TEST_F(RibbonTabStrip, ATabEndingExactlyOnTheRightEdgeDoesNotFit) {
    const auto pages = TabsOfWidths({532 - 8});
    int last = -7;
    EXPECT_EQ(pager->CountFittingTabs(0, true, last), 0);
    EXPECT_EQ(last, -7);
    pages[0]->SetTabClientWidth(531 - 8);
    EXPECT_EQ(pager->CountFittingTabs(0, true, last), 1);
    EXPECT_EQ(last, 0);
    EXPECT_EQ(pager->CountFittingTabs(3, true, last), 0);
}

// ---- geometry ----

TEST_F(RibbonTabStrip, HitTestsTakeLeftAndTopEdgesButNotRightAndBottom) {
    const auto pages = TabsOfWidths({42, 42, 42});
    const TRect tab = pager->GetTabRect(1);
    EXPECT_EQ(tab, TRect(TabsLeft() + 54, pager->GetTabsRect().Top, TabsLeft() + 104,
                         pager->GetTabsRect().Bottom));
    EXPECT_EQ(pager->TabAtPos(tab.Left, tab.Top), 1);
    EXPECT_EQ(pager->TabAtPos(tab.Right - 1, tab.Bottom - 1), 1);
    EXPECT_EQ(pager->TabAtPos(tab.Right, tab.Top), -1) << "in the spacing";
    EXPECT_EQ(pager->TabAtPos(tab.Left, tab.Bottom), -1);
    pages[1]->SetTabVisible(false);
    EXPECT_EQ(pager->GetTabRect(1), kNoRect);
    EXPECT_EQ(pager->GetTabRect(7), kNoRect);
}

TEST_F(RibbonTabStrip, AGroupSpansFromTheCaptionTopToTheTabBottom) {
    const auto pages = TabsOfWidths({42, 42, 42, 42});
    Group(1, 2);
    Group(3, 2);
    bool left = false;
    bool right = false;
    TRect rect;
    pager->GetTabGroupRect(0, left, rect, right);
    EXPECT_TRUE(left);
    EXPECT_TRUE(right);
    EXPECT_EQ(rect, TRect(pages[1]->TabLeft() - 2, pager->GetCaptionRect().Top,
                          pages[2]->TabLeft() + 50 + 2, pager->GetTabsRect().Bottom));
    EXPECT_EQ(pager->TabGroupAtPos(rect.Left, rect.Top), 0);
    EXPECT_EQ(pager->TabGroupAtPos(rect.Right, rect.Top), -1);
    EXPECT_EQ(pager->TabGroupOfPage(2), 0);
    EXPECT_EQ(pager->TabGroupOfPage(0), -1);
    EXPECT_EQ(pager->TabGroupOfPage(9), -1);
    EXPECT_EQ(pager->GetTabGroupTabCount(0), 2);
    EXPECT_EQ(pager->GetTabGroupTabCount(1), 2);
    EXPECT_EQ(pager->GetTabGroupTabCount(5), 0);

    pager->GetTabGroupRect(1, left, rect, right);
    EXPECT_EQ(rect, kNoRect) << "end before start";
    pager->GetTabGroupRect(4, left, rect, right);
    EXPECT_EQ(rect, kNoRect) << "no such group";
    pages[1]->SetTabVisible(false);
    pages[2]->SetTabVisible(false);
    pager->GetTabGroupRect(0, left, rect, right);
    EXPECT_EQ(rect, kNoRect) << "every tab hidden";
}

}  // namespace
