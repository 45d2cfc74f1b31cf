// The ribbon's clicks: a press activates a tab with a push glow (on a collapsed ribbon it opens
// the floating ribbon), releases on the active tab are counted so that a double click collapses
// or expands the ribbon, a release on a tab group's caption selects its first usable page, and
// a double click on the caption maximizes or restores the form.
#include "office/glow/GlowTypes.h"
#include "office/ribbon/AdvPage.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/RibbonChildNotify.h"
#include "office/ribbon/TabGroups.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Timer.h"

#include <algorithm>

namespace AdvToolBar {

namespace {

constexpr int kGlowRise = 20;

}  // namespace

void TAdvToolBarPager::HandleMouseMessages(TMessage& Message) {
    switch (Message.Msg) {
        case CM_MOUSELEAVE:
            MouseLeft();
            break;
        case WM_LBUTTONDBLCLK: {
            const TWMMouse mouse(Message);
            TabDblClicked(mouse.XPos(), mouse.YPos(), false);
            break;
        }
        case CM_DESIGNHITTEST:
            DesignHitTest(Message);
            break;
        default:
            break;
    }
}

void TAdvToolBarPager::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TCustomControl::MouseDown(Button, Shift, X, Y);
    captionClickXY_ = TPoint(-1, -1);
    downPageIndex_ = -1;
    const int group = TabGroupAtPos(X, Y);
    if (Button == mbRight && ShowCaptionSystemMenu(X, Y, false, SystemMenuOwner())) {
        return;
    }
    if (Button == mbLeft && StartCaptionMove(X, Y, group, GetParentForm(this), false)) {
        return;
    }
    if (tabShortCutHintShowing_) {
        HideTabShortCutHints(true);
    }
    changeActiveTab_ = false;
    if (!GetTabStripRect().Contains(TPoint(X, Y))) {
        return;
    }
    const int tab = TabAtPos(X, Y);
    if (tab < 0) {
        return;
    }
    ClickTab(tab);
    if (!expanded_) {
        // The first press opens the floating ribbon, the second of a double click closes it.
        if (!IsFloatingRibbonShowing()) {
            ShowFloatingRibbon();
        } else if (clickCount_ < 2) {
            HideFloatingRibbon();
        }
    }
    NotifyRibbonActivated();
}

void TAdvToolBarPager::ClickTab(int Index) {
    if (OnTabClick) {
        OnTabClick(this, Index);
    }
    if (Index >= AdvPageCount()) {
        return;  // the handler took the page away
    }
    if (Index != activePageIndex_ && AdvPages(Index)->TabEnabled()) {
        ActivateClickedTab(Index, !HasState(csDesigning));
    } else {
        downPageIndex_ = Index;
        InvalidateTabStrip();
    }
}

void TAdvToolBarPager::ActivateClickedTab(int Index, bool PushGlow) {
    ChangeActivePage(Index);
    changeActiveTab_ = true;
    if (PushGlow) {
        StartTabGlow(Index, kGlowRise);
        AdvPages(Index)->glowState_ = gsPush;
    }
    Invalidate();
    // A click that changes the tab does not start a double click.
    clickCount_ = -1;
    if (OnTabChanged) {
        OnTabChanged(this);
    }
}

void TAdvToolBarPager::NotifyRibbonActivated() {
    for (int i = 0; i < ControlCount(); ++i) {
        if (auto* const child = dynamic_cast<IRibbonChildNotify*>(Controls(i))) {
            child->RibbonActivated();
        }
    }
}

void TAdvToolBarPager::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TCustomControl::MouseUp(Button, Shift, X, Y);
    ReleaseDownTab();
    if (GetTabStripRect().Contains(TPoint(X, Y))) {
        const int tab = TabAtPos(X, Y);
        if (tab >= 0) {
            if (!expanded_ && !HasState(csDesigning) && tab != activePageIndex_ &&
                AdvPages(tab)->TabEnabled()) {
                ClickCollapsedTab(tab);
            }
            CountActiveTabClick(tab);
        }
    } else if (const int group = TabGroupAtPos(X, Y); group >= 0) {
        SelectTabGroupPage(group);
    }
    if (clickCount_ > 1 && hidePagesOnDblClick_) {
        SetExpanded(!expanded_);
        dblClickTimer_->SetEnabled(false);
        clickCount_ = 0;
    }
}

void TAdvToolBarPager::ClickCollapsedTab(int Index) {
    if (OnTabClick) {
        OnTabClick(this, Index);
    }
    if (Index >= AdvPageCount()) {
        return;
    }
    if (Index == activePageIndex_) {
        downPageIndex_ = Index;
        InvalidateTabStrip();
    } else {
        ActivateClickedTab(Index, false);
    }
    if (!IsFloatingRibbonShowing()) {
        ShowFloatingRibbon();
    }
}

void TAdvToolBarPager::CountActiveTabClick(int Index) {
    if (Index != activePageIndex_ || changeActiveTab_) {
        return;
    }
    ++clickCount_;
    // Started by the first click only: the clicks count within 600 ms of it.
    dblClickTimer_->SetEnabled(true);
}

void TAdvToolBarPager::DblClickTimerTick() {
    dblClickTimer_->SetEnabled(false);
    clickCount_ = 0;
}

void TAdvToolBarPager::SelectTabGroupPage(int Group) {
    const TTabGroupItem& item = *tabGroups_->Items(Group);
    const int first = std::max(0, std::min(item.TabIndexStart(), item.TabIndexEnd()));
    const int last =
        std::min(AdvPageCount() - 1, std::max(item.TabIndexStart(), item.TabIndexEnd()));
    for (int index = first; index <= last; ++index) {
        if (PageUsable(index)) {
            if (index != activePageIndex_) {
                SetActivePageIndex(index);
            }
            break;
        }
    }
    if (OnTabGroupClick) {
        OnTabGroupClick(this, Group);
    }
}

void TAdvToolBarPager::TabDblClicked(int X, int Y, bool Layer) {
    if (GetTabStripRect().Contains(TPoint(X, Y))) {
        if (const int tab = TabAtPos(X, Y); tab >= 0 && OnTabDblClick) {
            OnTabDblClick(this, tab);
        }
    }
    ToggleMaximizedByCaption(X, Y, Layer);
}

}  // namespace AdvToolBar
