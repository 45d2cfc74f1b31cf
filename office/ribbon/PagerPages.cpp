// The pager's page list and the change of the active page.
#include "office/ribbon/AdvPage.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/TabGroups.h"
#include "platform/ui/WindowPaint.h"

namespace AdvToolBar {

// Keeps the ordered list of pages and decides which one is shown. Two fields carry the state:
// activePageIndex_ is a position in the list, and shownPage_ is the page ChangeActivePage last
// made visible. Adding leaves the index alone, while removing or moving a page can make it point
// at another page, so both then go through SetActivePageIndex to set it right. That method wraps
// ChangeActivePage, which asks OnChanging, swaps the pages and raises OnChange, and adds the
// strip's repaint and OnTabChanged.
int TAdvToolBarPager::AddAdvPage(TAdvPage* AdvPage) {
    // A page already in the list keeps its place, and the steps below simply run again for it.
    int index = IndexOfPage(AdvPage);
    if (index < 0) {
        index = advPages_->Add(AdvPage);
    }
    if (AdvPage->Parent() != this) {
        AdvPage->SetParent(this);
    }
    AdvPage->advToolBarPager_ = this;
    AlignPage(AdvPage);
    if (index != activePageIndex_) {
        AdvPage->Hide();
    }
    InvalidateTabStrip();
    // Brings the active page back above the one just added.
    if (TAdvPage* const active = ActivePage()) {
        active->BringToFront();
    }
    UpdateTabs();
    RepackTabs();
    ResetTabScroller();
    return index;
}

int TAdvToolBarPager::AddAdvPage(const String& PageCaption) {
    auto* const page = new TAdvPage(this);
    // Set before the page is added, so the tab update in AddAdvPage already works with the
    // caption.
    page->SetCaption(PageCaption);
    return AddAdvPage(page);
}

void TAdvToolBarPager::RemoveAdvPage(TAdvPage* AdvPage) {
    const int index = IndexOfPage(AdvPage);
    if (index < 0) {
        return;
    }
    if (HasState(csDestroying)) {
        // Freed with its owner: the other pages' toolbars may be gone already, so no page is
        // shown in its place and no event reaches a form that is being taken apart.
        ForgetAdvPage(index);
        if (index == activePageIndex_) {
            activePageIndex_ = -1;
        } else if (index < activePageIndex_) {
            --activePageIndex_;
        }
        return;
    }
    // The successor is chosen while the removed page is still listed, since SelectNextPage counts
    // from its index. If no other page is usable, the index stays as it is.
    if (index == activePageIndex_) {
        SelectNextPage(true);
    }
    // Counted after the removal: the page shown now (the one chosen above when the removed
    // page was active) moves one place down when it lies behind the removed page.
    int restore = activePageIndex_;
    // With pages A B C D and B active, removing B first selects C at 2; C then moves to 1, so
    // restore is 1.
    if (index < activePageIndex_) {
        --restore;
    }
    ForgetAdvPage(index);
    // If the index shifted, the same page is hidden and shown again and the change events fire. If
    // it did not, only the tab strip is repainted.
    SetActivePageIndex(restore);
}

// Unlinks the page without freeing it. The page is still written to after Delete, so the list must
// not free its items.
void TAdvToolBarPager::ForgetAdvPage(int Index) {
    TAdvPage* const page = AdvPages(Index);
    advPages_->Delete(Index);
    page->advToolBarPager_ = nullptr;
    // Keeps ChangeActivePage from later hiding a page that has left the pager.
    if (shownPage_ == page) {
        shownPage_ = nullptr;
    }
}

void TAdvToolBarPager::MoveAdvPage(int CurIndex, int NewIndex) {
    const int count = AdvPageCount();
    if (CurIndex < 0 || CurIndex >= count || NewIndex < 0 || NewIndex >= count) {
        return;
    }
    // Held as a pointer, because after the move the old index may name another page. With A B C
    // and A active, moving 0 to 2 gives B C A, and SetActivePage finds A at 2.
    TAdvPage* const active = ActivePage();
    advPages_->Move(CurIndex, NewIndex);
    SetActivePage(active);
    UpdateTabScroller();
    RepackTabs();
}

int TAdvToolBarPager::IndexOfPage(const TAdvPage* AdvPage) const {
    // The cast only satisfies the list's parameter type. A negative result means the page is not
    // listed.
    return advPages_->IndexOf(const_cast<TAdvPage*>(AdvPage));
}

int TAdvToolBarPager::AdvPageCount() const {
    return advPages_->Count();
}

// Does no range check of its own; the methods here bring the index into range first.
TAdvPage* TAdvToolBarPager::AdvPages(int Index) const {
    return static_cast<TAdvPage*>(advPages_->GetItemsEx(Index));
}

void TAdvToolBarPager::GetChildren(const TGetChildProc& Proc, TComponent* Root) const {
    for (int i = 0; i < AdvPageCount(); ++i) {
        Proc(AdvPages(i));
    }
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* const control = Controls(i);
        // Pages were already passed on in list order above, so they are left out here, as are
        // controls whose owner is not Root.
        if (control->Owner() == Root && advPages_->IndexOf(control) < 0) {
            Proc(control);
        }
    }
}

TAdvPage* TAdvToolBarPager::ActivePage() const {
    // The index can lie past the end after a removal, so both bounds are tested.
    if (activePageIndex_ < 0 || activePageIndex_ >= AdvPageCount()) {
        return nullptr;
    }
    return AdvPages(activePageIndex_);
}

