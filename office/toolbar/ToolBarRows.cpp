// The row model: which toolbars a row holds, the rows' rectangles and the dock's thickness.
#include "office/toolbar/ToolBarRows.h"

#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/DockPanel.h"
#include "platform/core/Exception.h"
#include "platform/ui/SizeConstraints.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

namespace AdvToolBar {

// ---- TRowAxis ----

int TRowAxis::Start(const TControl* ToolBar) const {
    return Horizontal ? ToolBar->Left() : ToolBar->Top();
}

// Length runs along the row and Thickness across it, which lets one set of row code serve both
// directions: a toolbar 200 wide and 26 high has length 200 in a horizontal dock and length 26 in
// a vertical one.
int TRowAxis::Length(const TControl* ToolBar) const {
    return Horizontal ? ToolBar->Width() : ToolBar->Height();
}

int TRowAxis::Cross(const TControl* ToolBar) const {
    return Horizontal ? ToolBar->Top() : ToolBar->Left();
}

int TRowAxis::Thickness(const TControl* ToolBar) const {
    return Horizontal ? ToolBar->Height() : ToolBar->Width();
}

namespace {

// Sets the toolbar's free-bounds flag for its lifetime and restores the old value after.
class FreeBoundsScope {
public:
    // The old value is saved before the flag is raised, so a scope opened inside another puts back
    // true and the outer one restores the original.
    explicit FreeBoundsScope(TAdvCustomToolBar* ToolBar)
        : toolBar_(ToolBar), saved_(ToolBar->AllowBoundChange()) {
        ToolBar->SetAllowBoundChange(true);
    }
    ~FreeBoundsScope() { toolBar_->SetAllowBoundChange(saved_); }
    // A copy would restore the flag a second time, possibly while the first scope still needs it
    // raised.
    FreeBoundsScope(const FreeBoundsScope&) = delete;
    FreeBoundsScope& operator=(const FreeBoundsScope&) = delete;

private:
    TAdvCustomToolBar* toolBar_;
    bool saved_;
};

void SetBoundsFreely(TAdvCustomToolBar* ToolBar, int Left, int Top, int Width, int Height) {
    // The scope needs a name: an unnamed temporary would end at its own semicolon and restore the
    // flag before SetBounds runs.
    const FreeBoundsScope freeBounds(ToolBar);
    ToolBar->SetBounds(Left, Top, Width, Height);
}

}  // namespace

// Changes only the position and length along the row; the cross position and thickness are read
// back from the toolbar and passed on as they are.
void TRowAxis::Place(TAdvCustomToolBar* ToolBar, int Start, int Length) const {
    if (Horizontal) {
        SetBoundsFreely(ToolBar, Start, ToolBar->Top(), Length, ToolBar->Height());
    } else {
        SetBoundsFreely(ToolBar, ToolBar->Left(), Start, ToolBar->Width(), Length);
    }
}

void TRowAxis::MoveBy(TAdvCustomToolBar* ToolBar, int Delta) const {
    Place(ToolBar, Start(ToolBar) + Delta, Length(ToolBar));
}

void TRowAxis::SetCross(TAdvCustomToolBar* ToolBar, int Cross) const {
    if (Horizontal) {
        SetBoundsFreely(ToolBar, ToolBar->Left(), Cross, ToolBar->Width(), ToolBar->Height());
    } else {
        SetBoundsFreely(ToolBar, Cross, ToolBar->Top(), ToolBar->Width(), ToolBar->Height());
    }
}

void TRowAxis::SetThickness(TAdvCustomToolBar* ToolBar, int Thickness) const {
    if (Horizontal) {
        SetBoundsFreely(ToolBar, ToolBar->Left(), ToolBar->Top(), ToolBar->Width(), Thickness);
    } else {
        SetBoundsFreely(ToolBar, ToolBar->Left(), ToolBar->Top(), Thickness, ToolBar->Height());
    }
}

void TRowAxis::SetLengthConstraints(TAdvCustomToolBar* ToolBar, int Min, int Max) const {
    // New constraints re-apply the toolbar's bounds; the rows set those themselves.
    const FreeBoundsScope freeBounds(ToolBar);
    TSizeConstraints* const constraints = ToolBar->Constraints();
    if (Horizontal) {
        // Dropping the minimum to 0 first keeps it from standing above the new maximum: going from
        // 300/300 to 200/200 passes through 0/300 and 0/200.
        constraints->SetMinWidth(0);
        constraints->SetMaxWidth(Max);
        constraints->SetMinWidth(Min);
    } else {
        constraints->SetMinHeight(0);
        constraints->SetMaxHeight(Max);
        constraints->SetMinHeight(Min);
    }
}

// ---- TRowCollectionItem ----

TRowCollectionItem::TRowCollectionItem(TCollection* Collection)
    : TCollectionItem(Collection), toolBarList_(std::make_unique<TDbgList>()) {}

// Runs before the base destructor, while the collection and the row's index can still be asked
// for. A row without a collection reports to nobody.
TRowCollectionItem::~TRowCollectionItem() {
    if (TRowCollection* const rows = Rows(); rows != nullptr && rows->OnDeleteItem) {
        rows->OnDeleteItem(rows, Index());
    }
}

TRowCollection* TRowCollectionItem::Rows() const {
    return static_cast<TRowCollection*>(Collection());
}

// Built from the panel's direction at each call, so no row holds a direction of its own that could
// go stale.
TRowAxis TRowCollectionItem::Axis() const {
    return TRowAxis{Rows()->Horizontal()};
}

int TRowCollectionItem::Spacing() const {
    return Rows()->OffSetX();
}

TAdvCustomToolBar* TRowCollectionItem::ToolBars(int Index) const {
    return static_cast<TAdvCustomToolBar*>(toolBarList_->GetItemsEx(Index));
}

// Null for an index outside the row; FreeBefore and FreeAfter rely on this, since FreeSpaceBetween
// takes a null neighbour to mean the row's edge.
TAdvCustomToolBar* TRowCollectionItem::At(int Index) const {
    return Index >= 0 && Index < ToolBarCount() ? ToolBars(Index) : nullptr;
}

int TRowCollectionItem::IndexOf(const TAdvCustomToolBar* ToolBar) const {
    return toolBarList_->IndexOf(const_cast<TAdvCustomToolBar*>(ToolBar));
}

// The thickest toolbar sets the height, and kMinRowHeight is the floor, so an empty row still
// takes up room.
int TRowCollectionItem::Height() const {
    const TRowAxis axis = Axis();
    int height = kMinRowHeight;
    for (int i = 0; i < ToolBarCount(); ++i) {
        height = std::max(height, axis.Thickness(ToolBars(i)));
    }
    return height;
}

// A full-size toolbar has its row to itself: it enters only an empty row, and nothing joins it.
// Looking at the first toolbar alone relies on that rule holding.
bool TRowCollectionItem::IsAllowed(const TAdvCustomToolBar* ToolBar) const {
    if (ToolBarCount() > 0 && ToolBars(0)->FullSize()) {
        return false;
    }
    return !ToolBar->FullSize() || ToolBarCount() == 0;
}

// Returns the toolbar's index in the row, or -1 when it is already here or not allowed. A later
// toolbar goes one spacing past its predecessor: after one at 2 with length 100 and spacing 2, it
// starts at 104.
int TRowCollectionItem::AddToolBar(TAdvCustomToolBar* ToolBar) {
    if (IndexOf(ToolBar) >= 0 || !IsAllowed(ToolBar)) {
        return -1;
    }
    const int index = toolBarList_->Add(ToolBar);
    const TRowAxis axis = Axis();
    if (ToolBar->FullSize()) {
        PlaceFullSize(ToolBar);
        ToolBar->ArrangeRecentlyUsed();
    } else if (index == 0) {
        // The first toolbar of a vertical row sits at the bottom end: with Bottom 400, spacing 2
        // and height 90 it starts at 308.
        const int start = axis.Horizontal ? rowRect_.Left + Spacing()
                                          : rowRect_.Bottom - Spacing() - ToolBar->Height();
        axis.Place(ToolBar, start, axis.Length(ToolBar));
    } else {
        const TAdvCustomToolBar* const previous = ToolBars(index - 1);
        axis.Place(ToolBar, axis.Start(previous) + axis.Length(previous) + Spacing(),
                   axis.Length(ToolBar));
    }
    ToolBar->SetRow(Index());
    Rows()->UpdateRowRects();
    return index;
}

// Lists the toolbar and sets its row number, but neither asks IsAllowed nor places it nor updates
// the row rectangles; a caller that needs these must see to them.
void TRowCollectionItem::AppendToolBar(TAdvCustomToolBar* ToolBar) {
    if (IndexOf(ToolBar) < 0) {
        toolBarList_->Add(ToolBar);
    }
    ToolBar->SetRow(Index());
}

// Uses the toolbar's present start to choose its place in the list. False does not mean refused:
// it is also returned when the toolbar went in at the end.
bool TRowCollectionItem::InsertToolBar(TAdvCustomToolBar* ToolBar) {
    if (ToolBar == nullptr || IndexOf(ToolBar) >= 0 || ToolBar->FullSize() || !IsAllowed(ToolBar)) {
        return false;
    }
    const TRowAxis axis = Axis();
    int before = -1;
    for (int i = 0; i < ToolBarCount() && before < 0; ++i) {
        // The strict comparison puts a toolbar behind one with the same start: among starts 10,
        // 120 and 240, a toolbar at 120 is inserted at index 2.
        if (axis.Start(ToolBars(i)) > axis.Start(ToolBar)) {
            before = i;
        }
    }
    if (before >= 0) {
        toolBarList_->Insert(before, ToolBar);
    } else {
        toolBarList_->Add(ToolBar);
    }
    ToolBar->SetRow(Index());
    Rows()->UpdateRowRects();
    return before >= 0;
}

// The toolbar's own row number is not reset here; ToolBarVisibilityChanged reads it later to find
// the row to return to.
void TRowCollectionItem::RemoveToolBar(TAdvCustomToolBar* ToolBar, bool DeleteIfEmpty) {
    const int index = IndexOf(ToolBar);
    if (index < 0) {
        return;
    }
    toolBarList_->Delete(index);
    ArrangeToolBars();
    if (DeleteIfEmpty) {
        // This may delete the row itself, so it has to stay the last step, and callers passing
        // true must not use the row afterwards.
        Rows()->DeleteRowIfEmpty(this);
    }
}

// The gap left after taking off one spacing, negative when the toolbars stand too close or
// overlap. A null neighbour means the row's edge, and two nulls give 0. With A at 10, length 100,
// B at 150 and spacing 2, the result is 38.
int TRowCollectionItem::FreeSpaceBetween(const TAdvCustomToolBar* A,
                                         const TAdvCustomToolBar* B) const {
    const TRowAxis axis = Axis();
    // Bounds may lie anywhere an int reaches: the difference is taken wide and saturated.
    const auto endOf = [&axis](const TAdvCustomToolBar* T) {
        return std::int64_t(axis.Start(T)) + axis.Length(T);
    };
    std::int64_t free = 0;
    if (A != nullptr && B != nullptr) {
        free = axis.Start(B) - endOf(A) - Spacing();
    } else if (A != nullptr) {
        free = axis.RowEnd(rowRect_) - endOf(A) - Spacing();
    } else if (B != nullptr) {
        free = std::int64_t(axis.Start(B)) - axis.RowStart(rowRect_) - Spacing();
    }
    return int(std::clamp<std::int64_t>(free, std::numeric_limits<int>::min(),
                                        std::numeric_limits<int>::max()));
}

int TRowCollectionItem::FreeBefore(int Index) const {
    return FreeSpaceBetween(At(Index - 1), ToolBars(Index));
}

int TRowCollectionItem::FreeAfter(int Index) const {
    return FreeSpaceBetween(ToolBars(Index), At(Index + 1));
}

// Both ends are included, and From above To moves nothing. Lengths stay the same, so the gaps
// inside the range do too.
void TRowCollectionItem::ShiftRange(int From, int To, int Delta) const {
    const TRowAxis axis = Axis();
    for (int i = From; i <= To; ++i) {
        axis.MoveBy(ToolBars(i), Delta);
    }
}

void TRowCollectionItem::PlaceFullSize(TAdvCustomToolBar* ToolBar) const {
    const TRowAxis axis = Axis();
    const int length = axis.RowEnd(rowRect_) - axis.RowStart(rowRect_) - 2 * Spacing();
    // Minimum and maximum both become the new length before Place applies it, so the limits of an
    // earlier row length no longer stand against it. A row from 0 to 400 with spacing 2 gives
    // length 396, starting at 2.
    axis.SetLengthConstraints(ToolBar, length, length);
    axis.Place(ToolBar, axis.RowStart(rowRect_) + Spacing(), length);
}

// ---- TRowCollection ----

TRowCollection::TRowCollection(TAdvDockPanel* Owner)
    : TCollection([](TCollection* Rows) { return new TRowCollectionItem(Rows); }), owner_(Owner) {}

TRowCollection::~TRowCollection() {
    // The rows tell OnDeleteItem while this object is still whole.
    OnDeleteItem = nullptr;
    // Clearing here, not in the base destructor, matters because each row's destructor still reads
    // OnDeleteItem from this object; as it is now empty, no row is reported.
    Clear();
}

TPersistent* TRowCollection::GetOwner() {
    return owner_;
}

TRowCollectionItem* TRowCollection::Items(int Index) const {
    return static_cast<TRowCollectionItem*>(TCollection::Items(Index));
}

TRowCollectionItem* TRowCollection::Add() {
    auto* const row = static_cast<TRowCollectionItem*>(TCollection::Add());
    // The new row gets its rectangle before it is handed out, because AddToolBar places a first
    // toolbar from that rectangle.
    UpdateRowRects();
    return row;
}

TRowCollectionItem* TRowCollection::Insert(int Index) {
    auto* const row = static_cast<TRowCollectionItem*>(TCollection::Insert(Index));
    UpdateRowRects();
    return row;
}

bool TRowCollection::Horizontal() const {
    return owner_->Horizontal();
}

bool TRowCollection::RowsLocked() const {
    return owner_->RowsLocked();
}

// Searches the rows' lists instead of using the toolbar's row number, which can outlast its stay
// in a row. Returns the row's index or -1.
int TRowCollection::IsToolBarAlreadyAdded(const TAdvCustomToolBar* ToolBar) const {
    for (int i = 0; i < Count(); ++i) {
        if (Items(i)->IndexOf(ToolBar) >= 0) {
            return i;
        }
    }
    return -1;
}

// A bad index throws, while a null toolbar, its present row or a row that does not allow it is
// quietly ignored.
void TRowCollection::MoveToolBarToRow(TAdvCustomToolBar* ToolBar, int Index) {
    if (Index < 0 || Index >= Count()) {
        throw Exception(QStringLiteral("Invalid Row Index"));
    }
    if (ToolBar == nullptr || Index == ToolBar->Row() || !Items(Index)->IsAllowed(ToolBar)) {
        return;
    }
    const int former = ToolBar->Row();
    TRowCollectionItem* const formerRow = former >= 0 && former < Count() ? Items(former) : nullptr;
    if (formerRow != nullptr) {
        // The emptied row is kept until the toolbar has arrived, since deleting it now would shift
        // the target: with row 0 gone, row 2 would become row 1.
        formerRow->RemoveToolBar(ToolBar, false);
    }
    Items(Index)->AddToolBar(ToolBar);
    if (formerRow != nullptr) {
        DeleteRowIfEmpty(formerRow);
    }
}

// Locked rows stay even when empty. Otherwise Row is dangling on return, and the remaining rows
// have closed up.
void TRowCollection::DeleteRowIfEmpty(TRowCollectionItem* Row) {
    if (Row->ToolBarCount() == 0 && !RowsLocked()) {
        delete Row;
        UpdateRowRects();
    }
}

// Stacks the rows across the dock, then fits the dock to them. With offSetY_ 2 and heights 26 and
// 30, the rectangles run from 2 to 30 and from 30 to 62.
void TRowCollection::UpdateRowRects() {
    const bool horizontal = Horizontal();
    const int inset = owner_->OffSetX();
    int a = offSetY_;
    for (int i = 0; i < Count(); ++i) {
        TRowCollectionItem* const row = Items(i);
        const int h = row->Height();
        row->SetRowRect(horizontal ? TRect(inset, a, owner_->Width() - inset, a + h + offSetY_)
                                   : TRect(a, inset, a + h + offSetY_, owner_->Height() - inset));
        row->ArrangeToolBars();
        // The height is asked for again because h was measured before ArrangeToolBars ran; the
        // next row starts from what the toolbars measure now.
        a += row->Height() + offSetY_;
    }
    UpdateDockSize();
}

void TRowCollection::UpdateDockSize() {
    if (RowsLocked()) {
        return;
    }
    const bool horizontal = Horizontal();
    int thickness = owner_->MinimumSize();
    // The last row's far edge plus the panel's offset gives the thickness; without rows the
    // panel's minimum size stands in.
    if (Count() > 0) {
        const TRect last = Items(Count() - 1)->RowRect();
        thickness = horizontal ? last.Bottom + owner_->OffSetY() : last.Right + owner_->OffSetX();
    }
    switch (owner_->Align()) {
        case daTop:
            owner_->SetHeight(thickness);
            break;
        case daLeft:
            owner_->SetWidth(thickness);
            break;
        case daBottom:
            if (owner_->Height() < thickness) {
                // Growth moves the top up by the same amount, so the bottom edge stays put: top
                // 500 and height 30 growing to 56 gives top 474, and the edge remains at 530. The
                // right dock does likewise with its left side.
                owner_->SetBounds(owner_->Left(), owner_->Top() + owner_->Height() - thickness,
                                  owner_->Width(), thickness);
            } else {
                owner_->SetHeight(thickness);
            }
            break;
        case daRight:
            if (owner_->Width() < thickness) {
                owner_->SetBounds(owner_->Left() + owner_->Width() - thickness, owner_->Top(),
                                  thickness, owner_->Height());
            } else {
                owner_->SetWidth(thickness);
            }
            break;
    }
}

// Gives the toolbar a row of its own whichever way the setting changed; a fresh empty row allows
// both kinds.
void TRowCollection::ToolBarFullSizeChanged(TAdvCustomToolBar* ToolBar) {
    if (ToolBar == nullptr || ToolBar->Row() < 0 || ToolBar->Row() >= Count()) {
        return;
    }
    const int index = ToolBar->Row();
    Items(index)->RemoveToolBar(ToolBar, true);
    // Count() is read after the removal, which may have deleted the old row: losing the last of
    // three leaves 2, and inserting at 2 appends.
    TRowCollectionItem* const row = Insert(std::min(index, Count()));
    row->AddToolBar(ToolBar);
    row->ArrangeToolBars();
}

void TRowCollection::ToolBarVisibilityChanged(TAdvCustomToolBar* ToolBar) {
    if (ToolBar == nullptr) {
        return;
    }
    // For a toolbar that was hidden earlier this is the number of the row it left; rows deleted
    // since may have given that number to another row, or to none.
    const int index = ToolBar->Row();
    if (!ToolBar->Visible()) {
        if (index >= 0 && index < Count()) {
            Items(index)->RemoveToolBar(ToolBar, true);
        }
        return;
    }
    if (IsToolBarAlreadyAdded(ToolBar) >= 0) {
        return;
    }
    if (index >= 0 && index < Count() && Items(index)->IsAllowed(ToolBar) &&
        !owner_->HasState(csDesigning)) {
        // A full-size toolbar is never inserted among others; its (empty) row takes it back.
        if (ToolBar->FullSize()) {
            Items(index)->AddToolBar(ToolBar);
        } else {
            // Its start decides its place in the list, so it returns among its neighbours
            // according to position instead of going to the end.
            Items(index)->InsertToolBar(ToolBar);
        }
    } else if (owner_->LockHeight()) {
        (Count() == 0 ? Add() : Items(Count() - 1))->AddToolBar(ToolBar);
    } else {
        // A further row thickens the dock unless the rows are locked; with LockHeight set, one is
        // added only when there is none yet.
        Add()->AddToolBar(ToolBar);
    }
}

}  // namespace AdvToolBar
