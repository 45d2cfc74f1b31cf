// The setters of the appearance objects and smooth controls store a value and notify only
// when it differs.
#pragma once

// Stores value in field; true when it was different (the caller then notifies).
template <typename T>
bool StoreChanged(T& field, const T& value) {
    if (field == value)
        return false;
    field = value;
    return true;
}
