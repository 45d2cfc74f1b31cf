// TAdvSmoothTabPager's model: the page list, the change of the active page, appending,
// removing and moving pages, settings and the parent rule.
#include "smooth/AdvSmoothTabPager.h"

#include "gdiplus/ComponentVersion.h"
#include "platform/core/Exception.h"
#include "platform/graphics/Bitmap.h"
#include "platform/ui/WindowPaint.h"

// Holds the list of pages and the index of the active one, and keeps the two consistent through
// every change. Selection runs through ChangeActivePage, which asks OnChanging, hides the old
// page, shows the new one and reports OnChange. Adding, removing and moving pages alter the list
// first and then settle the index. Setters that affect the layout drop the cached measures before
// placing the pages, because the page rectangle depends on the strip's thickness.
TAdvSmoothTabPager::TAdvSmoothTabPager(TComponent* AOwner)
    : TCustomControl(AOwner),
      tabSettings_(std::make_unique<TAdvSmoothTabSettings>()),
      fill_(std::make_unique<TGDIPFill>()),
      measure_(std::make_unique<TBitmap>(1, 1)) {
    SetControlStyle(ControlStyle() | csAcceptsControls);
    SetBounds(Left(), Top(), 500, 250);
    SetTabStop(true);
    fill_->OnChange = [this](TObject*) { Invalidate(); };
    // The order matters: LayoutPages may read caption lengths, so the old ones have to be dropped
    // first.
    tabSettings_->OnChange = [this](TObject*) {
        TabsChanged();
        LayoutPages();
        Invalidate();
        RepaintActivePage();
    };
}

TAdvSmoothTabPager::~TAdvSmoothTabPager() {
    // Pages can outlive this body; with pager_ cleared, their destructors do not call back into a
    // pager that is gone.
    for (int i = 0; i < pages_.Count(); ++i)
        Page(i)->pager_ = nullptr;
    pages_.Clear();
}

TAdvSmoothTabPage* TAdvSmoothTabPager::Page(int Index) const {
    return static_cast<TAdvSmoothTabPage*>(pages_.GetItemsEx(Index));
}

TAdvSmoothTabPage* TAdvSmoothTabPager::AdvSmoothTabPages(int Index) const {
    return Page(Index);
}

int TAdvSmoothTabPager::IndexOfPage(const TAdvSmoothTabPage* SmoothTab) const {
    return pages_.IndexOf(const_cast<TAdvSmoothTabPage*>(SmoothTab));
}

String TAdvSmoothTabPager::Version() const {
    return PackedVersionText(std::uint32_t(GetVersionNr()));
}

TAdvSmoothTabPage* TAdvSmoothTabPager::ActivePage() const {
    return ValidIndex(activePageIndex_) ? Page(activePageIndex_) : nullptr;
}

// Unlike SetActivePageIndex, this does not even repaint when the page is not in the list.
void TAdvSmoothTabPager::SetActivePage(TAdvSmoothTabPage* Value) {
    const int index = IndexOfPage(Value);
    if (Value != nullptr && index >= 0)
        SetActivePageIndex(index);
}

void TAdvSmoothTabPager::SetActivePageIndex(int Value) {
    // A change repaints the two tabs that changed; otherwise the whole pager is repainted.
    if (!ChangeActivePage(Value))
        Invalidate();
}

bool TAdvSmoothTabPager::ChangeActivePage(int Index) {
    if (!ValidIndex(Index) || Index == activePageIndex_)
        return false;
    bool allow = true;
    // The handler can refuse the change by clearing allow, before anything has been touched. It is
    // not asked until propertiesLoaded_ is set.
    if (OnChanging && propertiesLoaded_ && !HasState(csDestroying))
        OnChanging(this, activePageIndex_, Index, allow);
    if (!allow)
        return false;
    // Both are read before the index changes, since StripThickness follows the active tab.
    const int previous = activePageIndex_;
    const int thickness = StripThickness();
    if (ValidIndex(activePageIndex_)) {
        TAdvSmoothTabPage* const old = Page(activePageIndex_);
        // OnHide runs while the active index still names the old page.
        old->SetVisible(false);
        if (old->OnHide)
            old->OnHide(old);
    }
    activePageIndex_ = Index;
    TabsChanged();  // the strip takes the thickness of the active tab
    // The thickness differs between tabs when captions run across the strip without a fixed width:
    // going from a caption of 60 to one of 90 widens the strip by 30.
    if (StripThickness() == thickness) {
        InvalidateTab(previous);
        InvalidateTab(Index);
    } else {
        Invalidate();  // every tab moved
    }
    TAdvSmoothTabPage* const page = Page(Index);
    page->SetVisible(true);  // the page raises OnShow once it is showing
    page->BringToFront();
    if (OnChange && !HasState(csDestroying | csLoading))
        OnChange(this);
    return true;
}

