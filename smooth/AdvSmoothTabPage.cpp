// TAdvSmoothTabPage: one page of a smooth tab pager: its tab settings, membership in a pager
// and the parent rules, OnShow when it becomes showing.
#include "platform/core/Exception.h"
#include "smooth/AdvSmoothTabPager.h"
#include "smooth/SmoothParentPaint.h"

// Keeps one page in step with the pager that lists it. Changes to the tab's look, caption or state
// go through TabChanged, which makes the pager measure its captions again and repaints the page.
// Membership lives in two places, the pager's list and pager_ here, and SetAdvSmoothTabPager
// changes both in a fixed order: leave, set the parent, join. SetParent turns a request to sit in
// another pager, or on another page, into such a move.
TAdvSmoothTabPage::TAdvSmoothTabPage(TComponent* AOwner)
    : TCustomControl(AOwner),
      tabAppearance_(std::make_unique<TAdvSmoothTabAppearance>()),
      pageAppearance_(std::make_unique<TGDIPFill>()) {
    SetControlStyle(ControlStyle() | csAcceptsControls);
    tabAppearance_->OnChange = [this](TObject*) { TabChanged(); };
    // The page fill has no effect on the tab's size, so repainting the page is enough.
    pageAppearance_->OnChange = [this](TObject*) { Invalidate(); };
}

// The pager's list holds plain pointers, so the page must leave it before it goes; if it was
// active, the pager tries to select another page first.
TAdvSmoothTabPage::~TAdvSmoothTabPage() {
    if (pager_ != nullptr)
        pager_->RemoveAdvSmoothTabPage(this);
}

void TAdvSmoothTabPage::TabChanged() {
    if (pager_ != nullptr)
        pager_->TabsChanged();
    Invalidate();
}

void TAdvSmoothTabPage::Assign(TPersistent* Source) {
    auto* other = dynamic_cast<TAdvSmoothTabPage*>(Source);
    if (other == nullptr) {
        TCustomControl::Assign(Source);
        return;
    }
    // Only the two appearances are taken over; caption, tab state and pager membership stay as
    // they are.
    tabAppearance_->Assign(other->tabAppearance_.get());
    pageAppearance_->Assign(other->pageAppearance_.get());
}

void TAdvSmoothTabPage::SetTabAppearance(TAdvSmoothTabAppearance* Value) {
    // The values go into the page's own object, so the pointer passed in is not kept and the
    // OnChange hook stays in place.
    if (Value != tabAppearance_.get())
        tabAppearance_->Assign(Value);
}

void TAdvSmoothTabPage::SetPageAppearance(TGDIPFill* Value) {
    if (Value != pageAppearance_.get())
        pageAppearance_->Assign(Value);
}

void TAdvSmoothTabPage::SetTabVisible(bool Value) {
    if (tabVisible_ == Value)
        return;
    tabVisible_ = Value;
    if (pager_ != nullptr)
        pager_->RepaintActivePage();
    TabChanged();
}

void TAdvSmoothTabPage::SetTabEnabled(bool Value) {
    if (tabEnabled_ == Value)
        return;
    tabEnabled_ = Value;
    TabChanged();
}

void TAdvSmoothTabPage::SetImageIndex(int Value) {
    // The index plays no part in the tab measures, so the cached lengths stay and a repaint is
    // enough.
    imageIndex_ = Value;
    if (pager_ != nullptr)
        pager_->Invalidate();
}

int TAdvSmoothTabPage::PageIndex() const {
    return pager_ != nullptr ? pager_->IndexOfPage(this) : -1;
}

void TAdvSmoothTabPage::SetPageIndex(int Value) {
    // A detached page or an index outside the list is ignored without an exception.
    if (pager_ == nullptr || Value < 0 || Value >= pager_->AdvSmoothTabPageCount())
        return;
    pager_->MoveAdvSmoothTabPage(PageIndex(), Value);
    TabChanged();
}

