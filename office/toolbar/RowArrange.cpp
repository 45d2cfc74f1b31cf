// Arranging a row: toolbars are kept apart and inside the row; free room lets them grow to
// their full length, overlap first takes free room behind and then shrinks them.
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/ToolBarRows.h"

#include <algorithm>

namespace AdvToolBar {

void TRowCollectionItem::ArrangeToolBars() {
    const TRowAxis axis = Axis();
    const int n = ToolBarCount();
    for (int c = 0; c < n; ++c) {
        TAdvCustomToolBar* const toolBar = ToolBars(c);
        axis.SetCross(toolBar, axis.CrossStart(rowRect_));
        if (toolBar->Row() != Index()) {
            toolBar->SetRow(Index());
        }
        if (c == 0 && toolBar->FullSize()) {
            PlaceFullSize(toolBar);
            break;
        }
        const int e = FreeAfter(c);
        if (e > 0) {
            GrowInto(c, e);
        } else if (e < 0) {
            ResolveOverlap(c, e);
        }
        GrowBack(c);
    }
    for (int d = 0; d < n; ++d) {
        TAdvCustomToolBar* const toolBar = ToolBars(d);
        if (d == 0 && FreeSpaceBetween(nullptr, toolBar) < 0) {
            axis.MoveBy(toolBar, -FreeSpaceBetween(nullptr, toolBar));
        }
        const int deficit = FreeAfter(d);
        if (deficit >= 0) {
            continue;
        }
        if (d == n - 1) {
            ResolveOverlap(d, deficit);
        } else {
            axis.MoveBy(ToolBars(d + 1), -deficit);
        }
    }
}

// Room after toolbar Index: first the toolbars up to it grow, the later ones of them moving
// ahead, then the toolbars after it grow in place.
void TRowCollectionItem::GrowInto(int Index, int Room) const {
    const TRowAxis axis = Axis();
    for (int f = Index; f >= 0 && Room > 0; --f) {
        TAdvCustomToolBar* const toolBar = ToolBars(f);
        const int g = std::min(toolBar->GetMissingLength(), Room);
        if (g > 0) {
            axis.Place(toolBar, axis.Start(toolBar), axis.Length(toolBar) + g);
            ShiftRange(f + 1, Index, g);
            Room -= g;
        }
    }
    for (int f = Index + 1; f < ToolBarCount() && Room > 0; ++f) {
        TAdvCustomToolBar* const toolBar = ToolBars(f);
        const int h = std::min(toolBar->GetMissingLength(), Room);
        if (h > 0) {
            axis.Place(toolBar, axis.Start(toolBar), axis.Length(toolBar) + h);
            Room -= h;
        }
    }
}

// Toolbar Index reaches Overlap (< 0) into its successor or past the row end: free room behind
// is taken first, then the toolbars up to it shrink, in one pass. Whatever the constraints do
// not allow stays.
void TRowCollectionItem::ResolveOverlap(int Index, int Overlap) const {
    const TRowAxis axis = Axis();
    for (int f = Index; f >= 0 && Overlap < 0; --f) {
        const int g = std::min(FreeBefore(f), -Overlap);
        if (g > 0) {
            ShiftRange(f, Index, -g);
            Overlap += g;
        }
    }
    for (int f = Index; f >= 0 && Overlap < 0; --f) {
        TAdvCustomToolBar* const toolBar = ToolBars(f);
        const int g = std::min(toolBar->GetShrinkableLength(), -Overlap);
        if (g > 0) {
            axis.Place(toolBar, axis.Start(toolBar), axis.Length(toolBar) - g);
            ShiftRange(f + 1, Index, -g);
            Overlap += g;
        }
    }
}

// A toolbar short of its full length grows back into free room behind it, its end staying.
void TRowCollectionItem::GrowBack(int Index) const {
    const TRowAxis axis = Axis();
    TAdvCustomToolBar* const toolBar = ToolBars(Index);
    int missing = toolBar->GetMissingLength();
    for (int f = Index; f >= 0 && missing > 0; --f) {
        const int h = std::min(FreeBefore(f), missing);
        if (h > 0) {
            ShiftRange(f, Index, -h);
            axis.Place(toolBar, axis.Start(toolBar), axis.Length(toolBar) + h);
            missing -= h;
        }
    }
}

bool TRowCollectionItem::NeedsArrange() const {
    const TRowAxis axis = Axis();
    const int n = ToolBarCount();
    if (n > 0 && ToolBars(0)->FullSize()) {
        const TAdvCustomToolBar* const first = ToolBars(0);
        const int rowStart = axis.RowStart(rowRect_);
        return axis.Length(first) != axis.RowEnd(rowRect_) - rowStart - 2 * Spacing() ||
               axis.Start(first) != rowStart + Spacing();
    }
    int free = 0;
    for (int i = 0; i < n; ++i) {
        const int space = FreeAfter(i);
        if (space < 0) {
            return true;
        }
        free += space;
    }
    if (free <= 0) {
        return false;
    }
    for (int i = 0; i < n; ++i) {
        if (ToolBars(i)->GetMissingLength() > 0) {
            return true;
        }
    }
    return false;
}

void TRowCollection::ArrangeToolBars() {
    const TRowAxis axis{Horizontal()};
    for (int r = 0; r < Count(); ++r) {
        TRowCollectionItem* const row = Items(r);
        row->ArrangeToolBars();
        int next = axis.RowStart(row->RowRect());
        for (int i = 0; i < row->ToolBarCount(); ++i) {
            TAdvCustomToolBar* const toolBar = row->ToolBars(i);
            if (!toolBar->Visible()) {
                continue;
            }
            // Through the toolbar's own bounds route: the dock panel places it.
            if (axis.Horizontal) {
                toolBar->SetLeft(next + OffSetX());
            } else {
                toolBar->SetTop(next + OffSetX());
            }
            next = axis.Start(toolBar) + axis.Length(toolBar);
        }
    }
}

}  // namespace AdvToolBar