int TAdvSmoothTabPager::AddAdvSmoothTabPage(TAdvSmoothTabPage* SmoothTab) {
    int index = IndexOfPage(SmoothTab);
    // Listed before SetParent on purpose. A page still in another pager is moved by its SetParent,
    // which calls this method again; the inner call finds the page here and does not add it twice.
    if (index < 0)
        index = pages_.Add(SmoothTab);
    if (SmoothTab->Parent() != this)
        SmoothTab->SetParent(this);
    SmoothTab->pager_ = this;
    TabsChanged();
    SmoothTab->SetBoundsRect(PageRect());
    // Adding does not select: even the first page stays hidden while the active index is -1.
    if (index != activePageIndex_)
        SmoothTab->SetVisible(false);
    InvalidateBand();
    if (TAdvSmoothTabPage* const active = ActivePage()) {
        // The active page is raised again so that the added one does not cover it.
        active->BringToFront();
        active->Invalidate();
    }
    return index;
}

int TAdvSmoothTabPager::AddAdvSmoothTabPage(const String& PageCaption) {
    // The pager is the new page's owner and so frees it.
    auto* page = new TAdvSmoothTabPage(this);
    page->SetCaption(PageCaption);
    return AddAdvSmoothTabPage(page);
}

void TAdvSmoothTabPager::RemoveAdvSmoothTabPage(TAdvSmoothTabPage* SmoothTab) {
    const int index = IndexOfPage(SmoothTab);
    if (index < 0)
        return;
    // Worked out before SelectNextPage can change the active index. With the page at 2 active,
    // removing the one at 0 gives 1, the same page's new place.
    const int select = index < activePageIndex_ ? activePageIndex_ - 1 : activePageIndex_;
    if (index == activePageIndex_)
        SelectNextPage(true);
    // If no other tab could be selected, or OnChanging refused, this is still the page being
    // removed. The active index then becomes -1, and the selection below tries the page now
    // standing at that place.
    TAdvSmoothTabPage* const shown = ActivePage();
    pages_.Delete(index);
    SmoothTab->pager_ = nullptr;
    // The active index names the shown page's new place (or none), without events, so that
    // the selection below changes nothing that did not change.
    activePageIndex_ = IndexOfPage(shown);
    TabsChanged();
    // When the last page was active and the selection wrapped to the first, select lies past the
    // end and is ignored, so the first page stays active.
    SetActivePageIndex(select);
    InvalidateBand();
    RepaintActivePage();
}

void TAdvSmoothTabPager::MoveAdvSmoothTabPage(int CurIndex, int NewIndex) {
    if (!ValidIndex(CurIndex) || !ValidIndex(NewIndex))
        return;
    // Remembered by pointer, because after the move the old index may name another page.
    TAdvSmoothTabPage* const active = ActivePage();
    pages_.Move(CurIndex, NewIndex);
    TabsChanged();
    // If the page's index changed, this runs the full change sequence with its events. Moving the
    // active page from 0 to 2 reports a change from 0 to 2.
    SetActivePage(active);
    if (OnTabMoved)
        OnTabMoved(this, CurIndex, NewIndex);
}

TAdvSmoothTabPage* TAdvSmoothTabPager::FindNextPage(TAdvSmoothTabPage* CurPage, bool GoForward,
                                                    bool CheckTabVisible) const {
    const int count = pages_.Count();
    if (count == 0)
        return nullptr;
    int index = IndexOfPage(CurPage);
    // A start page that is null or not listed gives the first or last page, without looking at its
    // tab's visibility.
    if (CurPage == nullptr || index < 0)
        return Page(GoForward ? 0 : count - 1);
    for (int step = 0; step < count; ++step) {
        // Adding count - 1 steps back without going negative: from 0 of 3 pages, (0 + 3 - 1) % 3 =
        // 2. The last step returns to the start page, so a sole visible page finds itself.
        index = GoForward ? (index + 1) % count : (index + count - 1) % count;
        if (!CheckTabVisible || Page(index)->TabVisible())
            return Page(index);
    }
    return nullptr;
}

