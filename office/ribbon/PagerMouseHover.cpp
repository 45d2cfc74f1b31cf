// Hot-tracking of the ribbon's tabs: the tab under the mouse glows in, the one left fades out,
// the tab hint follows the tab, and leaving the control lets the hot tab go.
#include "office/glow/GlowTypes.h"
#include "office/ribbon/AdvPage.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "platform/ui/HintManager.h"
#include "platform/ui/KeyMapping.h"
#include "platform/ui/Messages.h"
#include "platform/ui/MouseInput.h"

namespace AdvToolBar {

namespace {

constexpr int kHoverGlowIn = 20;
constexpr int kHoverGlowOut = -20;
// The lowest rows of the tabs' rectangle reach into the page: leaving there leaves the tabs.
constexpr int kTabsLowRows = 4;

}  // namespace

void TAdvToolBarPager::MouseMove(TShiftState Shift, int X, int Y) {
    TCustomControl::MouseMove(Shift, X, Y);
    if (HasState(csDesigning)) {
        return;
    }
    if (hotPageIndex_ >= AdvPageCount()) {
        hotPageIndex_ = -1;
    }
    if (GetTabStripRect().Contains(TPoint(X, Y))) {
        const int tab = TabAtPos(X, Y);
        if (tab >= 0 && tab != hotPageIndex_) {
            ReleaseDownTab();
            LeaveHotTab();
            if (TAdvPage* const page = AdvPages(tab); page->TabEnabled()) {
                hotPageIndex_ = tab;
                oldHotPageIndex_ = tab;
                StartTabGlow(tab, kHoverGlowIn);
                Invalidate();
                page->glowState_ = gsHover;
            }
            if (hintPageIndex_ != tab) {
                // The tab hint shows anew for this tab.
                hintPageIndex_ = tab;
                HintManager::CancelHint();
            }
        } else if (tab < 0 && hotPageIndex_ >= 0) {
            ReleaseDownTab();
            LeaveHotTab();
        }
        if (tab < 0) {
            hintPageIndex_ = -1;
            HintManager::CancelHint();
        }
    }
    if ((Shift & ssLeft) != 0) {
        RestoreByCaptionDrag(X, Y);
    }
}

void TAdvToolBarPager::ReleaseDownTab() {
    downPageIndex_ = -1;
    InvalidateTabStrip();
}

void TAdvToolBarPager::LeaveHotTab() {
    if (hotPageIndex_ < 0) {
        return;
    }
    StartTabGlow(hotPageIndex_, kHoverGlowOut);
    AdvPages(hotPageIndex_)->glowState_ = gsHover;
    hotPageIndex_ = -1;
    InvalidateTabStrip();
}

void TAdvToolBarPager::MouseLeft() {
    hintPageIndex_ = -1;
    if (HasState(csDesigning)) {
        return;
    }
    if (OnMouseLeave) {
        OnMouseLeave(this);
    }
    TRect tabs = GetTabsRect();
    tabs.Bottom -= kTabsLowRows;
    if (tabs.Contains(ScreenToClient(MouseInput::CursorPos()))) {
        return;  // onto a child over the tabs, such as a scroll button
    }
    if (hotPageIndex_ >= AdvPageCount()) {
        hotPageIndex_ = -1;
    }
    if (hotPageIndex_ == activePageIndex_) {
        hotPageIndex_ = -1;
        Invalidate();
    } else {
        LeaveHotTab();
    }
}

void TAdvToolBarPager::DesignHitTest(TMessage& Message) const {
    if (!HasState(csDesigning)) {
        return;
    }
    const TPoint cursor = ScreenToClient(MouseInput::CursorPos());
    if (GetTabsRect().Contains(cursor) && (GetKeyState(VK_LBUTTON) & 0x8000) != 0 &&
        TabAtPos(cursor.X, cursor.Y) >= 0) {
        // The designer lets the click through: tabs switch at design time.
        Message.Result = 1;
    }
}

}  // namespace AdvToolBar
