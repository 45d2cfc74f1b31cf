// THandleList: a list of window handles kept as pointer-sized integers. A window handle here
// is the control itself (the message target SendMessage reaches), stored by address.
#pragma once

#include "platform/core/List.h"

#include <cstdint>

using NativeInt = std::intptr_t;

class THandleList : public TList {
public:
    THandleList() = default;

    int Add(NativeInt Value);
    void Insert(int Index, NativeInt Value);
    // Removes the first item equal to Value; nothing when absent.
    void DeleteValue(NativeInt Value);
    bool HasValue(NativeInt Value) const;
    // Index errors raise the list's index error.
    NativeInt GetInteger(int Index) const;
    void SetInteger(int Index, NativeInt Value);
};
