// TStringList: a TStrings kept in memory, optionally sorted, with change events.
#pragma once

#include "platform/core/Strings.h"

#include <functional>
#include <vector>

enum TDuplicates { dupIgnore, dupAccept, dupError };

class TStringList : public TStrings {
public:
    int Count() const override { return int(items_.size()); }
    // Index errors raise EStringListError "List index out of bounds (<index>)".
    String Get(int Index) const override;
    void Put(int Index, const String& S) override;
    TObject* GetObject(int Index) const override;
    void PutObject(int Index, TObject* AObject) override;
    // On a sorted list Add puts the string in order; a duplicate is then ignored, accepted or
    // refused with EStringListError "String list does not allow duplicates", as Duplicates
    // says. Insert and Put raise EStringListError "Operation not allowed on sorted list".
    int Add(const String& S) override;
    void Insert(int Index, const String& S) override;
    void Delete(int Index) override;
    void Clear() override;
    void Exchange(int Index1, int Index2) override;
    int IndexOf(const String& S) const override;

    // Binary search of a sorted list: true when found; Index is the match or the place where
    // S belongs.
    bool Find(const String& S, int& Index) const;
    void Sort();
    // Compare returns <0, 0 or >0.
    void CustomSort(const std::function<int(const TStringList&, int, int)>& Compare);

    bool Sorted() const { return sorted_; }
    void SetSorted(bool Value);
    bool CaseSensitive() const { return caseSensitive_; }
    void SetCaseSensitive(bool Value);
    TDuplicates Duplicates = dupIgnore;

    TNotifyEvent OnChange;
    TNotifyEvent OnChanging;

protected:
    void SetUpdateState(bool Updating) override;
    int CompareStrings(const String& S1, const String& S2) const override;

private:
    struct Item {
        String text;
        TObject* object = nullptr;  // not owned
    };

    void CheckIndex(int Index) const;
    void InsertItem(int Index, const String& S, TObject* AObject);
    void Changing();
    void Changed();

    std::vector<Item> items_;
    bool sorted_ = false;
    bool caseSensitive_ = false;
};
