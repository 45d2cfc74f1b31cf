// Scrolling the ribbon's tab strip when the tabs do not fit even squeezed: the scroll state,
// the two arrow buttons at the ends of the tabs' area and the stepwise shift of the tabs.
#include "office/glow/GlowAppearance.h"
#include "office/ribbon/AdvPage.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/PageScrollButton.h"
#include "office/ribbon/TabScroller.h"
#include "office/stylers/ToolBarStyler.h"

#include <algorithm>

namespace AdvToolBar {

namespace {

// Pixels the tabs move in one step of ScrollToTab; the last step is shortened to land exactly.
constexpr int kTabScrollStep = 5;
constexpr int kTabScrollButtonWidth = 12;

}  // namespace

// Lays tabs out in thought from the strip's left edge, whichever direction it walks, so only their
// widths matter and not where they now stand. Last is written only when a tab fits; callers preset
// it to a sensible index for the case that none does.
int TAdvToolBarPager::CountFittingTabs(int From, bool Forward, int& Last) const {
    if (From < 0 || From >= AdvPageCount()) {
        return 0;
    }
    const TRect tabs = GetTabsRect();
    int x = tabs.Left;
    int count = 0;
    for (int i = From; i >= 0 && i < AdvPageCount(); i += Forward ? 1 : -1) {
        const TAdvPage& page = *AdvPages(i);
        // Hidden tabs take no room, are not counted and never become Last.
        if (!page.TabVisible()) {
            continue;
        }
        // A tab that would end exactly at the strip's right edge does not fit. In a strip from 0
        // to 200 with tabs of 60 and a spacing of 2, tabs end at 60, 122 and 184, so three fit.
        if (x + page.TabWidth() >= tabs.Right) {
            break;
        }
        ++count;
        Last = i;
        x += page.TabWidth() + currentTabSpacing_;
    }
    return count;
}

// Goes back to the first tab before placing the tabs, then lets UpdateTabScroller work out the
// range again.
void TAdvToolBarPager::ResetTabScroller() {
    startTabIndex_ = 0;
    tabScroller_->SetMin(0);
    tabScroller_->SetMax(0);
    tabScroller_->SetPosition(0);
    PlaceTabs();
    UpdateTabScroller();
}

void TAdvToolBarPager::UpdateTabScroller() {
    if (AdvPageCount() == 0 || HasState(csDesigning) || HasState(csLoading)) {
        return;
    }
    const TRect tabs = GetTabsRect();
    int strips = 0;
    // The scroller's maximum is the number of further strips after the first. With ten visible
    // tabs and four to a strip the sums are 4, 8 and 10, so the maximum is 2 and the positions run
    // from 0 to 2.
    if (GetTotalTabsWidth() > tabs.Right - tabs.Left) {
        const int visible = VisibleTabCount();
        int start = 0;
        int sum = 0;
        for (int pass = 0; pass < AdvPageCount() && start < AdvPageCount(); ++pass) {
            int last = start;
            // A tab wider than the strip counts as one and leaves last at start, so the walk still
            // moves on by one tab.
            sum += std::max(CountFittingTabs(start, true, last), 1);
            if (sum >= visible) {
                break;
            }
            ++strips;
            start = last + 1;
        }
    }
    tabScroller_->SetMax(strips);
    // The range may have shrunk, so the position is limited before the arrows are decided from it.
    tabScroller_->SetPosition(std::min(tabScroller_->Position(), tabScroller_->Max()));
    ShowTabScrollButton(leftScrollBtn_, tabScroller_->CanGoBack(), true);
    ShowTabScrollButton(rightScrollBtn_, tabScroller_->CanGoForward(), false);
}

// The button is created when first needed and afterwards only hidden and shown again, which is why
// the pointer is passed by reference.
void TAdvToolBarPager::ShowTabScrollButton(TAdvPageScrollButton*& Button, bool Needed, bool Left) {
    if (!Needed) {
        if (Button != nullptr) {
            Button->Hide();
        }
        return;
    }
    const TRect tabs = GetTabsRect();
    if (Button == nullptr) {
        Button = new TAdvPageScrollButton(this);
        Button->SetParent(this);
        Button->SetButtonPosition(Left ? bpLeft : bpRight);
        Button->SetScrollArrow(Left ? saLeft : saRight);
        // Left is captured by value because the handler runs long after this call has returned.
        Button->OnClick = [this, Left](TObject*) {
            if (Left) {
                ScrollTabsLeft();
            } else {
                ScrollTabsRight();
            }
        };
    }
    const int height = tabs.Bottom - tabs.Top - 5;
    // The bounds are set on each showing, since the strip may have moved. With a strip from 100 to
    // 400 the right button starts at 388.
    const int left = Left ? tabs.Left : tabs.Right - kTabScrollButtonWidth;
    Button->SetBounds(left, tabs.Top, kTabScrollButtonWidth, height);
    Button->Show();
    Button->BringToFront();
    // The pager's own look is used only while tones are on, otherwise the styler's. With neither,
    // the button keeps the appearance it has.
    TGlowButtonAppearance* const look =
        itones_ && GlowButtonAppearance() != nullptr ? GlowButtonAppearance()
        : currentToolBarStyler_ != nullptr           ? currentToolBarStyler_->GlowButtonAppearance()
                                                     : nullptr;
    if (look != nullptr) {
        Button->Appearance()->Assign(look);
    }
}

// Delta counts strips, not tabs or pixels. The result is the signed number of strips taken: at
// position 1 of 2 a Delta of 5 yields 1, and 0 means nothing moved.
int TAdvToolBarPager::ScrollTabs(int Delta) {
    int taken = 0;
    if (Delta > 0) {
        taken = std::min(Delta, tabScroller_->Max() - tabScroller_->Position());
        if (!tabScroller_->CanGoForward() || taken <= 0) {
            return 0;
        }
        tabScroller_->SetPosition(tabScroller_->Position() + taken);
        int start = startTabIndex_;
        for (int step = 0; step < taken; ++step) {
            // Preset to start, so a tab too wide to fit still advances the walk by one.
            int last = start;
            CountFittingTabs(start, true, last);
            start = last + 1;
        }
        ScrollToTab(start);
    } else if (Delta < 0) {
        const int back = std::min(-Delta, tabScroller_->Position() - tabScroller_->Min());
        if (!tabScroller_->CanGoBack() || back <= 0 || startTabIndex_ == 0) {
            return 0;
        }
        tabScroller_->SetPosition(tabScroller_->Position() - back);
        int leftmost = startTabIndex_;
        for (int step = 0; step < back; ++step) {
            int last = leftmost - 1;
            CountFittingTabs(leftmost - 1, false, last);
            leftmost = last;
        }
        ScrollToTab(std::max(leftmost - 1, 0));
        taken = -back;
    }
    InvalidatePageTop();
    return taken;
}

void TAdvToolBarPager::ShiftAllTabs(int Delta) {
    ShiftTabsAfter(-1, Delta);
    InvalidateTabStrip();
}

void TAdvToolBarPager::ScrollToTab(int Index) {
    if (Index >= AdvPageCount() || AdvPageCount() == 0) {
        return;
    }
    Index = std::max(Index, 0);
    const TRect tabs = GetTabsRect();
    // Enough 5-px steps to carry every tab across the strip.
    const int rounds = GetTotalTabsWidth() / kTabScrollStep + 2;
    if (Index > startTabIndex_) {
        // Moves the target back while starting one tab earlier shows more tabs, so the end of the
        // strip is not left empty. With ten equal tabs and four to a strip, a request for tab 8
        // becomes tab 6, which shows 6 to 9.
        for (int pass = 0; pass < AdvPageCount() && Index > 0; ++pass) {
            int last = Index;
            const int fromHere = CountFittingTabs(Index, true, last);
            if (CountFittingTabs(Index - 1, true, last) <= fromHere) {
                break;
            }
            --Index;
        }
        // The correction can lead back to where the strip already starts; then nothing has to
        // move.
        if (Index <= startTabIndex_) {
            return;
        }
        const TAdvPage& target = *AdvPages(Index);
        const TAdvPage& lastTab = *AdvPages(LastVisibleTabIndex());
        for (int round = 0; round < rounds; ++round) {
            int step = kTabScrollStep;
            bool final = false;
            const int lastRight = lastTab.TabLeft() + lastTab.TabWidth();
            if (lastRight - step <= tabs.Right) {
                step = lastRight - tabs.Right;
                final = true;
            }
            // This test comes second, so aligning the target's left edge wins over aligning the
            // last tab's right edge. A target at 112 and a strip at 100 give steps of 5, 5 and 2.
            if (target.TabLeft() - step <= tabs.Left) {
                step = target.TabLeft() - tabs.Left;
                final = true;
            }
            ShiftAllTabs(-step);
            if (final) {
                break;
            }
        }
    } else if (Index < startTabIndex_) {
        const TAdvPage& target = *AdvPages(Index);
        for (int round = 0; round < rounds; ++round) {
            int step = kTabScrollStep;
            // Moving back, the last step covers just the rest: a target at 88 goes to 93, 98 and
            // then 100.
            const bool final = target.TabLeft() + step >= tabs.Left;
            if (final) {
                step = tabs.Left - target.TabLeft();
            }
            ShiftAllTabs(step);
            if (final) {
                break;
            }
        }
    }
    startTabIndex_ = Index;
    UpdateTabScroller();
}

}  // namespace AdvToolBar
