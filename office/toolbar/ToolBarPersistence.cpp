/*
 * Keeps layout-storage settings: each setter goes through Store, which compares, writes and then
 * notifies through Change, while Assign writes the fields directly.
 */
#include "office/toolbar/ToolBarPersistence.h"

namespace AdvToolBar {

void TPersistence::Assign(TPersistent* Source) {
    const auto* const other = dynamic_cast<const TPersistence*>(Source);
    if (other == nullptr) {
        TPersistent::Assign(Source);
        return;
    }
    location_ = other->location_;
    key_ = other->key_;
    section_ = other->section_;
    enabled_ = other->enabled_;
}

template <typename T>
void TPersistence::Store(T& Field, const T& Value) {
    if (Field != Value) {
        // The field is written before Change runs, so an OnChange handler that reads the object
        // already sees the new value.
        Field = Value;
        Change();
    }
}

void TPersistence::SetEnabled(bool Value) {
    Store(enabled_, Value);
}

void TPersistence::SetKey(const String& Value) {
    Store(key_, Value);
}

void TPersistence::SetLocation(TPersistenceLocation Value) {
    Store(location_, Value);
}

void TPersistence::SetSection(const String& Value) {
    Store(section_, Value);
}

void TPersistence::Change() {
    if (OnChange) {
        OnChange(this);
    }
}

}  // namespace AdvToolBar
