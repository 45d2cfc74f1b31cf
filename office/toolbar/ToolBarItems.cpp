// The toolbar's item list: items join by becoming children of the toolbar and are kept in
// visual order (by Left, by Top on a vertical toolbar).
#include "office/glow/AdvGlowButton.h"
#include "office/stylers/ToolBarStyler.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/DockPanelBase.h"
#include "office/toolbar/PopupWindows.h"
#include "office/toolbar/RibbonHosts.h"
#include "office/toolbar/ToolBarControl.h"

namespace AdvToolBar {

// Returns null for an index outside the list, so a caller that walks by count needs no check while
// one with a computed index does.
TControl* TAdvCustomToolBar::ToolBarControls(int Index) const {
    if (Index < 0 || Index >= atbControls_->Count()) {
        return nullptr;
    }
    return static_cast<TControl*>(atbControls_->Items(Index));
}

int TAdvCustomToolBar::IndexOfToolBarControl(TControl* AControl) const {
    return atbControls_->IndexOf(AControl);
}

// Returns the item's new index, or -1 when nothing was added. SetParent raises CM_CONTROLCHANGE,
// whose handling in WndProc calls ControlInserted and so puts the item in the list; if that is
// suppressed by internalControlUpdation_, the lookup below fails and -1 is returned.
int TAdvCustomToolBar::AddToolBarControl(TControl* AControl) {
    if (AControl == nullptr || IndexOfToolBarControl(AControl) >= 0 || AControl->Parent() == this) {
        return -1;
    }
    AControl->SetParent(this);
    const int index = IndexOfToolBarControl(AControl);
    if (index < 0) {
        return -1;
    }
    const int last = atbControls_->Count() - 1;
    // ControlInserted chose a slot from Left and Top, but an added item belongs at the end. Only
    // the list order changes here; the next PositionControls moves the item itself.
    atbControls_->Move(index, last);
    return last;
}

// The item is first appended, then moved to Index. An Index outside the list leaves it at the end.
void TAdvCustomToolBar::InsertToolBarControl(int Index, TControl* AControl) {
    const int added = AddToolBarControl(AControl);
    if (added >= 0 && Index >= 0 && Index < atbControls_->Count() && Index != added) {
        atbControls_->Move(added, Index);
    }
}

void TAdvCustomToolBar::ControlInserted(TControl* Control) {
    if (auto* const item = dynamic_cast<TAdvCustomToolBarControl*>(Control)) {
        item->advToolBar_ = this;
        // The orientation must be set before AdjustSize, which measures the item for it.
        item->SetPosition(position_);
        if (!Loading()) {
            item->AdjustSize();
        }
    }
    if (auto* const button = dynamic_cast<TAdvCustomGlowButton*>(Control)) {
        TakeStylerLook(button);
        if (!HasState(csDesigning)) {
            if (dynamic_cast<IRibbonPage*>(Parent()) != nullptr) {
                HookRibbonHandlers(button);
            } else if (dynamic_cast<TAdvDockPanelBase*>(Parent()) != nullptr) {
                button->OnInternalClick = [this](TObject*) { DockGlowButtonClick(); };
            }
        }
    }
    // An item that is already listed is moved to the slot its place asks for, so it never appears
    // twice.
    const int index = IndexOfToolBarControl(Control);
    if (index < 0) {
        atbControls_->Insert(GetInsertIndex(-1, Control->Left(), Control->Top()), Control);
    } else {
        RepositionControl(index, Control->Left(), Control->Top());
    }
    if (ruControls_->IndexOf(Control) < 0) {
        ruControls_->Add(Control);
    }
    PositionControls(true);
    // A shown docked toolbar that cannot grow any more hides what no longer fits, as on a
    // resize (a hidden one has no length to measure against).
    if (Visible()) {
        ArrangeRecentlyUsed();
    }
}

// Every toolbar item forgets the toolbar, so that no item keeps a link to a toolbar it left.
void TAdvCustomToolBar::ControlRemoved(TControl* Control) {
    if (IndexOfToolBarControl(Control) < 0) {
        return;
    }
    if (auto* const item = dynamic_cast<TAdvCustomToolBarControl*>(Control)) {
        item->advToolBar_ = nullptr;
    }
    if (hotButton_ == Control) {
        hotButton_ = nullptr;
    }
    atbControls_->Remove(Control);
    ruControls_->Remove(Control);
    luHidedControls_->Remove(Control);
    PositionControls(true);
}

void TAdvCustomToolBar::ControlRealigned(TControl* Control) {
    const int index = IndexOfToolBarControl(Control);
    if (index < 0) {
        return;
    }
    // While loading, PositionControls does nothing and the item's own coordinates decide its slot.
    // Later the list order rules, and a moved item is put back in line.
    if (Loading()) {
        RepositionControl(index, Control->Left(), Control->Top());
    }
    LayOutItems();
}

void TAdvCustomToolBar::LayOutItems() {
    const bool docked = toolBarState_ == tsDocked && currentDock_ != nullptr && !Loading();
    const bool savedCheck = doCheckBoundChange_;
    // UpdateHorizontalSize reads this flag to decide whether a shrinking width goes past the dock
    // panel or is set freely; the earlier value is put back for nested calls.
    doCheckBoundChange_ = docked;
    PositionControls(true);
    doCheckBoundChange_ = savedCheck;
    ArrangeRecentlyUsed();
    if (docked && !allowBoundChange_ && row_ >= 0 && row_ < currentDock_->RowCount()) {
        currentDock_->ArrangeRow(row_);
    }
    if (!HasState(csDesigning) && autoOptionMenu_ && optionWindow_ != nullptr &&
        optionWindow_->Visible()) {
        PrepareOptionDropDown();
    }
}

// Finds the first item at or beyond the given place, leaving out SkipIndex; a zero X or Y means no
// place was chosen and gives the end. With items at Left 10, 40 and 70, X = 50 gives 2.
int TAdvCustomToolBar::GetInsertIndex(int SkipIndex, int X, int Y) const {
    const int count = atbControls_->Count();
    if (SkipIndex >= 0 && count <= 1) {
        return SkipIndex;
    }
    if (X == 0 || Y == 0) {
        return count;
    }
    for (int i = 0; i < count; ++i) {
        if (i == SkipIndex) {
            continue;
        }
        const TControl* const item = ToolBarControls(i);
        if (IsHorizontal() ? item->Left() >= X : item->Top() >= Y) {
            return i;
        }
    }
    return count;
}

int TAdvCustomToolBar::RepositionControl(int Index, int X, int Y) {
    const int target = GetInsertIndex(Index, X, Y);
    if (target == Index) {
        return Index;
    }
    void* const item = atbControls_->Items(Index);
    atbControls_->Delete(Index);
    // The target was counted with the item still in the list, so deleting an earlier slot shifts
    // it down by one. Moving item 0 of 10, 40, 70 to X = 50 gives target 2 and final index 1.
    const int at = Index < target ? target - 1 : target;
    atbControls_->Insert(at, item);
    return at;
}

}  // namespace AdvToolBar
