// The recently-used arrangement: a docked toolbar too short for its items hides the least
// recently used ones (they appear in the option drop-down) and brings them back, most recently
// hidden first, when room returns. A group whose items are all hidden loses a separator too.
// Also the update bracket, which holds layout and painting back while many changes are made.
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/DockPanelBase.h"
#include "office/toolbar/ToolBarSeparator.h"
#include "platform/ui/Messages.h"

#include <utility>

namespace AdvToolBar {

namespace {

bool IsGroupSeparator(const TControl* Control) {
    return dynamic_cast<const TAdvToolBarSeparator*>(Control) != nullptr;
}

// The lists hold untyped pointers and the cast is unchecked, so nothing but controls may be put
// into them.
TControl* ListedItem(const TDbgList& List, int Index) {
    return static_cast<TControl*>(List.Items(Index));
}

// Sets both re-parenting flags for one scope: the control-change notifications the toolbar's
// own re-parenting causes must not re-enter the item list or the arrangement.
class ReparentScope {
public:
    ReparentScope(bool& Updation, bool& Updating)
        : updation_(Updation),
          updating_(Updating),
          savedUpdation_(std::exchange(Updation, true)),
          savedUpdating_(std::exchange(Updating, true)) {}
    ~ReparentScope() {
        // Puts back the values found on entry instead of clearing the flags, so a scope inside
        // another one leaves the outer one in force.
        updation_ = savedUpdation_;
        updating_ = savedUpdating_;
    }
    ReparentScope(const ReparentScope&) = delete;
    ReparentScope& operator=(const ReparentScope&) = delete;

private:
    bool& updation_;
    bool& updating_;
    bool savedUpdation_;
    bool savedUpdating_;
};

}  // namespace

// What lies around an item up to the separators of its group.
struct TAdvCustomToolBar::TItemGroup {
    // When this is set the group is still on screen and the callers ignore both separators. left
    // may be filled even so, if the walk to the right met the shown item.
    bool shownItemMet = false;
    TControl* left = nullptr;
    TControl* right = nullptr;
};

// Walks left, then right when nothing shown was met, from the item at Index to the separators
// of its group. With HiddenSeparatorsBound any separator ends a walk; without, hidden and
// invisible separators are passed over like hidden items.
TAdvCustomToolBar::TItemGroup TAdvCustomToolBar::GroupAround(int Index,
                                                             bool HiddenSeparatorsBound) const {
    TItemGroup group;
    // A walk ends at the first shown item, at a bounding separator or at the end of the list; only
    // the second case fills Separator. The item at Index itself is not examined.
    const auto walk = [&](int Step, TControl*& Separator) {
        for (int i = Index + Step; i >= 0 && i < atbControls_->Count(); i += Step) {
            TControl* const item = ListedItem(*atbControls_, i);
            const bool out = IsHidden(item) || !item->Visible();
            if (IsGroupSeparator(item)) {
                if (out && !HiddenSeparatorsBound) {
                    continue;
                }
                Separator = item;
                return;
            }
            if (!out) {
                group.shownItemMet = true;
                return;
            }
        }
    };
    walk(-1, group.left);
    // Once the left side has a shown item the right side is not looked at, so a null right does
    // not mean that no separator follows.
    if (!group.shownItemMet) {
        walk(1, group.right);
    }
    return group;
}

// Last means last in toolbar order, not in order of use. Returns null when nothing qualifies,
// which ArrangeRecentlyUsed takes as an empty toolbar.
TControl* TAdvCustomToolBar::LastShownItem(bool SeparatorsCount) const {
    for (int i = atbControls_->Count() - 1; i >= 0; --i) {
        TControl* const item = ListedItem(*atbControls_, i);
        if (item->Visible() && !IsHidden(item) && (SeparatorsCount || !IsGroupSeparator(item))) {
            return item;
        }
    }
    return nullptr;
}

// The coordinate along the toolbar's length at which the popup indicator begins. Items have to end
// before it.
int TAdvCustomToolBar::FreeEnd() const {
    return (IsHorizontal() ? Width() : Height()) - popupIndicatorWidth_;
}

int TAdvCustomToolBar::FarEdge(const TControl* Control) const {
    return IsHorizontal() ? Control->Left() + Control->Width() : Control->Top() + Control->Height();
}

// Makes the toolbar the parent again, if it is not already. The scope keeps the notifications of
// this change from starting another arrangement, as ArrangeRecentlyUsed returns while
// updatingControls_ is set.
void TAdvCustomToolBar::ReparentHiddenItem(TControl* Control) {
    if (Control->Parent() != this) {
        const ReparentScope scope(internalControlUpdation_, updatingControls_);
        Control->SetParent(this);
    }
}

void TAdvCustomToolBar::BringBack(TControl* Control) {
    ReparentHiddenItem(Control);
    luHidedControls_->Remove(Control);
}

// Makes the control the most recently used one and shows it if it was hidden, without asking
// whether there is room. The arrangement at the end then hides others, from the back of the use
// list, to make up for it. With autoArrangeButtons_ off, neither the use order nor the hidden list
// is changed here.
void TAdvCustomToolBar::PromoteControl(TControl* Control) {
    const int index = IndexOfToolBarControl(Control);
    if (index < 0) {
        return;
    }
    if (autoArrangeButtons_) {
        ruControls_->Remove(Control);
        ruControls_->Insert(0, Control);
        if (IsHidden(Control)) {
            if (!IsGroupSeparator(Control)) {
                // If the rest of the group is hidden too, one hidden separator returns with the
                // item, the left one by preference. Hidden separators must bound the walk here, or
                // it would pass the very one being sought.
                const TItemGroup group = GroupAround(index, true);
                if (!group.shownItemMet) {
                    if (group.left != nullptr && IsHidden(group.left)) {
                        BringBack(group.left);
                    } else if (group.right != nullptr && IsHidden(group.right)) {
                        BringBack(group.right);
                    }
                }
            }
            luHidedControls_->Remove(Control);
        }
        ReparentHiddenItem(Control);
    }
    HideOptionDropDown();
    ArrangeRecentlyUsed();
}

// Compares the end of the last shown item with the free end and then either hides or shows items,
// not both, before positioning them. It does nothing inside an update bracket; EndUpdate calls it
// again afterwards.
void TAdvCustomToolBar::ArrangeRecentlyUsed() {
    if (toolBarState_ != tsDocked || !ItemsReady() || updateCount_ > 0 || updatingControls_) {
        return;
    }
    if (fullSize_) {
        RestoreAllHiddenControls();
        return;
    }
    // A trailing item whose separator is hidden belongs to a group that already gave way.
    if (TControl* const last = LastShownItem(false)) {
        for (int i = IndexOfToolBarControl(last) - 1; i >= 0; --i) {
            TControl* const item = ListedItem(*atbControls_, i);
            // Only the nearest separator to the left counts, so the search stops there whether it
            // is hidden or not.
            if (IsGroupSeparator(item)) {
                if (IsHidden(item)) {
                    luHidedControls_->Add(last);
                }
                break;
            }
        }
    }
    // Must be looked up after the step above, which may just have hidden the last item.
    const TControl* const end = LastShownItem(true);
    if (end == nullptr) {
        if (luHidedControls_->Count() == 0) {
            return;
        }
        RestoreIntoEmptyToolBar();
    } else if (FarEdge(end) >= FreeEnd()) {
        // An end at 210 with a free end at 200 gives 10 pixels to clear. An end exactly at 200
        // gives 0, so nothing is hidden, but nothing is brought back either.
        HideForRoom(FarEdge(end) - FreeEnd());
    } else if (luHidedControls_->Count() > 0) {
        ShowForRoom(FreeEnd() - FarEdge(end));
    }
    PositionControls(false);
}

// With every item hidden, the hidden list unwinds from its end whatever the items are.
void TAdvCustomToolBar::RestoreIntoEmptyToolBar() {
    int available = FreeEnd();
    // The drag grip takes its share of the length. The other paths need no such step, since they
    // measure from an item's actual edge.
    if (DragGripStyle() != dsNone && !OnRibbonLayout()) {
        available -= dragGripWidth_;
    }
    while (available > 0 && luHidedControls_->Count() > 0) {
        // HideForRoom appends an item first and its separator after it, so taking from the end
        // brings the separator back before the item.
        TControl* const item = ListedItem(*luHidedControls_, luHidedControls_->Count() - 1);
        // The first entry that does not fit ends the loop; a smaller one further down is not
        // tried, which keeps the order of return.
        if (ItemExtent(item) > available) {
            return;
        }
        BringBack(item);
        available -= ItemExtent(item);
    }
}

// Over is the number of pixels still to be gained. With Over at 30, hiding an item of 24 leaves 6,
// and a separator of 8 that goes with it brings this to -2, which ends the loop.
void TAdvCustomToolBar::HideForRoom(int Over) {
    while (Over > 0) {
        TControl* candidate = nullptr;
        // PromoteControl inserts at the front, so the search from the back finds the least
        // recently used item. Separators are not picked here; they go only along with a group.
        for (int i = ruControls_->Count() - 1; i >= 0 && candidate == nullptr; --i) {
            TControl* const item = ListedItem(*ruControls_, i);
            if (!IsHidden(item) && !IsGroupSeparator(item) && item->Visible()) {
                candidate = item;
            }
        }
        // Nothing is left to hide, so the loop has to end although Over is still positive.
        if (candidate == nullptr) {
            return;
        }
        luHidedControls_->Add(candidate);
        Over -= ItemExtent(candidate);
        // Separators that are already hidden are passed over, so that the one chosen is still on
        // screen and hiding it really gains room.
        const TItemGroup group = GroupAround(IndexOfToolBarControl(candidate), false);
        if (!group.shownItemMet) {
            TControl* const separator = group.left != nullptr ? group.left : group.right;
            if (separator != nullptr) {
                luHidedControls_->Add(separator);
                Over -= ItemExtent(separator);
            }
        }
    }
}

void TAdvCustomToolBar::ShowForRoom(int Free) {
    // Evaluated afresh for each round, because BringBack shortens the list. Separators are
    // skipped: they return only with an item of their group.
    const auto lastHiddenItem = [this]() -> TControl* {
        for (int i = luHidedControls_->Count() - 1; i >= 0; --i) {
            TControl* const item = ListedItem(*luHidedControls_, i);
            if (!IsGroupSeparator(item)) {
                return item;
            }
        }
        return nullptr;
    };
    for (TControl* candidate = lastHiddenItem(); candidate != nullptr && Free > 0;
         candidate = lastHiddenItem()) {
        if (ItemExtent(candidate) > Free) {
            return;
        }
        const TItemGroup group = GroupAround(IndexOfToolBarControl(candidate), true);
        TControl* separator = nullptr;
        if (!group.shownItemMet) {
            if (group.left != nullptr && IsHidden(group.left)) {
                separator = group.left;
            } else if (group.right != nullptr && IsHidden(group.right)) {
                separator = group.right;
            }
        }
        int needed = ItemExtent(candidate);
        if (separator != nullptr) {
            // The item and its separator return together or not at all: with 30 pixels free, an
            // item of 24 would fit alone, but with a separator of 8 it needs 32, so both stay
            // hidden.
            needed += ItemExtent(separator);
            if (needed > Free) {
                return;
            }
            // Left in the drop-down's panel it would be listed as shown but never be seen.
            BringBack(separator);
        }
        BringBack(candidate);
        Free -= needed;
    }
}

// The list is emptied only after the loop, so the indexes stay valid while it runs. During loading
// the parents are left alone and only the list is cleared.
void TAdvCustomToolBar::RestoreAllHiddenControls() {
    if (!Loading()) {
        for (int i = 0; i < luHidedControls_->Count(); ++i) {
            ReparentHiddenItem(ListedItem(*luHidedControls_, i));
        }
    }
    luHidedControls_->Clear();
}

// Repeats the arrangement as long as it brings items back. If nothing is shown or no room is left,
// it does nothing.
void TAdvCustomToolBar::RestoreHiddenOnFirstPaint() {
    const TControl* const end = LastShownItem(true);
    if (end == nullptr || FarEdge(end) >= FreeEnd()) {
        return;
    }
    const int free = FreeEnd() - FarEdge(end);
    int i = luHidedControls_->Count() - 1;
    while (i >= 0) {
        const TControl* const candidate = ListedItem(*luHidedControls_, i);
        if (IsGroupSeparator(candidate)) {
            --i;
            continue;
        }
        if (ItemExtent(candidate) > free) {
            return;
        }
        const int hiddenBefore = luHidedControls_->Count();
        ArrangeRecentlyUsed();
        // ArrangeRecentlyUsed may return without any effect, for instance inside an update
        // bracket. Without this test the loop would then never end.
        if (luHidedControls_->Count() == hiddenBefore) {
            return;
        }
        i = luHidedControls_->Count() - 1;
    }
}

void TAdvCustomToolBar::MoveToolBarControl(int FromIndex, int ToIndex) {
    const int count = atbControls_->Count();
    if (FromIndex < 0 || FromIndex >= count || ToIndex < 0 || ToIndex >= count ||
        FromIndex == ToIndex) {
        return;
    }
    void* const item = atbControls_->Items(FromIndex);
    ruControls_->Remove(item);
    luHidedControls_->Remove(item);
    atbControls_->Move(FromIndex, ToIndex);
    // ArrangeRecentlyUsed judges the room by the edges of the items, so they are positioned in
    // their new order first.
    PositionControls(true);
    ArrangeRecentlyUsed();
}

void TAdvCustomToolBar::MoveUpInRUList(TControl* aControl) {
    PromoteControl(aControl);
    ArrangeRecentlyUsed();
}

void TAdvCustomToolBar::EnableAllControls(bool Value) {
    for (int i = 0; i < atbControls_->Count(); ++i) {
        TControl* const item = ListedItem(*atbControls_, i);
        // Visible() alone is tested, not IsHidden, so items waiting in the option drop-down are
        // switched as well.
        if (item->Visible() && !IsGroupSeparator(item)) {
            item->SetEnabled(Value);
        }
    }
}

void TAdvCustomToolBar::SetAutoArrangeButtons(bool Value) {
    if (Value == autoArrangeButtons_) {
        return;
    }
    autoArrangeButtons_ = Value;
    if (!Value && !Loading()) {
        // The use order becomes the toolbar order, and PromoteControl no longer changes it. From
        // then on HideForRoom gives up items from the far end of the toolbar first.
        ruControls_->AssignList(*atbControls_);
    }
}

// ---- update bracket ----

void TAdvCustomToolBar::BeginUpdate() {
    // An invisible toolbar opens no bracket; the matching EndUpdate then finds a count of 0 and
    // returns.
    if (!Visible()) {
        return;
    }
    ++updateCount_;
    Perform(WM_SETREDRAW, 0);
}

// Counts down whether or not the toolbar is still visible: one hidden inside the bracket would
// otherwise stay frozen for good.
void TAdvCustomToolBar::EndUpdate() {
    // Only the outermost call goes on: from a count of 2 the first call leaves 1 and returns. A
    // call at 0 does not push the count below zero.
    if (updateCount_ <= 0 || --updateCount_ > 0) {
        return;
    }
    Perform(WM_SETREDRAW, 1);
    PositionControls(true);
    // Works only because the count is back at 0 by now; before that the call would return at once.
    ArrangeRecentlyUsed();
    if (Visible()) {
        // What changed while redrawing was off has not been painted, so the whole toolbar is
        // marked for painting.
        Invalidate();
    }
}

void TAdvCustomToolBar::Update() {
    TCustomControl::Update();
    if (toolBarState_ == tsDocked && currentDock_ != nullptr) {
        currentDock_->ArrangeChangedRows();
        ArrangeRecentlyUsed();
    }
    PositionControls(true);
}

}  // namespace AdvToolBar
