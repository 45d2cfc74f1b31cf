// Fitting the ribbon's tabs into the width of the tabs' area: squeezing spacing, margins and
// finally tab widths when they overflow, and giving the room back in the reverse order.
#include "office/ribbon/AdvPage.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/TabGroups.h"
#include "office/ribbon/TabSettings.h"

#include <algorithm>

namespace AdvToolBar {

namespace {

// The most a single tab shrinks or widens at a time, and the overflow tolerated before
// grouped tabs shrink.
constexpr int kTabStep = 5;

bool HorizontalDock(TDockAlign Align) {
    return Align == daTop || Align == daBottom;
}

// Takes one pixel from a pair of margins, the left one on even turns while both can give.
bool TakeFromPair(int& Left, int& Right, int Least, bool& LeftTurn) {
    // Least is a floor, and a side that reached it passes its turn to the other. From 6 and 4 with
    // a Least of 3 the pairs run 5/4, 5/3, 4/3, 3/3, and the next call returns false.
    const bool leftCan = Left > Least;
    const bool rightCan = Right > Least;
    if (!leftCan && !rightCan) {
        return false;
    }
    (leftCan && (LeftTurn || !rightCan) ? Left : Right) -= 1;
    LeftTurn = !LeftTurn;
    return true;
}

// The counterpart of TakeFromPair, with a ceiling for each side. Given is set to the margin that
// was raised so the caller can take that pixel back; it is not written when the result is false.
bool GiveToPair(int& Left, int& Right, int LeftMost, int RightMost, bool& LeftTurn, int*& Given) {
    const bool leftCan = Left < LeftMost;
    const bool rightCan = Right < RightMost;
    if (!leftCan && !rightCan) {
        return false;
    }
    Given = leftCan && (LeftTurn || !rightCan) ? &Left : &Right;
    *Given += 1;
    LeftTurn = !LeftTurn;
    return true;
}

}  // namespace

// Both ends are inclusive. A range outside the pages gives 0, which also covers a pager without
// pages, where To is -1. Three visible tabs of 50, 60 and 70 with a spacing of 4 give 188.
int TAdvToolBarPager::GetTabsWidth(int From, int To) const {
    const int count = AdvPageCount();
    if (From < 0 || To >= count || From > To) {
        return 0;
    }
    int width = 0;
    for (int i = From; i <= To; ++i) {
        const TAdvPage& page = *AdvPages(i);
        if (!page.TabVisible()) {
            continue;
        }
        width += page.TabWidth();
        if (i != count - 1) {
            width += currentTabSpacing_;
        }
    }
    return width;
}

int TAdvToolBarPager::GetTotalTabsWidth() const {
    return GetTabsWidth(0, AdvPageCount() - 1);
}

int TAdvToolBarPager::FirstVisibleTabIndex() const {
    for (int i = 0; i < AdvPageCount(); ++i) {
        if (AdvPages(i)->TabVisible()) {
            return i;
        }
    }
    return -1;
}

int TAdvToolBarPager::LastVisibleTabIndex() const {
    for (int i = AdvPageCount() - 1; i >= 0; --i) {
        if (AdvPages(i)->TabVisible()) {
            return i;
        }
    }
    return -1;
}

// The range is clamped to the existing pages, so ends outside it are harmless and an empty range
// counts 0.
int TAdvToolBarPager::CountVisibleTabs(int From, int To) const {
    int count = 0;
    for (int i = std::max(From, 0); i <= std::min(To, AdvPageCount() - 1); ++i) {
        count += AdvPages(i)->TabVisible() ? 1 : 0;
    }
    return count;
}

int TAdvToolBarPager::VisibleTabCount() const {
    return CountVisibleTabs(0, AdvPageCount() - 1);
}

// Returns -1 when no tab qualifies; among equally wide tabs the lowest index wins.
int TAdvToolBarPager::WidestTabIndex(bool IncludeGrouped) const {
    int widest = -1;
    int widestWidth = 0;
    for (int i = 0; i < AdvPageCount(); ++i) {
        const TAdvPage& page = *AdvPages(i);
        if (!page.TabVisible() || (!IncludeGrouped && TabGroupOfPage(i) >= 0)) {
            continue;
        }
        if (widest < 0 || page.TabWidth() > widestWidth) {
            widest = i;
            widestWidth = page.TabWidth();
        }
    }
    return widest;
}

// A tab counts as shrunk while its client width is below its real client width. With
// PreferGrouped, tabs outside groups are considered only when no grouped tab is found.
int TAdvToolBarPager::NarrowestShrunkTabIndex(bool PreferGrouped) const {
    const auto narrowest = [this](auto&& Accepts) {
        int found = -1;
        int foundWidth = 1500;
        for (int i = 0; i < AdvPageCount(); ++i) {
            const TAdvPage& page = *AdvPages(i);
            if (page.TabVisible() && page.TabClientWidth() < page.TabRealClientWidth() &&
                Accepts(i) && page.TabWidth() < foundWidth) {
                found = i;
                foundWidth = page.TabWidth();
            }
        }
        return found;
    };
    if (!PreferGrouped) {
        return narrowest([](int) { return true; });
    }
    const int grouped = narrowest([this](int I) { return TabGroupOfPage(I) >= 0; });
    return grouped >= 0 ? grouped : narrowest([this](int I) { return TabGroupOfPage(I) < 0; });
}

// A tab at exactly MinTabWidth does not count, since ShrinkTabs could take nothing from it.
bool TAdvToolBarPager::HasTabWiderThanMin(bool IncludeGrouped) const {
    for (int i = 0; i < AdvPageCount(); ++i) {
        const TAdvPage& page = *AdvPages(i);
        if (page.TabVisible() && (IncludeGrouped || TabGroupOfPage(i) < 0) &&
            page.TabWidth() > MinTabWidth) {
            return true;
        }
    }
    return false;
}

bool TAdvToolBarPager::HasShrunkTab() const {
    for (int i = 0; i < AdvPageCount(); ++i) {
        const TAdvPage& page = *AdvPages(i);
        if (page.TabVisible() && page.TabClientWidth() < page.TabRealClientWidth()) {
            return true;
        }
    }
    return false;
}

// Adds up the pixels that grouped tabs are short of their real widths; FitTabs and WidenTabs use
// the sum to decide how much overflow to allow.
int TAdvToolBarPager::GetGroupTabsShrink() const {
    int shrink = 0;
    for (int i = 0; i < AdvPageCount(); ++i) {
        const TAdvPage& page = *AdvPages(i);
        if (page.TabVisible() && TabGroupOfPage(i) >= 0) {
            shrink += page.TabRealClientWidth() - page.TabClientWidth();
        }
    }
    return shrink;
}

// Starts at the left of the tabs' area, whereas RepackTabs starts wherever the first visible tab
// already stands.
void TAdvToolBarPager::PlaceTabs() {
    if (!HorizontalDock(dockAlign_)) {
        return;
    }
    int x = GetTabsRect().Left;
    for (int i = 0; i < AdvPageCount(); ++i) {
        TAdvPage& page = *AdvPages(i);
        if (page.TabVisible()) {
            page.SetTabLeft(x);
            x += page.TabWidth() + currentTabSpacing_;
        }
    }
}

// Needed after spacing or margins change, because the tabs' stored left positions do not follow
// those values by themselves.
void TAdvToolBarPager::RepackTabs() {
    const int first = FirstVisibleTabIndex();
    if (!HorizontalDock(dockAlign_) || first < 0) {
        return;
    }
    int x = AdvPages(first)->TabLeft();
    for (int i = first; i < AdvPageCount(); ++i) {
        TAdvPage& page = *AdvPages(i);
        if (page.TabVisible()) {
            page.SetTabLeft(x);
            x += page.TabWidth() + currentTabSpacing_;
        }
    }
}

void TAdvToolBarPager::FitTabs() {
    if (AdvPageCount() == 0 || !propertiesLoaded_ || !HorizontalDock(dockAlign_)) {
        return;
    }
    const TRect tabs = GetTabsRect();
    int avail = tabs.Right - tabs.Left;
    const int total = GetTotalTabsWidth();
    const int groupShrink = GetGroupTabsShrink();
    // On an exact fit neither branch below would run, so shrunk grouped tabs could not grow. With
    // 400 in 400 and 3 pixels missing, avail becomes 403 and WidenTabs gets its chance.
    if (total == avail && groupShrink > 0) {
        avail += std::min(groupShrink, kTabStep);
    }
    if (total > avail) {
        SqueezeTabs(avail);
    } else if (total < avail) {
        WidenTabs(avail);
    }
}

// Keeps the later tabs adjacent after the tab at Index changes width by Delta; that tab's own left
// edge stays put.
void TAdvToolBarPager::ShiftTabsAfter(int Index, int Delta) {
    for (int i = Index + 1; i < AdvPageCount(); ++i) {
        TAdvPage& page = *AdvPages(i);
        if (page.TabVisible()) {
            page.SetTabLeft(page.TabLeft() + Delta);
        }
    }
}

void TAdvToolBarPager::SqueezeTabs(int Avail) {
    const int least = tabSettings_->MinMargin();
    const auto over = [&] { return GetTotalTabsWidth() - Avail; };

    // Each stage measures the total again after every step and stops once it fits, so a later
    // stage starts only when the earlier one has given all it can.
    while (over() > 0 && currentTabSpacing_ > tabSettings_->MinSpacing()) {
        --currentTabSpacing_;
    }
    RepackTabs();
    bool leftTurn = true;
    while (over() > 0 &&
           TakeFromPair(currentTabLeftMargin_, currentTabRightMargin_, least, leftTurn)) {
    }
    RepackTabs();
    leftTurn = true;
    while (over() > 0 &&
           TakeFromPair(currentGroupTabLeftMargin_, currentGroupTabRightMargin_, least, leftTurn)) {
    }
    RepackTabs();
    if (tabGroups_->Count() > 0) {
        bool took = true;
        // Each pass takes at most one pixel from each group, so the groups shrink evenly. A pass
        // that takes nothing ends the loop even if the tabs still overflow.
        while (over() > 0 && took) {
            took = false;
            for (int group = 0; group < tabGroups_->Count() && over() > 0; ++group) {
                TTabGroupItem& item = *tabGroups_->Items(group);
                if (item.TabCurrentExtraXMargin() > 0) {
                    item.SetTabCurrentExtraXMargin(item.TabCurrentExtraXMargin() - 1);
                    took = true;
                }
            }
        }
        RepackTabs();
    }
    // The value may be 0 or negative by now, in which case ShrinkTabs changes no tab.
    ShrinkTabs(over());
}

void TAdvToolBarPager::ShrinkTabs(int Over) {
    // Each round takes at least one pixel, so the total width is an upper bound that keeps the
    // loop finite.
    const int rounds = GetTotalTabsWidth();
    // Decided once for the whole call: while a tab outside the groups is above the minimum,
    // grouped tabs are left alone, even if the others reach the minimum before the overflow is
    // gone.
    const bool outsideCanShrink = HasTabWiderThanMin(false);
    if (!outsideCanShrink) {
        // Grouped tabs give way only to a real overflow.
        Over -= kTabStep;
    }
    for (int round = 0; round < rounds && Over > 0; ++round) {
        const int widest = WidestTabIndex(!outsideCanShrink);
        // A widest tab outside the groups is already at its minimum in this case, so no grouped
        // tab can be above it either.
        if (widest < 0 || (!outsideCanShrink && TabGroupOfPage(widest) < 0)) {
            return;
        }
        TAdvPage& page = *AdvPages(widest);
        if (page.TabWidth() <= MinTabWidth) {
            return;
        }
        // Choosing the widest tab anew each round evens the widths out. With 20 pixels over, tabs
        // of 100 and 90 go to 95, 90, then 85 and 85, as long as MinTabWidth is lower.
        const int step = std::min(page.TabWidth() - MinTabWidth, std::min(Over, kTabStep));
        page.SetTabClientWidth(page.TabClientWidth() - step);
        ShiftTabsAfter(widest, -step);
        Over -= step;
    }
}

void TAdvToolBarPager::WidenTabs(int Avail) {
    const auto fits = [&] { return GetTotalTabsWidth() <= Avail; };
    // Tab widths are restored first. While a tab is still shrunk afterwards the method returns,
    // and spacing and margins stay squeezed.
    if (HasShrunkTab()) {
        int spare = Avail - GetTotalTabsWidth();
        const int groupShrink = GetGroupTabsShrink();
        // Lets grouped tabs grow slightly past the available width. With 2 spare and 10 missing,
        // spare becomes 7, an overflow of 5, which is what ShrinkTabs tolerates for grouped tabs.
        if (groupShrink > 0 && spare < groupShrink) {
            spare += std::min(groupShrink - spare, kTabStep);
        }
        const int rounds = GetTotalTabsWidth() + spare;
        for (int round = 0; round < rounds && spare > 0; ++round) {
            const int narrowest = NarrowestShrunkTabIndex(true);
            if (narrowest < 0) {
                break;
            }
            TAdvPage& page = *AdvPages(narrowest);
            // The step never exceeds what the tab is missing, so a tab is not widened past its
            // real client width.
            const int step = std::min(std::min(spare, kTabStep),
                                      page.TabRealClientWidth() - page.TabClientWidth());
            page.SetTabClientWidth(page.TabClientWidth() + step);
            ShiftTabsAfter(narrowest, step);
            spare -= step;
        }
        if (HasShrunkTab()) {
            return;
        }
    }

    // Spacing grows by a pixel at a time, and the pixel that makes the tabs overflow is taken
    // back.
    while (currentTabSpacing_ < tabSettings_->Spacing()) {
        ++currentTabSpacing_;
        if (!fits()) {
            --currentTabSpacing_;
            break;
        }
    }
    RepackTabs();
    GiveBackPair(currentGroupTabLeftMargin_, currentGroupTabRightMargin_, Avail);
    bool stopped = false;
    // Groups regain their extra margin one pixel per pass. The loop ends when no group has
    // anything left to regain, or when a pixel overflows and is undone.
    while (!stopped) {
        bool gave = false;
        for (int group = 0; group < tabGroups_->Count() && !stopped; ++group) {
            TTabGroupItem& item = *tabGroups_->Items(group);
            if (item.TabCurrentExtraXMargin() < item.TabExtraXMargin()) {
                item.SetTabCurrentExtraXMargin(item.TabCurrentExtraXMargin() + 1);
                gave = true;
                if (!fits()) {
                    item.SetTabCurrentExtraXMargin(item.TabCurrentExtraXMargin() - 1);
                    stopped = true;
                }
            }
        }
        stopped = stopped || !gave;
    }
    RepackTabs();
    // The ordinary tab margins come last, so they get only the room that the spacing and the group
    // margins have left.
    GiveBackPair(currentTabLeftMargin_, currentTabRightMargin_, Avail);
}

// The styled left and right margins are the ceilings for whichever pair is passed, ordinary or
// grouped. The last pixel is undone through the pointer if it overflows, and the tabs are then
// placed again.
void TAdvToolBarPager::GiveBackPair(int& Left, int& Right, int Avail) {
    bool leftTurn = true;
    int* given = nullptr;
    while (GiveToPair(Left, Right, tabSettings_->LeftMargin(), tabSettings_->RightMargin(),
                      leftTurn, given)) {
        if (GetTotalTabsWidth() > Avail) {
            *given -= 1;
            break;
        }
    }
    RepackTabs();
}

}  // namespace AdvToolBar
