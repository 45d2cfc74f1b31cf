// The pager's bands: caption, tab strip, the tabs' area and the page, and the pages placed on
// the page rectangle.
#include "gdiplus/AdvGDIPTypes.h"
#include "office/ribbon/AdvPage.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/PageCaption.h"
#include "office/ribbon/RibbonShells.h"
#include "office/ribbon/TabSettings.h"

namespace AdvToolBar {

namespace {

bool DocksHorizontally(TDockAlign Align) {
    return Align == daTop || Align == daBottom;
}

}  // namespace

// The condition is the whole "or": either flag alone makes the border 0, and only with both off is
// it 4.
int TAdvToolBarPager::GetPageBorder() const {
    return itones_ || GetWin7ScenicRibbonFlag() ? 0 : 4;
}

// A dock other than top or bottom has no bands, so this and the other rectangle methods then
// return the whole client area.
TRect TAdvToolBarPager::GetCaptionRect() const {
    if (!DocksHorizontally(dockAlign_)) {
        return ClientRect();
    }
    if (!caption_->Visible()) {
        return kNoRect;
    }
    TRect rect = ClientRect();
    // The extra pixel overlaps the tab strip: with a client top of 0 and a caption height of 30
    // the caption ends at 31, while the strip starts at 30.
    rect.Bottom = rect.Top + caption_->Height() + 1;
    return rect;
}

TRect TAdvToolBarPager::GetTabStripRect() const {
    TRect rect = ClientRect();
    if (!DocksHorizontally(dockAlign_)) {
        return rect;
    }
    if (caption_->Visible()) {
        rect.Top += caption_->Height();
    }
    rect.Bottom = rect.Top + tabSettings_->Height();
    return rect;
}

TRect TAdvToolBarPager::GetTabsRect() const {
    const TRect client = ClientRect();
    if (!DocksHorizontally(dockAlign_)) {
        return client;
    }
    const TRect strip = GetTabStripRect();
    const int border = GetPageBorder();
    TRect rect;
    // The area keeps the strip's height but sits 4 pixels lower: a strip from 30 to 56 gives tabs
    // from 34 to 60.
    rect.Top = strip.Top + 4;
    rect.Bottom = strip.Top + tabSettings_->Height() + 4;
    rect.Left = client.Left + border + tabSettings_->StartMargin() + pageLeftMargin_;
    rect.Right = client.Right - tabSettings_->EndMargin() - pageRightMargin_ - border;
    if (autoMDIButtons_ && !HasState(csDesigning)) {
        // Room for the three buttons of a maximized MDI child.
        rect.Right -= (mdiButtonsWidth_ + mdiButtonsSpace_) * 3 + 5;
    }
    return rect;
}

TRect TAdvToolBarPager::GetPageRect() const {
    TRect rect = ClientRect();
    if (!DocksHorizontally(dockAlign_)) {
        return rect;
    }
    if (caption_->Visible()) {
        rect.Top += caption_->Height();
    }
    rect.Top += tabSettings_->Height();
    rect.Bottom -= ShownQATBelowHeight();
    const int border = GetPageBorder();
    rect.Left += border + pageLeftMargin_;
    rect.Right -= border + pageRightMargin_;
    rect.Bottom -= border + 1;
    // The scenic flag has already made the border 0, so this gives back the single pixel taken
    // above.
    if (isAeroVista_ && GetWin7ScenicRibbonFlag() && IsGlassRibbon(false)) {
        rect.Bottom += 1;
    }
    // The border is 0 here too, so the page reaches one pixel past its margins on both sides.
    if (itones_) {
        rect.Left -= 1;
        rect.Right += 1;
        rect.Bottom += 1;
    }
    return rect;
}

// Counts only a toolbar that exists, is visible and is set to show below; otherwise the page keeps
// that height.
int TAdvToolBarPager::ShownQATBelowHeight() const {
    if (!showQATBelow_ || quickAccessToolBar_ == nullptr || !quickAccessToolBar_->Visible()) {
        return 0;
    }
    return quickAccessToolBar_->Height();
}

void TAdvToolBarPager::AlignPages() {
    for (int i = 0; i < AdvPageCount(); ++i) {
        AlignPage(AdvPages(i));
    }
}

// A page that is not in this pager, or a pager docked at a side, leaves the page's bounds
// untouched.
void TAdvToolBarPager::AlignPage(TAdvPage* Page) {
    if (!DocksHorizontally(dockAlign_) || IndexOfPage(Page) < 0) {
        return;
    }
    const TRect rect = GetPageRect();
    Page->SetBounds(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top);
}

}  // namespace AdvToolBar
