// The ribbon page: its toolbar list and their places, the update bracket, loading, and the
// order in which pagers, pages and toolbars may be freed.
#include "office/ribbon/TabGroups.h"
#include "office/toolbar/AdvToolBar.h"
#include "platform/ui/SizeConstraints.h"
#include "tests/office/ribbon/RibbonFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class AdvPage : public RibbonFixture {
protected:
    // An active page of a loaded pager, 100 pixels high.
    AdvToolBar::TAdvPage* NewActivePage() {
        pager_ = NewPager();
        // The pager needs 53 pixels above the page and 5 below it, so a height of 158 leaves the
        // page exactly 100.
        pager_->SetBounds(0, 0, 600, 53 + 100 + 5);
        AdvToolBar::TAdvPage* const page = NewPage(pager_, "A");
        // Needed before any layout test, as a page that is not active is hidden and ignores
        // BeginUpdate.
        pager_->SetActivePageIndex(0);
        return page;
    }
    AdvToolBar::TAdvToolBar* NewToolBar(int Width) {
        // Fixed on the form first: only a fixed toolbar gives up AutoSize.
        auto* const toolBar = new AdvToolBar::TAdvToolBar(form_.get());
        toolBar->SetParent(form_.get());
        toolBar->SetAutoSize(false);
        toolBar->SetWidth(Width);
        return toolBar;
    }
    // Lefts in the order of the page's list, which shows both the order and the places in one
    // comparison.
    static std::vector<int> Lefts(const AdvToolBar::TAdvPage* Page) {
        std::vector<int> lefts;
        for (int i = 0; i < Page->AdvToolBarCount(); ++i) {
            lefts.push_back(Page->AdvToolBars(i)->Left());
        }
        return lefts;
    }

    AdvToolBar::TAdvToolBarPager* pager_ = nullptr;
};

TEST_F(AdvPage, ConstructedAsAControlHost) {
    AdvToolBar::TAdvPage page(form_.get());
    EXPECT_TRUE(page.ControlStyle() & csAcceptsControls);
    EXPECT_FALSE(page.ControlStyle() & csOpaque);
    EXPECT_TRUE(page.DoubleBuffered());
    EXPECT_TRUE(page.TabVisible());
    EXPECT_TRUE(page.TabEnabled());
    EXPECT_EQ(page.ImageIndex(), -1);
    EXPECT_TRUE(page.AutoPosition());
    EXPECT_EQ(page.ShortCutHintPos(), shpBottom);
    EXPECT_EQ(page.PageIndex(), -1);
    EXPECT_EQ(page.AdvToolBarPager(), nullptr);
    // An index past the end of the list gives null.
    EXPECT_EQ(page.AdvToolBars(0), nullptr);
}

TEST_F(AdvPage, ToolBarsSitSideBySideWithThreePixelMargins) {
    AdvToolBar::TAdvPage* const page = NewActivePage();
    ASSERT_EQ(page->Height(), 100);
    int expectedIndex = 0;
    for (const int width : {100, 50, 80}) {
        EXPECT_EQ(page->AddAdvToolBar(NewToolBar(width)), expectedIndex++);
    }
    // Each toolbar starts 3 pixels after the one before: 3 + 100 + 3 = 106, then 106 + 50 + 3 =
    // 159. The height of 94 is the page's 100 less a margin at top and bottom.
    EXPECT_EQ(Lefts(page), (std::vector<int>{3, 106, 159}));
    for (int i = 0; i < page->AdvToolBarCount(); ++i) {
        EXPECT_EQ(page->AdvToolBars(i)->Top(), 3);
        EXPECT_EQ(page->AdvToolBars(i)->Height(), 94);
        EXPECT_EQ(page->AdvToolBars(i)->Parent(), page);
        EXPECT_TRUE(page->AdvToolBars(i)->ParentStyler());
        EXPECT_TRUE(page->AdvToolBars(i)->PropertiesLoaded());
        EXPECT_TRUE(page->AdvToolBars(i)->ShowCaption());
        EXPECT_EQ(page->AdvToolBars(i)->CaptionPosition(), AdvToolBar::cpBottom);
    }
}

