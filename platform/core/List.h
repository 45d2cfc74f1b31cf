// TList: the platform's list of pointer-sized items. Derived lists (handle lists, range
// lists, the debug lists) own or watch their items by overriding Notify.
#pragma once

#include "platform/core/Classes.h"

#include <functional>
#include <vector>

using Pointer = void*;

enum TListNotification { lnAdded, lnExtracted, lnDeleted };

// Compare returns <0, 0 or >0, as the platform's list sort callbacks do.
using TListSortCompare = std::function<int(Pointer Item1, Pointer Item2)>;

class TList : public TObject {
public:
    TList() = default;
    // Frees the storage only. Notify is virtual and a base destructor no longer reaches a
    // derived override, so a derived list that frees its items calls Clear in its own
    // destructor.
    ~TList() override = default;
    TList(const TList&) = delete;
    TList& operator=(const TList&) = delete;

    int Count() const { return int(items_.size()); }
    // Grows with nil items or shrinks deleting from the end (each notified); EListError
    // "List count out of bounds (%d)" for a negative count.
    void SetCount(int NewCount);
    int Capacity() const { return capacity_; }
    // EListError "List capacity out of bounds (%d)" below Count.
    void SetCapacity(int NewCapacity);

    // Index errors raise EListError "List index out of bounds (%d)".
    Pointer Get(int Index) const;
    Pointer Items(int Index) const { return Get(Index); }
    // Replaces an item: the old one is notified as deleted, the new one as added.
    void Put(int Index, Pointer Item);
    Pointer First() const { return Get(0); }
    Pointer Last() const { return Get(Count() - 1); }

    int Add(Pointer Item);
    // Index may be Count (appends).
    void Insert(int Index, Pointer Item);
    void Delete(int Index);
    // Deletes the first occurrence; its former index, or -1 when absent.
    int Remove(Pointer Item);
    // Takes the first occurrence out without deleting it (lnExtracted); the item, or nullptr
    // when absent.
    Pointer Extract(Pointer Item);
    int IndexOf(Pointer Item) const;
    void Exchange(int Index1, int Index2);
    // Moves an item without notifications.
    void Move(int CurIndex, int NewIndex);
    // Drops the nil items.
    void Pack();
    // Stable: items that compare equal keep their order.
    void Sort(const TListSortCompare& Compare);
    // Deletes every item (each notified) and frees the storage.
    virtual void Clear();

protected:
    // Told of each non-nil item added, taken out or deleted, after the list has changed.
    virtual void Notify(Pointer Item, TListNotification Action);

private:
    void CheckIndex(int Index) const;
    void Grow();

    std::vector<Pointer> items_;
    int capacity_ = 0;
};
