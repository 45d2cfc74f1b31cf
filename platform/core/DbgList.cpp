/*
 * Checks the upper bound before handing a read or write on to the base list.
 */
#include "platform/core/DbgList.h"

#include "platform/core/Exception.h"

Pointer TDbgList::GetItemsEx(int Index) const {
    // With three items, index 3 raises here and index 2 goes on to Get.
    if (Index >= Count())
        throw EListError(QStringLiteral("Index out of bounds in list read access"));
    return Get(Index);
}

void TDbgList::SetItemsEx(int Index, Pointer Value) {
    if (Index >= Count())
        throw EListError(QStringLiteral("Index out of bounds in list write access"));
    Put(Index, Value);
}

void TDbgList::AssignList(const TList& Source) {
    Clear();
    for (int i = 0; i < Source.Count(); ++i)
        Add(Source.Get(i));
}
