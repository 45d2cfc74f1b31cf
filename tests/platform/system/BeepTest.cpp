#include "platform/system/Beep.h"

#include <gtest/gtest.h>

namespace {

TEST(BeepTest, EveryBeepIsCountedWhateverItsType) {
    const int before = winapi::MessageBeepCount();
    EXPECT_TRUE(winapi::MessageBeep(winapi::MB_OK));
    EXPECT_TRUE(winapi::MessageBeep(winapi::MB_ICONHAND));
    EXPECT_EQ(winapi::MessageBeepCount(), before + 2);
}

}  // namespace
