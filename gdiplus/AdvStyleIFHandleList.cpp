/*
 * Stores integers in a pointer list by casting them on the way in and back on the way out, so
 * searching and index checking stay with TList.
 */
#include "gdiplus/AdvStyleIFHandleList.h"

namespace {

Pointer AsItem(NativeInt value) {
    return reinterpret_cast<Pointer>(value);
}

}  // namespace

int THandleList::Add(NativeInt Value) {
    return TList::Add(AsItem(Value));
}

void THandleList::Insert(int Index, NativeInt Value) {
    TList::Insert(Index, AsItem(Value));
}

void THandleList::DeleteValue(NativeInt Value) {
    // IndexOf gives a negative index for an absent value, which must not reach Delete.
    const int index = IndexOf(AsItem(Value));
    if (index >= 0) {
        Delete(index);
    }
}

bool THandleList::HasValue(NativeInt Value) const {
    return IndexOf(AsItem(Value)) >= 0;
}

NativeInt THandleList::GetInteger(int Index) const {
    return reinterpret_cast<NativeInt>(Get(Index));
}

void THandleList::SetInteger(int Index, NativeInt Value) {
    Put(Index, AsItem(Value));
}