// The hidden toolbar is still given the place at 106, but adds neither its width nor a margin, so
// the next one lands on 106 as well. A width of 0 has the same effect on a visible toolbar.
TEST_F(AdvPage, AHiddenOrEmptyToolBarKeepsItsPlaceAndTakesNoRoom) {
    AdvToolBar::TAdvPage* const page = NewActivePage();
    AdvToolBar::TAdvToolBar* const first = NewToolBar(100);
    AdvToolBar::TAdvToolBar* const hidden = NewToolBar(50);
    AdvToolBar::TAdvToolBar* const last = NewToolBar(80);
    for (AdvToolBar::TAdvToolBar* const toolBar : {first, hidden, last}) {
        page->AddAdvToolBar(toolBar);
    }
    hidden->Hide();
    page->ArrangePageToolBars();
    EXPECT_EQ(Lefts(page), (std::vector<int>{3, 106, 106}));
    hidden->Show();
    hidden->SetWidth(0);
    page->ArrangePageToolBars();
    EXPECT_EQ(last->Left(), 106);
}

// A toolbar that resizes or moves itself (its items grew, a caption changed) takes the
// toolbars after it along: they stay side by side, 3 pixels apart.
TEST_F(AdvPage, AToolBarThatResizesOrMovesItselfKeepsTheRowSideBySide) {
    AdvToolBar::TAdvPage* const page = NewActivePage();
    for (const int width : {100, 50, 80}) {
        page->AddAdvToolBar(NewToolBar(width));
    }
    struct Case {
        const char* name;
        int index;
        TRect to;
        std::vector<int> lefts;
    };
    // The cases build on one another, so their order matters. Growing the first to 140 gives 3 +
    // 140 + 3 = 146 and 146 + 50 + 3 = 199; shrinking the middle one to 20 then gives 146 + 20 + 3
    // = 169; the last one, moved to (300, 40), is pulled back to 169 and to the top margin.
    const Case cases[] = {
        {"the first grows", 0, Bounds(3, 3, 140, 94), {3, 146, 199}},
        {"the middle one shrinks", 1, Bounds(146, 3, 20, 94), {3, 146, 169}},
        {"the last one moves away", 2, Bounds(300, 40, 80, 94), {3, 146, 169}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        page->AdvToolBars(c.index)->SetBoundsRect(c.to);
        EXPECT_EQ(Lefts(page), c.lefts);
        EXPECT_EQ(page->AdvToolBars(c.index)->Top(), 3);
    }
}

TEST_F(AdvPage, AnUpdateBracketOrAutoPositionOffHoldsTheLayout) {
    AdvToolBar::TAdvPage* const page = NewActivePage();
    page->AddAdvToolBar(NewToolBar(100));
    AdvToolBar::TAdvToolBar* const added = NewToolBar(50);
    added->SetLeft(300);

    // Brackets nest. The toolbar joins the page inside them but stays at 300 after the first
    // EndUpdate, and goes to 3 + 100 + 3 = 106 when the outer one closes.
    page->BeginUpdate();
    page->BeginUpdate();
    page->AddAdvToolBar(added);
    EXPECT_EQ(added->Left(), 300);
    page->EndUpdate();
    EXPECT_EQ(added->Left(), 300);
    page->EndUpdate();
    EXPECT_EQ(added->Left(), 106);

    page->SetAutoPosition(false);
    AdvToolBar::TAdvToolBar* const another = NewToolBar(40);
    another->SetLeft(400);
    page->AddAdvToolBar(another);
    EXPECT_EQ(another->Left(), 400);
    // Turning AutoPosition on lays the page out at once, without a call to ArrangePageToolBars:
    // 106 + 50 + 3 = 159.
    page->SetAutoPosition(true);
    EXPECT_EQ(another->Left(), 159);
}

// BeginUpdate on a hidden page leaves the count at 0, while the same call on the active page
// raises it to 1.
TEST_F(AdvPage, AHiddenPageIgnoresTheUpdateBracket) {
    AdvToolBar::TAdvPage* const page = NewActivePage();
    AdvToolBar::TAdvPage* const hidden = NewPage(pager_, "B");
    ASSERT_FALSE(hidden->Visible());
    hidden->BeginUpdate();
    EXPECT_EQ(hidden->UpdateCount(), 0);
    page->BeginUpdate();
    EXPECT_EQ(page->UpdateCount(), 1);
    page->EndUpdate();
}

TEST_F(AdvPage, TheToolBarListRefusesDuplicatesAndBadIndexes) {
    AdvToolBar::TAdvPage* const page = NewActivePage();
    AdvToolBar::TAdvToolBar* const a = NewToolBar(100);
    AdvToolBar::TAdvToolBar* const b = NewToolBar(50);
    page->AddAdvToolBar(a);
    page->AddAdvToolBar(b);
    // Both refusals answer -1 and leave the count at 2, so a caller can tell them from a real
    // index.
    EXPECT_EQ(page->AddAdvToolBar(a), -1);
    EXPECT_EQ(page->AddAdvToolBar(nullptr), -1);
    EXPECT_EQ(page->AdvToolBarCount(), 2);
    // The target lies past the end of the list, so the move is ignored and not clamped to the last
    // place.
    page->MoveAdvToolBar(0, 5);
    EXPECT_EQ(page->IndexOfAdvToolBar(a), 0);
    page->MoveAdvToolBar(0, 1);
    EXPECT_EQ(page->IndexOfAdvToolBar(a), 1);
    // A valid move lays the row out again: b goes to the margin and a to 3 + 50 + 3 = 56.
    EXPECT_EQ(b->Left(), 3);
    EXPECT_EQ(a->Left(), 56);

    // Removing takes the toolbar off the page but does not free it: its parent becomes null and
    // the same object can be inserted again.
    page->RemoveAdvToolBar(a);
    EXPECT_EQ(page->IndexOfAdvToolBar(a), -1);
    EXPECT_EQ(a->Parent(), nullptr);
    page->InsertAdvToolBar(0, a);
    EXPECT_EQ(page->IndexOfAdvToolBar(a), 0);
    EXPECT_EQ(a->Parent(), page);
    EXPECT_EQ(b->Left(), 106);
    EXPECT_EQ(page->GetFirstToolBar(false), a);
    a->Hide();
    // True skips hidden toolbars, so b is found although a is still first in the list.
    EXPECT_EQ(page->GetFirstToolBar(true), b);
}

// SetParent alone is enough to keep the list in step, both ways. The toolbar is also laid out on
// joining, as its left of 3 shows.
TEST_F(AdvPage, ToolBarsParentedDirectlyJoinAndLeaveTheList) {
    AdvToolBar::TAdvPage* const page = NewActivePage();
    AdvToolBar::TAdvToolBar* const toolBar = NewToolBar(60);
    toolBar->SetParent(page);
    EXPECT_EQ(page->IndexOfAdvToolBar(toolBar), 0);
    EXPECT_EQ(toolBar->Left(), 3);
    toolBar->SetParent(form_.get());
    EXPECT_EQ(page->AdvToolBarCount(), 0);
    EXPECT_EQ(toolBar->Parent(), form_.get());
}

// The page owns the toolbars it creates, unlike those from NewToolBar, which belong to the form.
// The new toolbar is laid out straight away, hence a height of 94 on a page of 100, and it uses
// the pager's styler.
TEST_F(AdvPage, CreateAdvToolBarMakesAnUntitledRibbonToolBar) {
    AdvToolBar::TAdvPage* const page = NewActivePage();
    AdvToolBar::TAdvToolBar* const toolBar = page->CreateAdvToolBar();
    EXPECT_EQ(toolBar->Owner(), page);
    EXPECT_EQ(toolBar->Caption(), QStringLiteral("Untitled"));
    EXPECT_EQ(toolBar->Width(), 120);
    EXPECT_EQ(toolBar->Height(), 94) << "placed on the page";
    EXPECT_FALSE(toolBar->AutoSize());
    EXPECT_FALSE(toolBar->ShowRightHandle());
    EXPECT_TRUE(toolBar->ShowCaption());
    EXPECT_EQ(toolBar->CaptionPosition(), AdvToolBar::cpBottom);
    EXPECT_EQ(toolBar->CaptionAlignment(), taCenter);
    EXPECT_TRUE(toolBar->ParentStyler());
    EXPECT_TRUE(toolBar->PropertiesLoaded());
    EXPECT_EQ(toolBar->CurrentToolBarStyler(), pager_->CurrentToolBarStyler());
}

TEST_F(AdvPage, AWidthChangeKeepsTheOldWidth) {
    AdvToolBar::TAdvPage* const page = NewActivePage();
    const int width = page->Width();
    // The page is 8 pixels narrower than its pager, so 500 gives 492. OldWidth then holds the
    // width from before this call.
    pager_->SetBounds(0, 0, 500, 158);
    EXPECT_EQ(page->OldWidth(), width);
    EXPECT_EQ(page->Width(), 492);
    // Only the height differs here. Storing the width on this call too would replace the old value
    // with 492.
    pager_->SetBounds(0, 0, 500, 170);
    EXPECT_EQ(page->OldWidth(), width) << "a height change keeps it";
}

TEST_F(AdvPage, LoadedListsTheToolBarsByLeftEqualLeftsInChildOrder) {
    form_->BeginLoading();
    auto* const pager = new AdvToolBar::TAdvToolBarPager(form_.get());
    pager->SetParent(form_.get());
    auto* const page = new AdvToolBar::TAdvPage(form_.get());
    page->SetAdvToolBarPager(pager);
    std::vector<AdvToolBar::TAdvToolBar*> toolBars;
    // Two toolbars share the left of 10, so the sort done on loading must be stable: the second
    // child stays ahead of the fourth. The lefts serve just for ordering and are then replaced by
    // the usual row, 40 + 3 = 43 pixels apart.
    for (const int left : {200, 10, 100, 10}) {
        AdvToolBar::TAdvToolBar* const toolBar = NewToolBar(40);
        toolBar->SetLeft(left);
        toolBar->SetParent(page);
        toolBars.push_back(toolBar);
    }
    form_->EndLoading();
    ASSERT_EQ(page->AdvToolBarCount(), 4);
    EXPECT_EQ(page->AdvToolBars(0), toolBars[1]);
    EXPECT_EQ(page->AdvToolBars(1), toolBars[3]);
    EXPECT_EQ(page->AdvToolBars(2), toolBars[2]);
    EXPECT_EQ(page->AdvToolBars(3), toolBars[0]);
    EXPECT_EQ(Lefts(page), (std::vector<int>{3, 46, 89, 132}));
}

TEST_F(AdvPage, TabPropertiesWithoutAPagerAreStored) {
    AdvToolBar::TAdvPage page(form_.get());
    page.SetCaption(QStringLiteral("Home"));
    page.SetWideCaption(QStringLiteral("Wide"));
    page.SetTabVisible(false);
    page.SetTabEnabled(false);
    page.SetImageIndex(3);
    // The index is a place in a pager's list. With no pager there is no such place, so it stays at
    // -1 while the other tab properties keep what they were given.
    page.SetPageIndex(2);
    page.SetTabLeft(17);
    EXPECT_EQ(page.Caption(), QStringLiteral("Home"));
    EXPECT_EQ(page.WideCaption(), QStringLiteral("Wide"));
    EXPECT_FALSE(page.TabVisible());
    EXPECT_FALSE(page.TabEnabled());
    EXPECT_EQ(page.ImageIndex(), 3);
    EXPECT_EQ(page.PageIndex(), -1);
    EXPECT_EQ(page.TabLeft(), 17);
    EXPECT_FALSE(page.IsInTabGroup());
    // Without a pager no tab margins are added, so the tab is as wide as its text part.
    page.SetTabClientWidth(30);
    EXPECT_EQ(page.TabWidth(), 30);
}

TEST_F(AdvPage, PageIndexMovesThePageInItsPager) {
    pager_ = NewPager();
    AdvToolBar::TAdvPage* const a = NewPage(pager_, "A");
    AdvToolBar::TAdvPage* const b = NewPage(pager_, "B");
    b->SetPageIndex(0);
    EXPECT_EQ(b->PageIndex(), 0);
    EXPECT_EQ(a->PageIndex(), 1);
    // Two pages have the indexes 0 and 1, so 2 is refused and b stays where it was.
    b->SetPageIndex(2);
    EXPECT_EQ(b->PageIndex(), 0) << "out of range";
    a->SetTabClientWidth(40);
    EXPECT_EQ(a->TabWidth(), 48) << "with the current tab margins";
}

TEST_F(AdvPage, APageInATabGroupMeasuresWithTheGroupMargins) {
    pager_ = NewPager();
    AdvToolBar::TAdvPage* const a = NewPage(pager_, "A");
    AdvToolBar::TAdvPage* const b = NewPage(pager_, "B");
    AdvToolBar::TTabGroupItem* const group = pager_->TabGroups()->Add();
    // Start and end are both inclusive, so equal values make a group of one tab: page 1 is in it
    // and page 0 is not.
    group->SetTabIndexStart(1);
    group->SetTabIndexEnd(1);
    group->SetTabCurrentExtraXMargin(5);
    EXPECT_FALSE(a->IsInTabGroup());
    EXPECT_TRUE(b->IsInTabGroup());
    EXPECT_EQ(pager_->TabGroupOfPage(1), 0);
    EXPECT_EQ(pager_->TabGroupOfPage(2), -1) << "not a page";
    b->SetTabClientWidth(40);
    // The text part of 40, a margin of 4 on either side, and the group's extra 5 on either side:
    // 58, against 48 for a page outside a group.
    EXPECT_EQ(b->TabWidth(), 40 + 4 + 4 + 2 * 5);
}

// ---- freeing ----

TEST_F(AdvPage, FreeingThePagerBeforeItsPages) {
    pager_ = NewPager();
    AdvToolBar::TAdvPage* const page = NewPage(pager_, "A");
    page->CreateAdvToolBar();
    pager_->SetActivePageIndex(0);
    delete pager_;
    EXPECT_EQ(form_->FindComponent(QString()), nullptr);
    // The form goes after the pager, so what it still owns is destroyed with the pager already
    // gone. The test passes if no destructor reaches back to the pager.
    form_.reset();
}

TEST_F(AdvPage, FreeingThePagesBeforeThePager) {
    pager_ = NewPager();
    AdvToolBar::TAdvPage* const a = NewPage(pager_, "A");
    AdvToolBar::TAdvPage* const b = NewPage(pager_, "B");
    a->CreateAdvToolBar();
    pager_->SetActivePageIndex(0);
    // The page being freed is the active one, so the pager has to drop it from its list and choose
    // another: first b, then null once no page is left.
    delete a;
    EXPECT_EQ(pager_->AdvPageCount(), 1);
    EXPECT_EQ(pager_->ActivePage(), b);
    delete b;
    EXPECT_EQ(pager_->AdvPageCount(), 0);
    EXPECT_EQ(pager_->ActivePage(), nullptr);
    delete pager_;
}

// Ownership forms a chain here: the pager owns the page from AddAdvPage, and the page owns its
// toolbar. The test frees the form and leaves the rest to that chain, without deleting page or
// toolbar itself.
TEST_F(AdvPage, APageThePagerOwnsGoesWithIt) {
    pager_ = NewPager();
    const int index = pager_->AddAdvPage(QStringLiteral("x"));
    AdvToolBar::TAdvPage* const page = pager_->AdvPages(index);
    EXPECT_EQ(page->Owner(), pager_);
    EXPECT_EQ(page->Caption(), QStringLiteral("x"));
    page->CreateAdvToolBar();
    pager_->SetActivePageIndex(index);
    form_.reset();
}

TEST_F(AdvPage, FreeingAListedToolBar) {
    AdvToolBar::TAdvPage* const page = NewActivePage();
    AdvToolBar::TAdvToolBar* const first = NewToolBar(100);
    AdvToolBar::TAdvToolBar* const second = NewToolBar(50);
    page->AddAdvToolBar(first);
    page->AddAdvToolBar(second);
    // The page must drop a freed toolbar from its list by itself, or the arranging below would use
    // a dead pointer. The place is checked after an explicit arrange, which brings the second
    // toolbar from 106 to 3.
    delete first;
    EXPECT_EQ(page->AdvToolBarCount(), 1);
    EXPECT_EQ(page->AdvToolBars(0), second);
    page->ArrangePageToolBars();
    EXPECT_EQ(second->Left(), 3);
}

}  // namespace
