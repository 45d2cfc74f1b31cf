/*
 * Copies all four fields from another settings store and ignores a source of another type.
 */
#include "serial/SettingsStore.h"

void TSettingsStore::Assign(TPersistent* Source) {
    if (const auto* const source = dynamic_cast<const TSettingsStore*>(Source)) {
        key_ = source->key_;
        location_ = source->location_;
        regRoot_ = source->regRoot_;
        section_ = source->section_;
    }
}