void TAdvSmoothTabPage::SetAdvSmoothTabPager(TAdvSmoothTabPager* Value) {
    if (Value == pager_)
        return;
    // Removal clears pager_, so the SetParent call below takes its plain branch and does not start
    // another move.
    if (pager_ != nullptr)
        pager_->RemoveAdvSmoothTabPage(this);
    SetParent(Value);
    if (Value == nullptr)
        return;
    Value->AddAdvSmoothTabPage(this);
    // A page added at run time looks like the one before it.
    const int count = Value->AdvSmoothTabPageCount();
    // The page was appended at count - 1, so its predecessor is at count - 2. A page coming from
    // another pager loses its own looks here too; one being loaded keeps them.
    if (!HasState(csLoading) && count >= 2) {
        const TAdvSmoothTabPage* previous = Value->AdvSmoothTabPages(count - 2);
        tabAppearance_->Assign(previous->tabAppearance_.get());
        pageAppearance_->Assign(previous->pageAppearance_.get());
    }
}

void TAdvSmoothTabPage::SetParent(TWinControl* AParent) {
    auto* pager = dynamic_cast<TAdvSmoothTabPager*>(AParent);
    auto* page = dynamic_cast<TAdvSmoothTabPage*>(AParent);
    // The plain branch serves nested calls during a transfer, pages without a pager, and parents
    // that are neither pager nor page. In the last case the page stays in its pager's list.
    if (updatingParent_ || pager_ == nullptr || (pager == nullptr && page == nullptr)) {
        TCustomControl::SetParent(AParent);
        return;
    }
    if (page != nullptr && page->pager_ == nullptr)  // no place to move to: change nothing
        throw Exception(QStringLiteral("Invalid Parent %1:%2").arg(PageIndex()).arg(-1));
    TAdvSmoothTabPager* const target = pager != nullptr ? pager : page->pager_;
    if (target != pager_) {
        // Set during the transfer so that a nested SetParent goes straight to the base class; it
        // has to be cleared on an exception too, or later moves would be skipped.
        updatingParent_ = true;
        try {
            SetAdvSmoothTabPager(target);
        } catch (...) {
            updatingParent_ = false;
            throw;
        }
        updatingParent_ = false;
        if (pager_ != target)
            throw Exception(QStringLiteral("Invalid Parent"));
    }
    if (page != nullptr) {
        // Read after the transfer, when both pages are in the same list. A page appended at index
        // 3 and given the page at index 1 as parent moves from 3 to 1.
        const int from = PageIndex();
        const int to = page->PageIndex();
        if (from < 0 || to < 0)
            throw Exception(QStringLiteral("Invalid Parent %1:%2").arg(from).arg(to));
        pager_->MoveAdvSmoothTabPage(from, to);
    }
    pager_->Invalidate();
    Invalidate();
    // The real parent is always the pager, even when a page was passed in.
    TCustomControl::SetParent(pager_);
}

void TAdvSmoothTabPage::AdjustClientRect(TRect& Rect) {
    // Children keep 2 pixels from every edge of the page.
    Rect = TRect(Rect.Left + 2, Rect.Top + 2, Rect.Right - 2, Rect.Bottom - 2);
}

void TAdvSmoothTabPage::Notification(TComponent* AComponent, TOperation Operation) {
    TCustomControl::Notification(AComponent, Operation);
    tabAppearance_->Appearance()->DoNotification(this, AComponent, Operation);
}

bool TAdvSmoothTabPage::XYToIndicator(int X, int Y) const {
    const TAdvSmoothTabStatus* const status = tabAppearance_->Status();
    if (pager_ == nullptr || !status->Visible())
        return false;
    // The badge is placed from the tab's top right corner, taken from the current layout on each
    // call.
    const TRect tab = pager_->TabRect(PageIndex());
    return status->Bounds(tab.Right, tab.Top).Contains(TPoint(X, Y));
}

void TAdvSmoothTabPage::WndProc(TMessage& Message) {
    // The pages of a transparent pager show what lies beneath them too.
    if (pager_ != nullptr && pager_->Transparent() && PaintOverParent(*this, Message))
        return;
    TCustomControl::WndProc(Message);
    switch (Message.Msg) {
        case CM_SHOWINGCHANGED:
            // Whatever made it showing: its own selection, or a parent page being shown.
            if (Showing() && OnShow)
                OnShow(this);
            break;
        // A new caption changes the tab's measured length, so the cached lengths must go.
        case CM_TEXTCHANGED:
            TabChanged();
            break;
        default:
            break;
    }
}