// Tabs that are hidden or disabled are passed over. Only the first suitable page is tried; if
// OnChanging refuses it, the active page stays. Nothing happens without an active page.
void TAdvSmoothTabPager::SelectNextPage(bool GoForward) {
    if (!ValidIndex(activePageIndex_))
        return;
    const int count = pages_.Count();
    int index = activePageIndex_;
    for (int step = 0; step < count; ++step) {
        index = GoForward ? (index + 1) % count : (index + count - 1) % count;
        const TAdvSmoothTabPage* const page = Page(index);
        if (index != activePageIndex_ && page->TabVisible() && page->TabEnabled()) {
            SetActivePageIndex(index);
            return;
        }
    }
}

void TAdvSmoothTabPager::SetParent(TWinControl* AParent) {
    // Only a pager as the direct parent is refused; one inside another pager's page is accepted.
    if (dynamic_cast<TAdvSmoothTabPager*>(AParent) != nullptr)
        throw Exception(QStringLiteral("Invalid Parent"));
    TCustomControl::SetParent(AParent);
    // While loading, Loaded sets the flag instead, so OnChanging stays quiet until the stored
    // properties are in.
    if (AParent != nullptr && !HasState(csDesigning | csLoading) && !propertiesLoaded_)
        Init();
}

void TAdvSmoothTabPager::Loaded() {
    TCustomControl::Loaded();
    propertiesLoaded_ = true;
}

void TAdvSmoothTabPager::SetFill(TGDIPFill* Value) {
    if (Value != fill_.get())
        fill_->Assign(Value);
    Invalidate();
}

void TAdvSmoothTabPager::SetPageMargin(int Value) {
    pageMargin_ = Value;
    TabsChanged();
    Perform(CM_CHANGED, 0, LPARAM(this));
}

void TAdvSmoothTabPager::SetShowFocus(bool Value) {
    showFocus_ = Value;
    Perform(CM_CHANGED, 0, LPARAM(this));
}

void TAdvSmoothTabPager::SetTabPosition(TAdvSmoothTabPosition Value) {
    tabPosition_ = Value;
    // A new side can turn captions across the strip, changing its thickness from the tab height to
    // a caption length, so measures go first and the pages are placed again.
    TabsChanged();
    LayoutPages();
    Invalidate();
    RepaintActivePage();
}

void TAdvSmoothTabPager::SetTabTextOrientation(TAdvSmoothTabTextOrientation Value) {
    tabTextOrientation_ = Value;
    TabsChanged();
    LayoutPages();
    Invalidate();
    RepaintActivePage();
}

void TAdvSmoothTabPager::SetTransparent(bool Value) {
    if (transparent_ == Value)
        return;
    transparent_ = Value;
    Invalidate();
    // Pages paint what lies beneath them only in a transparent pager, so the visible one has to be
    // redrawn as well.
    RepaintActivePage();
}

void TAdvSmoothTabPager::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    TCustomControl::SetBounds(ALeft, ATop, AWidth, AHeight);
}

void TAdvSmoothTabPager::Resize() {
    TCustomControl::Resize();
    LayoutPages();
}

void TAdvSmoothTabPager::AlignControls(TControl* AControl, TRect& Rect) {
    // Pages take their places before the base class aligns the controls.
    LayoutPages();
    TCustomControl::AlignControls(AControl, Rect);
}

void TAdvSmoothTabPager::LayoutPages() {
    // One rectangle serves all pages, hidden ones included, as it depends on the active tab and
    // not on the page.
    const TRect page = PageRect();
    for (int i = 0; i < pages_.Count(); ++i)
        Page(i)->SetBoundsRect(page);
}

// Only marks the lengths as stale; CaptionLength measures again on demand, and repainting is left
// to the callers.
void TAdvSmoothTabPager::TabsChanged() {
    lengthsValid_ = false;
}

void TAdvSmoothTabPager::InvalidateBand() {
    // Only the strip: repainting the whole pager would repaint every page window and what
    // they hold, though nothing there depends on the tabs' states.
    if (!HandleAllocated() || HasState(csDestroying))
        return;
    const TRect band = TabBand();
    InvalidateRect(Handle(), &band, false);
}

void TAdvSmoothTabPager::RepaintActivePage() {
    if (TAdvSmoothTabPage* const active = ActivePage())
        active->Invalidate();
}
