// Moving a docked toolbar by its bounds: across rows the collection decides whether it changes
// row, along its row the row makes room by moving and resizing the neighbours.
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/ToolBarRows.h"
#include "platform/core/Exception.h"

#include <algorithm>

namespace AdvToolBar {

namespace {

// A drag this close to a row's cross start stays in the row; a little further opens a row.
constexpr int kSnapDistance = 2;
// With a row at 100, positions 98 to 102 snap back to 100, 95 to 97 open a row before it and 103
// to 105 one after it.
constexpr int kNewRowDistance = 5;
// Within this distance of the predecessor's start a toolbar dragged behind takes its place.
constexpr int kSwapDistance = 5;

// Counts From to To inclusive, and an empty range gives 0. A negative missing length counts as 0,
// so it cannot cancel the room another toolbar has.
int SumOfRoomToGrow(const TRowCollectionItem& Row, int From, int To) {
    int sum = 0;
    for (int i = From; i <= To; ++i) {
        sum += std::max(Row.ToolBars(i)->GetMissingLength(), 0);
    }
    return sum;
}

}  // namespace

// Left and width run along the row on a horizontal dock only; on a vertical one both values stay
// as passed, since there the collection's method of the same name handles them.
void TRowCollectionItem::SetToolBarLeftAndWidth(TAdvCustomToolBar* ToolBar, int& ALeft,
                                                int& AWidth) {
    if (Axis().Horizontal) {
        MoveAlong(ToolBar, ALeft, AWidth);
    }
}

void TRowCollectionItem::SetToolBarTopAndHeight(TAdvCustomToolBar* ToolBar, int& ATop,
                                                int& AHeight) {
    if (!Axis().Horizontal) {
        MoveAlong(ToolBar, ATop, AHeight);
    }
}

// AStart and ALength carry the request in and the granted bounds out. A changed start takes
// precedence: the requested length is then dropped for the one the toolbar ends up with. "Behind"
// is towards the row start, "ahead" towards its end.
void TRowCollectionItem::MoveAlong(TAdvCustomToolBar* ToolBar, int& AStart, int& ALength) {
    const int index = IndexOf(ToolBar);
    if (index < 0) {
        throw Exception(QStringLiteral("Invalid ToolBar Index"));
    }
    const TRowAxis axis = Axis();
    const int start = axis.Start(ToolBar);
    if (AStart < start) {
        AStart = std::max(AStart, axis.RowStart(rowRect_) + Spacing());
        // The first toolbar has no neighbour behind to push, so only the limited start is handed
        // back and nothing is placed here. MoveBehind relies on this when it reads the toolbar at
        // Index - 1.
        if (index == 0) {
            return;
        }
        MoveBehind(index, AStart);
    } else if (AStart > start) {
        MoveAhead(index, AStart);
    } else {
        ChangeLength(index, AStart, ALength);
        return;
    }
    AStart = axis.Start(ToolBar);
    ALength = axis.Length(ToolBar);
}

void TRowCollectionItem::MoveBehind(int Index, int& AStart) {
    const TRowAxis axis = Axis();
    const int n = ToolBarCount();
    TAdvCustomToolBar* const toolBar = ToolBars(Index);
    int b = axis.Start(toolBar) - AStart;
    // The nearest free stretch first; the toolbars between it and the dragged one go along.
    for (int f = Index; f >= 0 && b > 0; --f) {
        // Asked to go back 9 with a gap of 4 before it and 10 before its predecessor, the toolbar
        // first takes the 4 alone, then both move 5.
        const int g = std::min(FreeBefore(f), b);
        if (g > 0) {
            b -= g;
            ShiftRange(f, Index, -g);
        }
    }
    // A packed row: the toolbars behind shrink, the dragged one and those ahead stretch.
    if (b > 0 && FreeAfter(n - 1) <= 0) {
        for (int f = Index - 1; f >= 0 && b > 0; --f) {
            TAdvCustomToolBar* const behind = ToolBars(f);
            // Limited by what the toolbars from Index on can absorb, so every pixel given up
            // behind is used again and the row end stays put. With 30 wanted, 20 shrinkable and 12
            // of room to grow, x is 12.
            const int x =
                std::min({behind->GetShrinkableLength(), b, SumOfRoomToGrow(*this, Index, n - 1)});
            b -= x;
            if (x <= 0) {
                continue;
            }
            axis.Place(behind, axis.Start(behind), axis.Length(behind) - x);
            ShiftRange(f + 1, Index - 1, -x);
            int r = x;
            for (int h = Index; h < n && r > 0; ++h) {
                TAdvCustomToolBar* const ahead = ToolBars(h);
                const int m = std::min(ahead->GetMissingLength(), r);
                if (m > 0) {
                    // Start and length change by the same amount, so this toolbar's end stays;
                    // those between the dragged one and it then close up. If they lack 5 and 7,
                    // the dragged toolbar moves back 5, then 7.
                    axis.Place(ahead, axis.Start(ahead) - m, axis.Length(ahead) + m);
                    ShiftRange(Index, h - 1, -m);
                    r -= m;
                }
            }
        }
    }
    if (b > 0 && !toolBar->HasState(csLoading)) {
        const TAdvCustomToolBar* const previous = ToolBars(Index - 1);
        // Each step above lowered b by what the start moved, so start minus b is still the
        // requested position. With the predecessor at 100, a request for 105 swaps and one for 106
        // does not. A toolbar being loaded keeps its place in the list.
        if (axis.Start(previous) + kSwapDistance >= axis.Start(toolBar) - b) {
            toolBarList_->Exchange(Index, Index - 1);
            // The exchange changes the list order but not the bounds, so the row must be arranged
            // to make positions follow the list again.
            ArrangeToolBars();
        }
    }
}

// Mirrors MoveBehind towards the row end, but never changes the order of the toolbars.
void TRowCollectionItem::MoveAhead(int Index, int AStart) const {
    const TRowAxis axis = Axis();
    const int n = ToolBarCount();
    int c = AStart - axis.Start(ToolBars(Index));
    for (int d = Index; d < n && c > 0; ++d) {
        const int g = std::min(FreeAfter(d), c);
        if (g > 0) {
            c -= g;
            ShiftRange(Index, d, g);
        }
    }
    // Measured after the shifts above, so the gap they left behind the toolbar counts too. Lengths
    // change only when no room is left behind.
    int freeBehind = 0;
    for (int f = Index; f >= 0; --f) {
        freeBehind += FreeBefore(f);
    }
    if (c <= 0 || freeBehind > 0) {
        return;
    }
    // The toolbars ahead shrink at their start, those behind grow into the room.
    c = std::min(c, SumOfRoomToGrow(*this, 0, Index - 1));
    for (int e = n - 1; e >= Index && c > 0; --e) {
        TAdvCustomToolBar* const ahead = ToolBars(e);
        const int x = std::min(ahead->GetShrinkableLength(), c);
        c -= x;
        if (x <= 0) {
            continue;
        }
        // The end stays and the start moves ahead by x, which opens exactly x for the toolbars
        // before it.
        axis.Place(ahead, axis.Start(ahead) + x, axis.Length(ahead) - x);
        ShiftRange(Index, e - 1, x);
        int r = x;
        for (int f = Index - 1; f >= 0 && r > 0; --f) {
            TAdvCustomToolBar* const behind = ToolBars(f);
            const int m = std::min(behind->GetMissingLength(), r);
            if (m > 0) {
                // The nearest toolbar behind grows first. For x = 6 with 4 missing there, it grows
                // 4; the next one back grows 2 and pushes it ahead by 2.
                axis.Place(behind, axis.Start(behind), axis.Length(behind) + m);
                ShiftRange(f + 1, Index - 1, m);
                r -= m;
            }
        }
    }
}

// Reached when the start is unchanged. A shorter length is normally left as requested; a longer
// one is met from free room ahead, then behind, without shrinking neighbours.
void TRowCollectionItem::ChangeLength(int Index, int& AStart, int& ALength) {
    const TRowAxis axis = Axis();
    TAdvCustomToolBar* const toolBar = ToolBars(Index);
    const int length = axis.Length(toolBar);
    if (ALength < length) {
        // A lone toolbar on a top or bottom dock keeps the length the row gives it.
        if (axis.Horizontal && ToolBarCount() == 1) {
            ArrangeToolBars();
            ALength = axis.Length(toolBar);
        }
        return;
    }
    if (ALength == length) {
        return;
    }
    int c = ALength - length;
    for (int d = Index; d < ToolBarCount() && c > 0; ++d) {
        const int g = std::min(FreeAfter(d), c);
        if (g > 0) {
            // The toolbars in between move ahead first, then the toolbar grows into the gap. For
            // 20 more with gaps of 8 and 15, it gains 8, then 12 as its successor moves 12.
            ShiftRange(Index + 1, d, g);
            axis.Place(toolBar, axis.Start(toolBar), axis.Length(toolBar) + g);
            c -= g;
        }
    }
    int freeBehind = 0;
    for (int f = Index; f >= 0; --f) {
        freeBehind += FreeBefore(f);
    }
    if (c > 0 && (!axis.Horizontal || freeBehind > 0)) {
        for (int d = Index; d >= 0 && c > 0; --d) {
            const int g = std::min(FreeBefore(d), c);
            if (g > 0) {
                c -= g;
                // Moving back by g and growing by g keeps the toolbar's end where it is.
                ShiftRange(d, Index, -g);
                axis.Place(toolBar, axis.Start(toolBar), axis.Length(toolBar) + g);
            }
        }
    }
    // The request may be met only in part, so the caller gets the bounds reached.
    AStart = axis.Start(toolBar);
    ALength = axis.Length(toolBar);
}

// ---- across rows ----

void TRowCollection::SetToolBarTopAndHeight(TAdvCustomToolBar* ToolBar, int& ATop, int& AHeight) {
    // Horizontal rows are stacked by Top, so here top and height lie across the rows.
    if (Horizontal()) {
        MoveAcross(ToolBar, ATop, AHeight);
    }
}

void TRowCollection::SetToolBarLeftAndWidth(TAdvCustomToolBar* ToolBar, int& ALeft, int& AWidth) {
    if (!Horizontal()) {
        MoveAcross(ToolBar, ALeft, AWidth);
    }
}

void TRowCollection::MoveToNewRow(TAdvCustomToolBar* ToolBar, TRowCollectionItem* Anchor,
                                  bool After) {
    if (RowsLocked()) {
        return;
    }
    Items(ToolBar->Row())->RemoveToolBar(ToolBar, true);
    // Read after the removal, so that any renumbering it causes is taken into account.
    const int index = Anchor->Index() + (After ? 1 : 0);
    Insert(index)->AddToolBar(ToolBar);
}

// Decides by the distance from the row's cross start whether the toolbar snaps back, opens a row
// or joins another; ACross returns where it ended up.
void TRowCollection::MoveAcross(TAdvCustomToolBar* ToolBar, int& ACross, int& AThickness) {
    const int r = ToolBar->Row();
    if (r < 0 || r >= Count()) {
        throw Exception(QStringLiteral("Invalid ToolBar Index"));
    }
    const TRowAxis axis{Horizontal()};
    TRowCollectionItem* const row = Items(r);
    const int lo = axis.CrossStart(row->RowRect());
    const int m = row->ToolBarCount();
    const int p = ACross;
    // The first other row the position lies in, from First to Last.
    const auto rowAt = [&](int First, int Last, bool ByEndOnly) -> TRowCollectionItem* {
        for (int i = First; i <= Last; ++i) {
            const TRect rect = Items(i)->RowRect();
            // By end only, a position in the gap before a row already counts as that row.
            const bool inside = ByEndOnly ? axis.CrossEnd(rect) > p
                                          : axis.CrossStart(rect) <= p && p < axis.CrossEnd(rect);
            if (i != r && inside) {
                return Items(i);
            }
        }
        return nullptr;
    };
    const auto joinOrOpen = [&](TRowCollectionItem* Found, bool After) {
        if (Found == nullptr) {
            return;
        }
        if (Found->IsAllowed(ToolBar)) {
            MoveToolBarToRow(ToolBar, Found->Index());
        } else {
            // A row that refuses the toolbar gets a new row on its far side, in the direction of
            // the drag.
            MoveToNewRow(ToolBar, Found, After);
        }
    };
    bool snapped = false;
    // Two toolbars are required because a lone one would only trade its row for another; it snaps
    // back instead.
    if (p >= lo - kNewRowDistance && p <= lo - kSnapDistance - 1 && m >= 2) {
        MoveToNewRow(ToolBar, row, false);
    } else if (p < lo - kNewRowDistance - 1 && r > 0) {
        joinOrOpen(rowAt(0, axis.Horizontal ? Count() - 1 : r - 1, false), false);
    } else if (p >= lo + kSnapDistance + 1 && p <= lo + kNewRowDistance && m >= 2) {
        MoveToNewRow(ToolBar, row, true);
    } else if (p > lo + kNewRowDistance && r < Count() - 1) {
        joinOrOpen(rowAt(r + 1, Count() - 1, true), true);
    } else {
        snapped = true;
    }
    // Read from the toolbar, since locked rows or a position on no row leave it where it was.
    ACross = snapped ? lo : axis.Cross(ToolBar);
    if (AThickness != axis.Thickness(ToolBar)) {
        axis.SetThickness(ToolBar, AThickness);
        // The row rectangles have to follow the new thickness, as later moves are measured against
        // them.
        UpdateRowRects();
    }
}

}  // namespace AdvToolBar
