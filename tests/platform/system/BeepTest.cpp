/*
 * Checks that beep handlers nest: the innermost live scope alone receives each beep, and ending it
 * hands beeps back to the one outside.
 */
#include "platform/system/Beep.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(BeepTest, AScopedHandlerHearsEveryBeepAndTheOuterOneReturnsAfterIt) {
    std::vector<unsigned> outer;
    std::vector<unsigned> inner;
    const winapi::ScopedMessageBeepHandler outerScope{
        [&](unsigned Type) { outer.push_back(Type); }};
    {
        const winapi::ScopedMessageBeepHandler innerScope{
            [&](unsigned Type) { inner.push_back(Type); }};
        EXPECT_TRUE(winapi::MessageBeep(winapi::MB_OK));
        EXPECT_TRUE(winapi::MessageBeep(0x10));
    }
    EXPECT_TRUE(winapi::MessageBeep(winapi::MB_OK));
    // The outer list below holds only the last beep, so the inner scope did not pass its two on.
    EXPECT_EQ(inner, (std::vector<unsigned>{winapi::MB_OK, 0x10}));
    EXPECT_EQ(outer, (std::vector<unsigned>{winapi::MB_OK}));
}

}  // namespace
