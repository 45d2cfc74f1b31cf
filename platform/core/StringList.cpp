/*
 * Keeps strings with their objects in one vector and reports changes through OnChanging and
 * OnChange. Methods that modify the items check their arguments first, then call Changing, alter
 * the vector and call Changed, so a refused call raises no event. While the list is sorted, Add
 * and IndexOf rely on Find, whose binary search needs the items ordered by CompareStrings under
 * the current case setting.
 */
#include "platform/core/StringList.h"

#include "platform/core/Exception.h"

#include <algorithm>

void TStringList::CheckIndex(int Index) const {
    if (Index < 0 || Index >= Count()) {
        throw EStringListError(String("List index out of bounds (%1)").arg(Index));
    }
}

String TStringList::Get(int Index) const {
    CheckIndex(Index);
    return items_[std::size_t(Index)].text;
}

void TStringList::Put(int Index, const String& S) {
    if (sorted_) {
        throw EStringListError("Operation not allowed on sorted list");
    }
    CheckIndex(Index);
    Changing();
    items_[std::size_t(Index)].text = S;
    Changed();
}

TObject* TStringList::GetObject(int Index) const {
    CheckIndex(Index);
    return items_[std::size_t(Index)].object;
}

void TStringList::PutObject(int Index, TObject* AObject) {
    CheckIndex(Index);
    Changing();
    items_[std::size_t(Index)].object = AObject;
    Changed();
}

int TStringList::Add(const String& S) {
    // An unsorted list appends at Count(). On a sorted one Find overwrites index with the match or
    // the place to insert, even when it returns false.
    int index = Count();
    if (sorted_ && Find(S, index)) {
        if (Duplicates == dupIgnore) {
            // The string already there keeps its place and its object, and no event is raised.
            return index;
        }
        if (Duplicates == dupError) {
            throw EStringListError("String list does not allow duplicates");
        }
    }
    InsertItem(index, S, nullptr);
    return index;
}

void TStringList::Insert(int Index, const String& S) {
    if (sorted_) {
        throw EStringListError("Operation not allowed on sorted list");
    }
    if (Index < 0 || Index > Count()) {
        throw EStringListError(String("List index out of bounds (%1)").arg(Index));
    }
    InsertItem(Index, S, nullptr);
}

void TStringList::InsertItem(int Index, const String& S, TObject* AObject) {
    // The index is not checked here: callers must pass 0 to Count(), where Count() appends.
    Changing();
    items_.insert(items_.begin() + Index, Item{S, AObject});
    Changed();
}

void TStringList::Delete(int Index) {
    CheckIndex(Index);
    Changing();
    items_.erase(items_.begin() + Index);
    Changed();
}

void TStringList::Clear() {
    if (items_.empty()) {
        return;
    }
    Changing();
    items_.clear();
    Changed();
}

void TStringList::Exchange(int Index1, int Index2) {
    CheckIndex(Index1);
    CheckIndex(Index2);
    Changing();
    std::swap(items_[std::size_t(Index1)], items_[std::size_t(Index2)]);
    Changed();
}

int TStringList::IndexOf(const String& S) const {
    if (!sorted_) {
        return TStrings::IndexOf(S);
    }
    int index = 0;
    return Find(S, index) ? index : -1;
}

bool TStringList::Find(const String& S, int& Index) const {
    int low = 0;
    int high = Count() - 1;
    bool found = false;
    while (low <= high) {
        const int mid = (low + high) / 2;
        const int c = CompareStrings(items_[std::size_t(mid)].text, S);
        if (c < 0) {
            low = mid + 1;
        } else {
            high = mid - 1;
            if (c == 0) {
                found = true;
                // With dupAccept the search goes on to the left, to the first of several equal
                // strings. Otherwise equal strings are not expected, and low = mid, now above
                // high, ends the loop at once. In a, b, b, c a search for b hits index 1 first;
                // with dupAccept it then looks at index 0, finds a smaller and ends with low = 1.
                if (Duplicates != dupAccept) {
                    low = mid;
                }
            }
        }
    }
    Index = low;
    return found;
}

void TStringList::Sort() {
    CustomSort([](const TStringList& list, int a, int b) {
        return list.CompareStrings(list.items_[std::size_t(a)].text,
                                   list.items_[std::size_t(b)].text);
    });
}

void TStringList::CustomSort(const std::function<int(const TStringList&, int, int)>& Compare) {
    // Fewer than two items cannot change order, so no event is raised either.
    if (Count() < 2) {
        return;
    }
    Changing();
    // Sort positions, so that Compare sees the list as it stands.
    std::vector<int> order(items_.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = int(i);
    }
    // The stable sort leaves items that compare equal in their former order.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return Compare(*this, a, b) < 0; });
    std::vector<Item> sorted;
    sorted.reserve(items_.size());
    for (const int i : order) {
        // Items are copied, not moved, so items_ stays whole until the new vector replaces it.
        sorted.push_back(items_[std::size_t(i)]);
    }
    items_ = std::move(sorted);
    Changed();
}

void TStringList::SetSorted(bool Value) {
    // A list that is already sorted is not sorted again, so setting the same value raises no
    // events.
    if (Value && !sorted_) {
        Sort();
    }
    sorted_ = Value;
}

void TStringList::SetCaseSensitive(bool Value) {
    if (Value != caseSensitive_) {
        // The flag must change before Sort, because CompareStrings reads it; the old order may not
        // suit Find under the new setting.
        caseSensitive_ = Value;
        if (sorted_) {
            Sort();
        }
    }
}

void TStringList::SetUpdateState(bool Updating) {
    if (Updating) {
        Changing();
    } else {
        Changed();
    }
}

int TStringList::CompareStrings(const String& S1, const String& S2) const {
    return S1.compare(S2, caseSensitive_ ? Qt::CaseSensitive : Qt::CaseInsensitive);
}

void TStringList::Changing() {
    // A nonzero UpdateCount() holds back both events, so a batch of changes does not report each
    // one.
    if (UpdateCount() == 0 && OnChanging) {
        OnChanging(this);
    }
}

void TStringList::Changed() {
    if (UpdateCount() == 0 && OnChange) {
        OnChange(this);
    }
}
