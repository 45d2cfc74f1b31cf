/*
 * Keeps the items in a vector beside a capacity counted on its own, so that Capacity follows the
 * steps in Grow and not the vector's. Insert, Delete, Put and Extract change the vector first and
 * then call Notify; Add, Remove and the shrinking in SetCount and Clear go through them. Exchange,
 * Move, Pack and Sort rearrange or drop slots without a notification.
 */
#include "platform/core/List.h"

#include "platform/core/Exception.h"

#include <algorithm>
#include <utility>

namespace {

[[noreturn]] void RaiseListError(const char* what, int value) {
    throw EListError(
        QStringLiteral("List %1 out of bounds (%2)").arg(QLatin1String(what)).arg(value));
}

}  // namespace

void TList::CheckIndex(int Index) const {
    if (Index < 0 || Index >= Count()) {
        RaiseListIndexError(Index);
    }
}

// From empty the capacity goes 0, 4, 8, 12, 28, 44, 60, 76, 95.
void TList::Grow() {
    // The platform's growth steps: small lists by 4, then 16, then a quarter.
    const int delta = capacity_ > 64 ? capacity_ / 4 : capacity_ > 8 ? 16 : 4;
    SetCapacity(capacity_ + delta);
}

void TList::SetCapacity(int NewCapacity) {
    // A negative capacity fails here too, as Count is never below 0.
    if (NewCapacity < Count()) {
        RaiseListError("capacity", NewCapacity);
    }
    capacity_ = NewCapacity;
    // shrink_to_fit may go down to Count; the reserve after it restores the room asked for.
    if (std::size_t(NewCapacity) < items_.capacity()) {
        items_.shrink_to_fit();
    }
    items_.reserve(std::size_t(NewCapacity));
}

void TList::SetCount(int NewCount) {
    if (NewCount < 0) {
        RaiseListError("count", NewCount);
    }
    if (NewCount > capacity_) {
        SetCapacity(NewCount);
    }
    if (NewCount > Count()) {
        items_.resize(std::size_t(NewCount), nullptr);
        return;
    }
    // Goes from the end, so that no remaining item shifts, and through Delete, so that each
    // non-nil item is notified.
    for (int i = Count() - 1; i >= NewCount; --i) {
        Delete(i);
    }
}

Pointer TList::Get(int Index) const {
    CheckIndex(Index);
    return items_[std::size_t(Index)];
}

void TList::Put(int Index, Pointer Item) {
    CheckIndex(Index);
    Pointer const old = std::exchange(items_[std::size_t(Index)], Item);
    // Putting the same pointer back stays silent: an override that frees deleted items would
    // otherwise free one still in the list.
    if (old == Item) {
        return;
    }
    if (old != nullptr) {
        Notify(old, lnDeleted);
    }
    if (Item != nullptr) {
        Notify(Item, lnAdded);
    }
}

int TList::Add(Pointer Item) {
    const int index = Count();
    Insert(index, Item);
    return index;
}

void TList::Insert(int Index, Pointer Item) {
    if (Index < 0 || Index > Count()) {
        RaiseListIndexError(Index);
    }
    if (Count() == capacity_) {
        Grow();
    }
    items_.insert(items_.begin() + Index, Item);
    if (Item != nullptr) {
        Notify(Item, lnAdded);
    }
}

void TList::Delete(int Index) {
    CheckIndex(Index);
    Pointer const item = items_[std::size_t(Index)];
    items_.erase(items_.begin() + Index);
    if (item != nullptr) {
        Notify(item, lnDeleted);
    }
}

int TList::Remove(Pointer Item) {
    const int index = IndexOf(Item);
    if (index >= 0) {
        Delete(index);
    }
    return index;
}

// A nil Item takes out the first nil slot and returns nullptr, the same result as for an absent
// item.
Pointer TList::Extract(Pointer Item) {
    const int index = IndexOf(Item);
    if (index < 0) {
        return nullptr;
    }
    items_.erase(items_.begin() + index);
    if (Item != nullptr) {
        Notify(Item, lnExtracted);
    }
    return Item;
}

int TList::IndexOf(Pointer Item) const {
    const auto found = std::find(items_.begin(), items_.end(), Item);
    return found == items_.end() ? -1 : int(found - items_.begin());
}

void TList::Exchange(int Index1, int Index2) {
    CheckIndex(Index1);
    CheckIndex(Index2);
    std::swap(items_[std::size_t(Index1)], items_[std::size_t(Index2)]);
}

// NewIndex counts after the removal: moving 0 to 2 in A B C D gives B C A D.
void TList::Move(int CurIndex, int NewIndex) {
    if (CurIndex == NewIndex) {
        return;
    }
    CheckIndex(CurIndex);
    CheckIndex(NewIndex);
    Pointer const item = items_[std::size_t(CurIndex)];
    items_.erase(items_.begin() + CurIndex);
    items_.insert(items_.begin() + NewIndex, item);
}

void TList::Pack() {
    items_.erase(std::remove(items_.begin(), items_.end(), nullptr), items_.end());
}

// Compare must order the items consistently, as std::stable_sort needs a strict weak ordering.
void TList::Sort(const TListSortCompare& Compare) {
    std::stable_sort(items_.begin(), items_.end(),
                     [&](Pointer a, Pointer b) { return Compare(a, b) < 0; });
}

// The count goes first: SetCapacity(0) raises while items remain.
void TList::Clear() {
    SetCount(0);
    SetCapacity(0);
}

void TList::Notify(Pointer, TListNotification) {}
