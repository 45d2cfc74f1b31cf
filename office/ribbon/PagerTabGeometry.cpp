// Where the ribbon's tabs and tab groups lie, which one a point hits, and the repaints of a
// tab and of the band under the tabs.
#include "gdiplus/AdvGDIPTypes.h"
#include "office/ribbon/AdvPage.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/RibbonShells.h"
#include "office/ribbon/TabGroups.h"
#include "office/ribbon/TabSettings.h"
#include "platform/ui/WindowPaint.h"

#include <algorithm>
#include <cstdlib>

namespace AdvToolBar {

namespace {

// Left and top edges inside, right and bottom edges outside.
bool Hits(const TRect& R, int X, int Y) {
    // Two tabs that share an edge never both claim a point on it: if one ends at 80 and the next
    // starts at 80, X = 80 belongs to the second.
    return X >= R.Left && X < R.Right && Y >= R.Top && Y < R.Bottom;
}

// The band the active page repaints when the tabs above it move.
constexpr int kPageTopRows = 3;

// A tab group meets the caption buttons: one wholly right of their left edge is none, one
// reaching into them ends just before it.
void CutAtCaptionButtons(int ButtonsLeft, bool& LeftVisible, TRect& Rect, bool& RightVisible) {
    // This test comes first, so the branch below deals only with groups that start left of the
    // buttons. A group that ends exactly at ButtonsLeft passes both tests and stays whole.
    if (Rect.Left >= ButtonsLeft) {
        Rect = kNoRect;
        LeftVisible = false;
        RightVisible = false;
    } else if (Rect.Right > ButtonsLeft) {
        // With the buttons at 500, a group from 450 to 540 becomes 450 to 499. Its left end is
        // still shown, so LeftVisible keeps its value.
        Rect.Right = ButtonsLeft - 1;
        RightVisible = false;
    }
}

}  // namespace

// The sides come from the position and width stored in the page, top and bottom from the tab
// strip. Nothing is clipped here, so a scrolled tab can lie partly or wholly outside the strip.
// Callers must compare with kNoRect to notice a hidden tab or a bad index.
TRect TAdvToolBarPager::GetTabRect(int Index) const {
    if (Index < 0 || Index >= AdvPageCount() || !AdvPages(Index)->TabVisible()) {
        return kNoRect;
    }
    const TAdvPage& page = *AdvPages(Index);
    const TRect tabs = GetTabsRect();
    return TRect(page.TabLeft(), tabs.Top, page.TabLeft() + page.TabWidth(), tabs.Bottom);
}

// Clips the tab to the strip. With a strip from 100 to 400, a tab from 380 to 460 gives 380 to
// 400, and one that ends exactly at 100 gives kNoRect.
TRect TAdvToolBarPager::GetVisibleTabRect(int Index) const {
    TRect rect = GetTabRect(Index);
    const TRect tabs = GetTabsRect();
    if (rect == kNoRect || rect.Right <= tabs.Left || rect.Left >= tabs.Right) {
        return kNoRect;
    }
    rect.Left = std::max(rect.Left, tabs.Left);
    rect.Right = std::min(rect.Right, tabs.Right);
    return rect;
}

// Each early return leaves LeftVisible and RightVisible as the caller set them, so callers preset
// both and take Rect == kNoRect as the sign that there is no group to show.
void TAdvToolBarPager::GetTabGroupRect(int Group, bool& LeftVisible, TRect& Rect,
                                       bool& RightVisible) const {
    Rect = kNoRect;
    if (Group < 0 || Group >= tabGroups_->Count()) {
        return;
    }
    const TTabGroupItem& item = *tabGroups_->Items(Group);
    const int start = item.TabIndexStart();
    const int end = item.TabIndexEnd();
    // Unset, reversed or outdated bounds end here, so the loop below reaches only existing pages.
    if (start < 0 || end < 0 || end < start || end >= AdvPageCount()) {
        return;
    }
    // A group that starts at the first tab has no rectangle while the quick access toolbar is
    // visible, so TabGroupAtPos and UpdateTabGroupMargins get kNoRect for it too.
    if (start == 0 && quickAccessToolBar_ != nullptr && quickAccessToolBar_->Visible()) {
        return;
    }
    bool found = false;
    for (int i = start; i <= end; ++i) {
        const TRect tab = GetTabRect(i);
        if (tab == kNoRect) {
            continue;
        }
        // The first visible tab gives the left edge and each later one moves the right edge, so
        // hidden tabs at either end or in the middle do not count.
        if (!found) {
            Rect = tab;
            LeftVisible = true;
            RightVisible = true;
            found = true;
        }
        Rect.Right = tab.Right;
    }
    if (!found) {
        return;
    }
    // The bottom stays that of the tabs while the top rises to the caption, so the group covers
    // its tabs and the caption area above them.
    Rect.Top = GetCaptionRect().Top;
    const bool scenicGlass = isAeroVista_ && GetWin7ScenicRibbonFlag() && IsGlassRibbon(false);
    const int spacing = tabSettings_->Spacing();
    int pad = 0;
    // Half the gap between tabs goes to each side: a spacing of 5 gives a pad of 2. Scenic glass
    // moves only the left edge, by one pixel.
    if (spacing > 2) {
        if (scenicGlass) {
            Rect.Left -= 1;
            pad = 1;
        } else {
            pad = spacing / 2;
            Rect.Left -= pad;
            Rect.Right += pad;
        }
    }
    const int tabsLeft = GetTabsRect().Left;
    if (scenicGlass && Rect.Left < tabsLeft && tabsLeft < Rect.Right &&
        Rect.Left < tabsLeft - pad) {
        Rect.Right = tabsLeft - 1;
        RightVisible = false;
    } else if (const TRect buttons = GetCaptionButtonsRect(); buttons != kNoRect) {
        CutAtCaptionButtons(buttons.Left, LeftVisible, Rect, RightVisible);
    }
}

int TAdvToolBarPager::TabAtPos(int X, int Y) const {
    for (int i = 0; i < AdvPageCount(); ++i) {
        if (Hits(GetTabRect(i), X, Y)) {
            return i;
        }
    }
    return -1;
}

// The two flags only satisfy GetTabGroupRect; the hit test uses the rectangle alone.
int TAdvToolBarPager::TabGroupAtPos(int X, int Y) const {
    for (int group = 0; group < tabGroups_->Count(); ++group) {
        bool leftVisible = true;
        bool rightVisible = true;
        TRect rect;
        GetTabGroupRect(group, leftVisible, rect, rightVisible);
        if (Hits(rect, X, Y)) {
            return group;
        }
    }
    return -1;
}

int TAdvToolBarPager::GetTabGroupTabCount(int Group) const {
    if (Group < 0 || Group >= tabGroups_->Count()) {
        return 0;
    }
    const TTabGroupItem& item = *tabGroups_->Items(Group);
    // Both ends belong to the group: indexes 2 to 4 make 3 tabs. Hidden tabs count as well, unlike
    // in GetTabGroupRect.
    return std::abs(item.TabIndexEnd() - item.TabIndexStart()) + 1;
}

void TAdvToolBarPager::InvalidateTab(int Index) {
    if (!HandleAllocated()) {
        return;
    }
    const TRect tab = GetTabRect(Index);
    // A hidden tab or a bad index has no area of its own, so the whole strip is repainted instead.
    if (tab == kNoRect) {
        InvalidateTabStrip();
        return;
    }
    InvalidateRect(Handle(), &tab, true);
}

void TAdvToolBarPager::InvalidatePageTop() {
    TAdvPage* const page = ActivePage();
    if (page == nullptr || !page->HandleAllocated()) {
        return;
    }
    const TRect band(0, 0, page->Width(), kPageTopRows);
    InvalidateRect(page->Handle(), &band, true);
}

// Separators appear only once the spacing is down to its minimum and neither margin is wider than
// its setting. The first visible tab gets none, as no tab stands before it.
bool TAdvToolBarPager::NeedsTabSeparator(int Index) const {
    return currentTabSpacing_ <= tabSettings_->MinSpacing() &&
           currentTabLeftMargin_ <= tabSettings_->LeftMargin() &&
           currentTabRightMargin_ <= tabSettings_->RightMargin() && Index >= 0 &&
           Index < AdvPageCount() && Index != FirstVisibleTabIndex();
}

}  // namespace AdvToolBar
