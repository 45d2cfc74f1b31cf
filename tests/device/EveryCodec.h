// Whole files are saved and loaded only once every page has its codec; tests of a whole file
// are skipped until then.
#pragma once

#include "device/PageTable.h"

#include <gtest/gtest.h>

#include <algorithm>

inline bool EveryPageHasACodec() {
    return std::all_of(PageTable().begin(), PageTable().end(),
                       [](const PageEntry& Entry) { return Entry.HasCodec(); });
}

#define REQUIRE_EVERY_CODEC()                                                              \
    if (!EveryPageHasACodec())                                                             \
    GTEST_SKIP() << "a page of the image has no codec yet, so no whole file can be saved " \
                    "or loaded"