void TAdvToolBarPager::SetActivePage(TAdvPage* Value) {
    const int index = IndexOfPage(Value);
    if (Value != nullptr && index >= 0) {
        SetActivePageIndex(index);
    }
}

void TAdvToolBarPager::SetActivePageIndex(int Value) {
    // Read first, because ChangeActivePage overwrites the index.
    const int old = activePageIndex_;
    ChangeActivePage(Value);
    InvalidateTabStrip();
    if (Value != old && OnTabChanged) {
        OnTabChanged(this);
    }
}

void TAdvToolBarPager::ChangeActivePage(int Index) {
    if (Index < 0 || Index >= AdvPageCount() || Index == activePageIndex_) {
        return;
    }
    bool allowChange = true;
    if (OnChanging) {
        // The handler receives allowChange by reference and can refuse by clearing it.
        OnChanging(this, activePageIndex_, Index, allowChange);
    }
    if (!allowChange) {
        // The list may have moved under the page shown: the index follows it.
        const int shownIndex = IndexOfPage(shownPage_);
        // If A leaves A B C while C is shown, the index is still 2 but C now stands at 1; a
        // refusal here sets the index to 1.
        if (shownPage_ != nullptr && shownIndex >= 0) {
            activePageIndex_ = shownIndex;
        }
        return;
    }
    // The page to hide is the one shown, wherever a list change has moved it.
    TAdvPage* const oldPage =
        shownPage_ != nullptr && IndexOfPage(shownPage_) >= 0 ? shownPage_ : ActivePage();
    if (oldPage != nullptr) {
        oldPage->HideCompactWindows();
        oldPage->Hide();
        if (!expanded_) {
            FreeMinimizedRibbonWindow();
        }
    }
    // Index and shownPage_ are set together before Show, so code that runs during it already sees
    // the new page as active.
    activePageIndex_ = Index;
    shownPage_ = AdvPages(Index);
    shownPage_->Show();
    shownPage_->BringToFront();
    if (OnChange) {
        OnChange(this);
    }
}

bool TAdvToolBarPager::PageUsable(int Index) const {
    const TAdvPage* const page = AdvPages(Index);
    return page->TabVisible() && page->TabEnabled();
}

void TAdvToolBarPager::SelectNextPage(bool GoForward) {
    if (activePageIndex_ < 0) {
        return;
    }
    const int count = AdvPageCount();
    int index = activePageIndex_;
    // One step for each other page, wrapping at the ends: with four pages and 3 active, going
    // forward tries 0, 1, 2.
    for (int step = 0; step < count - 1; ++step) {
        index = GoForward ? (index + 1 >= count ? 0 : index + 1)
                          : (index - 1 < 0 ? count - 1 : index - 1);
        if (index != activePageIndex_ && index < count && PageUsable(index)) {
            SetActivePageIndex(index);
            return;
        }
    }
}

TAdvPage* TAdvToolBarPager::FindNextPage(TAdvPage* CurPage, bool GoForward,
                                         bool CheckTabVisible) const {
    // A null CurPage starts at -1, so the first page tried is 0 going forward and the last one
    // going back. A page from elsewhere gives null.
    const int start = IndexOfPage(CurPage);
    if (CurPage != nullptr && start < 0) {
        return nullptr;
    }
    const int count = AdvPageCount();
    int index = start;
    for (int step = 0; step < count - 1; ++step) {
        index = GoForward ? (index + 1 >= count ? 0 : index + 1)
                          : (index - 1 < 0 ? count - 1 : index - 1);
        // Unlike PageUsable, this ignores whether the tab is enabled, and the active page is not
        // changed.
        if (!CheckTabVisible || AdvPages(index)->TabVisible()) {
            return AdvPages(index);
        }
    }
    return nullptr;
}

void TAdvToolBarPager::NextActivePage() {
    // Stops at the last page instead of wrapping as SelectNextPage does.
    for (int index = activePageIndex_ + 1; index < AdvPageCount(); ++index) {
        if (PageUsable(index)) {
            SetActivePageIndex(index);
            return;
        }
    }
}

void TAdvToolBarPager::PrevActivePage() {
    // An index past the end is pulled back first: with 3 pages and index 5 the search starts at 2.
    for (int index = std::min(activePageIndex_, AdvPageCount()) - 1; index >= 0; --index) {
        if (PageUsable(index)) {
            SetActivePageIndex(index);
            return;
        }
    }
}

int TAdvToolBarPager::TabGroupOfPage(int PageIndex) const {
    if (PageIndex < 0 || PageIndex >= AdvPageCount()) {
        return -1;
    }
    for (int group = 0; group < tabGroups_->Count(); ++group) {
        const TTabGroupItem* const item = tabGroups_->Items(group);
        // Both ends belong to the group, and where groups overlap the first one wins.
        if (item->TabIndexStart() <= PageIndex && PageIndex <= item->TabIndexEnd()) {
            return group;
        }
    }
    return -1;
}

int TAdvToolBarPager::TabGroupExtraMargin(int Group) const {
    return tabGroups_->Items(Group)->TabCurrentExtraXMargin();
}

void TAdvToolBarPager::InvalidateTabStrip() {
    // InvalidateRect with a null window would repaint every window on the screen, so nothing is
    // done before the handle exists.
    if (HandleAllocated()) {
        const TRect strip = GetTabStripRect();
        InvalidateRect(Handle(), &strip, true);
    }
}

}  // namespace AdvToolBar
