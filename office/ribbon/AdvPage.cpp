// The ribbon page's life, its parents and the properties of its tab.
#include "office/ribbon/AdvPage.h"

#include "gdiplus/AdvHintInfo.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/RibbonShells.h"
#include "office/ribbon/TabScroller.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/DockPanelBase.h"
#include "platform/core/Exception.h"
#include "platform/graphics/Bitmap.h"

namespace AdvToolBar {

// Carries one ribbon page from construction through streaming to its end, and passes each change
// of its tab on to the pager that shows it. Parent and pager are kept in step by two methods that
// call each other, SetParent and SetAdvToolBarPager, with updatingParent_ marking the inner call.
// Loaded rebuilds the toolbar list from the places the toolbars were streamed with before it lets
// the layout run. The tab setters store their value first and then have the pager measure or
// repaint, so without a pager they only change the page.
TAdvPage::TAdvPage(TComponent* AOwner) : TCustomControl(AOwner) {
    SetControlStyle((ControlStyle() | csAcceptsControls) & ~csOpaque);
    SetDoubleBuffered(true);
    officeHint_ = std::make_unique<TAdvHintInfo>();
    toolBarScroller_ = std::make_unique<TATBTabScroller>();
    // WndProc compares oldWidth_ with Width() on WM_SIZE. Starting from 0 would make the first
    // size message look like a growth.
    oldWidth_ = Width();
}

TAdvPage::~TAdvPage() {
    // Set first, so that HideCompactWindows already does nothing if a step below reaches it.
    Destroying();
    // The pager owns the glow timer, which would otherwise tick on into a freed page.
    FreeGlowTimer();
    // DestroyControls frees whatever stands on this page, so lent toolbars have to be back on
    // their own side before it runs.
    EndSelfClone();
    if (advToolBarPager_ != nullptr) {
        advToolBarPager_->RemoveAdvPage(this);
    }
    // The toolbars go before the list that names them.
    DestroyControls();
}

void TAdvPage::Loaded() {
    // The inherited realignment would place the toolbars in their streamed order before the
    // list below is rebuilt from their places.
    updatingATBPosition_ = true;
    // Toolbars that join the page during streaming are already listed in streamed order through
    // ControlChanged, which is why the list is cleared and built anew below.
    TCustomControl::Loaded();
    updatingATBPosition_ = false;
    // Listed by Left; toolbars with the same Left keep their child order.
    advToolBars_->Clear();
    for (int i = 0; i < ControlCount(); ++i) {
        auto* const toolBar = dynamic_cast<TAdvToolBar*>(Controls(i));
        if (toolBar == nullptr) {
            continue;
        }
        int at = 0;
        // Lefts of 200, 3 and 3 in child order give 200, then 3 before 200, then the second 3
        // after the first because of the <=.
        while (at < AdvToolBarCount() && AdvToolBars(at)->Left() <= toolBar->Left()) {
            ++at;
        }
        // Inserted straight into the list: InsertAdvToolBar would arrange the page each time and
        // change the Left values still to be compared.
        advToolBars_->Insert(at, toolBar);
        FreeNotification(toolBar);
    }
    ArrangePageToolBars();
    UpdateAllToolBars();
}

void TAdvPage::SetParent(TWinControl* AParent) {
    if (dynamic_cast<TAdvDockPanelBase*>(AParent) != nullptr ||
        dynamic_cast<TAdvCustomToolBar*>(AParent) != nullptr) {
        throw Exception(QStringLiteral("Invalid Parent"));
    }
    TWinControl* parent = AParent;
    auto* const onPage = dynamic_cast<TAdvPage*>(AParent);
    auto* const onPager = dynamic_cast<TAdvToolBarPager*>(AParent);
    // With updatingParent_ set, the call comes from SetAdvToolBarPager below and goes straight to
    // the inherited SetParent. A page without a pager, or a target page without one, also keeps
    // the parent it was given.
    if ((onPage != nullptr || onPager != nullptr) && !updatingParent_) {
        TAdvToolBarPager* const target = onPage != nullptr ? onPage->advToolBarPager_ : onPager;
        if (advToolBarPager_ != nullptr && target != nullptr) {
            if (target != advToolBarPager_) {
                updatingParent_ = true;
                try {
                    SetAdvToolBarPager(target);
                } catch (...) {
                    // Left set, the flag would let later parent changes skip the move between
                    // pagers.
                    updatingParent_ = false;
                    throw;
                }
                updatingParent_ = false;
                // SetAdvToolBarPager does not assign the link itself, so this checks that the page
                // really arrived at the target.
                if (advToolBarPager_ != target) {
                    throw Exception(QStringLiteral("Invalid Parent"));
                }
            }
            if (onPage != nullptr) {
                // A page dropped on another page takes that page's place.
                const int curIndex = PageIndex();
                // Both indexes are read after a possible change of pager, so they count in the
                // same list. A page missing from it ends in an exception such as "Invalid Parent
                // -1:2".
                const int newIndex = advToolBarPager_->IndexOfPage(onPage);
                const int count = advToolBarPager_->AdvPageCount();
                if (curIndex < 0 || curIndex >= count || newIndex < 0 || newIndex >= count) {
                    throw Exception(QStringLiteral("Invalid Parent ") + String::number(curIndex) +
                                    QStringLiteral(":") + String::number(newIndex));
                }
                advToolBarPager_->MoveAdvPage(curIndex, newIndex);
            }
            advToolBarPager_->Invalidate();
            Invalidate();
            // Even when dropped on a page, the page becomes a child of the pager, so pages sit
            // beside each other and do not nest.
            parent = advToolBarPager_;
        }
    }
    TCustomControl::SetParent(parent);
}

// Leaves the old pager, takes the new parent and only then joins the new pager's list. Null leaves
// the page with neither parent nor pager entry.
void TAdvPage::SetAdvToolBarPager(TAdvToolBarPager* Value) {
    if (Value == advToolBarPager_) {
        return;
    }
    if (advToolBarPager_ != nullptr) {
        advToolBarPager_->RemoveAdvPage(this);
    }
    SetParent(Value);
    if (Value != nullptr) {
        Value->AddAdvPage(this);
    }
}

int TAdvPage::PageIndex() const {
    return advToolBarPager_ != nullptr ? advToolBarPager_->IndexOfPage(this) : -1;
}

// An index out of range is ignored here, where SetParent throws.
void TAdvPage::SetPageIndex(int Value) {
    if (advToolBarPager_ == nullptr || Value < 0 || Value >= advToolBarPager_->AdvPageCount()) {
        return;
    }
    advToolBarPager_->MoveAdvPage(PageIndex(), Value);
    advToolBarPager_->PlaceTabs();
    advToolBarPager_->Invalidate();
    Invalidate();
}

void TAdvPage::TabTextChanged() {
    if (advToolBarPager_ == nullptr) {
        return;
    }
    advToolBarPager_->UpdateTabs();
    advToolBarPager_->FitTabs();
    advToolBarPager_->ResetTabScroller();
    advToolBarPager_->Invalidate();
}

void TAdvPage::SetCaption(const String& Value) {
    if (Value == caption_) {
        return;
    }
    caption_ = Value;
    TabTextChanged();
    if (advToolBarPager_ != nullptr && advToolBarPager_->IsAeroVista() && IsInTabGroup()) {
        advToolBarPager_->TabGroupsChanged();
    }
    Invalidate();
}

void TAdvPage::SetWideCaption(const String& Value) {
    if (Value == wideCaption_) {
        return;
    }
    wideCaption_ = Value;
    TabTextChanged();
    Invalidate();
}

// This is about the tab, not the control's own Visible(): the page is not hidden here, nor is
// another page made active.
void TAdvPage::SetTabVisible(bool Value) {
    if (Value == tabVisible_) {
        return;
    }
    tabVisible_ = Value;
    if (!Value) {
        HideCompactWindows();
    }
    if (advToolBarPager_ != nullptr) {
        advToolBarPager_->FitTabs();
        advToolBarPager_->ResetTabScroller();
        advToolBarPager_->Invalidate();
        if (advToolBarPager_->IsAeroVista()) {
            advToolBarPager_->InvalidateCaptionLayer();
        }
        // The active page can be another one than this, and it is repainted as well.
        if (TAdvPage* const active = advToolBarPager_->ActivePage()) {
            active->Invalidate();
        }
    }
    Invalidate();
}

void TAdvPage::SetTabEnabled(bool Value) {
    if (Value == tabEnabled_) {
        return;
    }
    tabEnabled_ = Value;
    Invalidate();
    if (advToolBarPager_ != nullptr) {
        advToolBarPager_->Invalidate();
    }
}

void TAdvPage::SetImageIndex(int Value) {
    imageIndex_ = Value;
    if (advToolBarPager_ != nullptr) {
        advToolBarPager_->UpdateTabs();
        advToolBarPager_->Invalidate();
    }
}

void TAdvPage::SetOfficeHint(TAdvHintInfo* Value) {
    // The page keeps its own hint object and does not take over Value, which stays with the
    // caller.
    officeHint_->Assign(Value);
}

int TAdvPage::TabWidth() const {
    if (advToolBarPager_ == nullptr) {
        return tabClientWidth_;
    }
    const TAdvToolBarPager& pager = *advToolBarPager_;
    const int group = pager.TabGroupOfPage(PageIndex());
    if (group < 0) {
        return tabClientWidth_ + pager.CurrentTabLeftMargin() + pager.CurrentTabRightMargin();
    }
    // The extra margin counts once for each side: a client width of 50 with margins of 8 and 8 and
    // an extra margin of 3 gives 50 + 8 + 8 + 6 = 72, against 66 outside a group.
    return tabClientWidth_ + pager.CurrentGroupTabLeftMargin() +
           pager.CurrentGroupTabRightMargin() + 2 * pager.TabGroupExtraMargin(group);
}

bool TAdvPage::IsInTabGroup() const {
    return advToolBarPager_ != nullptr && advToolBarPager_->TabGroupOfPage(PageIndex()) >= 0;
}

IRibbonPage* TAdvPage::ClonedPage() const {
    // selfClone_ is set on both sides, so the parent tells them apart: only the copy in the popup
    // answers, with the page it stands for.
    return dynamic_cast<TMinimizedRibbonWindow*>(Parent()) != nullptr ? selfClone_ : nullptr;
}

}  // namespace AdvToolBar
