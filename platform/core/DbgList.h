// A pointer list whose reads and writes past the end raise their own messages; a negative
// index is left to the base list's check.
#pragma once

#include "platform/core/List.h"

class TDbgList : public TList {
public:
    Pointer GetItemsEx(int Index) const;
    void SetItemsEx(int Index, Pointer Value);
    // Clears, then appends every item of Source in its order.
    void AssignList(const TList& Source);
};
