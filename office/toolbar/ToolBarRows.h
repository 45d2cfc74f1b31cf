// The rows of a dock panel: each row holds docked toolbars in order along it, the rows stack
// across the dock (on a left or right dock a row is a column). The rows keep their toolbars
// apart and inside the row, size the dock to themselves, and decide where a toolbar asking for
// new bounds goes within and across rows.
#pragma once

#include "platform/core/Classes.h"
#include "platform/core/DbgList.h"
#include "platform/graphics/Geometry.h"

#include <functional>
#include <memory>

class TControl;

namespace AdvToolBar {

class TAdvCustomToolBar;
class TAdvDockPanel;
class TRowCollection;

// Along and across one row, whatever the dock's direction: on a top or bottom dock a toolbar's
// start is its Left and its length its Width, on a left or right dock its Top and Height.
struct TRowAxis {
    bool Horizontal;

    int Start(const TControl* ToolBar) const;
    int Length(const TControl* ToolBar) const;
    int Cross(const TControl* ToolBar) const;
    int Thickness(const TControl* ToolBar) const;
    int RowStart(const TRect& R) const { return Horizontal ? R.Left : R.Top; }
    int RowEnd(const TRect& R) const { return Horizontal ? R.Right : R.Bottom; }
    int CrossStart(const TRect& R) const { return Horizontal ? R.Top : R.Left; }
    int CrossEnd(const TRect& R) const { return Horizontal ? R.Bottom : R.Right; }
    // Bounds set by the rows bypass the dock panel: the toolbar's free-bounds flag is set for
    // the call and restored after.
    void Place(TAdvCustomToolBar* ToolBar, int Start, int Length) const;
    void MoveBy(TAdvCustomToolBar* ToolBar, int Delta) const;
    void SetCross(TAdvCustomToolBar* ToolBar, int Cross) const;
    void SetThickness(TAdvCustomToolBar* ToolBar, int Thickness) const;
    // The least and greatest length constraints.
    void SetLengthConstraints(TAdvCustomToolBar* ToolBar, int Min, int Max) const;
};

class TRowCollectionItem : public TCollectionItem {
public:
    explicit TRowCollectionItem(TCollection* Collection);
    ~TRowCollectionItem() override;

    // The row's thickness: its thickest toolbar, at least kMinRowHeight.
    int Height() const;
    TRect RowRect() const { return rowRect_; }
    void SetRowRect(const TRect& Rect) { rowRect_ = Rect; }
    int ToolBarCount() const { return toolBarList_->Count(); }
    TAdvCustomToolBar* ToolBars(int Index) const;
    int IndexOf(const TAdvCustomToolBar* ToolBar) const;

    bool IsAllowed(const TAdvCustomToolBar* ToolBar) const;
    // Appends the toolbar and places it after the others; -1 when refused.
    int AddToolBar(TAdvCustomToolBar* ToolBar);
    // Appends the toolbar where it stands, without placing it (the position store places it).
    void AppendToolBar(TAdvCustomToolBar* ToolBar);
    // Puts the toolbar among the others by its start; true only when it went before one.
    bool InsertToolBar(TAdvCustomToolBar* ToolBar);
    void RemoveToolBar(TAdvCustomToolBar* ToolBar, bool DeleteIfEmpty);
    // Keeps the toolbars apart and inside the row, as long as their constraints allow.
    void ArrangeToolBars();
    bool NeedsArrange() const;
    // The room after A and before B (neighbours, either may be none); negative for overlap.
    int FreeSpaceBetween(const TAdvCustomToolBar* A, const TAdvCustomToolBar* B) const;

    // A toolbar asks for a new start and length along the row (top and bottom docks, resp.
    // left and right docks); the row makes room and reports where it went.
    void SetToolBarLeftAndWidth(TAdvCustomToolBar* ToolBar, int& ALeft, int& AWidth);
    void SetToolBarTopAndHeight(TAdvCustomToolBar* ToolBar, int& ATop, int& AHeight);

    static constexpr int kMinRowHeight = 26;

private:
    TRowCollection* Rows() const;
    TRowAxis Axis() const;
    int Spacing() const;
    TAdvCustomToolBar* At(int Index) const;  // none outside the row
    int FreeBefore(int Index) const;         // FreeSpaceBetween(L[Index - 1], L[Index])
    int FreeAfter(int Index) const;          // FreeSpaceBetween(L[Index], L[Index + 1])
    void ShiftRange(int From, int To, int Delta) const;
    void PlaceFullSize(TAdvCustomToolBar* ToolBar) const;
    void GrowInto(int Index, int Room) const;
    void ResolveOverlap(int Index, int Overlap) const;
    void GrowBack(int Index) const;
    void MoveAlong(TAdvCustomToolBar* ToolBar, int& AStart, int& ALength);
    void MoveBehind(int Index, int& AStart);
    void MoveAhead(int Index, int AStart) const;
    // Same start, new length: growing may move the toolbar behind, so both come back.
    void ChangeLength(int Index, int& AStart, int& ALength);

    std::unique_ptr<TDbgList> toolBarList_;
    TRect rowRect_;
};

using TOnDeleteItemEvent = std::function<void(TObject* Sender, int Index)>;

class TRowCollection : public TCollection {
public:
    explicit TRowCollection(TAdvDockPanel* Owner);
    ~TRowCollection() override;

    TRowCollectionItem* Items(int Index) const;
    TRowCollectionItem* Add();
    TRowCollectionItem* Insert(int Index);

    TAdvDockPanel* DockPanel() const { return owner_; }
    bool Horizontal() const;
    // LockHeight of a loaded dock panel freezes the rows.
    bool RowsLocked() const;
    int OffSetX() const { return offSetX_; }
    int OffSetY() const { return offSetY_; }

    int IsToolBarAlreadyAdded(const TAdvCustomToolBar* ToolBar) const;
    void MoveToolBarToRow(TAdvCustomToolBar* ToolBar, int Index);
    void DeleteRowIfEmpty(TRowCollectionItem* Row);
    void UpdateRowRects();
    void UpdateDockSize();
    // Arranges every row, then packs its visible toolbars one after the other.
    void ArrangeToolBars();
    void ToolBarFullSizeChanged(TAdvCustomToolBar* ToolBar);
    void ToolBarVisibilityChanged(TAdvCustomToolBar* ToolBar);

    // A toolbar asks for a new cross position and thickness (top and bottom docks, resp. left
    // and right docks); it may change row.
    void SetToolBarTopAndHeight(TAdvCustomToolBar* ToolBar, int& ATop, int& AHeight);
    void SetToolBarLeftAndWidth(TAdvCustomToolBar* ToolBar, int& ALeft, int& AWidth);

    // The collection's OnChange stays for users of the rows; the rows never raise it.
    TOnDeleteItemEvent OnDeleteItem;

protected:
    TPersistent* GetOwner() override;
    // Row changes are handled where they happen, not through the collection's notification.
    void Update(TCollectionItem*) override {}

private:
    void MoveAcross(TAdvCustomToolBar* ToolBar, int& ACross, int& AThickness);
    // Unless the rows are locked, takes the toolbar out of its row into a new row inserted
    // before or after Anchor.
    void MoveToNewRow(TAdvCustomToolBar* ToolBar, TRowCollectionItem* Anchor, bool After);

    TAdvDockPanel* owner_;
    int offSetX_ = 2;
    int offSetY_ = 1;
};

}  // namespace AdvToolBar
